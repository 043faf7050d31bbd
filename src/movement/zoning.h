#pragma once
// Zoning: describing the hero's room (Zone) and scanning into the neighbouring room
// in MoveDirection (Check205, the zone scan of the 205xtcy chips).
#include "shell/game.h"

namespace zorv {

void Zone(Game& g, int a);
void Check205(Game& g);

}  // namespace zorv
