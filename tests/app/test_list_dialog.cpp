// The shared list dialog as the game wires it: its routes by caption, its answers in
// `Cancel`, its fresh design state per show, and the chip help pages that its chip
// lists lead to.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/dialog_routes.h"
#include "core/core.h"
#include "core/flags.h"
#include "core/headless/scripted_ui.h"
#include "core/list_dialog.h"
#include "core/tables.h"
#include "menus/menus.h"
#include "newgame/newgame.h"
#include "saves/saves.h"

namespace zorv {
namespace {

// The scripted window layer, also remembering each dialog as it was shown and the
// answer `Cancel` held at that moment.
struct SpyUi : ScriptedUi {
    // Set in SetUp once the game exists; until then each show records -99 for Cancel.
    Game* game = nullptr;
    std::vector<ListDialogModel> shown;
    std::vector<int> cancelAtShow;
    // The model is copied before the scripted layer answers it, so shown records the dialog as it
    // appeared, not as the answer left it.
    void runListDialog(ListDialogModel& d) override {
        shown.push_back(d);
        cancelAtShow.push_back(game ? game->Cancel : -99);
        ScriptedUi::runListDialog(d);
    }
};

struct Dialogs : ::testing::Test {
    // ui is declared before game, so it is built first and destroyed last; the game is constructed
    // on it.
    SpyUi ui;
    std::unique_ptr<Game> game = std::make_unique<Game>(ui, std::filesystem::temp_directory_path());
    Game& g = *game;
    void SetUp() override {
        ui.game = &g;
        WireGame(g);
        BuildNumberTables(g);
        BuildNameTables(g);
        BuildChipHelp(g);
        // Prompt colour 14 is the colour HelpPrintsAStandardLine expects from ColourOf(14).
        g.Flags(fl::PromptColour) = 14;
    }
    // Answers queue up in order; each window the scripted layer shows takes the next one, so a
    // test must queue all of them before Show.
    void Answer(DialogAnswer::Kind kind, std::string text = "") { ui.dialogAnswers.push_back({kind, std::move(text)}); }
    void Show(const std::string& caption, std::vector<std::string> lines = {}) {
        // Show fills the shared model returned by Dlg and shows it; ShowDlg returns only once
        // every window it led to is closed.
        ListDialogModel& d = g.Dlg();
        d.caption = caption;
        d.lines = std::move(lines);
        g.ShowDlg();
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> c;
        for (const auto& w : ui.windows) c.push_back(w.caption);
        return c;
    }
    std::string LastMessage() const { return g.form.messages.empty() ? "" : g.form.messages.back().text; }
};

// ---------------------------------------------------------------------------
// Routes by caption

// The row of a route in the table, from 1.
int RowOf(const DialogRoute* r) { return static_cast<int>(r - DialogRoutes().data()) + 1; }

// Captions are matched against each key over the key's length only, so any caption starting with a
// key reaches that row; long keys are tried before "Act", and rows 10, 20 and 21 are reached by
// several captions.
TEST(DialogRoutesTable, EveryCaptionOfTheGameReachesItsProcedure) {
    struct Case {
        const char* caption;
        int row;
        const char* procedure;
    } cases[] = {
        {"Activate Map", 1, "ActivateItems"},
        {"Select Character", 2, "SelectCharacter"},
        {"Activate Object", 3, "ActivateObject"},
        {"Items by Type", 4, "DisplayItems"},
        {"Activate Xtcy Chip", 5, "ActivateChips"},
        {"Auxilliary Ports", 6, "HelpChips"},
        {"Speak Bocko", 7, "BarterChips"},
        {"Speak Wendo and Kurtax", 8, "BuyChips"},
        {"Dream information.", 9, "LoadUp"},
        {"Fail Safe information.", 10, "LoadFail"},
        {"Fail", 10, "LoadFail"},
        {"Xtcy Chips", 11, "HelpChips"},
        {"Hardware Menu", 12, "ActivateItems"},
        {"Character Help", 13, "HelpAttributes"},
        {"Chip Help", 14, "HelpChips"},
        {"Convert", 15, "ConvertFromJewel"},
        {"To Convert", 16, "ConvertToJewel"},
        {"Amount Converted", 17, "ConvertAmount"},
        {"Nano Xtcy Chips by Jewel type", 18, "JewelChips"},
        {"Item Information", 19, "Help"},
        {"Entity Help", 20, "Help"},
        {"Entity Recognition System", 20, "Help"},
        {"Read", 21, "ReadItems"},
        {"Read Tableau", 21, "ReadItems"},
        {"Read Obelisk", 21, "ReadItems"},
        {"Read Scroll", 21, "ReadItems"},
        {"Read Book", 21, "ReadItems"},
        {"Read Holy Scriptures", 21, "ReadItems"},
        {"Read Journal", 21, "ReadItems"},
        {"Put Item", 22, "PutItem"},
        {"Occultism", 23, "CastSpell"},
        {"Brainstormage", 24, "Activate402"},
        {"Flip Chip System", 25, "FlipChip"},
        // The long keys come first: these must not fall to "Act".
        {"Activate Ma", 1, "ActivateItems"},
        {"Activate Ob", 3, "ActivateObject"},
        // Shorter than a long key: only the short one can match.
        {"Activate M", 5, "ActivateChips"},
        {"Act", 5, "ActivateChips"},
    };
    for (auto c : cases) {
        const DialogRoute* k = FindDialogRoute(c.caption);
        ASSERT_NE(k, nullptr) << c.caption;
        // RowOf counts rows from 1 by the route's distance from the start of the table.
        EXPECT_EQ(RowOf(k), c.row) << c.caption;
        EXPECT_STREQ(k->procedure, c.procedure) << c.caption;
    }
}

TEST(DialogRoutesTable, CaptionsThatCallNothing) {
    // Matching is case-sensitive and starts at the first character, a caption shorter than its key
    // ("Speak Bock", "Select Cha") matches nothing, and captions starting "Activating " reach no
    // route.
    for (const char* caption :
         {"Death Roll", "Dialog Caption", "", "Ac", "Speak Zandu", "Speak Bock", "Trap Alert!", "act", "ACTIVATE Map",
          " Act", "Activating Lock of Life", "Activating ", "Quest LOAD Alert!", "Wisdom", "Select Cha"}) {
        EXPECT_EQ(FindDialogRoute(caption), nullptr) << '"' << caption << '"';
    }
    // "Activating" without its blank is still an ordinary "Act" caption.
    ASSERT_NE(FindDialogRoute("Activatingly"), nullptr);
}

// The stored length must equal the key's own length; a different length would compare too much or
// too little of each caption.
TEST(DialogRoutesTable, EveryKeyIsAsLongAsItIsCompared) {
    for (const DialogRoute& r : DialogRoutes())
        EXPECT_EQ(std::string(r.key).size(), static_cast<std::size_t>(r.length)) << r.key;
}

// AuxLine drops the first two characters, keeps at most 60 of the rest, then trims leading blanks
// only: "12 101xtcy ..." loses "12" and its blank, while "Total ..." loses "To".
TEST(DialogRoutesTable, AuxLinesLoseTheirCountAndLeadingBlanks) {
    const std::string sixty(60, 'a');
    struct Case {
        std::string line, given;
    } cases[] = {
        {"3 202xtcy Chips: Exits Display (10)", "202xtcy Chips: Exits Display (10)"},
        {"12 101xtcy Chips: Initiative Attribute (u)", "101xtcy Chips: Initiative Attribute (u)"},
        {"Total number of Xtcy chips: 5.", "tal number of Xtcy chips: 5."},
        {"", ""},
        {"a", ""},
        {"ab", ""},
        {"ab     ", ""},
        {"ab   x y ", "x y "},
        {"xy" + sixty + "bbb", sixty},                               // at most 60 characters
        {"xy" + std::string(5, ' ') + sixty, std::string(55, 'a')},  // cut first, then trimmed
    };
    // Trailing blanks survive ("x y "), and a line of two or fewer characters gives an empty
    // string.
    for (const auto& c : cases) EXPECT_EQ(AuxLine(c.line), c.given) << '"' << c.line << '"';
}

// ---------------------------------------------------------------------------
// Double-clicks

TEST_F(Dialogs, DoubleClickHandsTheLineToItsProcedureAndCloses) {
    g.Cancel = 1;
    // The answer text "Sword" selects the line "Sword of Doom", and the full list line, not the
    // answer text, is what Help prints.
    Answer(DialogAnswer::DoubleClick, "Sword");
    Show("Item Information", {"Shield", "Sword of Doom"});
    EXPECT_EQ(LastMessage(), " ~  Help: Sword of Doom");
    EXPECT_EQ(ui.windows.size(), 1u);
    EXPECT_EQ(ui.windows[0].answered, "dbl \"Sword\"");
    EXPECT_TRUE(g.shownDialogs().empty());
    EXPECT_EQ(g.Cancel, 1);  // a double-click leaves the answer alone
}

TEST_F(Dialogs, CharacterListHandsOnTheChosenCharacter) {
    Answer(DialogAnswer::DoubleClick, "Death Knight");
    // Choosing "Death Knight" sets the sprite flag to 48 and marks a character as chosen before
    // the list closes.
    Show("Select Character",
         {"Male", "Fairy Girl", "Female", "Wizard", "Dragon", "Bird Man", "Death Knight", "Tharvessa"});
    EXPECT_EQ(g.Flags(fl::CharacterSprite), 48);
    EXPECT_EQ(g.Flags(fl::CharacterChosen), 1);
    EXPECT_TRUE(g.shownDialogs().empty());
}

// Captions with no route close on a double-click without printing anything or opening another
// window.
TEST_F(Dialogs, DoubleClickOnACaptionWithoutKeyOnlyCloses) {
    for (const char* caption : {"Death Roll", "Activating Lock of Life"}) {
        const std::size_t lines = g.form.messages.size();
        ui.windows.clear();
        Answer(DialogAnswer::DoubleClick, "line");
        Show(caption, {"a line"});
        EXPECT_EQ(g.form.messages.size(), lines) << caption;
        EXPECT_EQ(ui.windows.size(), 1u) << caption;
        EXPECT_TRUE(g.shownDialogs().empty()) << caption;
    }
}

TEST_F(Dialogs, DoubleClickOnNoLineDoesNothing) {
    g.Cancel = 1;
    Answer(DialogAnswer::DoubleClick, "not in the list");
    // The unmatched double-click leaves the dialog open, so the queued OK closes it and sets
    // Cancel to 0.
    Answer(DialogAnswer::Ok);
    Show("Item Information", {"Shield"});
    // The dialog stayed open for the next answer and printed nothing.
    ASSERT_EQ(ui.windows.size(), 2u);
    EXPECT_TRUE(g.form.messages.empty());
    EXPECT_EQ(g.Cancel, 0);

    ListDialogModel d;
    d.caption = "Item Information";
    d.lines = {"Shield"};
    // Line -1, a line past the end of a one-line list and a far index are all ignored: the dialog
    // stays open and prints nothing.
    for (int line : {-1, 1, 50}) {
        OnDialogAction(g, d, DialogAction::DoubleClick, line);
        EXPECT_FALSE(d.closed) << line;
    }
    EXPECT_TRUE(g.form.messages.empty());
}

TEST_F(Dialogs, HeldChipsListHandsOnTheChipName) {
    Answer(DialogAnswer::DoubleClick, "202xtcy");
    Answer(DialogAnswer::Ok);      // the chip page
    Answer(DialogAnswer::Cancel);  // the chip help list it returns to
    // The chip line goes through AuxLine, so Help receives "202xtcy Chips: ..." without the count;
    // the chip page opens next, and its OK returns to the Chip Help list, which the queued Cancel
    // closes.
    Show("Auxilliary Ports", {"Total number of Xtcy chips: 3.", "", "3 202xtcy Chips: " + g.ChipTitles(14)});
    EXPECT_EQ(LastMessage(), " ~  Help: 202xtcy Chips: " + g.ChipTitles(14));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Auxilliary Ports", "202xtcy", "Chip Help"}));
    EXPECT_TRUE(g.shownDialogs().empty());
}

TEST_F(Dialogs, LoadListsCloseTheirDialogWhateverTheLine) {
    // A line that names a save closes the list and asks the load's question (answered
    // here with Cancel); any other line only closes the list.
    struct Case {
        const char* caption;
        const char* line;
        const char* question;
    } cases[] = {
        {"Fail Safe information.", "      Quest save game 7:  x", "Quest LOAD Alert!"},
        {"Fail Safe information.", "      Quest save game 12:  x", "Quest LOAD Alert!"},
        {"Fail Safe information.", "  no number here", nullptr},
        {"Dream information.", "  Alternate save game:  x", "Alternate LOAD Alert!"},
        {"Dream information.", "        Day save game:  x", "Day LOAD Alert!"},
        {"Dream information.", "      Quick save game:  x", "Quick LOAD Alert!"},
        {"Dream information.", "", nullptr},
        {"Dreaming", "302xtcy chip 1 ~  Xtcy Nano Chips: 0,   Defence 0", nullptr},
    };
    for (const Case& c : cases) {
        ui.windows.clear();
        Answer(DialogAnswer::DoubleClick, c.line);
        Answer(DialogAnswer::Cancel);
        Show(c.caption, {c.line});
        ASSERT_EQ(ui.windows.size(), c.question ? 2u : 1u) << c.line;
        if (c.question) {
            EXPECT_EQ(ui.windows[1].caption, c.question) << c.line;
        }
        EXPECT_TRUE(g.shownDialogs().empty()) << c.line;
        ui.dialogAnswers.clear();
    }
    // Called with no dialog open, and with lines too short to hold a number.
    EXPECT_NO_THROW(LoadFail(g, ""));
    EXPECT_NO_THROW(LoadFail(g, "      Quest save game "));
    EXPECT_NO_THROW(LoadUp(g, ""));
}

TEST_F(Dialogs, HelpPrintsAStandardLine) {
    Help(g, "");
    // Help prints " ~  Help: " followed by the text exactly, a leading blank included, in the
    // prompt colour.
    EXPECT_EQ(LastMessage(), " ~  Help: ");
    Help(g, " Goth");
    EXPECT_EQ(LastMessage(), " ~  Help:  Goth");
    EXPECT_EQ(g.form.messages.back().colour, ColourOf(14));
}

// ---------------------------------------------------------------------------
// Buttons and the answer

TEST_F(Dialogs, CancelAnswerAfterEachWayOfClosing) {
    struct Case {
        const char* what;
        const char* caption;
        const char* okCaption;
        DialogAnswer::Kind kind;
        std::string text;
        int before, after;
    } cases[] = {
        {"OK", "Trap Alert!", "OK", DialogAnswer::Ok, "", 1, 0},
        {"Yes", "Question", "Yes", DialogAnswer::Button, "Yes", 1, 0},
        {"Cancel", "Question", "OK", DialogAnswer::Cancel, "", 0, 1},
        {"No", "Question", "OK", DialogAnswer::Button, "No", 0, 1},
        {"close box", "Question", "OK", DialogAnswer::Close, "", 0, 1},
        {"Flip", "Speak Bocko", "Flip", DialogAnswer::Ok, "", 1, 0},
        // The button leaves the answer alone; the held-chips list it opens then takes
        // its own (OK here).
        {"Your Chips", "Speak Bocko", "OK", DialogAnswer::Button, "Your Chips", 1, 0},
        {"Your Chips", "Speak Bocko", "OK", DialogAnswer::Button, "Your Chips", 0, 0},
        {"double-click", "Item Information", "OK", DialogAnswer::DoubleClick, "x", 1, 1},
        {"double-click", "Item Information", "OK", DialogAnswer::DoubleClick, "x", 0, 0},
    };
    for (const auto& c : cases) {
        g.Cancel = static_cast<i16>(c.before);
        ui.dialogAnswers.clear();
        Answer(c.kind, c.text);
        ListDialogModel& d = g.Dlg();
        d.caption = c.caption;
        d.lines = {"x"};
        d.ok.caption = c.okCaption;
        d.cancel.visible = true;
        // The cancel button is captioned "No" only for the No case, so a "No" answer has a button
        // to press.
        d.cancel.caption = c.text == "No" ? "No" : "Cancel";
        // Both chip buttons are shown so a "Your Chips" answer finds its button.
        d.chipHelp.visible = d.yourChips.visible = true;
        g.ShowDlg();
        EXPECT_EQ(g.Cancel, c.after) << c.what << " from " << c.before;
        EXPECT_TRUE(g.shownDialogs().empty()) << c.what;
        if (c.text == "Your Chips") {
            EXPECT_EQ(ui.shown.back().caption, "Auxilliary Ports");
            // The held-chips list is shown while Cancel still holds its earlier value, so the
            // button itself did not change it.
            EXPECT_EQ(ui.cancelAtShow.back(), c.before);
        }
    }
}

TEST_F(Dialogs, ChipHelpButtonOpensTheChipListWithoutTouchingTheAnswer) {
    // Nobody in the room: leaving the list finds no one to speak with again.
    for (auto& floor : g.VipFloor) floor = 77;
    g.Cancel = 1;
    Answer(DialogAnswer::Button, "Chip Help");
    Answer(DialogAnswer::Cancel);  // leaves the chip list
    ListDialogModel& d = g.Dlg();
    d.caption = "Speak Bocko";
    d.chipHelp.visible = d.yourChips.visible = true;
    g.ShowDlg();
    // Two windows: the Speak dialog and then the Chip Help list, which appears with Cancel still
    // at 1.
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].caption, "Chip Help");
    EXPECT_EQ(ui.cancelAtShow[1], 1);
    // The Speak dialog was closed before the list opened over it.
    EXPECT_TRUE(g.shownDialogs().empty());
}

