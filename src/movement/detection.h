#pragma once
// The head-up displays of two Xtcy chip types under the map: the exits line of the
// 201xtcy chips (`Check201`, Label1) and the ten VIP detection lines of the 202xtcy
// chips (`Check202`, Label2, Label9..Label15, Label17, Label18); both procedures are
// declared with the rest of the movement in movement/movement.h.
//
// The two rules of how far a chip level reaches are shared with the zone scan of the
// 205xtcy chips: the detection range below, and the exit visibility rule
// `ExitVisible` (core/exit_codes.h).
#include "core/game_state.h"

namespace zorv {

// Whether a display of `chips` chips of its type is out of range where the hero
// stands: the Abbey of Saints (floors 16..20) needs 3, a pit world 4, the House of
// Mirrors (floors 33..37) 5, the Crystal Platforms 6; each place is judged on its
// own, so the platforms need 6 although they are a pit world too. Elsewhere one chip
// reaches (fewer is the "requires chips" case, not out of range).
bool DetectionOutOfRange(const GameState& s, int chips);

// The exit code of direction d (1 NW .. 8 W, 9 Up, 10 Down) of the hero's room, as the
// displays read it: in a pit world his square's code of that world's layer (the
// Crystal Platforms on floor 11, else the Sulphur Pits), on a tower floor his room's.
// A place or direction outside the tables gives ex::Outside, which nothing shows.
int DetectedExitCode(const GameState& s, int d);

}  // namespace zorv
