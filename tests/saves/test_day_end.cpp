// The end of a Zorvanne day: the items that wander overnight, Bocko's new chips, the
// rest and the allowances, what the player sees and hears in its order, the day save,
// the notices and the Book of Sub Quests.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "core/core.h"
#include "saves/day_end.h"
#include "saves/saves.h"
#include "support/quiet_world.h"
#include "support/temp_folder.h"

namespace zorv::test {
namespace {

using Lines = std::vector<std::string>;

// A fraction that draws the highest value of any range up to a few hundred.
constexpr double kTop = 0.9999;

// Keeps every list dialog as it was shown, its style too.
struct DayUi : TimelineUi {
    std::vector<ListDialogModel> shown;
    void runListDialog(ListDialogModel& d) override {
        shown.push_back(d);
        TimelineUi::runListDialog(d);
    }
};

std::string Msg(const std::string& text) { return "msg  ~  " + text; }

// The quiet world in a folder of its own (the day save lands there), the player
// "Ann", the clock and the reseeds fixed.
class DayEnd : public ::testing::Test {
protected:
    TempFolder folder{"zorv-day-end"};
    bool sounds_ = (WriteSoundFiles(folder), true);
    QuietWorldOn<DayUi> w{folder.path()};
    Game& g = w.g;

    DayEnd() {
        g.ZorvName = "Ann";
        g.fixedClock = 1700000000;
        g.rnd.SetFixedClockSeed(7);
        w.Place(4, 2, 3);
    }

