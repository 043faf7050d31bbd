// The pit quest stages: each stage's tribe group, world and quest number, its quest
// save, reward and the tower it changes; and the steps that complete nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pits/pit_rules.h"
#include "pits/pit_world.h"
#include "saves/saves.h"
#include "support/temp_folder.h"

namespace zorv::test {
namespace {

// Entity slots per tribe, numbered 0 to 10. The set-up gives life only to slot 4, and the
// hit-point test reaches as far as slot 10.
constexpr int Slots = 11;

// One quest stage: the quest number it answers, the floor of its world, the tribes that must all
// be dead, and the stamina added when it completes.
struct Stage {
    int quest, floor;
    std::vector<int> tribes;
    int reward;
};
// Four stages run on floor 2 at quests 8 to 14, and three on floor 11 at quests 17 to 21. A passed
// stage raises the quest number by one, e.g. 8 to 9, and no stage answers 9.
const Stage Stages[] = {
    {8, 2, {0, 1}, 25},      {10, 2, {2, 3}, 35},  {12, 2, {4, 5}, 45},     {14, 2, {6, 7}, 55},
    {17, 11, {4, 5, 6}, 70}, {19, 11, {2, 3}, 80}, {21, 11, {0, 1, 7}, 90},
};

// Every tribe alive (one entity each) with its regenner; the hero on a road square of
// the world of `floor` at quest `quest`, in a game folder of the test's own.
struct QuestWorld : QuietWorld {
    // Puts the hero on square (-3, 2) at its marker position, on road 0 at road place (2, 2). The
    // quest number comes from the caller, so one world serves every stage and every refused case.
    explicit QuestWorld(const std::filesystem::path& folder, int floor, int quest) : QuietWorld(folder) {
        g.ZorvName = "Quester";
        g.Flags(fl::InPits) = -1;
        g.CurrentFloor = static_cast<i16>(floor);
        g.HeroRow = -3;
        g.HeroCol = 2;
        g.HeroX = static_cast<i16>(pit::MarkerX(2));
        g.HeroY = static_cast<i16>(pit::MarkerY(-3));
        g.Flags(fl::PitRoad) = 0;
        g.Flags(fl::HeroRoadRow) = 2;
        g.Flags(fl::HeroRoadCol) = 2;
        g.Flags(fl::QuestNumber) = static_cast<i16>(quest);
        for (int t = 0; t < pit::Roads; ++t) {
            g.VipFloor(vip::Regenner(t)) = 100;
            // Only slot 4 holds life (30), so a single kill in Exterminate leaves the tribe
            // without survivors.
            for (int s = 0; s < Slots; ++s) g.PitEntityLife(t, s) = s == 4 ? 30 : 0;
        }
        // Stamina 11 starts at 100, so the reward reads straight off: the stage at quest 8 should
        // leave 125.
        g.Stamina(11) = 100;
        // Drops what the set-up recorded, so Timeline holds only what Quest produces.
        Clear();
    }
    // Kills a tribe twice over: its regenner's floor goes to 0 and its one living entity to -3,
    // which the hit-point test counts as dead just as it counts 0.
    void Exterminate(const std::vector<int>& tribes) {
        for (int t : tribes) {
            g.VipFloor(vip::Regenner(t)) = 0;
            g.PitEntityLife(t, 4) = -3;
        }
    }
    // Runs the quest check as an event. Flush then pushes its sounds and drawing into the
    // recording that Timeline reads.
    void Quest() {
        g.RunEvent([&] { SulphurQuest(g); });
        ui.Flush();
    }
};

// Each stage gets a fresh folder with sound files, so its quest save is read back from a folder of
// its own.
TEST(PitQuest, EachStageSavesPaysAndMovesOn) {
    for (const Stage& s : Stages) {
        TempFolder folder;
        WriteSoundFiles(folder.path());
        QuestWorld w(folder.path(), s.floor, s.quest);
        Game& g = w.g;
        w.Exterminate(s.tribes);
        w.Quest();
        const std::string what = "stage at quest " + std::to_string(s.quest);
        EXPECT_EQ(g.Flags(fl::QuestNumber), s.quest + 1) << what;
        // The reward is added with no cap: 100 + 25 at quest 8.
        EXPECT_EQ(g.Stamina(11), 100 + s.reward) << what << ": beyond the maximum too";
        const auto t = w.Timeline();
        // Exactly two entries are expected: sound 0, then a dialog.
        ASSERT_EQ(t.size(), 2u) << what;
        EXPECT_EQ(t[0], Sound(0)) << what;
        EXPECT_EQ(t[1].rfind("dialog ", 0), 0u) << what << ": the new quest is shown";
        EXPECT_TRUE(g.form.messages.empty()) << what;

        // The quest save holds the game as the stage found it.
        QuietWorld loaded(folder.path());
        loaded.g.ZorvName = "Quester";
        // The save is loaded with the new quest number negated: the stage at quest 8 is found
        // under -9.
        ASSERT_EQ(LoadGame(loaded.g, -(s.quest + 1)), LoadResult::Loaded) << what;
        EXPECT_EQ(loaded.g.Flags(fl::QuestNumber), s.quest) << what;
        EXPECT_EQ(loaded.g.Stamina(11), 100) << what;
        // The regenners read 0 in the save. So it was written after the extermination but before
        // the reward and the quest increment.
        for (int tribe : s.tribes) EXPECT_EQ(loaded.g.VipFloor(vip::Regenner(tribe)), 0) << what;

        // Once passed, the next step completes nothing more.
        w.Clear();
        // The quest number is now s.quest + 1, which answers no stage, so nothing is recorded.
        w.Quest();
        EXPECT_EQ(g.Flags(fl::QuestNumber), s.quest + 1) << what;
        EXPECT_TRUE(w.Timeline().empty()) << what;
    }
}

TEST(PitQuest, AWrongWorldQuestOrSurvivorCompletesNothing) {
    struct Case {
        const char* what;
        int quest, floor;
        std::vector<int> exterminated;
    };
    const Case cases[] = {
        {"stage 1 in the platforms", 8, 11, {0, 1}},
        {"stage 6's tribes at quest 10 on the platforms", 10, 11, {2, 3}},
        {"stage 2's tribes at quest 19 in the Sulphur Pits", 19, 2, {2, 3}},
        {"the group exterminated before its quest", 9, 2, {0, 1}},
        {"a tribe of the group alive", 8, 2, {0}},
        {"stage 7 without tribe 7", 21, 11, {0, 1}},
        {"the tower between the worlds", 8, 5, {0, 1}},
    };
    for (const Case& c : cases) {
        // These cases write no quest save, so the shared sound folder serves.
        QuestWorld w(SoundFolder(), c.floor, c.quest);
        Game& g = w.g;
        w.Exterminate(c.exterminated);
        w.Quest();
        EXPECT_EQ(g.Flags(fl::QuestNumber), c.quest) << c.what;
        EXPECT_TRUE(w.Timeline().empty()) << c.what;
        EXPECT_EQ(g.Stamina(11), 100) << c.what;
    }
}

// A regenner counts as alive with any hit points left, the 77 of the set-up too; an
// entity with none left counts as dead.
TEST(PitQuest, TheTestsReadHitPoints) {
    QuestWorld w(SoundFolder(), 2, 8);
    Game& g = w.g;
    w.Exterminate({0, 1});
    EXPECT_TRUE(RegenNoMore(g));
    g.VipFloor(vip::Regenner(1)) = 77;
    EXPECT_FALSE(RegenNoMore(g));
    g.VipFloor(vip::Regenner(1)) = 0;
    // Any slot with life counts, not only slot 4 from the set-up.
    g.PitEntityLife(1, 10) = 1;
    EXPECT_FALSE(RegenNoMore(g));
    g.PitEntityLife(1, 10) = 0;
    g.PitEntityFloor(0, 3) = 11;  // alive in the other world still counts
    g.PitEntityLife(0, 3) = 5;
    EXPECT_FALSE(RegenNoMore(g));
}

TEST(PitQuest, TheTowerTypesComeBackAsAMatch) {
    struct Case {
        int stage;  // index into Stages
        std::vector<int> types;
        std::vector<int> floors;
        bool crystal;
    };
    // Stages 3 and 6 are not checked here. Platform stages (4 and 5) send their types to floor 11
    // and copy the hero's figures.
    const Case cases[] = {
        {0, {3, 4}, {15, 20}, false}, {1, {5, 6, 7}, {45, 52, 59}, false}, {2, {8, 9, 10}, {86, 93, 100}, false},
        {4, {1, 2}, {11, 11}, true},  {5, {3, 4, 5}, {11, 11, 11}, true},
    };
    for (const Case& c : cases) {
        const Stage& s = Stages[c.stage];
        TempFolder folder;
        WriteSoundFiles(folder.path());
        QuestWorld w(folder.path(), s.floor, s.quest);
        Game& g = w.g;
        g.Initiative(11) = 20;
        g.Defence(11) = 40;
        g.Flags(fl::RightHandDamage) = 12;
        g.Flags(fl::LeftHandDamage) = 8;
        for (int t : c.types)
            for (int k = 0; k <= 6; ++k) g.EntityLife(k, t) = 9991;  // dead: they come back
        w.Exterminate(s.tribes);
        w.Quest();
        // Life is checked against the maximum as read after the quest ran.
        const int max = MaxStamina(g);
        for (std::size_t i = 0; i < c.types.size(); ++i) {
            const int t = c.types[i];
            for (int k = 0; k <= 6; ++k) {
                EXPECT_EQ(g.EntityFloor(k, t), c.floors[i]) << t;
                EXPECT_GE(g.EntityRow(k, t), 0);
                EXPECT_LE(g.EntityRow(k, t), 4);
                EXPECT_GE(g.EntityCol(k, t), 0);
                EXPECT_LE(g.EntityCol(k, t), 5);
                // Each entity comes back with t squared over the maximum: type 4 gets 16 + max.
                EXPECT_EQ(g.EntityLife(k, t), t * t + max) << t;
            }
            // Platform stages copy the initiative 20 and defence 40 set above. Sulphur stages use
            // fixed formulas instead: type 5 gets initiative 20, defence 45 and strike power 20.
            EXPECT_EQ(g.Initiative(t), c.crystal ? 20 : 15 + t) << t;
            EXPECT_EQ(g.Defence(t), c.crystal ? 40 : 35 + 2 * t) << t;
            EXPECT_EQ(g.StrikePower(t), c.crystal ? 20 : 15 + t) << t;
        }
    }
}

// The last stage opens one secret way Up from floor 37 (column drawn first).
TEST(PitQuest, TheLastStageOpensOneWayUpFrom37) {
    TempFolder folder;
    WriteSoundFiles(folder.path());
    QuestWorld w(folder.path(), 11, 21);
    Game& g = w.g;
    // A copy of the whole exit table, to count changes against.
    const auto before = g.Exits;
    w.Exterminate({0, 1, 7});
    g.rnd.Queue(0.9);  // column 5
    g.rnd.Queue(0.3);  // row 1
    w.Quest();
    EXPECT_EQ(g.Flags(fl::QuestNumber), 22);
    // Exit 9 of floor 37, row 1, column 5 becomes medallion stairs.
    EXPECT_EQ(g.Exits(37, 1, 5, 9), ex::MedallionStairs);
    int changed = 0;
    for (int f = 0; f <= 53; ++f)
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 5; ++c)
                for (int e = 0; e <= 10; ++e) changed += g.Exits(f, r, c, e) != before(f, r, c, e);
    // Of all 54 × 5 × 6 × 11 exits, exactly one changes, or none when that exit already held the
    // stairs.
    EXPECT_EQ(changed, before(37, 1, 5, 9) == ex::MedallionStairs ? 0 : 1);
}

}  // namespace
}  // namespace zorv::test
