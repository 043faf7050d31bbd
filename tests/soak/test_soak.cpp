#include <gtest/gtest.h>

#include <sstream>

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

}  // namespace zorv::test
