#pragma once
// Inside the save lists (their procedures are declared in saves.h).
#include <optional>
#include <string>

namespace zorv {

// The quest-save number of a "Fail Safe information." line, if the line has one.
std::optional<int> QuestSaveNumber(const std::string& line);

}  // namespace zorv
