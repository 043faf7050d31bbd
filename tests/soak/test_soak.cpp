#include <gtest/gtest.h>

#include <sstream>
#include <utility>

#include "saves/save_format.h"
#include "support/script_driver.h"
#include "support/soak.h"
#include "support/temp_folder.h"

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

// Damaged copies of the game's own saves (extreme numbers among the damage), loaded now
// and then in the tower and in the pit worlds: whatever the loader takes, play goes on
// without a fault escaping or an overflow. These seeds damage the marker (14), the
// hero's stamina (26) and his initiative (10, in the pit worlds) in ways that once
// loaded and then broke the game.
TEST(Soak, DamagedSavesThatLoadNeverEndTheGame) {
    for (auto [seed, start] : {std::pair{14u, SoakStart::NewGame}, std::pair{26u, SoakStart::NewGame},
                               std::pair{10u, SoakStart::PitWorlds}}) {
        SoakResult r = RunSoak(seed, 1500, start, SoakDamage::Extremes);
        EXPECT_TRUE(r.ok) << "seed " << seed << (start == SoakStart::PitWorlds ? " --pits" : "") << " --damaged, "
                          << r.failure;
    }
}

// A soak's script, played again by the driver from the same seed, plays the very same
// game: a failing run can be replayed and looked into line by line.
TEST(Soak, ItsScriptReplaysTheSameGame) {
    // The start stamp (the clock's) is the one line of the save a replay may change.
    auto withoutStamp = [](const std::string& save) {
        std::string out;
        std::istringstream in(save);
        int n = 0;
        for (std::string line; std::getline(in, line);)
            if (++n != FileLine(3, 0)) out += line + "\n";
        return out;
    };
    // Seed 32 meets two refused answers in one input, seed 33 a death inside a menu
    // command; seed 10 plays in the pit worlds.
    for (auto [seed, start] : {std::pair{32u, SoakStart::NewGame}, std::pair{33u, SoakStart::NewGame},
                               std::pair{10u, SoakStart::PitWorlds}}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const SoakResult r = RunSoak(seed, 1500, start);
        ASSERT_TRUE(r.ok) << r.failure;
        TempFolder folder;
        ScriptDriver replay(folder.path(), seed);
        std::ostringstream sink;
        for (const std::string& line : r.script) ASSERT_NO_THROW(replay.Execute(line, sink)) << line;
        EXPECT_EQ(withoutStamp(WriteSaveText(replay.game())), withoutStamp(r.finalSave));
    }
}

}  // namespace zorv::test
