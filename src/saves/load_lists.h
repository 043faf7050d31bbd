#pragma once
// Inside the save lists (their procedures are declared in saves.h).
#include <optional>
#include <string>

#include "core/game.h"

namespace zorv {

// The quest-save number (1 or more) of a "Fail Safe information." line, if the line
// has one.
std::optional<int> QuestSaveNumber(const std::string& line);

// The two lists, built into the dialog being prepared from the player's files in the
// game folder; mnuFileDream_Click and mnuFileFail_Click show them.
void BuildSaveGameList(Game& g);
void BuildFailSafeList(Game& g);

}  // namespace zorv
