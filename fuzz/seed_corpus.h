#pragma once
// The fuzzer's seeds: a real save of a new game, hand-edits a reader must take, the
// damaged files it must refuse, and extreme numbers it takes for the game to meet in
// play (the hero's and an entity's fighting numbers, the marker, huge decimals).
#include <string>
#include <utility>
#include <vector>

namespace zorv::fuzz {

// (file name, bytes) of every seed.
std::vector<std::pair<std::string, std::string>> SeedCorpus();

}  // namespace zorv::fuzz
