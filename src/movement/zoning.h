#pragma once
// Zoning: describing the hero's room again with every room check run once more
// (Zone(0), which also switches between the zoom view and the floor map), and the
// look of the 205xtcy chips into the neighbouring room in MoveDirection (Check205,
// which describes that room with Zone(1) and puts the hero back).
#include "shell/game.h"

namespace zorv {

void Zone(Game& g, int Mode);
void Check205(Game& g);

}  // namespace zorv
