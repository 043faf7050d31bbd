#pragma once
// Small rules that many parts of the game share, and the predicates every part reads
// the state by, so that each question has one answer.
#include "core/flags.h"
#include "core/game_state.h"

namespace zorv {

class Game;

// The hero's maximum stamina.
int MaxStamina(Game& g);
// The jewel kind (0..7) that pays for chip type S - 1 (S: 0..31, the ChipNames entry).
int ChipJewel(int S);
// The Wisdom points the hero still needs for his next Wisdom level.
double Wazzo(Game& g);
// Draws a random room: row 0..4, then column 0..5. The first argument is not used.
void Rcole(Game& g, int n, i16& row, i16& col);

// Whether the hero carries item `item` (item::, core/vocabulary.h): its ItemLoc is 99.
inline bool Carried(const GameState& s, int item) { return s.ItemLoc(item) == 99; }
// Whether the hero is in a pit world (the Sulphur Pits or the Crystal Platforms):
// InPits (element 49 of Flags) holds -1 there and 0 in the tower. Nothing in the game
// writes another value; one would count as the tower.
inline bool InPitWorld(const GameState& s) { return s.Flags(fl::InPits) == -1; }

}  // namespace zorv
