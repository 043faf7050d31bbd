#pragma once
// The pages of the items in hand, for this folder and its tests.
#include <string>
#include <vector>

#include "core/game.h"

namespace zorv {

// The Book of Sub Quests: one line per side quest, its stage and what to do next.
std::vector<std::string> SubQuestLines(const Game& g);

}  // namespace zorv
