#pragma once
// The new-game set-up: what the rest of the game may call of this folder.
#include "core/game.h"

namespace zorv {

// Builds a new world and puts the whole game state into its starting condition: the
// tower's exits, the traps, the stairs, the hero's start, the drawing grids, crows,
// tableaus, VIPs, head honchos, items, the counter array Flags, the tower entities and
// every name and number table. It runs when the main window loads and again after
// every death.
void InitialSetup(Game& g);

}  // namespace zorv
