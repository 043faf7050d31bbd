#pragma once
// The hero's Wisdom score, recomputed from scratch from what he carries and what he
// has achieved.
#include "shell/game.h"

namespace zorv {

// Recomputes the score into WisdomPoints(0). With Mode 1 it also appends the
// breakdown to the list of the dialog being prepared (the caller sets its caption
// and shows it); the higher the Wisdom level, the more aspects the breakdown names.
// Any other Mode computes only and leaves the scratch texts alone.
void CheckWisdom(Game& g, int Mode);

}  // namespace zorv
