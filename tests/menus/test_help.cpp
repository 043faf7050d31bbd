// The Help menu's pages, and its two topic lists going from topic to topic without
// ever stacking their windows deeper.
#include <algorithm>
#include <string>
#include <vector>

#include "characters/characters.h"
#include "menus/menu_fixture.h"

namespace zorv {
namespace {

using Lines = std::vector<std::string>;

// Uses the fixture's game state and recorded dialogs unchanged; each test sets only what its page
// reads.
class Help : public test::MenuTest {};

// Counts leading spaces: "   ab" gives 3, and a string of spaces only, or an empty one, gives its
// whole size (3 for "   ", 0 for "").
std::size_t Blanks(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? s.size() : first;
}

// Each fixed page is checked for its colours, caption, header, line count, first non-empty line
// and last line.
TEST_F(Help, FixedPagesHaveTheirStyleCaptionAndText) {
    struct Case {
        void (*command)(Game&);
        int fore, back;
        const char* caption;
        const char* header;
        std::size_t lines;
        const char* first;  // the first line that is not blank
        const char* last;
    } cases[] = {
        {mnuHelpDay_Click, 0, 14, "The Zorvanne Day",
         " The Zorvanne Day consists of a certain number of turn based moves.", 4,
         " Your Current Stamina will be made to EQUAL your Maximum Stamina",
         "   at the END of each and every Zorvanne day."},
        {mnuHelpBocko_Click, 0, 12, "Bocko and Xtcy Chip Help", " Bocko is a roaming VIP.", 6,
         " Bocko has two Xtcy Chips available for sale each Zorvanne Day.",
         "     by clicking on Speak in the Interactives menu."},
        {mnuHelpZandu_Click, 0, 10, "Zandu and Wisdom Help", " Zandu is a roaming VIP.", 6,
         " When you have earned enough Wisdom points, Zandu will ",
         "    by clicking on Speak in the Interactives menu."},
        {mnuHelpStory_Click, 0, 12, "The Zorvanne Story", " Once apon a time ...", 15,
         " Where Is Our Place In the Big Picture ... The Big Bang ... Black",
         "                    Z   o   r   V   A   n   N   E"},
        {mnuHelpGreet_Click, 0, 10, "The Zorvanne Greeting", " Once apon a time ...", 18,
         "                         G R E E T I N G S    T R A V E L L E R",
         "                                    demolish lesser enemies!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Reset();
        c.command(g);
        const ListDialogModel& d = Only();
        EXPECT_TRUE(d.styled);
        EXPECT_EQ(d.listFore, ColourOf(c.fore));
        EXPECT_EQ(d.listBack, ColourOf(c.back));
        EXPECT_EQ(d.caption, c.caption);
        EXPECT_EQ(d.header, c.header);
        ASSERT_EQ(d.lines.size(), c.lines);
        // Leading empty lines are skipped, so first compares the first line with text.
        EXPECT_EQ(*std::find_if(d.lines.begin(), d.lines.end(), [](const std::string& l) { return !l.empty(); }),
                  c.first);
        EXPECT_EQ(d.lines.back(), c.last);
        EXPECT_TRUE(d.ok.visible);
        EXPECT_FALSE(d.cancel.visible);
    }
}

TEST_F(Help, TheStoryStepsRightAndTheGreetingRunsDownAndRight) {
    mnuHelpStory_Click(g);
    const Lines story = Only().lines;
    for (int i : {0, 1, 12, 13}) EXPECT_EQ(story[i], "") << i;
    for (int i = 2; i < 12; ++i) {
        EXPECT_EQ(Blanks(story[i]), static_cast<std::size_t>(i - 1)) << story[i];
        EXPECT_GE(story[i].size(), 63u) << story[i];
        EXPECT_LE(story[i].size(), 69u) << story[i];
    }
    EXPECT_EQ(story[11].substr(story[11].size() - 16), "We are in Total,");

    Reset();
    mnuHelpGreet_Click(g);
    const Lines greet = Only().lines;
    EXPECT_EQ(greet[0], "");
    EXPECT_EQ(greet[2], "");
    const std::size_t indents[] = {6, 9, 11, 13, 15, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(Blanks(greet[3 + i]), indents[i]) << greet[3 + i];
    EXPECT_EQ(greet[3], "      It seems Today is not your Day! You wake up and find yourself");
}

// Each topic is double-clicked and its page closed with OK, and the list comes back each time.
// Cancel on the last showing ends the menu, leaving the game's Cancel field at 1.
TEST_F(Help, EveryAttributeHasItsPageAndTheListComesBack) {
    struct Case {
        const char* line;
        const char* header;
        std::size_t lines;
    } cases[] = {
        {" Stamina and Death ...", " By increasing your Maximum Stamina you increase your chances of survival.", 1},
        {" Initiative ...", " Every initiative point you have is worth 10 maximum stamina points.", 9},
        {" Combat and Killing ...", " You can usually safely hide from Entities on floor zero or in the caves.", 0},
        {" Right Hand Damage and Throb ...",
         " Right Hand damage is the maximum damage you can inflict in one round of combat.", 1},
        {" Left Hand Damage and Crackle ...",
         " Left Hand damage is the maximum damage you can inflict in one round of combat.", 1},
        {" Sliding Tackles ...", " Sliding Tackles are an addition to right hand attacks.", 2},
        {" The Bazooka ...", " The Bazooka is used in the Sulphur Pits against Regenners.", 1},
        {" Accuracy ...", " Accuracy lessens your opponents Defence.", 1},
        {" Agility ...", " Strength and encumberance are the main determinants of Agility.", 4},
        {" Defence ...", " Defence is the % chance of you NOT being hit in combat.", 1},
    };
    // Every topic in turn from one list, then Cancel.
    for (const auto& c : cases) {
        Answer(DialogAnswer::DoubleClick, c.line);
        Answer(DialogAnswer::Ok);
    }
    Answer(DialogAnswer::Cancel);
    mnuHelpChar_Click(g);

    // One page and one list per topic, plus the first list: 2 × 10 + 1 = 21 windows.
    ASSERT_EQ(ui.shown.size(), 2 * std::size(cases) + 1);
    const ListDialogModel& list = ui.shown[0];
    EXPECT_EQ(list.caption, "Character Help");
    EXPECT_EQ(list.header, " DOUBLE CLICK on a character attribute for help.");
    EXPECT_TRUE(list.cancel.visible);
    EXPECT_FALSE(list.ok.visible);
    ASSERT_EQ(list.lines.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].line);
        EXPECT_EQ(list.lines[i], cases[i].line);
        // Topic i's page is window 2i + 1, and the list that follows it is 2i + 2.
        const ListDialogModel& page = ui.shown[2 * i + 1];
        EXPECT_EQ(page.caption, cases[i].line);
        EXPECT_EQ(page.header, cases[i].header);
        // Page sizes range from 0 lines (Combat) to 9 (Initiative).
        EXPECT_EQ(page.lines.size(), cases[i].lines);
        // Attribute pages are unstyled, unlike the fixed pages above.
        EXPECT_FALSE(page.styled);
        EXPECT_EQ(ui.shown[2 * i + 2].caption, "Character Help");
        // A loop, not a stack: the page stands over the closing list at most.
        EXPECT_LE(ui.depth[2 * i + 1], 2u);
        EXPECT_EQ(ui.depth[2 * i + 2], 1u);
    }
    EXPECT_TRUE(g.shownDialogs().empty());
    EXPECT_EQ(g.Cancel, 1);
}

// Called directly with a line, the attribute page shows first and the Character Help list follows.
// Close ends the page and Cancel the list.
TEST_F(Help, AnAttributePageFromElsewhereLeadsToTheList) {
    Answer(DialogAnswer::Close);
    Answer(DialogAnswer::Cancel);
    HelpAttributes(g, " Sliding Tackles ...");
    EXPECT_EQ(Captions(), (Lines{" Sliding Tackles ...", "Character Help"}));
    EXPECT_EQ(ui.shown[0].lines, (Lines{" The % chance of executing a sliding tackle is the",
                                        "   total of your 501xtcy and 502xtcy chips ..."}));
}

// Even picks close their page with Close and odd ones with OK; both lead back to the list. That
// makes 30 pages and 31 list showings, 61 in all. i never reaches 30, so i % 32 is i itself.
TEST_F(Help, ChipPagesLoopWithoutStacking) {
    // Thirty topics in a row: the windows never stand deeper than the list and a page.
    for (int i = 0; i < 30; ++i) {
        Answer(DialogAnswer::DoubleClick, g.ChipNames(i % 32) + ":");
        Answer(i % 2 ? DialogAnswer::Ok : DialogAnswer::Close);
    }
    Answer(DialogAnswer::Cancel);
    mnuHelpChips_Click(g);
    ASSERT_EQ(ui.shown.size(), 61u);
    EXPECT_LE(*std::max_element(ui.depth.begin(), ui.depth.end()), 2u);
    EXPECT_EQ(ui.shown.back().caption, "Chip Help");
    // Each page opened adds one message, so 30 pages give 30.
    EXPECT_EQ(g.form.messages.size(), 30u);  // one "Help: " line per page
    EXPECT_TRUE(g.shownDialogs().empty());
}

// Before the page opens, the hero holds two levels of 205xtcy.
TEST_F(Help, ChipPageFromAnotherListThenTheChipList) {
    // The chip catalogue of the Essential menu hands its lines to the same pages.
    g.ChipLevels(chip::Xtcy205) = 2;
    Answer(DialogAnswer::DoubleClick, "205xtcy");
    Answer(DialogAnswer::Ok);
    Answer(DialogAnswer::Cancel);
    // The shared dialog model is filled with the catalogue's caption and one chip line, then
    // shown. The queued double-click then opens that chip's page, followed by the Chip Help list.
    ListDialogModel& d = g.Dlg();
    d.caption = "Xtcy Chips";
    d.lines = {"205xtcy: Zone Detection System Upgrade (10)"};
    g.ShowDlg();
    EXPECT_EQ(Captions(), (Lines{"Xtcy Chips", "205xtcy", "Chip Help"}));
    const Lines& page = ui.shown[1].lines;
    // The page's second line starts with "You >> ", and its first with 11 blanks.
    EXPECT_EQ(page[1].substr(0, 7), "You >> ");
    EXPECT_EQ(page[0].substr(0, 11), std::string(11, ' '));
}

// With nothing carried, the list is empty. Carried items come in index order, 0, 16 then 151,
// whatever order they were set in, and a double-click logs a Help line naming the item.
TEST_F(Help, ItemsPageListsWhatIsCarriedInOrder) {
    mnuHelpItems_Click(g);
    EXPECT_EQ(Only().caption, "Item Information");
    EXPECT_EQ(Only().header, " DOUBLE CLICK on an item type for help.");
    EXPECT_TRUE(Only().cancel.visible);
    EXPECT_FALSE(Only().ok.visible);
    EXPECT_TRUE(Only().lines.empty());

    Reset();
    // Cleared first, so only the three items set below are carried.
    g.ItemLoc.fill(0);
    for (int n : {151, 16, 0}) g.ItemLoc(n) = 99;
    Answer(DialogAnswer::DoubleClick, g.ItemNames(16));
    mnuHelpItems_Click(g);
    EXPECT_EQ(Only().lines, (Lines{g.ItemNames(0), g.ItemNames(16), g.ItemNames(151)}));
    EXPECT_EQ(g.form.messages.back().text, " ~  Help: " + g.ItemNames(16));
}

// Only types with kills are listed, so kinds 2 and 9 give two names. Kind 10 is left out even with
// 30 kills.
TEST_F(Help, EntitiesPageListsTheTypesKilledButNeverTheEleventh) {
    mnuHelpEntities_Click(g);
    EXPECT_EQ(Only().caption, "Entity Help");
    EXPECT_EQ(Only().header, " DOUBLE CLICK on a entity type for help.");
    EXPECT_TRUE(Only().lines.empty());

    Reset();
    g.KillsByType(9) = 1;
    g.KillsByType(2) = 5;
    g.KillsByType(10) = 30;
    mnuHelpEntities_Click(g);
    EXPECT_EQ(Only().lines, (Lines{" Grendix Freak", " Great Urban Gryphon"}));
}

TEST_F(Help, TimePageShowsTheFirstLogonAndNow) {
    g.FirstLogonTime = "08:00:00";
    g.FirstLogonDate = "01/02/24";
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0. tm_isdst of -1 lets mktime decide daylight
    // saving for the local zone.
    when.tm_year = 124;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 21;
    when.tm_min = 15;
    when.tm_isdst = -1;
    g.fixedClock = std::mktime(&when);
    mnuHelpTime_Click(g);
    EXPECT_EQ(Only().caption, "Time Information");
    // The first logon time and date strings appear in the header exactly as stored.
    EXPECT_EQ(Only().header, " Your first logon time and date was: 08:00:00 on the 01/02/24.");
    EXPECT_EQ(Only().lines,
              Lines{" The current time and date is: " + g.NowText("%X") + " on the " + g.NowText("%x") + "."});
    // %X renders the fixed clock's time of day, so its hour, 21, must appear.
    EXPECT_NE(g.NowText("%X").find("21"), std::string::npos);
}

// The three pages come one after another, each shown alone, so the deepest stack is one window.
TEST_F(Help, ReleaseNotesAreThreePagesOneAfterTheOther) {
    mnuHelpRelease_Click(g);
    ASSERT_EQ(ui.shown.size(), 3u);
    const Lines headers = {ui.shown[0].header, ui.shown[1].header, ui.shown[2].header};
    EXPECT_EQ(headers, (Lines{" 6.20 ...", " 6.19 ...", " 6.18 ..."}));
    EXPECT_EQ(ui.shown[1].lines, (Lines{" 32 bit graphics and scrolling map.", " Character animation."}));
    EXPECT_EQ(ui.shown[2].lines, (Lines{" .", " ."}));
    for (const auto& page : ui.shown) {
        EXPECT_EQ(page.caption, "Release Notes");
        EXPECT_FALSE(page.styled);
    }
    EXPECT_EQ(*std::max_element(ui.depth.begin(), ui.depth.end()), 1u);
}

}  // namespace
}  // namespace zorv
