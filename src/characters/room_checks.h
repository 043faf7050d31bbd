#pragma once
// The room checks' own steps, for this folder and its tests.
#include "core/game.h"

namespace zorv {

// Bocko and Zandu together in the hero's room swap wires: once in six Zorvanne Days a
// free chip and a stamina bonus, between times a line saying so. Run at Zandu's turn
// of the VIP scan; bockoMet says whether Bocko was found in this same scan.
void WireSwap(Game& g, bool bockoMet);

// The traps' dose by floor: 2 up to floor 21, 4 to 31, 7 to 41, 10 above.
int TrapDose(int floor);
// One dose of the trap where the hero stands, with its sound; the callers test for death.
void TrapDamage(Game& g);

// The floor whose map the map box shows (the floor map or the zoom view), -1 while it
// shows a pit section.
int FloorOnScreen(const Game& g);

}  // namespace zorv
