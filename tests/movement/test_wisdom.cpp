// The Wisdom score: every aspect against a hand-computed total, the breakdown as the
// Wisdom level unveils it, and the Your Wisdom screen with its honours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/commands.h"
#include "core/colour.h"
#include "core/flags.h"
#include "menus/menus.h"
#include "movement/movement.h"
#include "support/game_fixture.h"
#include "support/quiet_world.h"

namespace zorv::test {
namespace {

// A hero who has done a little of everything. The comment beside each line is its
// share of the score.
void Accomplished(Game& g) {
    g.ItemLoc(5) = 99;                  //  10
    g.ItemLoc(99) = 99;                 //  10, the Hacker Cable (also the Enigma Master's 30 below)
    g.ItemLoc(200) = 99;                //  10
    g.ItemLoc(201) = 99;                //   0: only items 0..200 count
    g.ItemLoc(6) = 100;                 //   0: handed over
    // The dingo counts among the items only at -1; the item test below shows that 1 adds nothing.
    g.Flags(fl::DingoWithHero) = -1;    // 110 -> items 140
    g.ChipLevels(1) = 3;                // 48
    g.ChipLevels(32) = 1;               //  8
    g.ChipLevels(0) = 5;                //  0: chip types 1..32 only
    g.ChipLevels(33) = 2;               //  0
    g.ChipLevels(7) = -2;               //  0 -> chips 56
    g.Flags(fl::HighestFloor) = 10;     // 70
    g.Flags(fl::GenocideWisdom) = 100;  // 100
    g.KillsByType(0) = 4;               //  4
    g.KillsByType(9) = 2;               // 20
    g.KillsByType(10) = 50;             //  0 -> victims 24
    g.JewelCount(0) = 3;
    g.JewelCount(7) = 4;
    g.JewelCount(8) = 100;             // not a jewel kind -> jewels 7
    g.Flags(fl::WorkshopStage) = 2;    //  50
    g.Flags(fl::GnomeTrade) = 3;       //  45
    g.Flags(fl::QuartzWisdom) = 12;    //  12
    g.Flags(fl::QuestNumber) = 5;      // 125
    g.Flags(fl::RealYouArmour) = 2;    // 110
    g.Flags(fl::RegennerWisdom) = 35;  //  35
    g.Flags(fl::HonchoWisdom) = 40;    //  40
    g.Flags(fl::CrystalWisdom) = 9;    //   9
    g.Flags(fl::SethricStage) = 3;     //  66
    g.Flags(fl::MorvoDugUp) = -1;      //  40
    g.Flags(fl::TableauRead + 0) = 2;
    g.Flags(fl::TableauRead + 9) = 2;
    g.Flags(fl::TableauRead + 5) = 1;  // glanced at, not read -> tableaus 14
    g.Flags(fl::CrowLordStage) = 4;    // 132
    g.Flags(fl::TobbinStage) = 1;      //  35
    g.Flags(fl::BadgerDone) = 1;       //  45
}
// The twenty-one terms follow the breakdown order, from Items to Badger, with the 30 for the
// Enigma Master coming from item 99.
constexpr double AccomplishedTotal =
    140 + 56 + 70 + 100 + 24 + 7 + 50 + 45 + 12 + 125 + 110 + 35 + 40 + 9 + 66 + 30 + 40 + 14 + 132 + 35 + 45;  // 1185

// The six lines a level of 40 or more shows; each line is indented three spaces more than the one
// before it.
const std::vector<std::string> FullBreakdown = {
    "Your Wisdom comprises the followings aspects: Items: 140",
    "   Chips: 56  Floor: 70  Genocides: 100  Tower Victims: 24",
    "      Jewels: 7  Ysmeralt: 50  Gnome: 45  Quartz Kills: 12",
    "         Quests: 125  Temple: 110  Regenner: 35  Honcho: 40",
    "            Crystal Kills: 9  Sethrick: 66  Enigma Master: 30  Morvo: 40",
    "               Tableau: 14  Crow Lord: 132  Dougal: 35  Badger: 45",
};

std::vector<std::string> Breakdown(Game& g) {
    std::vector<std::string> lines;
    // Mode 1 is the one that prepares the breakdown dialog; its lines are copied out and the
    // dialog is unloaded, so the next call starts with none prepared.
    CheckWisdom(g, 1);
    lines = g.Dlg().lines;
    g.UnloadDlg();
    return lines;
}

TEST(CheckWisdom, EveryAspectAddsToAHandComputedTotal) {
    TestGame t;
    Game& g = t.g();
    Accomplished(g);
    ASSERT_EQ(AccomplishedTotal, 1185);
    // Mode 0 only scores, and the loop below shows that mode 1 gives the same total.
    CheckWisdom(g, 0);
    EXPECT_EQ(g.WisdomPoints(0), AccomplishedTotal);

    // The score is the same whatever the Mode and the level; each call starts afresh.
    for (int level : {0, 40}) {
        g.Flags(fl::WisdomLevel) = static_cast<i16>(level);
        // Writing a junk value first shows that the score is recomputed, not added to what was
        // there.
        g.WisdomPoints(0) = 99999;
        Breakdown(g);
        EXPECT_EQ(g.WisdomPoints(0), AccomplishedTotal) << level;
    }
    EXPECT_EQ(g.WisdomPoints(1), 0) << "only element 0 is written";
}

TEST(CheckWisdom, ANewcomerScoresOnlyHisFloor) {
    TestGame t;
    Game& g = t.g();
    g.Flags(fl::HighestFloor) = 13;
    // A fresh game scores only its floors, at 7 each: 13 × 7 = 91.
    CheckWisdom(g, 0);
    EXPECT_EQ(g.WisdomPoints(0), 91);
}

TEST(CheckWisdom, ChipsCountEightTimesTheTriangle) {
    TestGame t;
    Game& g = t.g();
    // Level 3 of one kind counts 8 × (1 + 2 + 3) = 48; the kind's number does not matter.
    g.ChipLevels(12) = 3;
    CheckWisdom(g, 0);
    EXPECT_EQ(g.WisdomPoints(0), 48) << "8 + 16 + 24";
    g.ChipLevels(12) = 0;
    // Three kinds at level 1 give 3 × 8 = 24.
    g.ChipLevels(1) = g.ChipLevels(2) = g.ChipLevels(3) = 1;
    CheckWisdom(g, 0);
    EXPECT_EQ(g.WisdomPoints(0), 24);
}

TEST(CheckWisdom, QuestStagesPastTheEnd) {
    const struct {
        int quest;
        double points;
    } rows[] = {{0, 0}, {24, 600}, {998, 998 * 25}, {999, 11 * 25}, {1000, 12 * 25}};
    for (const auto& r : rows) {
        TestGame t;
        Game& g = t.g();
        g.Flags(fl::QuestNumber) = static_cast<i16>(r.quest);
        CheckWisdom(g, 0);
        EXPECT_EQ(g.WisdomPoints(0), r.points) << r.quest;
    }
}

TEST(CheckWisdom, TheDingoCountsAmongTheItems) {
    TestGame t;
    Game& g = t.g();
    // One item gives 10 and the dingo at -1 adds 110, for 120.
    g.ItemLoc(40) = 99;
    g.Flags(fl::DingoWithHero) = -1;
    g.Flags(fl::WisdomLevel) = 0;
    EXPECT_EQ(Breakdown(g), std::vector<std::string>{"Your Wisdom comprises the followings aspects: Items: 120"});
    g.Flags(fl::DingoWithHero) = 1;  // only -1 is at his side
    EXPECT_EQ(Breakdown(g), std::vector<std::string>{"Your Wisdom comprises the followings aspects: Items: 10"});
}

// The breakdown shows an aspect once the level is above its threshold, and a line
// once it shows the line's first aspect.
TEST(CheckWisdom, TheBreakdownGrowsWithTheLevel) {
    // The levels listed are the ones at which the shown text changes: 2 adds Chips, 4 Floor, 10
    // Jewels, and 40 shows the full breakdown, as 71 still does.
    const auto& F = FullBreakdown;
    const struct {
        int level;
        std::vector<std::string> lines;
    } rows[] = {
        {-1, {F[0]}},
        {0, {F[0]}},
        {1, {F[0]}},
        {2, {F[0], "   Chips: 56"}},
        {4, {F[0], "   Chips: 56  Floor: 70"}},
        {9, {F[0], F[1]}},
        {10, {F[0], F[1], "      Jewels: 7"}},
        {12, {F[0], F[1], "      Jewels: 7  Ysmeralt: 50"}},
        {17, {F[0], F[1], F[2]}},
        {18, {F[0], F[1], F[2], "         Quests: 125"}},
        {26, {F[0], F[1], F[2], F[3], "            Crystal Kills: 9"}},
        {32, {F[0], F[1], F[2], F[3], F[4]}},
        {34, {F[0], F[1], F[2], F[3], F[4], "               Tableau: 14"}},
        {39, {F[0], F[1], F[2], F[3], F[4], "               Tableau: 14  Crow Lord: 132  Dougal: 35"}},
        {40, F},
        {71, F},
    };
    for (const auto& r : rows) {
        TestGame t;
        Game& g = t.g();
        Accomplished(g);
        g.Flags(fl::WisdomLevel) = static_cast<i16>(r.level);
        EXPECT_EQ(Breakdown(g), r.lines) << "level " << r.level;
    }
}

TEST(CheckWisdom, ModeZeroWritesNoLinesAndLeavesTheScratchTexts) {
    TestGame t;
    Game& g = t.g();
    Accomplished(g);
    g.Flags(fl::WisdomLevel) = 40;
    g.TempText1 = "one";
    g.MessageText = "two";
    // Every mode but 1 leaves the dialog unprepared and both scratch texts untouched, yet still
    // sets the score.
    for (int mode : {0, 2, -1}) {
        CheckWisdom(g, mode);
        EXPECT_FALSE(g.hasPreparedDialog()) << mode;
        EXPECT_EQ(g.TempText1, "one");
        EXPECT_EQ(g.MessageText, "two");
        EXPECT_EQ(g.WisdomPoints(0), AccomplishedTotal);
    }
}

TEST(CheckWisdom, NegativeSharesAreWrittenWithTheirSign) {
    TestGame t;
    Game& g = t.g();
    g.Flags(fl::WisdomLevel) = 40;
    // MorvoDugUp at 1 counts -40 where -1 gives +40, and with the genocides at -5 the total is
    // -45.
    g.Flags(fl::MorvoDugUp) = 1;  // not the game's own mark: counts against him
    g.Flags(fl::GenocideWisdom) = -5;
    const auto lines = Breakdown(g);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "   Chips: 0  Floor: 0  Genocides: -5  Tower Victims: 0");
    EXPECT_EQ(lines[4], "            Crystal Kills: 0  Sethrick: 0  Enigma Master: 0  Morvo: -40");
    EXPECT_EQ(g.WisdomPoints(0), -45);
}

// ---------------------------------------------------------------------------------
// The Your Wisdom screen

struct WisdomScreen : ::testing::Test {
    QuietWorld w;
    Game& g = w.g;
    void SetUp() override {
        // Everything the score reads is zeroed, so Points alone fixes the total; this also puts
        // WisdomLevel at 0.
        for (auto& v : g.ChipLevels) v = 0;
        for (auto& v : g.KillsByType) v = 0;
        for (auto& v : g.JewelCount) v = 0;
        for (auto& v : g.Flags) v = 0;
    }
    // Exactly p points, from the genocides, the quartz kills and the regenners
    // (each a 16-bit counter).
    void Points(int p) {
        for (int f : {fl::GenocideWisdom, fl::QuartzWisdom, fl::RegennerWisdom}) {
            // Each flag takes at most 30000, which stays inside a 16-bit counter; 65000 becomes
            // 30000, 30000 and 5000, and the last flag gets 0 when nothing is left.
            const int part = p > 30000 ? 30000 : p;
            g.Flags(f) = static_cast<i16>(part);
            p -= part;
        }
    }
    const ShownWindow& Show() {
        g.RunEvent([&] { mnuEssWisdom_Click(g); });
        // Each Show should add exactly one window, so callers that show more than once must clear
        // the windows first.
        EXPECT_EQ(w.ui.windows.size(), 1u);
        return w.ui.windows.back();
    }
};

TEST_F(WisdomScreen, PointsRankAndWhatTheNextLevelCosts) {
    Points(1500);
    g.Flags(fl::WisdomLevel) = 2;
    const ShownWindow& d = Show();
    EXPECT_EQ(d.caption, "Wisdom");
    EXPECT_EQ(d.header, " Wisdom can be traded with Zandu for greater overall experience ...");
    // Level 2 cost 250 and 265 of the 1500; the third costs 280.
    EXPECT_EQ(d.lines, (std::vector<std::string>{
                           "Your Wisdom comprises the followings aspects: Items: 0",
                           "   Chips: 0",
                           "",
                           "  You have amassed 1500 Wisdom points.",
                           "     This accords you a rank and title of " + g.WisdomTitles(2) + " ...",
                           "         You need -705 experience to progress to a Wisdom of 3!",
                       }))
        << "exactly 1500 points earn no honour";
    EXPECT_TRUE(w.ui.lastStyled);
    // The list is styled, with colour 4 on colour 11.
    EXPECT_EQ(w.ui.lastListFore, ColourOf(4));
    EXPECT_EQ(w.ui.lastListBack, ColourOf(11));
}

TEST_F(WisdomScreen, HonoursAreCumulativeAboveEachThreshold) {
    const std::vector<std::string> honours = {
        "",
        "  You have been awarded Sorcerer status. Press your advantage.",
        "     You Have Been Annoited a Living Legend! Rock on you Fecker!",
        "        This Classes as a Rank of Absolute Guru!",
        "           This Classes as a Rank of All Time Legend!",
        "              You are nearing Superior Being status!",
        "                 You are connected to the Nexus!",
        "                    You are at one with the Universe!",
        "                       You are awarded Pyschic Powers!",
        "                          You are a Timelord!",
        "                             You are God Ok!",
        "                                You are a Big Smelly Knobby Smartarse!",
    };
    const struct {
        int points;
        std::size_t shown;  // how many of the honour lines (the empty one included)
    } rows[] = {{1501, 2}, {2999, 2}, {3000, 3}, {7500, 5}, {52499, 10}, {52500, 11}, {64999, 11}, {65000, 12}};
    for (const auto& r : rows) {
        // Clearing the windows keeps Show's one-window check true on every pass; Points overwrites
        // all three flags each time.
        w.ui.windows.clear();
        Points(r.points);
        const ShownWindow& d = Show();
        ASSERT_GE(d.lines.size(), 5u + r.shown);
        // Only the last r.shown lines are compared, since the breakdown and rank lines come before
        // them.
        const std::vector<std::string> tail(d.lines.end() - static_cast<long>(r.shown), d.lines.end());
        EXPECT_EQ(tail, std::vector<std::string>(honours.begin(), honours.begin() + static_cast<long>(r.shown)))
            << r.points;
        EXPECT_EQ(d.lines.size(), 5u + r.shown) << r.points;
    }
}

TEST_F(WisdomScreen, ALevelPastTheLastTitleKeepsTheLastTitle) {
    const int last = g.WisdomTitles.size() - 1;
    // Titles run from 0 to 71, so level 80 is past the end.
    ASSERT_EQ(last, 71);
    g.Flags(fl::WisdomLevel) = 80;
    const ShownWindow& d = Show();
    ASSERT_GE(d.lines.size(), 3u);
    const std::string rank = "     This accords you a rank and title of " + g.WisdomTitles(last) + " ...";
    EXPECT_NE(std::find(d.lines.begin(), d.lines.end(), rank), d.lines.end());
    // The next level named is still the stored level plus one, even when no title exists for it.
    EXPECT_NE(d.lines.back().find("to progress to a Wisdom of 81!"), std::string::npos);
}

TEST_F(WisdomScreen, ReachedFromTheMenuBar) {
    Points(100);
    bool ran = false;
    // The menu command is looked up by its control name; true means a handler ran.
    g.RunEvent([&] { ran = RunMenuCommand(g, "mnuEssWisdom"); });
    EXPECT_TRUE(ran);
    ASSERT_EQ(w.ui.windows.size(), 1u);
    EXPECT_EQ(w.ui.windows[0].caption, "Wisdom");
}

}  // namespace
}  // namespace zorv::test
