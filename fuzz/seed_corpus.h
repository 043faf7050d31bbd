#pragma once
// The fuzzer's seeds: a real save of a new game, hand-edits a reader must take, and the
// damaged files it must refuse.
#include <string>
#include <utility>
#include <vector>

namespace zorv::fuzz {

// (file name, bytes) of every seed.
std::vector<std::pair<std::string, std::string>> SeedCorpus();

}  // namespace zorv::fuzz
