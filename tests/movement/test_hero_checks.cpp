// The checks after every step: the milestone hints for a new player, and the hero's
// values that follow from what he carries and the chips he holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/colour.h"
#include "movement/movement.h"
#include "support/quiet_world.h"

namespace zorv::test {
namespace {

// Runs CheckHero inside RunEvent, so it gets the same event wrapping as a real step. Each test
// sets up the world first and then calls this.
void Check(QuietWorld& w) {
    w.g.RunEvent([&] { CheckHero(w.g); });
}

// The dialogs shown, as "caption|header".
std::vector<std::string> Dialogs(QuietWorld& w) {
    // Flattens each window the quiet UI recorded, in the order shown, so the expectations check
    // both the order and the count of dialogs.
    std::vector<std::string> out;
    for (const auto& d : w.ui.windows) out.push_back(d.caption + "|" + d.header);
    return out;
}

// ---------------------------------------------------------------------------------
// Milestone hints

struct HintCase {
    const char* name;
    // Where and when the check runs: the move count, the day number and the floor, row and column
    // the hero is placed at.
    int moves, day, floor, row, col;
    std::function<void(Game&)> prepare;  // clears the flags that silence a hint
    // The expected dialogs in order; an empty list means the check must show nothing.
    std::vector<std::string> dialogs;
};

// The header strings keep the leading spaces the dialogs show, so any change in spacing fails the
// comparison.
const std::string TakeNotice = "Attention| Take Notice !!!";
const std::string QuickSave = "Attention|  You have not done a Quick SAVE yet.";
const std::string AltSave = "Attention|  You have not done an Alternate SAVE yet.";
const std::string SelectChar = "Select Character| DOUBLE CLICK the character you prefer.";

// Copies the initializer list into a vector, because the list's backing array lives only for this
// call, and the lambda captures that copy by value.
std::function<void(Game&)> Clear(std::initializer_list<int> flags) {
    std::vector<int> f(flags);
    return [f](Game& g) {
        for (int i : f) g.Flags(i) = 0;
    };
}

std::vector<HintCase> HintCases() {
    // Leaves the flags as a fresh QuietWorld sets them, which silences the flagged hints: "hotkeys
    // seen" and "VIPs all met" expect nothing. "Go up on floor 4" still shows, since no flag
    // silences it.
    const auto none = [](Game&) {};
    // Read the hotkey rows as one trace. At 15 moves on day 0, floor 5 shows the hint, floor 4
    // does not, and day 1 does not. Day 2 with 75 moves on floor 20 shows it again.
    return {
        // The greeting is a menu page of its own; on the first move it wins over the
        // character hint that would otherwise show here.
        {"first move", 1, 0, 2, 2, 5, Clear({fl::CharacterChosen}), {"The Zorvanne Greeting| Once apon a time ..."}},
        {"hotkeys", 15, 0, 5, 2, 2, Clear({fl::HotkeysSeen}), {TakeNotice}},
        {"hotkeys on day 2", 75, 2, 20, 2, 2, Clear({fl::HotkeysSeen}), {TakeNotice}},
        {"hotkeys too low", 15, 0, 4, 2, 2, Clear({fl::HotkeysSeen}), {}},
        {"hotkeys seen", 15, 0, 5, 2, 2, none, {}},
        {"hotkeys wrong day", 15, 1, 5, 2, 2, Clear({fl::HotkeysSeen}), {}},
        {"VIPs on day 1", 50, 1, 2, 2, 2, Clear({fl::GnomeMet}), {TakeNotice}},
        {"VIPs never on the first day", 20, 0, 2, 2, 2, Clear({fl::YsmeraltMet}), {}},
        {"VIPs all met", 50, 1, 2, 2, 2, none, {}},
        {"VIPs off floor 2", 50, 1, 3, 2, 2, Clear({fl::VirtualDudeMet}), {}},
        {"quick save", 10, 0, 3, 2, 2, Clear({fl::QuickSaveMade}), {QuickSave}},
        {"quick save wins over alternate", 10, 0, 4, 2, 2, Clear({fl::QuickSaveMade, fl::AltSaveMade}), {QuickSave}},
        {"alternate save", 40, 1, 4, 2, 2, Clear({fl::AltSaveMade}), {AltSave}},
        {"alternate save too low", 10, 0, 3, 2, 2, Clear({fl::AltSaveMade}), {}},
        {"quick save on floor 2", 10, 0, 2, 2, 2, Clear({fl::QuickSaveMade}), {}},
        {"quest on floor 2", 25, 0, 2, 2, 2, Clear({fl::LeftFloor2}), {"Quests| Quest 1.", TakeNotice}},
        {"go up on floor 4", 25, 0, 4, 2, 2, none, {TakeNotice}},
        {"leaving floor 2 turns the quest hint into nothing", 25, 0, 5, 2, 2, Clear({fl::LeftFloor2}), {}},
        {"character", 100, 0, 2, 2, 5, Clear({fl::CharacterChosen}), {SelectChar, TakeNotice}},
        {"character elsewhere", 100, 0, 2, 2, 4, Clear({fl::CharacterChosen}), {}},
        {"character chosen", 100, 0, 2, 2, 5, none, {}},
        // A milestone hint wins over the character hint.
        {"VIP hint first", 50, 1, 2, 2, 5, Clear({fl::YsmeraltMet, fl::CharacterChosen}), {TakeNotice}},
    };
}

TEST(CheckHero, MilestoneHints) {
    for (const HintCase& c : HintCases()) {
        // A fresh world for each case, so flags cleared by one case never leak into the next.
        QuietWorld w;
        Game& g = w.g;
        // Every case starts at quest stage 0, so only the placed values and the cleared flags
        // vary.
        g.Flags(fl::QuestNumber) = 0;
        w.Place(c.floor, c.row, c.col);
        g.Flags(fl::MoveCount) = static_cast<i16>(c.moves);
        g.Flags(fl::DayNumber) = static_cast<i16>(c.day);
        // prepare runs after the placing and counters are set, so the flags it clears are the ones
        // CheckHero reads.
        c.prepare(g);
        Check(w);
        EXPECT_EQ(Dialogs(w), c.dialogs) << c.name;
    }
}

// Checks the body lines of each hint and the list colours it is styled with, rather than only its
// caption.
TEST(CheckHero, HintTextsAndStyle) {
    struct Row {
        int moves, floor;
        std::function<void(Game&)> prepare;
        std::vector<std::string> lines;
        std::size_t pagesBefore = 0;  // pages the hint follows (the quest page)
    };
    // clang-format off
    const Row rows[] = {
        {45, 5, Clear({fl::HotkeysSeen}),
         {"", "", " Press 'H' on the KeyBoard for Help on KeyBoard Shortcuts !!!", "", "",
          " >>> This prompt will not repeat in the future if you press 'H'."}},
        {50, 2, Clear({fl::YsmeraltMet}), {"", " You have not SPOKEN with all the VIPs on this floor."}},
        {40, 3, Clear({fl::QuickSaveMade}), {"", " You can do a Quick SAVE by selecting the File toolbar menu."}},
        {40, 4, Clear({fl::AltSaveMade}), {"", " You can do an Alternate SAVE by selecting the File toolbar menu."}},
        {55, 2, Clear({fl::LeftFloor2}), {" You can access the Quest information again from the Essential toolbar menu."}, 1},
        {55, 4, Clear({}), {" You must try going UP in every room."}},
    };
    // clang-format on
    for (const Row& r : rows) {
        QuietWorld w;
        Game& g = w.g;
        w.Place(r.floor, 2, 2);
        g.Flags(fl::MoveCount) = static_cast<i16>(r.moves);
        // All rows run on day 1.
        g.Flags(fl::DayNumber) = 1;
        r.prepare(g);
        Check(w);
        // An ASSERT rather than an EXPECT, because back() below needs the window to exist. The
        // quest row expects its quest page in front of the hint.
        ASSERT_EQ(w.ui.windows.size(), r.pagesBefore + 1) << r.moves << " " << r.floor;
        EXPECT_EQ(w.ui.windows.back().lines, r.lines);
        EXPECT_TRUE(w.ui.lastStyled);
        // The list is drawn with palette entry 0 on entry 14.
        EXPECT_EQ(w.ui.lastListFore, ColourOf(0));
        EXPECT_EQ(w.ui.lastListBack, ColourOf(14));
    }
}

// Showing a hint sets no flag of its own, so two checks at the same move count show it twice.
TEST(CheckHero, TheHintRepeatsWhileTheMoveCountStands) {
    QuietWorld w;
    w.Place(3, 2, 2);
    w.g.Flags(fl::MoveCount) = 10;
    w.g.Flags(fl::DayNumber) = 0;
    w.g.Flags(fl::QuickSaveMade) = 0;
    Check(w);
    Check(w);
    EXPECT_EQ(Dialogs(w), (std::vector<std::string>{QuickSave, QuickSave}));
}

// The flag stays 0 while the hero is on floor 2. It becomes 1 on floor 3 and stays 1 after he
// returns.
TEST(CheckHero, LeftFloor2IsSetOffFloor2AndNeverCleared) {
    QuietWorld w;
    Game& g = w.g;
    g.Flags(fl::LeftFloor2) = 0;
    w.Place(2, 3, 0);
    Check(w);
    EXPECT_EQ(g.Flags(fl::LeftFloor2), 0);
    w.Place(3, 3, 0);
    Check(w);
    EXPECT_EQ(g.Flags(fl::LeftFloor2), 1);
    w.Place(2, 3, 0);
    Check(w);
    EXPECT_EQ(g.Flags(fl::LeftFloor2), 1);
}

// ---------------------------------------------------------------------------------
// Derived values

struct HeroValues : ::testing::Test {
    QuietWorld w;
    Game& g = w.g;
    void SetUp() override {
        // Every derived-value test starts on floor 8 with all chip levels at zero.
        w.Place(8, 2, 2);
        for (auto& c : g.ChipLevels) c = 0;
        // Slot 11 is the one the tests treat as the hero: his strength is zeroed and his strike
        // power is 3.
        g.Strength(11) = 0;
        g.StrikePower(11) = 3;
    }
    void Carry(std::initializer_list<int> items) {
        // A location of 99 marks an item as carried; the damage test uses 77 for not carried.
        for (int i : items) g.ItemLoc(i) = 99;
    }
};

TEST_F(HeroValues, AgilityFallsWithTheLoadAndRisesWithTheCharms) {
    // Ten ordinary things and the Cross Of Agility: 50 - 11 + 5.
    Carry({0, 5, 6, 7, 8, 10, 40, 50, 60, 200, 82});
    Check(w);
    EXPECT_EQ(g.Flags(fl::Agility), 44);

    // Keys and the small things 71..79 weigh nothing; things past 200 are not counted.
    Carry({21, 25, 31, 71, 79, 201, 300});
    // Agility stays 44 after seven more items, which shows that none of them adds to the load.
    Check(w);
    EXPECT_EQ(g.Flags(fl::Agility), 44);

    // The other charms, the dingo, and the hero's strength.
    Carry({81, 83, 93, 92, 103, 104});
    g.Flags(fl::DingoWithHero) = -1;
    g.Strength(11) = 7;
    Check(w);
    // The six new items raise the counted load from 11 to 17, so the result is 7 + 50 - 17 + 35 +
    // 5 = 80.
    EXPECT_EQ(g.Flags(fl::Agility), 7 + 50 - 17 + 7 * 5 + 5);
}

TEST_F(HeroValues, ArmourFromThePiecesWornAndThe109Chips) {
    Check(w);
    EXPECT_EQ(g.Armour(11), 0);
    Carry({89, 90, 36, 38, 3, 19, 12, 13});
    g.ChipLevels(9) = 4;
    Check(w);
    // The carried pieces give 7 and the chip level gives 4, for 11.
    EXPECT_EQ(g.Armour(11), 7 + 4);
    g.ChipLevels(9) = -3;  // a negative chip count takes nothing away
    Check(w);
    EXPECT_EQ(g.Armour(11), 7);
}

TEST_F(HeroValues, HandDamageByWeaponAndUpgrade) {
    struct Row {
        std::vector<int> items;
        int left, right;  // with two 104xtcy chips and strike power 3
    };
    // clang-format off
    const Row rows[] = {
        {{}, 0, 3},
        {{2}, 4, 3},
        {{33}, 5, 3},
        {{2, 33}, 5, 3},
        {{121}, 1, 3},
        {{2, 121}, 5, 3},
        {{4}, 0, 5},
        {{4, 15}, 0, 6},
        {{4, 37}, 0, 7},
        {{4, 15, 37}, 0, 7},
        {{15, 37}, 0, 3},  // the beam upgrades need the beam...
        {{15, 37, 120}, 0, 4},  // ...but the third works alone
        {{4, 37, 120, 33, 121}, 6, 8},
    };
    // clang-format on
    for (const Row& r : rows) {
        // Every item is first moved off the hero, so no row inherits the previous row's items.
        for (auto& l : g.ItemLoc) l = 77;
        for (int i : r.items) g.ItemLoc(i) = 99;
        // Two chips at level 4 on every row, matching the note on the Row fields.
        g.ChipLevels(4) = 2;
        g.Flags(fl::LeftHandDamage) = 99;  // recomputed from scratch
        g.Flags(fl::RightHandDamage) = 99;
        Check(w);
        EXPECT_EQ(g.Flags(fl::LeftHandDamage), r.left) << ::testing::PrintToString(r.items);
        EXPECT_EQ(g.Flags(fl::RightHandDamage), r.right) << ::testing::PrintToString(r.items);
    }
}

TEST_F(HeroValues, AccuraciesAndTheDingo) {
    g.ChipLevels(29) = 2;
    g.ChipLevels(30) = 3;
    g.ChipLevels(31) = 4;
    g.Flags(fl::BazookaAccuracyBonus) = 1;
    g.Flags(fl::RightHandAccuracyBonus) = 2;
    g.Flags(fl::LeftHandAccuracyBonus) = 3;
    Check(w);
    // Each accuracy is its chip level plus its bonus: 2 + 1 = 3, 3 + 2 = 5 and 4 + 3 = 7.
    EXPECT_EQ(g.Flags(fl::BazookaAccuracy), 3);
    EXPECT_EQ(g.Flags(fl::RightHandAccuracy), 5);
    EXPECT_EQ(g.Flags(fl::LeftHandAccuracy), 7);
    EXPECT_EQ(g.Flags(fl::DingoPower), 0);

    Carry({119, 118, 122, 123, 102, 65, 107, 134, 135});
    Check(w);
    // The carried items add 2 to the bazooka and 1 to each hand, and raise the dingo power from 0
    // to 5.
    EXPECT_EQ(g.Flags(fl::BazookaAccuracy), 5);
    EXPECT_EQ(g.Flags(fl::RightHandAccuracy), 6);
    EXPECT_EQ(g.Flags(fl::LeftHandAccuracy), 8);
    EXPECT_EQ(g.Flags(fl::DingoPower), 5);
}

TEST_F(HeroValues, HighestFloorOnlyGrows) {
    g.Flags(fl::HighestFloor) = 0;
    w.Place(10, 2, 2);
    Check(w);
    // Placing at floor index 10 records 8. Later lower floors, including index 0, never lower it.
    EXPECT_EQ(g.Flags(fl::HighestFloor), 8) << "shown floor numbers";
    w.Place(2, 3, 0);
    Check(w);
    EXPECT_EQ(g.Flags(fl::HighestFloor), 8);
    w.Place(0, 2, 2);
    Check(w);
    EXPECT_EQ(g.Flags(fl::HighestFloor), 8);
}

TEST_F(HeroValues, MouldLuckFromEleven301Chips) {
    g.Flags(fl::MouldLuck) = 0;
    // Ten chips give no luck and eleven give one point.
    g.ChipLevels(20) = 10;
    Check(w);
    EXPECT_EQ(g.Flags(fl::MouldLuck), 0);
    g.ChipLevels(20) = 11;
    Check(w);
    EXPECT_EQ(g.Flags(fl::MouldLuck), 1);
    // With 11 chips the luck is not reset to 1, so a higher earned value survives the check.
    g.Flags(fl::MouldLuck) = 4;  // luck already gained is kept
    Check(w);
    EXPECT_EQ(g.Flags(fl::MouldLuck), 4);
}

TEST_F(HeroValues, TheWisdomScoreFollows) {
    for (auto& j : g.JewelCount) j = 0;
    for (auto& k : g.KillsByType) k = 0;
    g.Flags(fl::HighestFloor) = 20;
    g.Flags(fl::QuestNumber) = 0;
    Carry({40});
    g.WisdomPoints(0) = 0;
    // With no jewels, no kills and quest stage 0, only the carried item and the highest floor of
    // 20 count: 10 + 140 = 150.
    Check(w);
    // 10 for the item, 7 for each floor reached; nothing else in this quiet world, no
    // quest stage passed.
    EXPECT_EQ(g.WisdomPoints(0), 10 + 7 * 20);
}

}  // namespace
}  // namespace zorv::test