    void RunDream() {
        w.Clear();
        w.ui.shown.clear();
        g.RunEvent([&] { Dream(g); });
    }
    std::filesystem::path DaySave() const { return folder.path() / "Ann.sod"; }
    Lines Captions() const {
        Lines c;
        for (const auto& win : w.ui.windows) c.push_back(win.caption);
        return c;
    }
    void Queue(std::initializer_list<double> fractions) {
        for (double f : fractions) g.rnd.Queue(f);
    }
};

// --- The items that wander overnight ---

struct Place {
    int floor, row, col;
    bool operator==(const Place&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Place& p) {
    return o << "(" << p.floor << ", " << p.row << ", " << p.col << ")";
}
Place Where(const Game& g, int item) { return {g.ItemLoc(item), g.ItemRow(item), g.ItemCol(item)}; }

// Every listed item in play and every gate open, each drawing its lowest place, then
// its highest.
TEST_F(DayEnd, EachItemGoesWithinItsRangeInItsOrder) {
    struct Row {
        int item;
        Place low, high;
    };
    // clang-format off
    const Row rows[] = {
        {item::SoulExtractionDevice,     {10, 0, 0},  {29, 4, 5}},
        {item::ScribeCard,               {7, 0, 0},   {14, 4, 5}},
        {item::UpAutomapCard,            {0, 0, 0},   {50, 4, 5}},
        {item::DownAutomapCard,          {0, 0, 0},   {50, 4, 5}},
        {item::NorthRoadAutomapCard,     {14, 0, 0},  {44, 4, 5}},
        {item::EastRoadAutomapCard,      {15, 0, 0},  {45, 4, 5}},
        {item::SouthRoadAutomapCard,     {26, 0, 0},  {49, 4, 5}},
        {item::WestRoadAutomapCard,      {32, 0, 0},  {44, 4, 5}},
        {item::PaperTiger,               {0, 0, 0},   {19, 4, 5}},
        {item::FlyingCape,               {6, 0, 0},   {11, 4, 5}},
        {item::NortheastRoadAutomapCard, {2, -5, 6},  {2, -1, 11}},
        {item::SoutheastRoadAutomapCard, {2, 5, 6},   {2, 9, 11}},
        {item::SouthwestRoadAutomapCard, {2, 5, -6},  {2, 9, -1}},
        {item::NorthwestRoadAutomapCard, {2, -5, -6}, {2, -1, -1}},
        {item::BronzeCone,               {2, -2, -4}, {2, -2, -4}},
        {item::ChinaDragon,              {2, 5, -6},  {2, 9, 5}},
        {item::PipeTobacco,              {2, -5, 0},  {2, -1, 11}},
        {item::BiotAutotrackCard,        {2, -5, 0},  {2, -1, 11}},
        {item::PorcellanOx,              {2, 0, 6},   {2, 9, 11}},
        {item::ShinyBatteries,           {2, 0, 6},   {2, 9, 11}},
        {item::CosmicShield,             {40, 0, 0},  {40, 4, 5}},
        {item::VegemiteJar,              {37, 0, 0},  {37, 4, 5}},
        {item::BambooMonkey,             {0, 0, 0},   {0, 4, 5}},
        {item::HerbiGrinder,             {6, 0, 0},   {30, 4, 5}},
        {item::CeramicBowl,              {6, 0, 0},   {30, 4, 5}},
        {item::Microwave,                {6, 0, 0},   {30, 4, 5}},
        {item::GoldZippo,                {6, 0, 0},   {30, 4, 5}},
        {item::SculpturedBong,           {16, 0, 0},  {20, 4, 5}},
        {item::DirtVaporiser,            {0, 0, 0},   {49, 4, 5}},
    };
    // clang-format on
    g.Flags(fl::QuestNumber) = 13;
    g.Flags(fl::WisdomLevel) = 5;
    g.Flags(fl::MorvoStage) = 1;
    for (double f : {0.0, kTop}) {
        for (const Row& r : rows) g.ItemLoc(r.item) = 77;
        const auto before = g.ItemLoc;
        for (int n = 0; n < 200; ++n) g.rnd.Queue(f);
        ScatterItems(g);
        // Three draws for each item that draws its floor and its square, two for a
        // floor of its own, none for the Bronze Cone's fixed square.
        // Floor, row and column for 16 items; row and column for the 12 whose floor is
        // fixed; nothing for the Bronze Cone's square.
        EXPECT_EQ(200 - static_cast<int>(g.rnd.Queued()), 16 * 3 + 12 * 2);
        g.rnd.ClearQueue();
        for (const Row& r : rows) EXPECT_EQ(Where(g, r.item), f == 0 ? r.low : r.high) << g.ItemNames(r.item);
        // Nothing else moves.
        for (int i = 0; i <= 151; ++i) {
            bool listed = false;
            for (const Row& r : rows) listed = listed || r.item == i;
            if (!listed) {
                EXPECT_EQ(g.ItemLoc(i), before(i)) << g.ItemNames(i);
            }
        }
    }
}

TEST_F(DayEnd, ItemsDrawTheirFloorThenRowThenColumnOneAfterAnother) {
    for (auto& f : g.ItemLoc) f = 99;  // carried: nothing draws
    g.ItemLoc(item::SoulExtractionDevice) = 12;
    g.ItemLoc(item::ScribeCard) = 12;
    Queue({0.5, 0.2, 0.5, 0.25, 0.8, 0.99});
    ScatterItems(g);
    EXPECT_EQ(Where(g, item::SoulExtractionDevice), (Place{20, 1, 3}));
    EXPECT_EQ(Where(g, item::ScribeCard), (Place{9, 4, 5}));
    EXPECT_EQ(g.rnd.Queued(), 0u);
}

// What keeps an item where it lies: carried, used up (some), a gate still shut.
TEST_F(DayEnd, ItemsStayWhileCarriedUsedUpOrGated) {
    struct Case {
        const char* what;
        int item, loc;
        int quest, wisdom, morvo;
        bool moves;
    };
    const Case cases[] = {
        {"carried", item::SoulExtractionDevice, 99, 20, 9, 1, false},
        {"carried, gates open", item::DirtVaporiser, 99, 20, 9, 1, false},
        {"handed over, brought back", item::SoulExtractionDevice, 100, 1, 0, 0, true},
        {"handed over, brought back", item::CosmicShield, 100, 1, 0, 0, true},
        {"used up", item::BronzeCone, 100, 20, 9, 1, false},
        {"used up", item::PipeTobacco, 100, 20, 9, 1, false},
        {"used up", item::ShinyBatteries, 100, 20, 9, 1, false},
        {"used up", item::VegemiteJar, 100, 20, 9, 1, false},
        {"used up", item::HerbiGrinder, 100, 20, 9, 1, false},
        {"used up", item::CeramicBowl, 100, 20, 9, 1, false},
        {"used up", item::Microwave, 100, 20, 9, 1, false},
        {"used up", item::GoldZippo, 100, 20, 9, 1, false},
        {"used up", item::SculpturedBong, 100, 20, 9, 1, false},
        {"out of play, quest too early", item::ChinaDragon, 77, 12, 9, 1, false},
        {"quest reached", item::ChinaDragon, 77, 13, 9, 1, true},
        {"quest too early", item::PipeTobacco, 5, 11, 9, 1, false},
        {"quest reached", item::PipeTobacco, 5, 12, 9, 1, true},
        {"quest too early", item::PorcellanOx, 77, 7, 9, 1, false},
        {"quest too early", item::BambooMonkey, 77, 7, 9, 1, false},
        {"quest reached", item::BambooMonkey, 77, 8, 9, 1, true},
        {"quest too early", item::CeramicBowl, 77, 3, 9, 1, false},
        {"quest reached", item::CeramicBowl, 77, 4, 9, 1, true},
        {"quest too early", item::Microwave, 77, 5, 9, 1, false},
        {"wisdom 4", item::PaperTiger, 77, 20, 4, 1, false},
        {"wisdom 5", item::PaperTiger, 77, 20, 5, 1, true},
        {"Morvo not waiting", item::DirtVaporiser, 8, 20, 9, 0, false},
        {"Morvo past", item::DirtVaporiser, 8, 20, 9, 2, false},
        {"Morvo waiting", item::DirtVaporiser, 8, 20, 9, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + g.ItemNames(c.item));
        for (auto& f : g.ItemLoc) f = 99;
        g.ItemLoc(c.item) = static_cast<i16>(c.loc);
        g.ItemRow(c.item) = 3;
        g.ItemCol(c.item) = 3;
        g.Flags(fl::QuestNumber) = static_cast<i16>(c.quest);
        g.Flags(fl::WisdomLevel) = static_cast<i16>(c.wisdom);
        g.Flags(fl::MorvoStage) = static_cast<i16>(c.morvo);
        Queue({0.01, 0.01, 0.01});
        ScatterItems(g);
        EXPECT_EQ(Where(g, c.item) == (Place{c.loc, 3, 3}), !c.moves);
        EXPECT_EQ(g.rnd.Queued() < 3, c.moves) << "only a moving item draws";
        g.rnd.ClearQueue();
    }
}

// A road card of the pits keeps the pit world it lies in and gets a square of its band;
// anywhere else it goes back to the Sulphur Pits.
TEST_F(DayEnd, RoadCardsStayInAPitWorldOrGoBackToTheSulphurPits) {
    struct Case {
        int loc, row, col;
        int floorAfter;
    };
    const Case cases[] = {
        {2, -3, 8, 2},    // where the set-up put it
        {2, 2, 2, 2},     // left in a room of floor 2
        {11, 7, -2, 11},  // left in the Crystal Platforms
        {5, 1, 1, 2},     // left in a room of floor 5
        {53, 4, 5, 2},    // left on the top floor
        {77, 0, 0, 2},    // out of play
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + Str(c.loc));
        for (auto& f : g.ItemLoc) f = 99;
        g.ItemLoc(item::SouthwestRoadAutomapCard) = static_cast<i16>(c.loc);
        g.ItemRow(item::SouthwestRoadAutomapCard) = static_cast<i16>(c.row);
        g.ItemCol(item::SouthwestRoadAutomapCard) = static_cast<i16>(c.col);
        Queue({0.4, 0.5});
        ScatterItems(g);
        EXPECT_EQ(Where(g, item::SouthwestRoadAutomapCard), (Place{c.floorAfter, 7, -3}));
    }
}

// --- Bocko's chips ---

TEST_F(DayEnd, BockosChipsAreDrawnAgainUntilBothDiffer) {
    g.Flags(fl::BockoChip1) = 3;
    g.Flags(fl::BockoChip2) = 20;
    // First 3 and 21 (the first repeats), then 4 and 20 (the second), then 4 and 21.
    Queue({3 / 16.0, 5 / 16.0, 4 / 16.0, 4 / 16.0, 4 / 16.0, 5 / 16.0});
    RollBockoChips(g);
    EXPECT_EQ(g.Flags(fl::BockoChip1), 4);
    EXPECT_EQ(g.Flags(fl::BockoChip2), 21);
    EXPECT_EQ(g.rnd.Queued(), 0u);

    // A thousand days: never a chip of the day before, always in its half.
    for (int day = 0; day < 1000; ++day) {
        const int was1 = g.Flags(fl::BockoChip1), was2 = g.Flags(fl::BockoChip2);
        RollBockoChips(g);
        ASSERT_NE(g.Flags(fl::BockoChip1), was1);
        ASSERT_NE(g.Flags(fl::BockoChip2), was2);
        ASSERT_GE(g.Flags(fl::BockoChip1), 0);
        ASSERT_LE(g.Flags(fl::BockoChip1), 15);
        ASSERT_GE(g.Flags(fl::BockoChip2), 16);
        ASSERT_LE(g.Flags(fl::BockoChip2), 31);
    }
}

// --- The day's end whole ---

TEST_F(DayEnd, WhatThePlayerSeesAndHearsInItsOrder) {
    g.Flags(fl::DayNumber) = 4;
    g.ChipLevels(chip::Xtcy402) = 1;
    g.Flags(fl::ResearchDaysLeft) = 1;
    RunDream();
    EXPECT_EQ(w.Timeline(), (Lines{
                                Msg(""),
                                Msg("You are DREAMING and the game has been SAVED, Ann!"),
                                "sound scarybel.wav",
                                "dialog Dreaming| The Zorvanne Day has ended.  You have rested and your Current "
                                "Stamina is now at its Maximum! @4,2,3",
                                "sound wikid.wav",
                                "dialog Research Complete| You have completed your research! @4,2,3",
                            }));
    EXPECT_EQ(g.form.messages[1].colour, ColourOf(11));
    EXPECT_TRUE(w.ui.sounds[0].wait);
    // The Dreaming dialog: black on light green, the whole monitoring report (no chip
    // reveals any of it in the message window).
    const ListDialogModel& d = w.ui.shown.at(0);
    EXPECT_TRUE(d.styled);
    EXPECT_EQ(d.listFore, ColourOf(0));
    EXPECT_EQ(d.listBack, ColourOf(10));
    ASSERT_EQ(d.lines.size(), 16u);
    EXPECT_EQ(d.lines[0], "");
    EXPECT_EQ(d.lines[1].rfind("302xtcy chip 1 ~  ", 0), 0u);
    EXPECT_EQ(d.lines[15].rfind("302xtcy chip 8 ~  ", 0), 0u);
    // The research dialog is in the dialog's own look.
    EXPECT_FALSE(w.ui.shown.at(1).styled);
    EXPECT_TRUE(std::filesystem::exists(DaySave()));
}

TEST_F(DayEnd, TheNextDayAndTheDailyAllowances) {
    g.Flags(fl::MoveCount) = 131;  // a mark passed over
    g.Flags(fl::DayNumber) = 4;
    for (int f : {fl::FlippedToday, fl::HasVirus, fl::HasInfection, fl::BarterChip1, fl::BarterCount1, fl::BarterChip2,
                  fl::BarterCount2, fl::BarterChip3, fl::BarterCount3, fl::HacksToday})
        g.Flags(f) = static_cast<i16>(f == fl::HasVirus || f == fl::HasInfection ? -1 : 2);
    g.Flags(fl::EnigmaStage) = 2;
    g.Flags(fl::RealYouStamina) = 3;
    RunDream();
    EXPECT_EQ(g.Flags(fl::DayEndMove), 161);
    EXPECT_EQ(g.Flags(fl::MoveCount), 131);
    EXPECT_EQ(g.Flags(fl::DayNumber), 5);
    for (int f : {fl::FlippedToday, fl::HasVirus, fl::HasInfection, fl::BarterChip1, fl::BarterCount1, fl::BarterChip2,
                  fl::BarterCount2, fl::BarterChip3, fl::BarterCount3, fl::HacksToday})
        EXPECT_EQ(g.Flags(f), 0) << "element " << f;
    EXPECT_EQ(g.Flags(fl::EnigmaStage), 1);
    EXPECT_EQ(g.Flags(fl::RealYouStamina), MaxStamina(g));

    // An Enigma Master not tried today stays as he is.
    for (int stage : {0, 1, 3}) {
        g.Flags(fl::EnigmaStage) = static_cast<i16>(stage);
        RunDream();
        EXPECT_EQ(g.Flags(fl::EnigmaStage), stage);
    }
}

TEST_F(DayEnd, SoulsGatheredWithThe401xtcyChip) {
    struct Case {
        int chips, intelligence, souls, wisdom;
        double draw;
        int after;
    };
    const Case cases[] = {
        {0, 3, 5, 10, 0.5, 5},     // no chip: nothing gathered
        {1, 3, 5, 10, 0.5, 21},    // raised to 7 x Intelligence exactly
        {1, 3, 20, 10, 0.99, 21},  // one short
        {1, 3, 21, 10, 0.5, 29},   // at it: 3 + R(Wisdom)
        {1, 3, 30, 10, 0.99, 42},  // 3 + 9
        {1, 3, 30, 0, 0.99, 33},   // Wisdom 0: 3 exactly
        {2, 0, 0, 4, 0.0, 3},      // no Intelligence: 0 is the floor already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("souls " + Str(c.souls) + ", chips " + Str(c.chips));
        g.ChipLevels(chip::Xtcy401) = static_cast<i16>(c.chips);
        g.Flags(fl::Intelligence) = static_cast<i16>(c.intelligence);
        g.Flags(fl::Souls) = static_cast<i16>(c.souls);
        g.Flags(fl::WisdomLevel) = static_cast<i16>(c.wisdom);
        g.rnd.ClearQueue();
        Queue({c.draw});
        RunDream();
        EXPECT_EQ(g.Flags(fl::Souls), c.after);
    }
}

TEST_F(DayEnd, RestFillsTheStaminaToTheMaximumAndAtLeast15) {
    // A maximum of 35 less the penalty of the new day.
    g.Initiative(11) = 0;
    g.ChipLevels(chip::Xtcy106) = 0;
    g.Flags(fl::WisdomLevel) = 20;
    struct Case {
        const char* what;
        int dayBefore, stamina, after;
    };
    const Case cases[] = {
        {"below the maximum", 4, 10, 35},
        {"at the maximum", 4, 35, 35},
        {"above the maximum", 4, 200, 200},
        {"the new day's penalty counts", 41, 30, 34},
        {"late: the maximum (9) below 15", 90, 3, 15},
        {"late: at the maximum", 90, 9, 9},
        {"late: above the maximum, below 15", 90, 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.Flags(fl::DayNumber) = static_cast<i16>(c.dayBefore);
        g.Stamina(11) = static_cast<i16>(c.stamina);
        RunDream();
        EXPECT_EQ(g.Stamina(11), c.after);
        EXPECT_EQ(g.Flags(fl::RealYouStamina), MaxStamina(g));
    }
}

TEST_F(DayEnd, WireSwapBonusAndEggIncubationCountTheDays) {
    struct Case {
        int before, after;
    };
    for (const Case& c : {Case{-1, -1}, Case{0, 1}, Case{4, 5}, Case{5, -1}, Case{8, -1}, Case{-4, -4}}) {
        g.Flags(fl::WireSwapDays) = static_cast<i16>(c.before);
        RunDream();
        EXPECT_EQ(g.Flags(fl::WireSwapDays), c.after) << "wire swap " << c.before;
    }
    for (const Case& c : {Case{0, 0}, Case{-1, -1}, Case{6, 5}, Case{2, 1}, Case{1, -1}}) {
        g.Flags(fl::EggIncubation) = static_cast<i16>(c.before);
        RunDream();
        EXPECT_EQ(g.Flags(fl::EggIncubation), c.after) << "egg " << c.before;
    }
}

TEST_F(DayEnd, TheNoticesOfTheLongGame) {
    const std::string none = " The first 40 Zorvanne Days incur NO Stamnia Penalty. ";
    const std::string half = "   Zorvanne Days 41 through 90 incur a Stamina Penalty of 1 for every 2 days.";
    const std::string full = "     Zorvanne Days after 90 incur a Stamina Penalty of 1 for every 1 day.";
    struct Case {
        int day;
        std::string caption;
        Lines lines;
    };
    const Case cases[] = {
        {10, "Stamina Honeymoon Period", {none}},
        {20, "Stamina Honeymoon Period", {none}},
        {30, "Stamina Honeymoon Period", {none}},
        {40, "The Honeymoon is Over", {none, "", half}},
        {60, "The Honeymoon is Over", {none, "", half}},
        {80, "The Honeymoon is Over", {none, "", half}},
        {91, "The Honeymoon is Really Over", {none, "", half, "", full}},
        {125, "The Honeymoon is Really Over", {none, "", half, "", full}},
        {150, "The Honeymoon is Really Over", {none, "", half, "", full}},
        {11, "", {}},
        {41, "", {}},
        {90, "", {}},
        {100, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + Str(c.day));
        g.Flags(fl::DayNumber) = static_cast<i16>(c.day - 1);
        RunDream();
        if (c.caption.empty()) {
            EXPECT_EQ(Captions(), Lines{"Dreaming"});
            continue;
        }
        ASSERT_EQ(Captions(), (Lines{"Dreaming", c.caption}));
        const ListDialogModel& d = w.ui.shown.back();
        EXPECT_EQ(d.header, " Take Notice !!!");
        EXPECT_EQ(d.lines, c.lines);
        EXPECT_TRUE(d.styled);
        EXPECT_EQ(d.listFore, ColourOf(0));
        EXPECT_EQ(d.listBack, ColourOf(14));
    }
}

TEST_F(DayEnd, TheBookOfSubQuestsOpensOnceItsCountReaches4) {
    struct Case {
        const char* what;
        bool carried;
        int count, dayBefore;
        int countAfter;  // 0: the book opened
    };
    const Case cases[] = {
        {"the fourth day", true, 3, 4, 0}, {"the third day", true, 2, 4, 3},       {"not carried", false, 3, 4, 4},
        {"a notice day", true, 3, 9, 4},   {"after a notice day", true, 4, 10, 0}, {"picked up late", true, 9, 11, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.ItemLoc(item::BookOfSubQuests) = static_cast<i16>(c.carried ? 99 : 5);
        g.Flags(fl::SubQuestBookDays) = static_cast<i16>(c.count);
        g.Flags(fl::DayNumber) = static_cast<i16>(c.dayBefore);
        RunDream();
        EXPECT_EQ(g.Flags(fl::SubQuestBookDays), c.countAfter);
        const Lines captions = Captions();
        const bool opened = std::find(captions.begin(), captions.end(), "Read Book") != captions.end();
        EXPECT_EQ(opened, c.countAfter == 0);
        if (opened) {
            EXPECT_EQ(captions.at(1), "Read Book") << "straight after the Dreaming dialog";
            EXPECT_EQ(w.g.form.messages.at(2).text, " ~  You read the Book Of Sub Quests");
        }
    }
}

// The day save holds the new day, before the count of the book's days goes on.
TEST_F(DayEnd, TheDaySaveHoldsTheDayAsItWasBeforeTheBooksCount) {
    g.Flags(fl::DayNumber) = 4;
    g.Flags(fl::SubQuestBookDays) = 2;
    g.Stamina(11) = 1;
    RunDream();
    ASSERT_TRUE(std::filesystem::exists(DaySave()));
    const int stamina = g.Stamina(11);
    EXPECT_EQ(g.Flags(fl::SubQuestBookDays), 3);

    g.Flags(fl::DayNumber) = 0;
    g.Flags(fl::DayEndMove) = 0;
    g.Stamina(11) = 1;
    ASSERT_EQ(LoadGame(g, 0), LoadResult::Loaded);
    EXPECT_EQ(g.Flags(fl::DayNumber), 5);
    EXPECT_EQ(g.Flags(fl::DayEndMove), 130);
    EXPECT_EQ(g.Stamina(11), stamina);
    EXPECT_EQ(g.Flags(fl::SubQuestBookDays), 2);
}

// A day save that cannot be written says so; the day ends all the same.
TEST_F(DayEnd, AFailedDaySaveIsSaid) {
    std::filesystem::create_directories(DaySave() / "in the way");
    g.Flags(fl::DayNumber) = 9;
    RunDream();
    const auto& m = g.form.messages;
    ASSERT_GE(m.size(), 4u);
    EXPECT_EQ(m[1].text, " ~  You are DREAMING and the game has been SAVED, Ann!");
    EXPECT_EQ(m[3].text, " ~   Your game could not be saved ...");
    EXPECT_EQ(w.ui.sounds.back().file, "horn.wav");
    EXPECT_TRUE(std::filesystem::is_directory(DaySave() / "in the way"));
    EXPECT_EQ(g.Flags(fl::DayNumber), 10);
    EXPECT_EQ(Captions(), (Lines{"Dreaming", "Stamina Honeymoon Period"}));
}

// A death while the Dreaming dialog is open ends the day's end there: the fresh world
// is never saved over the day save.
TEST_F(DayEnd, ADeathInTheDreamingDialogLeavesTheDaySaveAlone) {
    { std::ofstream(DaySave()) << "yesterday"; }
    g.routes.dialogLine = [](const std::string& caption) -> LineProcedure {
        if (caption != "Dreaming") return nullptr;
        return [](Game& game, const std::string&) { YouAreDead(game); };
    };
    w.ui.dialogAnswers.push_back(DialogAnswer{DialogAnswer::DoubleClick, "302xtcy chip 1"});
    g.Flags(fl::DayNumber) = 9;
    RunDream();
    EXPECT_EQ(Captions(), (Lines{"Dreaming", "Death Roll"}));
    EXPECT_EQ(g.Flags(fl::DayNumber), 0) << "the new world";
    std::ifstream in(DaySave());
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "yesterday");
}

}  // namespace
}  // namespace zorv::test
