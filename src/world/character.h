#pragma once
// The hero's character choice (the "Select Character" list). The hero's look in the
// zoom view is one of eight characters of the sprite sheet `CharClip1`, each owning
// one row of eight cells: frames 0 and 1 north, 2 and 3 south, 4 and 5 east, 6 and 7
// west; frame 2 is the standing hero. `CharacterSprite` (element 235 of Flags) holds
// the first cell of the chosen character's row, and every drawing of the hero adds
// its frame number to it.
#include <string>
#include <vector>

#include "shell/game.h"

namespace zorv {

// The lines of the "Select Character" list, in the order of the characters' rows in
// `CharClip1`.
const std::vector<std::string>& CharacterLines();

// Takes the character on line `line` (0..7) of the list: marks a character as chosen,
// makes it the hero's look and, in the zoom view, shows him standing at once. A line
// outside the list (-1: none chosen) changes nothing.
void SelectCharacter(Game& g, int line);
// The same, for the text of the chosen line; a text that is not a line of the list
// changes nothing.
void SelectCharacter(Game& g, const std::string& line);
// With no line handed over there is nothing to choose: changes nothing.
void SelectCharacter(Game& g);

}  // namespace zorv
