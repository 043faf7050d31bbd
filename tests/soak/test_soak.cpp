#include <gtest/gtest.h>

#include <sstream>
#include <utility>

#include "support/soak.h"

namespace zorv::test {

// A short soak on a few fixed seeds; scripts/soak runs the long one.
TEST(Soak, RandomInputsKeepTheGameWhole) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SoakResult r = RunSoak(seed, 1500);
        if (!r.ok) {
            std::ostringstream replay;
            for (const auto& line : r.script) replay << line << "\n";
            FAIL() << "seed " << seed << ", " << r.failure << "\nreplay with zorv-script --seed " << seed << ":\n"
                   << replay.str();
        }
    }
}

// The same inside the pit worlds, from quest stages 7 and later.
TEST(Soak, RandomInputsInThePitWorldsKeepTheGameWhole) {
    for (std::uint32_t seed : {4u, 5u, 6u}) {
        SoakResult r = RunSoak(seed, 1500, SoakStart::PitWorlds);
        if (!r.ok) {
            std::ostringstream replay;
            for (const auto& line : r.script) replay << line << "\n";
            FAIL() << "seed " << seed << ", " << r.failure << "\nreplay with zorv-script --seed " << seed << ":\n"
                   << replay.str();
        }
    }
}

// Damaged copies of the game's own saves, loaded now and then in the tower and in the
// pit worlds: whatever the loader takes, play goes on without a fault escaping.
TEST(Soak, DamagedSavesThatLoadNeverEndTheGame) {
    for (auto [seed, start] : {std::pair{7u, SoakStart::NewGame}, std::pair{8u, SoakStart::PitWorlds}}) {
        SoakResult r = RunSoak(seed, 1500, start, true);
        EXPECT_TRUE(r.ok) << "seed " << seed << (start == SoakStart::PitWorlds ? " --pits" : "") << " --damaged, "
                          << r.failure;
    }
}

}  // namespace zorv::test
