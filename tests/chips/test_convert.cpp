// Jewel conversion: the kinds offered, the kinds to receive, the amounts the jewels
// pay for, the rates, the conversion and its "Fail".
#include "chips/chip_fixture.h"
#include "menus/menus.h"

namespace zorv::test {
namespace {

// Jewel conversion tests: each test queues its dialog answers first, then calls a conversion step
// directly, then reads back the dialogs the fixture recorded.
class Convert : public ChipTest {
protected:
    // Marks research topic 1 done, which opens conversion at three jewels per unit. Super also
    // marks topic 4 done, which drops the rate to two per unit.
    void Alchemy(bool super) {
        g.Flags(fl::ResearchTopicDone + 1) = 999;
        g.Flags(fl::ResearchTopicDone + 4) = super ? 999 : 0;
    }
    // Sets counts from kind 0 upward in list order; kinds past the list, such as quartz at 8, keep
    // their value.
    void Hold(std::initializer_list<int> counts) {
        int k = 0;
        for (int c : counts) g.JewelCount(k++) = static_cast<i16>(c);
    }
};

// The kind indices match the order the lists show: COINS, GEMS, OPALS, PEARLS, SAPPHIRES, RUBIES,
// EMERALDS, DIAMONDS.
constexpr int Coins = 0, Gems = 1, Opals = 2, Rubies = 5, Diamonds = 7;

// A kind is offered only if its count pays for one unit. At three per unit, 3 coins and 12
// sapphires qualify, while 2 gems, 1 ruby and 2 diamonds do not. At two per unit the gems and
// diamonds join.
TEST_F(Convert, TheFirstListOffersTheKindsThatPayForOneUnit) {
    Hold({3, 2, 0, 1, 12, 0, 0, 2});
    mnuCompJewel_Click(g);
    EXPECT_EQ(Only().caption, "Convert");
    EXPECT_EQ(Only().header, " DOUBLE CLICK a jewel type to convert it to another jewel.");
    EXPECT_TRUE(Only().cancel.visible);
    EXPECT_FALSE(Only().ok.visible);
    EXPECT_EQ(Only().lines, Lines{" You are required to Research Alchemy first ..."});

    // Reset clears the recorded dialogs so that Only() again expects exactly one.
    Reset();
    Alchemy(false);
    mnuCompJewel_Click(g);
    EXPECT_EQ(Only().lines, (Lines{"COINS - 3", "SAPPHIRES - 12"}));

    Reset();
    Alchemy(true);
    mnuCompJewel_Click(g);
    EXPECT_EQ(Only().lines, (Lines{"COINS - 3", "GEMS - 2", "SAPPHIRES - 12", "DIAMONDS - 2"}));
}

// Quartz is held so that the refusal is not the result of holding nothing. Double-clicking the
// refusal line must open no second dialog and leave ConvertFrom untouched.
TEST_F(Convert, TheRefusalLineConvertsNothing) {
    g.JewelCount(8) = 30;  // quartz, which no list shows
    DoubleClick("Research Alchemy");
    mnuCompJewel_Click(g);
    EXPECT_EQ(Captions(), Lines{"Convert"});
    EXPECT_EQ(g.ConvertFrom, 0);
    EXPECT_FALSE(g.hasPreparedDialog());
}

// Queued answers are taken in order, one by each dialog in the chain: the kind given, the kind
// wanted, then the amount.
TEST_F(Convert, TheWholeChainThreeForOne) {
    Alchemy(false);
    Hold({0, 7, 1, 0, 0, 4, 0, 0});
    DoubleClick("GEMS");
    DoubleClick("RUBIES");
    DoubleClick(" 2");
    mnuCompJewel_Click(g);
    ASSERT_EQ(Captions(), (Lines{"Convert", "To Convert", "Amount Converted", "Success"}));

    const ListDialogModel& to = ui.shown[1];
    EXPECT_EQ(to.header, " DOUBLE CLICK the jewel type you are requiring.");
    // Every other kind, the empty ones too; never the kind given.
    EXPECT_EQ(to.lines, (Lines{"COINS - 0", "OPALS - 1", "PEARLS - 0", "SAPPHIRES - 0", "RUBIES - 4", "EMERALDS - 0",
                               "DIAMONDS - 0"}));
    EXPECT_TRUE(to.cancel.visible);
    EXPECT_FALSE(to.ok.visible);

    // 7 gems at three per unit pay for 2 units, so the amount list stops at " 2".
    const ListDialogModel& amount = ui.shown[2];
    EXPECT_EQ(amount.header, " DOUBLE CLICK the amount of RUBIES you are requiring.");
    EXPECT_EQ(amount.lines, (Lines{" 1", " 2"}));
    EXPECT_TRUE(amount.cancel.visible);
    EXPECT_FALSE(amount.ok.visible);

    // 2 units cost 6 gems, leaving 1. The 4 rubies held become 6.
    const ListDialogModel& done = ui.shown[3];
    EXPECT_EQ(done.header, " Ok!");
    EXPECT_EQ(done.lines, Lines{" You have converted 6 GEMS to 2 RUBIES"});
    EXPECT_EQ(g.JewelCount(Gems), 1);
    EXPECT_EQ(g.JewelCount(Rubies), 6);
    EXPECT_EQ(g.ConvertFrom, Gems);
    EXPECT_EQ(g.ConvertTo, Rubies);
    EXPECT_EQ(g.ConvertUnits, 2);
    // After the last dialog nothing is left pending.
    EXPECT_TRUE(g.shownDialogs().empty());
}

// The offered amounts are held divided by the rate, rounded down and capped at 4. For example,
// 11/3 gives 3, 13/3 is capped at 4, and 5/2 gives 2 with Super Alchemy.
TEST_F(Convert, TheAmountsOfferedAreThoseTheJewelsPayFor) {
    struct Case {
        bool super;
        int held;
        Lines amounts;
    } cases[] = {
        {false, 2, {}},
        {false, 3, {" 1"}},
        {false, 11, {" 1", " 2", " 3"}},
        {false, 12, {" 1", " 2", " 3", " 4"}},
        {false, 13, {" 1", " 2", " 3", " 4"}},
        {true, 1, {}},
        {true, 2, {" 1"}},
        {true, 5, {" 1", " 2"}},
        {true, 8, {" 1", " 2", " 3", " 4"}},
        {true, 13, {" 1", " 2", " 3", " 4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Str(c.held) + (c.super ? " with Super Alchemy" : ""));
        Reset();
        Alchemy(c.super);
        g.JewelCount(Opals) = static_cast<i16>(c.held);
        g.ConvertFrom = Opals;
        // With ConvertFrom already set, this step is entered directly. The wanted kind is read
        // from the text before " - ".
        ConvertToJewel(g, "COINS - 0");
        EXPECT_EQ(Only().lines, c.amounts);
        EXPECT_EQ(g.ConvertTo, Coins);
    }
}

// The price is units times the rate. When the held count is below it, the Fail dialog appears and
// nothing changes. For example, 7 diamonds cannot pay the 8 that 4 super units cost, and 5 cannot
// pay the 6 that 2 units cost at three per unit.
TEST_F(Convert, RatesAndTheFail) {
    struct Case {
        bool super;
        int held, units;
        int paid;  // 0: the Fail
    } cases[] = {
        {false, 3, 1, 3}, {false, 12, 4, 12}, {false, 13, 4, 12}, {true, 2, 1, 2},  {true, 8, 4, 8},
        {true, 5, 2, 4},  {true, 7, 3, 6},    {true, 7, 4, 0},    {false, 5, 2, 0}, {false, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Str(c.held) + " for " + Str(c.units) + (c.super ? " with Super Alchemy" : ""));
        Reset();
        Alchemy(c.super);
        Hold({0, 0, 0, 0, 0, 0, 0, 0});
        g.JewelCount(Diamonds) = static_cast<i16>(c.held);
        g.JewelCount(Coins) = 5;
        g.ConvertFrom = Diamonds;
        g.ConvertTo = Coins;
        // Amount lines carry the same leading space as the offered list.
        ConvertAmount(g, " " + Str(c.units));
        const ListDialogModel& d = Only();
        EXPECT_EQ(g.ConvertUnits, c.units);
        if (c.paid == 0) {
            EXPECT_EQ(d.caption, "Fail");
            EXPECT_EQ(d.header, " Shit!");
            EXPECT_TRUE(d.lines.empty());
            EXPECT_EQ(g.JewelCount(Diamonds), c.held);
            EXPECT_EQ(g.JewelCount(Coins), 5);
        } else {
            EXPECT_EQ(d.caption, "Success");
            EXPECT_EQ(d.lines, Lines{" You have converted " + Str(c.paid) + " DIAMONDS to " + Str(c.units) + " COINS"});
            EXPECT_EQ(g.JewelCount(Diamonds), c.held - c.paid);
            EXPECT_EQ(g.JewelCount(Coins), 5 + c.units);
        }
    }
}

// The count of a kind tops out at 32767: a conversion the kind wanted cannot take whole
// is refused before anything is paid, never reported as done with the jewels lost.
TEST_F(Convert, AKindAtItsTopTakesNoConversion) {
    // The check is held plus units against 32767. For example, 32763 + 4 fits exactly, while 32765
    // + 4 does not.
    struct Case {
        int held, units;
        bool done;
    } cases[] = {
        {5, 1, true}, {32766, 1, true}, {32763, 4, true}, {32767, 1, false}, {32766, 2, false}, {32765, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Str(c.held) + " GEMS and " + Str(c.units) + " more");
        Reset();
        Alchemy(false);
        Hold({12, 0, 0, 0, 0, 0, 0, 0});
        g.JewelCount(Gems) = static_cast<i16>(c.held);
        g.ConvertFrom = Coins;
        g.ConvertTo = Gems;
        ConvertAmount(g, " " + Str(c.units));
        const ListDialogModel& d = Only();
        if (c.done) {
            EXPECT_EQ(d.caption, "Success");
            EXPECT_EQ(d.lines,
                      Lines{" You have converted " + Str(3 * c.units) + " COINS to " + Str(c.units) + " GEMS"});
            // Each gem costs three coins at the plain rate, so a success takes 3 * units from the
            // 12 coins.
            EXPECT_EQ(g.JewelCount(Coins), 12 - 3 * c.units);
            EXPECT_EQ(g.JewelCount(Gems), c.held + c.units);
        } else {
            EXPECT_EQ(d.caption, "Not Converted");
            EXPECT_EQ(d.header, " Shit!");
            EXPECT_EQ(d.lines, Lines{" You cannot hold " + Str(c.units) + " more GEMS ..."});
            // On a refusal the 12 coins stay whole, because the check comes before any payment.
            EXPECT_EQ(g.JewelCount(Coins), 12);
            EXPECT_EQ(g.JewelCount(Gems), c.held);
        }
    }
}

// Each line here must be rejected without a dialog and without moving a single count. Both
// conversion kinds are already set, so only the line itself decides.
TEST_F(Convert, LinesThatNameNoKindOrAmountConvertNothing) {
    Alchemy(true);
    Hold({20, 20, 20, 20, 20, 20, 20, 20});
    g.JewelCount(8) = 20;
    g.ConvertFrom = Gems;
    g.ConvertTo = Coins;
    // A full copy of the counts, so that any change to any kind is caught.
    const auto before = g.JewelCount;
    auto nothing = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(ui.shown.empty());
        EXPECT_EQ(g.JewelCount, before);
        // Resetting inside the check lets each case start from an empty record.
        Reset();
    };
    ConvertFromJewel(g, "");
    nothing("no line");
    ConvertFromJewel(g, "QUARTZ - 20");
    nothing("quartz given");
    ConvertToJewel(g, "QUARTZ - 20");
    nothing("quartz wanted");
    ConvertToJewel(g, "GEMS - 20");
    nothing("the kind given wanted");
    // The rejected amounts cover empty, blank, zero, one past the four offered, and a number
    // without the leading space.
    for (const char* amount : {"", " ", " 0", " 5", "2"}) {
        ConvertAmount(g, amount);
        nothing(amount);
    }
    g.ConvertTo = Gems;
    ConvertAmount(g, " 1");
    nothing("a kind into itself");
    g.ConvertTo = Coins;
    // Kind 8, quartz, is never offered, so converting from it must do nothing even at a valid
    // amount.
    g.ConvertFrom = 8;
    ConvertAmount(g, " 1");
    nothing("from quartz");
}

}  // namespace
}  // namespace zorv::test
