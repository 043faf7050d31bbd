#pragma once
// Drawing a tower floor on the map box in the floor-map view, and the known traps.
#include "shell/game.h"

namespace zorv {

// Repaints the whole map box with `floor` (0..53): background, hero marker, the
// floor's remembered tiles, the known traps, black covers over unvisited rooms.
// Makes the floor map the shown view (ZoomView 0).
void ReDrawCurrentFloor(Game& g, int floor);
// Paints the trap rooms of `floor` that the 203xtcy chips reveal, in the view shown.
void ReDrawTrapRoom(Game& g, int floor);

}  // namespace zorv