TEST_F(Dialogs, CloseBoxCountsAsCancelEverywhere) {
    // The chip list is left by its close box just as by its Cancel button.
    for (auto kind : {DialogAnswer::Cancel, DialogAnswer::Close}) {
        g.Cancel = 0;
        ui.windows.clear();
        Answer(kind);
        mnuHelpChips_Click(g);
        EXPECT_EQ(g.Cancel, 1);
        EXPECT_EQ(ui.windows.size(), 1u);
    }
}

TEST_F(Dialogs, ARestyledDialogDoesNotStyleTheNextOne) {
    // SetDialog restyles only the next dialog shown: 12 point bold list, fixed window and list
    // geometry, and fore and back colours taken from the two palette numbers.
    SetDialog(g, 0, 14);
    Show("The Zorvanne Day");
    Show("Release Notes");
    ASSERT_EQ(ui.shown.size(), 2u);
    const ListDialogModel& styled = ui.shown[0];
    EXPECT_TRUE(styled.styled);
    EXPECT_EQ(styled.listFontSize, 12);
    EXPECT_TRUE(styled.listBold);
    EXPECT_EQ(styled.left, 500);
    EXPECT_EQ(styled.top, 500);
    EXPECT_EQ(styled.width, 10200);
    EXPECT_EQ(styled.height, 8300);
    EXPECT_EQ(styled.listLeft, 240);
    EXPECT_EQ(styled.listTop, 1440);
    EXPECT_EQ(styled.listWidth, 9500);
    EXPECT_EQ(styled.listHeight, 6360);
    EXPECT_EQ(styled.listFore, 0x000000u);
    EXPECT_EQ(styled.listBack, 0xFFFF00u);

    const ListDialogModel& plain = ui.shown[1];
    // A default-built model carries the design values the unstyled dialog must match.
    const ListDialogModel design;
    EXPECT_FALSE(plain.styled);
    EXPECT_EQ(plain.caption, "Release Notes");
    // The fresh dialog shows the design header, the OK button only, and the design sizes 7290 by
    // 4965 with a 6855 by 3375 list.
    EXPECT_EQ(plain.header, "Label1");
    EXPECT_EQ(plain.listFontSize, design.listFontSize);
    EXPECT_EQ(plain.listBold, design.listBold);
    EXPECT_EQ(plain.width, 7290);
    EXPECT_EQ(plain.height, 4965);
    EXPECT_EQ(plain.listWidth, 6855);
    EXPECT_EQ(plain.listHeight, 3375);
    EXPECT_EQ(plain.listFore, design.listFore);
    EXPECT_EQ(plain.listBack, design.listBack);
    EXPECT_TRUE(plain.ok.visible);
    EXPECT_FALSE(plain.cancel.visible);
    EXPECT_FALSE(plain.chipHelp.visible);
    EXPECT_FALSE(plain.yourChips.visible);

    // Other pairs of palette numbers.
    SetDialog(g, 4, 11);
    EXPECT_EQ(g.Dlg().listFore, 0x800000u);
    EXPECT_EQ(g.Dlg().listBack, 0x00FFFFu);
}

