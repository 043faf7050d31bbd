#pragma once
// The random-input soak: plays thousands of random inputs (keys, map and compass
// clicks, dialog answers, timer ticks, menu commands) from a new game and checks
// the game state's invariants after every one. Every input is a line of the script
// driver, so a failure can be replayed with zorv-script --seed SEED.
#include <cstdint>
#include <iosfwd>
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

// How the soak damages its own saves, if at all. Every few hundred inputs the game is
// loaded from its own quick save with a few items changed (whenever the loader takes
// the file): then only a fault escaping the game fails the run, since a damaged game
// need not keep the invariants of a whole one.
enum class SoakDamage {
    None,
    // Small numbers and the boundaries of the tables.
    Ordinary,
    // Those, and the extremes of each item's width (+-2147483647, -2147483648 and
    // numbers near them or near a million; the 16-bit bounds in a 16-bit item; 1E+300,
    // 3E+9 in a decimal), aimed often at the combatants' numbers, the hero's marker
    // and the decimals.
    Extremes,
};

// `trace`, when given, is told every damaged save that loads and every input played as
// it happens, so a run that a sanitizer stops still shows what led there.
SoakResult RunSoak(std::uint32_t seed, long inputs, SoakStart start = SoakStart::NewGame,
                   SoakDamage damage = SoakDamage::None, std::ostream* trace = nullptr);

}  // namespace zorv::test
