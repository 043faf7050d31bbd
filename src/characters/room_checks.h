#pragma once
// The room checks' own steps, for this folder and its tests.
#include "core/game.h"

namespace zorv {

// Bocko and Zandu together in the hero's room swap wires: once in six Zorvanne Days a
// free chip and a stamina bonus, between times a line saying so. Run at Zandu's turn
// of the VIP scan; bockoMet says whether Bocko was found in this same scan.
void WireSwap(Game& g, bool bockoMet);

}  // namespace zorv