// ---------------------------------------------------------------------------
// Chip help pages

TEST_F(Dialogs, ChipHelpListNamesEveryTypeWithItsPrice) {
    // Lists the 32 chip types in reverse order, so line k names chip 31 - k with its price; the
    // list has a Cancel button, no OK and fixed geometry.
    Answer(DialogAnswer::Cancel);
    mnuHelpChips_Click(g);
    ASSERT_EQ(ui.shown.size(), 1u);
    const ListDialogModel& d = ui.shown[0];
    EXPECT_EQ(d.caption, "Chip Help");
    EXPECT_EQ(d.header, " DOUBLE CLICK on a chip type for help.");
    EXPECT_TRUE(d.cancel.visible);
    EXPECT_FALSE(d.ok.visible);
    EXPECT_EQ(d.top, 2100);
    EXPECT_EQ(d.height, 8400);
    EXPECT_EQ(d.listHeight, 6500);
    EXPECT_EQ(d.left, 0);
    EXPECT_EQ(d.width, 7290);
    EXPECT_EQ(d.listWidth, 6855);
    EXPECT_FALSE(d.styled);
    ASSERT_EQ(d.lines.size(), 32u);
    EXPECT_EQ(d.lines.front(), "704xtcy: " + g.ChipTitles(31) + ", costs 7 " + g.JewelNames(7));
    EXPECT_EQ(d.lines.back(), "101xtcy: " + g.ChipTitles(0) + ", costs 7 " + g.JewelNames(0));
    EXPECT_EQ(d.lines[31 - 10], "111xtcy: " + g.ChipTitles(10) + ", costs 7 " + g.JewelNames(2));
}

