#pragma once
// The steps of the new-game set-up that place things at random, one procedure each,
// so that each can be tried alone with forced draws. `InitialSetup` (newgame.h) runs
// them in their order among its other steps; nothing else should call them.
#include "core/game.h"

namespace zorv::setup {

// The 55 trap rooms on floors 7..51: every element of each room's record becomes 36.
void PlaceTraps(Game& g);
// Six stairs into the Bowels (code 20) and three passes of stairs around the cave
// floors (code 99).
void PlaceStairs(Game& g);
// The jewel kind of each honcho and the attribute of each Wisdom level.
void DrawKinds(Game& g);
// The ten tableaus on floors 3..16.
void PlaceTableaus(Game& g);
// Every VIP and head honcho the set-up places, after clearing them all to 77.
void PlaceVips(Game& g);
// Every item the set-up places, after clearing them all to 77.
void PlaceItems(Game& g);
// Clears the counter array and stores its start values.
void ResetFlags(Game& g);
// The 77 tower entities.
void PlaceEntities(Game& g);
// Fields an ended game may have left mid-way (a glide, an edge scroll, a held
// compass button, a zone scan), with the floor labels a zone scan replaced.
void ResetTransients(Game& g);

}  // namespace zorv::setup
