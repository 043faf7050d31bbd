// The chip lists: the chips the hero holds, in their order with the total at the
// bottom, the long list's size, the barter's header; the chip types of a jewel kind.
#include "chips/chip_fixture.h"
#include "menus/menus.h"

namespace zorv::test {
namespace {

using Lists = ChipTest;

constexpr const char* kInstall =
    " You Insert your arm into the Virtual Robot.  You feel a painful stab on your forearm.  The XTCY chip is now "
    "Online ...  The Robot remarks,  'A most excellent choice Sir, if I do say so myself!'.";

// Each case starts from zeroed levels, so the lines are exactly the chips given. Lines run in
// ascending type order whatever order the chips were set in, then one blank line, then the sum of
// the levels: 3 + 2 + 12 = 17. Holding nothing gives no lines at all, not even the blank or the
// total.
TEST_F(Lists, HeldChipsRunFrom101UpThenAGapThenTheTotal) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> chips;  // type, level
        Lines lines;
    } cases[] = {
        {"nothing held", {}, {}},
        {"one 704xtcy",
         {{chip::Xtcy704, 1}},
         {"1 704xtcy Chips: Crystal Evolutionary Attribute (11)", "", "Total number of Xtcy chips: 1."}},
        {"types out of order, levels of two digits",
         {{chip::Xtcy302, 2}, {chip::Xtcy101, 3}, {chip::Xtcy601, 12}},
         {"3 101xtcy Chips: Initiative Attribute (u)", "2 302xtcy Chips: Personal Reporting System Upgrade (8)",
          "12 601xtcy Chips: Flip Bockuss Chips System Upgrade (12)", "", "Total number of Xtcy chips: 17."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // Clears every level from 0 up to chip::Types so that no chip from the fixture or an
        // earlier case shows up in the list.
        for (int t = 0; t <= chip::Types; ++t) g.ChipLevels(t) = 0;
        for (auto [type, level] : c.chips) SetChips(type, level);
        // The second argument 0 gives the plain listing; with 1, after a barter, only the header
        // changes, as the barter test shows.
        CheckChips(g, 0);
        const ListDialogModel& d = Only();
        EXPECT_EQ(d.caption, "Auxilliary Ports");
        EXPECT_EQ(d.header, " Available chips. DOUBLE CLICK one for further information.");
        EXPECT_TRUE(d.cancel.visible);
        EXPECT_FALSE(d.ok.visible);
        EXPECT_EQ(d.lines, c.lines);
    }
}

// A default-constructed model carries the dialog's design geometry. At 20 chips the list keeps it,
// and at 21 the dialog moves up to 2100 and stretches to 7800, with the list at 6360.
TEST_F(Lists, OnlyMoreThanTwentyChipsMoveAndStretchTheList) {
    const ListDialogModel design;
    for (int total : {20, 21}) {
        SCOPED_TRACE(total);
        Reset();
        SetChips(chip::Xtcy101, total);
        CheckChips(g, 0);
        const ListDialogModel& d = Only();
        if (total == 20) {
            EXPECT_EQ(d.top, design.top);
            EXPECT_EQ(d.height, design.height);
            EXPECT_EQ(d.listHeight, design.listHeight);
        } else {
            EXPECT_EQ(d.top, 2100);
            EXPECT_EQ(d.height, 7800);
            EXPECT_EQ(d.listHeight, 6360);
        }
    }
}

// The barter header replaces the usual one even when nothing is held. Level 0 still lists nothing,
// and level 5 lists the chip line, the blank and the total, three lines.
TEST_F(Lists, AfterABarterTheHeaderIsTheInstallationWhateverIsHeld) {
    for (int level : {0, 5}) {
        Reset();
        SetChips(chip::Xtcy205, level);
        CheckChips(g, 1);
        EXPECT_EQ(Only().header, kInstall);
        EXPECT_EQ(Only().lines.size(), level == 0 ? 0u : 3u);
    }
}

// The double click is queued before CheckChips and opens two more dialogs in turn: the chip's
// page, then the chip help list. The two cancels answer them in that order, so ui.shown[1] is the
// page.
TEST_F(Lists, ADoubleClickOpensTheChipsHelpAndTheTotalLineNothingButItsHelpLine) {
    SetChips(chip::Xtcy303, 4);
    DoubleClick("303xtcy");
    Answer(DialogAnswer::Cancel);  // the chip's page
    Answer(DialogAnswer::Cancel);  // the chip help list that follows it
    CheckChips(g, 0);
    ASSERT_GE(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].caption, "303xtcy");
    EXPECT_EQ(Messages().front(), Msg("Help: 303xtcy Chips: Damage Reporting System Upgrade (7)"));

    Reset();
    // Reset leaves the four 303xtcy chips held, so the total line reads 4. Clicking it opens no
    // further dialog and only prints its help line.
    DoubleClick("Total number");
    CheckChips(g, 0);
    EXPECT_EQ(Captions(), Lines{"Auxilliary Ports"});
    EXPECT_EQ(Messages(), Lines{Msg("Help: tal number of Xtcy chips: 4.")});
}

// Each kind's chip lines are checked both against the expected text and, through ChipNameIndex and
// ChipJewel, back to the same jewel name. The jewel name gets the leading space that the
// jewel-type list's own lines carry.
TEST_F(Lists, AJewelKindListsItsFourChipTypesEightApart) {
    struct Case {
        const char* line;
        Lines lines;
    } cases[] = {
        // The same kinds the chips' prices name: 204xtcy costs coins, as 101xtcy does.
        {" COINS",
         {"101xtcy: Initiative Attribute (u).", "109xtcy: Armour Attribute (u).",
          "204xtcy: Secret Passage Automap Upgrade (8).", "501xtcy: Creature Detection System Upgrade (10)."}},
        {" GEMS",
         {"102xtcy: Strength Attribute (u).", "110xtcy: Sulphur Evolutionary Attribute (11).",
          "205xtcy: Zone Detection System Upgrade (10).", "502xtcy: Creature Attribute System Upgrade (8)."}},
        {" DIAMONDS",
         {"108xtcy: Souls Attribute (u).", "203xtcy: Trap Detection System Upgrade (6).",
          "402xtcy: Brainstormage System Upgrade (9).", "704xtcy: Crystal Evolutionary Attribute (11)."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Reset();
        // The queued double click answers the jewel-type list that the menu handler opens, which
        // then opens that kind's chip list as a second dialog.
        DoubleClick(c.line);
        mnuEssType_Click(g);
        ASSERT_EQ(ui.shown.size(), 2u);
        const ListDialogModel& list = ui.shown[0];
        EXPECT_EQ(list.caption, "Nano Xtcy Chips by Jewel type");
        EXPECT_EQ(list.header, " DOUBLE CLICK on a jewel type ...");
        EXPECT_EQ(list.lines,
                  (Lines{" COINS", " GEMS", " OPALS", " PEARLS", " SAPPHIRES", " RUBIES", " EMERALDS", " DIAMONDS"}));
        const ListDialogModel& chips = ui.shown[1];
        EXPECT_EQ(chips.caption, c.line);
        EXPECT_EQ(chips.header, " Available chips.");
        EXPECT_EQ(chips.lines, c.lines);
        for (const std::string& line : chips.lines)
            EXPECT_EQ(" " + g.JewelNames(ChipJewel(ChipNameIndex(g, line))), c.line);
        // The buttons are the dialog's own.
        EXPECT_TRUE(chips.ok.visible);
        EXPECT_FALSE(chips.cancel.visible);
    }
}

// Only an exact jewel line with its leading space opens a list. A missing space, an unknown kind,
// a blank line and a cut-off name each show nothing and leave no dialog prepared.
TEST_F(Lists, ALineNamingNoJewelKindListsNothing) {
    for (const char* line : {"", " ", "COINS", " QUARTZ", " CO"}) {
        SCOPED_TRACE(line);
        Reset();
        JewelChips(g, line);
        EXPECT_TRUE(ui.shown.empty());
        EXPECT_FALSE(g.hasPreparedDialog());
    }
}

}  // namespace
}  // namespace zorv::test