TEST_F(Dialogs, ChipPageMarksTheHerosLevel) {
    struct Case {
        int level;
        int marked;  // line index, -1 for none
    } cases[] = {{0, -1}, {1, 0}, {3, 2}, {17, 16}, {18, -1}, {-1, -1}};
    for (auto c : cases) {
        ui.shown.clear();
        // ChipLevels counts from 1, so chip index 19 (301xtcy) is held in ChipLevels(20).
        g.ChipLevels(20) = static_cast<i16>(c.level);  // 301xtcy
        Answer(DialogAnswer::Ok);
        Answer(DialogAnswer::Cancel);
        HelpChips(g, "301xtcy: " + g.ChipTitles(19));
        ASSERT_EQ(ui.shown.size(), 2u);
        const ListDialogModel& page = ui.shown[0];
        EXPECT_EQ(page.caption, "301xtcy");
        EXPECT_EQ(page.header, g.ChipHelp301(0));
        ASSERT_EQ(page.lines.size(), 17u);
        for (int j = 0; j < 17; ++j) {
            // Level L marks line L - 1 with "You >> "; levels 0, -1 and 18 mark nothing on this
            // 17-line page, and unmarked lines are padded with 11 blanks, so a marked line is four
            // characters shorter.
            const std::string prefix = j == c.marked ? "You >> " : std::string(11, ' ');
            EXPECT_EQ(page.lines[j], prefix + g.ChipHelp301(j + 1)) << "level " << c.level << " line " << j;
        }
        // Each chip page, left by OK, returns to the Chip Help list, which the second queued
        // answer closes.
        EXPECT_EQ(ui.shown[1].caption, "Chip Help");  // back to the list
    }
}

