#pragma once
// The steps of the day's end that its tests read one by one; the rest of the game calls
// only Dream (saves/saves.h).
#include "core/game.h"

namespace zorv {

// The loose items of the tower and of the Sulphur Pits, each to its place of the new
// day, one after another in the order of their draws.
void ScatterItems(Game& g);
// Bocko's two chips of the new day: both differ from the day before's.
void RollBockoChips(Game& g);

}  // namespace zorv
