// The Advanced menu's pages, each read from a fixture state.
#include <string>
#include <vector>

#include "menus/menu_fixture.h"

namespace zorv {
namespace {

using Lines = std::vector<std::string>;

// Every test shares one fixture game g, which keeps its state between the cases of a loop, so each
// loop clears the recorded pages with Reset and sets again every counter that it reads.
class Advanced : public test::MenuTest {};

// A single type's kills fill the tier names one at a time, at most 7 on a line, and the wave sets
// how many tiers are open: 16 kills under wave 2 print as 7, 7 and 2. Wave 3 still shows only
// three lines.
TEST_F(Advanced, VictimsCountsEachTypeInTiersByTheTowersWave) {
    struct Case {
        const char* what;
        int wave;
        int type, kills;
        Lines entities;  // the lines before the totals
    } cases[] = {
        {"nothing killed", 0, 0, 0, {}},
        {"first tier only until the wave rises", 0, 3, 20, {" 7 Hippie Drugdealer"}},
        {"second tier from the first wave", 1, 3, 20, {" 7 Hippie Drugdealer", " 7 Light Grey Dragon"}},
        {"ten kills under the second wave", 2, 5, 10, {" 7 Stalker Troll", " 3 White Dragon"}},
        {"third tier", 2, 10, 16, {" 7 Reflectoid Man", " 7 Reflectoid Mark 2", " 2 Clone of St Tarvel"}},
        {"the fourth names are never listed",
         3,
         0,
         40,
         {" 7 Bowel Dweller", " 7 Mutoid Mutant", " 7 Clone of St Ebbard"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // This clears the kills the previous case left. Without it, an earlier type would add
        // lines to a later case.
        g.KillsByType.fill(0);
        g.KillsByType(c.type) = static_cast<i16>(c.kills);
        g.Flags(fl::EntityWave) = static_cast<i16>(c.wave);
        mnuAdvVictims_Click(g);
        const ListDialogModel& d = Only();
        EXPECT_EQ(d.caption, "Victims");
        EXPECT_EQ(d.header, " Dead'uns - Hasta la Vista, baby!");
        Lines want = c.entities;
        // With no honcho, crystal or regenner kills, the totals block is just these five lines.
        // The next test shows that the crystal and regenner lines appear only when those totals
        // are nonzero.
        for (const char* l : {"", "  Head Honchos: 0", "", "     Genocide Wisdom Awarded Hence Far: 0 ...", ""})
            want.emplace_back(l);
        EXPECT_EQ(d.lines, want);
    }
}

// Types are listed in type order, not in the order they were set. Type 1's 9 kills at wave 1 split
// as 7 and 2 over its two tiers, and then type 4's 2 follow.
TEST_F(Advanced, VictimsListsTheTypesInOrderAndTheTotalsThatAreThere) {
    g.KillsByType(4) = 2;
    g.KillsByType(1) = 9;
    g.Flags(fl::EntityWave) = 1;
    g.Flags(fl::HeadHonchoKills) = 3;
    g.Flags(fl::CrystalKills) = 6;
    // The expected 1.42857142857143 is 50 divided by 35, printed to 15 significant digits.
    g.Flags(fl::RegennerWisdom) = 50;  // not a whole number of regenners
    g.Flags(fl::GenocideWisdom) = 120;
    mnuAdvVictims_Click(g);
    EXPECT_EQ(Only().lines, (Lines{" 7 Assassin Goth", " 2 Bastard Son", " 2 Dark Grey Dragon", "", "  Head Honchos: 3",
                                   "", "   Crystal Entities: 6", "", "    Regenners: 1.42857142857143", "",
                                   "     Genocide Wisdom Awarded Hence Far: 120 ...", ""}));
}

// A default ListDialogModel gives the design geometry expected at 7 kills. Kills from 8 through 14
// give one taller box, and 15 gives a taller one still.
TEST_F(Advanced, VictimsGrowsWithTheFirstTypesKills) {
    const ListDialogModel design;
    struct Case {
        int kills, top, height, listHeight;
    } cases[] = {{7, design.top, design.height, design.listHeight},
                 {8, 2100, 7800, 6360},
                 {14, 2100, 7800, 6360},
                 {15, 500, 10200, 8700}};
    for (const auto& c : cases) {
        Reset();
        g.KillsByType(0) = static_cast<i16>(c.kills);
        mnuAdvVictims_Click(g);
        EXPECT_EQ(Only().top, c.top) << c.kills;
        EXPECT_EQ(Only().height, c.height) << c.kills;
        EXPECT_EQ(Only().listHeight, c.listHeight) << c.kills;
    }
}

// Only kinds with kills get a line, named by their offset from the base flag: offset 0 is the
// Peasant and offset 4 the Tiger.
TEST_F(Advanced, PitKillsByKindCloseOnTheTotals) {
    g.Flags(fl::QuartzKillsByLevel + 0) = 3;
    g.Flags(fl::QuartzKillsByLevel + 4) = 1;
    g.Flags(fl::QuartzKills) = 4;
    mnuAdvQuartz_Click(g);
    EXPECT_EQ(Only().caption, "Quartz Kills");
    EXPECT_EQ(Only().header, " Kills effected in the Sulphur Pits.");
    EXPECT_EQ(Only().lines, (Lines{"Quartz Peasant: 3", "Quartz Tiger: 1"}));

    // The closing line reads the total, not the kinds: kinds counted with no total,
    // and the last kind of the platforms.
    Reset();
    // A kind counted while the crystal total stays 0 is still listed, yet the closing line reports
    // no kills.
    g.Flags(fl::CrystalKillsByLevel + 8) = 2;
    mnuAdvCrystal_Click(g);
    EXPECT_EQ(Only().header, " Kills effected in the Crystal Platforms.");
    EXPECT_EQ(Only().lines, (Lines{"Crystal Beast: 2", " You have no crystal kills ..."}));
}

// Each record is 10 plus its category offset, so every expected value names its flag. Offsets 0 to
// 3, 9 and 10 are the tower lines, 4 to 7 the non-tower lines, and 8 is the Bazooka.
TEST_F(Advanced, BestShotsListsTheCategoriesAndTheDingosOnlyWithHim) {
    for (int c = 0; c <= 10; ++c) g.Flags(fl::BestShotRecord + c) = static_cast<i16>(10 + c);
    g.Flags(fl::DingoShotRecord) = 14;
    g.Flags(fl::RabidDingoShotRecord) = 30;
    const Lines always = {
        " Tower Right Hand:   10",
        " Tower Left Hand:   11",
        " Tower Throb:   12",
        " Tower Crackle:   13",
        " Tower Sliding Tackle:   19",
        " Tower Sliding Tackle and Throb:   20",
        "",
        " Non Tower Right Hand:   14",
        " Non Tower Left Hand:   15",
        " Non Tower Throb:   16",
        " Non Tower Crackle:   17",
        "",
        " Bazooka:   18",
    };
    mnuAdvBest_Click(g);
    EXPECT_EQ(Only().caption, "Best Shots");
    EXPECT_EQ(Only().header,
              " This is a history of your highest damage tolled on enemies in each of your attack categories.");
    EXPECT_EQ(Only().lines, always);

    Reset();
    // With DingoWithHero at -1, the two dingo lines follow after a blank. Without it they are left
    // out even though their records are set.
    g.Flags(fl::DingoWithHero) = -1;
    mnuAdvBest_Click(g);
    Lines withDingo = always;
    for (const char* l : {"", " Dingo:   14", " Rabid Dingo:   30"}) withDingo.emplace_back(l);
    EXPECT_EQ(Only().lines, withDingo);
}

// BestShots appends to the current dialog model rather than starting a new one. Categories 12, 13,
// 14, 16 and -1 add nothing, and 11 adds the dingo line with its unset record, 0.
TEST_F(Advanced, BestShotsAddsOneLineForACategoryAndNothingForAnother) {
    ListDialogModel& d = g.Dlg();
    d.lines.emplace_back("before");
    for (int c : {12, 13, 14, 16, -1}) BestShots(g, c);
    BestShots(g, 11);
    EXPECT_EQ(g.Dlg().lines, (Lines{"before", " Dingo:   0"}));
}

// With day 1, move 30 and the day ending at move 60, the page without the 301 chip shows only the
// dream and temple lines.
TEST_F(Advanced, NightMovesCountsDreamsAndPathsAndTheNextDreamWith301) {
    g.Flags(fl::DayNumber) = 1;
    g.Flags(fl::MoveCount) = 30;
    g.Flags(fl::DayEndMove) = 60;
    mnuAdvNight_Click(g);
    EXPECT_EQ(Only().caption, "Night Moves");
    EXPECT_EQ(Only().header, " Dreams are entirely dependant on the number of moves made.");
    EXPECT_EQ(Only().lines, (Lines{" The number Of Dreams experienced are 1.",
                                   "     Your Soul has drifted through 30 Temples of Thought ..."}));

    // Right after a dream, with the chip: 30 moves to the next; the pit paths counted apart.
    Reset();
    // With the chip, the remaining count is 60 minus 30, giving 30. The path lines also appear
    // because their counts are nonzero.
    g.ChipLevels(chip::Xtcy301) = 1;
    g.Flags(fl::SulphurPathMoves) = 12;
    g.Flags(fl::CrystalPathMoves) = 5;
    mnuAdvNight_Click(g);
    EXPECT_EQ(Only().lines, (Lines{" The number Of Dreams experienced are 1.",
                                   "     Your Soul has drifted through 30 Temples of Thought ...",
                                   "         and 12 Sulphur paths ...", "                 and 5 Crystal Platforms.", "",
                                   " Moves remaining to your next Dream are 30 ..."}));
}

// The chip level caps how many topics are listed, and never more than 9: level 12 still lists
// nine. The first topic not yet done reads Initiate when no days are left, or Research Left when
// some are. Later topics read Not available.
TEST_F(Advanced, BrainstormageShowsEachTopicsState) {
    const std::string none = " You have no 402 chips, use the Help 402xtcy pull-down menu for more information.";
    // Topics are numbered from 1 but ResearchNames is indexed from 0, hence n - 1.
    auto topic = [&](int n, const char* state) { return g.ResearchNames(n - 1) + state; };
    struct Case {
        const char* what;
        int level, done, days;
        Lines lines;
    } cases[] = {
        {"no chip", 0, 0, 0, {none}},
        {"the first topic waits", 1, 0, 0, {topic(1, "  Please Initiate Now!")}},
        {"one done, one to start, one not yet",
         3,
         1,
         0,
         {topic(1, "  Completed!"), topic(2, "  Please Initiate Now!"), topic(3, "  Not available Yet!")}},
        {"one running",
         3,
         1,
         7,
         {topic(1, "  Completed!"), topic(2, "  Research Left: 7 days."), topic(3, "  Not available Yet!")}},
        {"the last topic running, the chips beyond nine list nothing more",
         12,
         8,
         2,
         {topic(1, "  Completed!"), topic(2, "  Completed!"), topic(3, "  Completed!"), topic(4, "  Completed!"),
          topic(5, "  Completed!"), topic(6, "  Completed!"), topic(7, "  Completed!"), topic(8, "  Completed!"),
          topic(9, "  Research Left: 2 days.")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        g.ChipLevels(chip::Xtcy402) = static_cast<i16>(c.level);
        // Done topics are marked 999 and the rest 0 in every case, so no case inherits a finished
        // topic from the one before.
        for (int t = 1; t <= 9; ++t) g.Flags(fl::ResearchTopicDone + t - 1) = t <= c.done ? 999 : 0;
        g.Flags(fl::ResearchDaysLeft) = static_cast<i16>(c.days);
        mnuAdvBrain_Click(g);
        const ListDialogModel& d = Only();
        EXPECT_EQ(d.caption, "Brainstormage");
        EXPECT_EQ(d.header, " Research and Development - Activate research by DOUBLE CLICKING on the topic below.");
        EXPECT_TRUE(d.cancel.visible);
        EXPECT_FALSE(d.ok.visible);
        EXPECT_EQ(d.lines, c.lines);
    }
    EXPECT_EQ(g.ResearchNames(0), " 402xtcy - Brainstormage 1: Virus Protection Program!");
    EXPECT_EQ(g.ResearchNames(8), " 402xtcy - Brainstormage 9: Twin Moon!");
}

TEST_F(Advanced, OccultismListsTheSpellsOfTheChipsLevelAndTheSoulcastWith302) {
    const std::string none = " You have no 401 chips, use the Help 401xtcy pull-down menu for more information.";
    mnuAdvOccult_Click(g);
    EXPECT_EQ(Only().caption, "Occultism");
    EXPECT_EQ(Only().header, " Your witchcraft - Activate spells by DOUBLE CLICKING on the spells below.");
    EXPECT_TRUE(Only().cancel.visible);
    EXPECT_FALSE(Only().ok.visible);
    EXPECT_EQ(Only().lines, Lines{none});

    Reset();
    g.ChipLevels(chip::Xtcy401) = 1;
    // With 302 at level 1, only the spell line shows. At level 2 the soulcast and souls lines are
    // added.
    g.ChipLevels(chip::Xtcy302) = 1;  // too few for the soulcast report
    mnuAdvOccult_Click(g);
    EXPECT_EQ(Only().lines, Lines{" 401xtcy - Occultism 1: Trap Escape!               15 Souls."});

    Reset();
    g.ChipLevels(chip::Xtcy401) = 15;
    g.ChipLevels(chip::Xtcy302) = 2;
    g.Flags(fl::Soulcast) = 45;
    g.Flags(fl::Souls) = 120;
    mnuAdvOccult_Click(g);
    const Lines& lines = Only().lines;
    // Level 15 lists only twelve spells (indices 0 to 11), plus four report lines, making 16.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], g.SpellNames(0));
    // The cost on a spell line is padded to a fixed column, so 15 and 114 line up under each
    // other.
    EXPECT_EQ(lines[11], " 401xtcy - Occultism 12: Teleport Bocko!          114 Souls.");
    EXPECT_EQ(Lines(lines.begin() + 12, lines.end()),
              (Lines{"", ">>>>>> Your chance of Soulcasting is 45%", "", ">>>>>> You have 120 souls to spend."}));
}

TEST_F(Advanced, RecordPagesOnlyReadTheGame) {
    // Every page is read-only; a double-click on one of its lines only closes it.
    g.ChipLevels(chip::Xtcy402) = 1;
    g.KillsByType(0) = 3;
    const GameState before = g;
    for (auto page :
         {mnuAdvVictims_Click, mnuAdvQuartz_Click, mnuAdvCrystal_Click, mnuAdvBest_Click, mnuAdvNight_Click}) {
        // Each page gets its own queued double-click on an empty text, answered before the next
        // page is shown.
        Answer(DialogAnswer::DoubleClick, "");
        page(g);
    }
    // The cast compares only the GameState part of g with the copy taken before, leaving the
    // window state out of the comparison.
    EXPECT_TRUE(static_cast<const GameState&>(g) == before);
    // An empty list shows that each queued double-click closed its page.
    EXPECT_TRUE(g.shownDialogs().empty());
}

}  // namespace
}  // namespace zorv
