// The Essential menu's pages and the quest text, each read from a fixture state.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "menus/menu_fixture.h"

namespace zorv {
namespace {

using Lines = std::vector<std::string>;

class Essential : public test::MenuTest {};

TEST_F(Essential, XtcyChipsetListsEveryTypeDearestFirstWithItsPrice) {
    g.ChipLevels(chip::Xtcy302) = 4;  // what the hero holds changes nothing
    mnuEssXtcy_Click(g);
    const ListDialogModel& d = Only();
    EXPECT_EQ(d.caption, "Xtcy Chips");
    EXPECT_EQ(d.header,
              " You can barter chips from Bocko. (u) = no limit on this chip type. (9) = only 9 levels of chip. "
              "DOUBLE CLICK on a chip for further detail.");
    // ASSERT rather than EXPECT, so the front, back and [18] reads below never run on a shorter
    // list.
    ASSERT_EQ(d.lines.size(), 32u);
    EXPECT_EQ(d.lines.front(), g.ChipNames(31) + ": " + g.ChipTitles(31) + ", costs 7 " + g.JewelNames(7));
    // rfind with position 0 is a prefix test: chip 31's line must start with its name, 704xtcy,
    // and a colon.
    EXPECT_EQ(d.lines.front().rfind("704xtcy: ", 0), 0u);
    EXPECT_EQ(d.lines[18], g.ChipNames(13) + ": " + g.ChipTitles(13) + ", costs 7 " + g.JewelNames(5));
    EXPECT_EQ(d.lines.back(), g.ChipNames(0) + ": " + g.ChipTitles(0) + ", costs 7 " + g.JewelNames(0));
    // Only Cancel is shown, so the player leaves the catalogue by cancelling it.
    EXPECT_TRUE(d.cancel.visible);
    EXPECT_FALSE(d.ok.visible);
    // The window's placement and sizes are fixed numbers and are checked exactly, list height
    // included.
    EXPECT_EQ(d.top, 2100);
    EXPECT_EQ(d.height, 7800);
    EXPECT_EQ(d.listHeight, 6360);
}

// The scripted answers are queued before the command runs and are consumed in order by each dialog
// it shows.
TEST_F(Essential, AChipOfTheCatalogueOpensItsHelpPage) {
    Answer(DialogAnswer::DoubleClick, "302xtcy");
    Answer(DialogAnswer::Cancel);  // the chip page, then the Chip Help list it leads to
    Answer(DialogAnswer::Cancel);
    mnuEssXtcy_Click(g);
    // shown[0] is the catalogue itself and shown[1] the page its double-click opened; ASSERT
    // guards the index.
    ASSERT_GE(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].caption, "302xtcy");
}

// Without the Lock of Life the page gives its one refusal line, even with stamina 5 and a virus.
// With the lock it reports the stamina band, plus a virus line when the flag is set.
TEST_F(Essential, StaminaPageCarriesTheLockOfLifesReport) {
    struct Case {
        const char* what;
        bool lock;
        int stamina;
        bool virus;
        Lines lines;
    } cases[] = {
        {"no Lock of Life", false, 5, true, {" To execute a Medical Report requires that you have the Lock of Life!"}},
        {"healthy", true, 60, false, {" Lock Of Life: Your Stamina has never been Better!"}},
        {"low, with a virus",
         true,
         20,
         true,
         {" Lock Of Life: Your Stamina is between CRITICAL and LOW! Be careful...",
          " Lock of Life: You have an unfortunate case of Viral Virus ..."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset before each case, so no dialog or queued answer from the previous case is counted.
        Reset();
        // A location of 99 is what the page takes as carried, and 0 as not held.
        g.ItemLoc(item::LockOfLife) = c.lock ? 99 : 0;
        // With the maximum of 115, stamina 60 reads as never better and 20 as between CRITICAL and
        // LOW.
        g.Stamina(11) = static_cast<i16>(c.stamina);
        g.Initiative(11) = 10;  // a maximum of 115
        // The virus flag is set with -1 and cleared with 0.
        g.Flags(fl::HasVirus) = c.virus ? -1 : 0;
        g.rnd.Queue(0.9);  // the low grade's warning sound: not this time
        mnuEssMedicine_Click(g);
        // Cleared after the call, so a queued value the page did not draw (no lock, no roll)
        // cannot reach the next case.
        g.rnd.ClearQueue();
        EXPECT_EQ(Only().caption, "Medicine Junky");
        EXPECT_EQ(Only().header, " The status of your Stamina. If stamina equals zero, you die.");
        EXPECT_EQ(Only().lines, c.lines);
    }
}

// Levels outside the 72 titles read the nearest end: -3 gives title 0, while 72 (one past the last
// index) and 30000 both give title 71.
TEST_F(Essential, WisdomTitleOutsideTheTitlesReadsTheNearestEnd) {
    // 72 titles means indexes 0 to 71, so level 72 is the first one past the end.
    ASSERT_EQ(g.WisdomTitles.size(), 72);
    for (auto [level, title] : {std::pair{-3, 0}, std::pair{72, 71}, std::pair{30000, 71}}) {
        SCOPED_TRACE(level);
        Reset();
        // 30000 still fits the i16 flag, so the cast keeps the value the case names.
        g.Flags(fl::WisdomLevel) = static_cast<i16>(level);
        mnuEssWisdom_Click(g);
        const Lines& l = Only().lines;
        // The rank line is searched for anywhere in the page, not at a fixed index.
        EXPECT_NE(std::find(l.begin(), l.end(),
                            "     This accords you a rank and title of " + g.WisdomTitles(title) + " ..."),
                  l.end());
    }
}

// The fixture's start state carries nothing else, so the page holds the bazooka's name alone.
TEST_F(Essential, YourItemsListsWhatIsCarried) {
    g.ItemLoc(item::Bazooka) = 99;
    mnuEssPossess_Click(g);
    EXPECT_EQ(Only().caption, "Precious Possessions");
    EXPECT_EQ(Only().lines, (Lines{g.ItemNames(item::Bazooka)}));
}

TEST_F(Essential, ItemsByTypeComesBackAfterEveryChoiceWithoutStacking) {
    const Lines types = {
        "All Items",         "", "Maps", "Keys", "Readable", "Exchangeable", "Activateable", "Self Activated",
        "Weapons and Armour"};
    ui.clickLines = {3, -1, 1};  // Keys, beside the (empty) keys list, then the empty line
    Answer(DialogAnswer::Ok);    // closes the keys list
    mnuEssItems_Click(g);
    // Four windows: the type page, the keys list, then the type page twice more, once for each
    // click that opened nothing.
    ASSERT_EQ(Captions(),
              (std::vector<std::string>{"Items by Type", "Display Keys", "Items by Type", "Items by Type"}));
    EXPECT_EQ(ui.depth[1], 2u) << "the keys list stands on the page";
    // Indexes 0, 2 and 3 are the type page's showings; index 1 is the keys list.
    for (std::size_t i : {0u, 2u, 3u}) {
        EXPECT_EQ(ui.shown[i].header, " DOUBLE CLICK on an Item type.");
        EXPECT_EQ(ui.shown[i].lines, types);
        EXPECT_EQ(ui.depth[i], 1u) << "the page comes back at the same level";
    }
    // The type page offers OK and hides Cancel.
    EXPECT_TRUE(ui.shown[0].ok.visible);
    EXPECT_FALSE(ui.shown[0].cancel.visible);
}

// Held jewels come in kind order whatever order they were set in: (7,2), (0,14), (3,1) list as
// kinds 0, 3, 7. An empty line then comes before the quartz line and another before the crystal
// line. A blank precedes crystal even when nothing comes above it, and any count of zero or below
// is left out.
TEST_F(Essential, JewelsAndBootyListsOnlyWhatIsHeld) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> jewels;
        int quartz, crystal;
        Lines lines;
    } cases[] = {
        {"nothing", {}, 0, 0, {}},
        {"crystal alone", {}, 0, 5, {"", " 5 CRYSTAL"}},
        {"jewels in kind order, quartz, crystal",
         {{7, 2}, {0, 14}, {3, 1}},
         12,
         300,
         {" 14 " + g.JewelNames(0), " 1 " + g.JewelNames(3), " 2 " + g.JewelNames(7), "", " 12 BLACK QUARTZ", "",
          " 300 CRYSTAL"}},
        {"a count below zero is not held", {{2, -3}}, -1, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // Cleared first, so the fixture's own jewel counts don't appear beside the case's.
        g.JewelCount.fill(0);
        for (auto [kind, n] : c.jewels) g.JewelCount(kind) = static_cast<i16>(n);
        g.Flags(fl::BlackQuartz) = static_cast<i16>(c.quartz);
        g.Flags(fl::Crystal) = static_cast<i16>(c.crystal);
        mnuEssJewel_Click(g);
        EXPECT_EQ(Only().caption, "Jewels and Booty");
        EXPECT_EQ(Only().header, " Jewels can be traded with Bocko for Xtcy chips ...");
        EXPECT_EQ(Only().lines, c.lines);
    }
}

// ---------------------------------------------------------------------------------
// The quest text

class Quest : public test::MenuTest {
protected:
    // Resets, sets the quest stage, runs the page and returns the single dialog it recorded.
    const ListDialogModel& At(int stage) {
        Reset();
        g.Flags(fl::QuestNumber) = static_cast<i16>(stage);
        mnuEssQuest_Click(g);
        return Only();
    }
};

TEST_F(Quest, EveryStageHasItsHeaderAndItsLines) {
    // Per stage: how many lines follow the first empty one, the first and the last.
    struct Case {
        int stage;
        // Counts the lines after the leading empty one, so a count of 0 means the empty line
        // alone.
        std::size_t count;
        // A null first or last skips that check, as for stages 3 and 5, whose first lines carry
        // race names tested separately.
        const char* first;
        const char* last;
    } cases[] = {
        {0, 5, " Explore and find as many items on the 3 floors ABOVE you.",
         "         You are 99% safe on floor zero, so run DOWN when neccessary."},
        {1, 3, " Well Done! Now go retrieve the Orb of Creation from the bowels that lie under",
         " floor zero. Avoid and evade the bowel dwellers, just get the orb!!!"},
        {2, 1, " Terrific! You must defeat the evil forces above floor 3.", nullptr},
        {3, 1, nullptr, nullptr},
        {4, 1, " Kill all Bowel Dwellers.", nullptr},
        {5, 3, nullptr, "  to the Abbey of Saints ..."},
        {6, 3, " You have access to the Abbey of Saints! Find your way through",
         "  to the top of the Abbey of Saints and confront yourself ..."},
        {7, 7, " Seek the Medallion in the old North wind road outside Floor zero.",
         "    You must obtain the Guardian item before going in ..."},
        {8, 9, " There has been an uprising of Regenner Drones in the Sulphur Pits.", "  defeat the evil Regenners."},
        {9, 3, " Alert! The Enigma Master has detected tribes of entities generating and",
         "  advancing down the Tower ..."},
        {10, 5, " There has been an uprising of Regenner Drones in the Sulphur Pits.",
         "   in the East and Southeast Wind Roads ..."},
        {11, 3, " The Oracle looks better but fatuiged. You are indeed a Legendary and rare",
         "  specimen! Go find the Dark Hemp Piper in the House of Mirrors ..."},
        {12, 7, " Sorry to interrupt your Dark Hemp Piper quest but ...",
         "    in the South and Southwest Wind Roads ..."},
        {13, 3, " The Oracle looks better but fatuiged. You are indeed a Legendary and rare",
         "  specimen! Go find the Dark Hemp Piper in the House of Mirrors ..."},
        {14, 6, " Sorry to interrupt your Dark Hemp Piper quest but ...",
         "    in the West and Northwest Wind Roads ..."},
        {15, 7, " The Oracle looks better but fatuiged. You are indeed a Legendary and rare",
         " Also, read your Dead Heart Scrolls ..."},
        {16, 1, " A vision of the Dark Lord descends. You are Chilled to the marrow.", nullptr},
        {17, 3, " Kill 3 crystal regenners in the Crystal Platforms that lie above the", "       first caves."},
        {18, 1, " A vision of the Dark Lord descends. You are Chilled to the marrow.", nullptr},
        {19, 3, " Kill 2 crystal regenners in the Crystal Platforms that lie above the", "       first caves."},
        {20, 1, " A vision of the Dark Lord descends. You are Chilled to the marrow.", nullptr},
        {21, 3, " Kill the last 3 crystal regenners in the Crystal Platforms that lie above the",
         "       first caves."},
        {22, 1, " Go through the House of Mirrors to the Top of Zorvanne Tower !!!", nullptr},
        {23, 3, " The REAL YOU will not survive long !!!",
         "       Find the item that will give more details on the Real You ..."},
        {24, 1, " Hrmmmmmmmmmmmmmmmmmmmmm !!!", nullptr},
        // Past the stages either way: the header and the first empty line alone.
        {25, 0, nullptr, nullptr},
        {-1, 0, nullptr, nullptr},
        {32767, 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        const ListDialogModel& d = At(c.stage);
        EXPECT_EQ(d.caption, "Quests");
        EXPECT_EQ(d.header, " Quest " + std::to_string(c.stage + 1) + ".");
        // ASSERT so that lines[1] and back() below are valid; a count of 0 leaves only lines[0].
        ASSERT_EQ(d.lines.size(), c.count + 1);
        EXPECT_EQ(d.lines[0], "");
        if (c.first) {
            EXPECT_EQ(d.lines[1], c.first);
        }
        if (c.last) {
            EXPECT_EQ(d.lines.back(), c.last);
        }
        // Every stage lays its sentences with an empty line between, but for the
        // fifteenth's halves of a sentence and the fourteenth's last line.
        if (c.stage != 15 && c.stage != 14) {
            // Odd indexes hold text and even ones are empty. Stage 0's count of 5 gives text at 1,
            // 3 and 5 with blanks at 2 and 4, while a count of 1 has nothing to alternate.
            for (std::size_t i = 1; i < d.lines.size(); ++i) EXPECT_EQ(d.lines[i].empty(), i % 2 == 0) << i;
        }
        // Quest pages are styled, with foreground colour 0 and background colour 12.
        EXPECT_TRUE(d.styled);
        EXPECT_EQ(d.listFore, ColourOf(0));
        EXPECT_EQ(d.listBack, ColourOf(12));
        EXPECT_TRUE(d.ok.visible);
        EXPECT_FALSE(d.cancel.visible);
    }
}

TEST_F(Quest, StagesThatShareTheirWordsAndThoseThatIndentThem) {
    // Stages 16, 18 and 20 show the same words, and so do 11 and 13.
    EXPECT_EQ(At(16).lines, At(18).lines);
    EXPECT_EQ(At(18).lines, At(20).lines);
    EXPECT_EQ(At(11).lines, At(13).lines);
    // Fifteen: the Oracle's two halves with no empty line between them.
    EXPECT_EQ(At(15).lines,
              (Lines{"", " The Oracle looks better but fatuiged. You are indeed a Legendary and rare",
                     "  specimen! Go find the Dark Hemp Piper in the House of Mirrors ...", "",
                     " You must search all areas you have travelled through thoroughly,",
                     "  using your TOADSTOOL for guidance ...", "", " Also, read your Dead Heart Scrolls ..."}));
    // Twelve and fourteen: the uprising one blank further in than eight and ten.
    const Lines eight = At(8).lines, twelve = At(12).lines, fourteen = At(14).lines;
    EXPECT_EQ(twelve[3], " " + eight[1]);
    EXPECT_EQ(twelve[5], " " + eight[3]);
    // Fourteen has seven lines and matches twelve in its first six, so only its last line differs.
    EXPECT_EQ(Lines(fourteen.begin(), fourteen.begin() + 6), Lines(twelve.begin(), twelve.begin() + 6));
}

// Stage 3 names races from entity name sets 6 and 7, and stage 5 from sets 8 and 9.
TEST_F(Quest, TheRacesAreTheFirstNameSetsSixToNine) {
    g.EntityNames(6) = "Six";
    g.EntityNames(7) = "Seven";
    g.EntityNames(8) = "Eight";
    g.EntityNames(9) = "Nine";
    EXPECT_EQ(At(3).lines[1], " Go to the caves above and destroy races Six and Seven.");
    EXPECT_EQ(At(5).lines[1], " Kill races Eight and Nine to gain access");
}

TEST_F(Quest, ThePageChangesNothing) {
    g.Flags(fl::QuestNumber) = 7;
    // The state is copied just before the page runs, so any field the page writes would show as a
    // difference.
    const GameState before = g;
    mnuEssQuest_Click(g);
    // The cast compares g as a GameState, the same type as the copy taken before.
    EXPECT_TRUE(static_cast<const GameState&>(g) == before);
}

}  // namespace
}  // namespace zorv