TEST_F(Dialogs, ChipPagesOfEveryType) {
    for (int i = 0; i < 32; ++i) {
        ui.shown.clear();
        Answer(DialogAnswer::Ok);
        Answer(DialogAnswer::Cancel);
        HelpChips(g, g.ChipNames(i) + ": anything");
        ASSERT_EQ(ui.shown.size(), 2u) << i;
        const ListDialogModel& page = ui.shown[0];
        EXPECT_EQ(page.caption, g.ChipNames(i));
        EXPECT_FALSE(page.styled);
        // Types 0 to 12 show their 1xx help and a count line; types 27 to 31 take a header and a
        // single line from ChipHelp602 in pairs (2m and 2m + 1); types 13 to 26 list their own
        // level table.
        if (i < 13) {
            EXPECT_EQ(page.header, g.ChipHelp1xx(i));
            EXPECT_EQ(page.lines, std::vector<std::string>{" You have 0 of these chips ..."});
        } else if (i > 26) {
            const int m = i - 27;
            EXPECT_EQ(page.header, g.ChipHelp602(2 * m)) << i;
            EXPECT_EQ(page.lines, std::vector<std::string>{g.ChipHelp602(2 * m + 1)}) << i;
        } else {
            // One line per level of the type's own table, none lost, none past its end.
            EXPECT_FALSE(page.lines.empty());
            // The last level line still has text after its 11 blanks of padding.
            EXPECT_EQ(page.lines.back().substr(11).empty(), false);
        }
    }
    // The level tables and the page lengths agree.
    const TextTable* tables[] = {&g.ChipHelp201, &g.ChipHelp202, &g.ChipHelp203, &g.ChipHelp204, &g.ChipHelp205,
                                 &g.ChipHelp206, &g.ChipHelp301, &g.ChipHelp302, &g.ChipHelp303, &g.ChipHelp401,
                                 &g.ChipHelp402, &g.ChipHelp501, &g.ChipHelp502, &g.ChipHelp601};
    for (int i = 13; i <= 26; ++i) {
        ui.shown.clear();
        Answer(DialogAnswer::Ok);
        Answer(DialogAnswer::Cancel);
        HelpChips(g, g.ChipNames(i));
        // tables[i - 13] is the level table of type i; row 0 is the page header and rows 1 to size
        // - 1 become the lines.
        const TextTable& t = *tables[i - 13];
        EXPECT_EQ(ui.shown[0].header, t(0)) << i;
        EXPECT_EQ(static_cast<int>(ui.shown[0].lines.size()), t.size() - 1) << i;
        EXPECT_EQ(ui.shown[0].lines.back(), std::string(11, ' ') + t(t.size() - 1)) << i;
    }
}

