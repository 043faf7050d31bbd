#pragma once
// The random-input soak: plays thousands of random inputs (keys, map and compass
// clicks, dialog answers, timer ticks, menu commands) from a new game and checks
// the game state's invariants after every one. Every input is a line of the script
// driver, so a failure can be replayed with zorv-script --seed SEED.
#include <cstdint>
#include <string>
#include <vector>

namespace zorv::test {

struct SoakResult {
    bool ok = true;
    long inputs = 0;                  // inputs played
    std::string failure;              // what went wrong, with the input number
    std::vector<std::string> script;  // the lines played, for replaying
};

SoakResult RunSoak(std::uint32_t seed, long inputs);

}  // namespace zorv::test
