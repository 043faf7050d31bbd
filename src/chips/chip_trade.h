#pragma once
// The chip trade's own steps, for this folder and its tests.
#include "core/game.h"

namespace zorv {

// The flip list of the 601xtcy chip: the flips of Bocko's two chips of the day that
// the hero's 601xtcy chips allow, three lines each; shown modally.
void ShowFlipList(Game& g);

}  // namespace zorv