TEST_F(Dialogs, ChipPagesOf1xxAndLastTypesCountOrMarkNothing) {
    // 104xtcy is chip index 3, so its count lives in ChipLevels(4); 602xtcy (index 27, m = 0) and
    // 704xtcy (index 31, m = 4) are set to 1 to show that a level adds no mark to their pages.
    g.ChipLevels(4) = 3;   // 104xtcy (chip index 3)
    g.ChipLevels(28) = 1;  // 602xtcy
    g.ChipLevels(32) = 1;  // 704xtcy
    for (const char* name : {"104xtcy", "602xtcy", "704xtcy"}) {
        Answer(DialogAnswer::Ok);
        Answer(DialogAnswer::Cancel);
        HelpChips(g, name);
    }
    // Each call shows the page and then the Chip Help list, so six windows: the pages are at 0, 2
    // and 4, and 704xtcy reads ChipHelp602 rows 8 and 9.
    ASSERT_EQ(ui.shown.size(), 6u);
    EXPECT_EQ(ui.shown[0].lines, std::vector<std::string>{" You have 3 of these chips ..."});
    EXPECT_EQ(ui.shown[2].header, g.ChipHelp602(0));
    EXPECT_EQ(ui.shown[2].lines, std::vector<std::string>{g.ChipHelp602(1)});
    EXPECT_EQ(ui.shown[4].header, g.ChipHelp602(8));
    EXPECT_EQ(ui.shown[4].lines, std::vector<std::string>{g.ChipHelp602(9)});
}

