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
    long inPits = 0;                  // inputs after which the hero was in a pit world
    std::string failure;              // what went wrong, with the input number
    std::vector<std::string> script;  // the lines played, for replaying
    std::string finalSave;            // the game at the end, as its save file
};

// Where the soak plays: from a new game in the tower, or (PitWorlds) at a quest stage
// of 7 and later, sent through a gateway of floor 2 or 11 and sent back in whenever it
// has been out of the pit worlds for a while.
enum class SoakStart { NewGame, PitWorlds };

// With `damagedSaves` the game is, every few hundred inputs, loaded from its own quick
// save with a few items changed at random (whenever the loader takes the file): then
// only a fault escaping the game fails the run, since a damaged game need not keep the
// invariants of a whole one.
SoakResult RunSoak(std::uint32_t seed, long inputs, SoakStart start = SoakStart::NewGame, bool damagedSaves = false);

}  // namespace zorv::test
