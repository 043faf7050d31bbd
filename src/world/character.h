#pragma once
// The hero's character choice (the "Select Character" list).
#include "shell/game.h"

namespace zorv {

// Takes the character double-clicked in the "Select Character" list.
void SelectCharacter(Game& g);

}  // namespace zorv