TEST_F(Dialogs, ChipHelpForALineThatNamesNoChip) {
    Answer(DialogAnswer::DoubleClick, "Total");
    Show("Auxilliary Ports", {"Total number of Xtcy chips: 3.", "", "3 202xtcy Chips: x"});
    // "Total" selects the first line, which AuxLine turns into "tal number of Xtcy chips: 3.";
    // that names no chip, so only the Help line prints and no chip page opens.
    EXPECT_EQ(LastMessage(), " ~  Help: tal number of Xtcy chips: 3.");
    EXPECT_EQ(ui.windows.size(), 1u);
    EXPECT_TRUE(g.shownDialogs().empty());
}

TEST_F(Dialogs, ChipListLoopsFromTopicToTopic) {
    Answer(DialogAnswer::DoubleClick, "704xtcy");
    Answer(DialogAnswer::Ok);
    Answer(DialogAnswer::DoubleClick, "101xtcy");
    Answer(DialogAnswer::Close);
    Answer(DialogAnswer::Cancel);
    mnuHelpChips_Click(g);
    // List, 704xtcy page left by OK, list, 101xtcy page left by its close box, list left by
    // Cancel: a page returns to the list whichever way it closes, and the final Cancel leaves
    // Cancel at 1.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Chip Help", "704xtcy", "Chip Help", "101xtcy", "Chip Help"}));
    // Each double-click printed its "Help: " line first.
    ASSERT_GE(g.form.messages.size(), 2u);
    EXPECT_EQ(g.form.messages[0].text.rfind(" ~  Help: 704xtcy: ", 0), 0u);
    EXPECT_EQ(g.form.messages[1].text.rfind(" ~  Help: 101xtcy: ", 0), 0u);
    EXPECT_TRUE(g.shownDialogs().empty());
    EXPECT_EQ(g.Cancel, 1);
}

}  // namespace
}  // namespace zorv
