// The shared rules, at the edges of their formulas.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "core/core.h"
#include "core/flags.h"
#include "core/headless/scripted_ui.h"
#include "core/tables.h"

namespace zorv {
namespace {

// Fixture with a scripted UI and a game rooted in the temporary directory. SetUp fills the number
// tables, so values such as the hero's initiative (entry 11) start from their built values.
struct Rules : ::testing::Test {
    ScriptedUi ui;
    Game g{ui, std::filesystem::temp_directory_path()};
    void SetUp() override { BuildNumberTables(g); }
};

TEST_F(Rules, MaxStaminaDayPenalty) {
    // A fresh hero: 15 before any penalty.
    struct Case {
        int day, max;
    } cases[] = {{0, 15},  {39, 15},  {40, 15},  {41, 15},   {42, 14}, {43, 14},
                 {89, -9}, {90, -10}, {91, -11}, {100, -20}, {-3, 15}};
    for (auto c : cases) {
        g.Flags(fl::DayNumber) = static_cast<i16>(c.day);
        EXPECT_EQ(MaxStamina(g), c.max) << "day " << c.day;
    }
}

TEST_F(Rules, MaxStaminaSumsInitiativeChipsAndWisdom) {
    g.Initiative(11) = 3;
    g.ChipLevels(6) = 2;  // 106xtcy
    g.Flags(fl::WisdomLevel) = 4;
    g.Flags(fl::DayNumber) = 50;
    // The hero's 3 initiative points add 30 to the base 15 and chip 6 at level 2 adds 10. Wisdom
    // level 4 adds 4 and day 50 takes 5, which gives 54.
    EXPECT_EQ(MaxStamina(g), 30 + 15 + 10 + 4 - 5);
    // Other chips and the hero's current stamina play no part.
    g.ChipLevels(5) = 9;
    g.ChipLevels(7) = 9;
    g.Stamina(11) = 999;
    EXPECT_EQ(MaxStamina(g), 54);
}

TEST(RuleChipJewel, CyclesThroughTheFirstEightJewels) {
    struct Case {
        int chip, jewel;
    } cases[] = {{0, 0}, {7, 7}, {8, 0}, {15, 7}, {16, 0}, {23, 7}, {24, 0}, {31, 7}};
    for (auto c : cases) EXPECT_EQ(ChipJewel(c.chip), c.jewel) << c.chip;
    // ChipJewel is the chip number modulo 8, checked over all 32 chip types.
    for (int i = 0; i < 32; ++i) EXPECT_EQ(ChipJewel(i), i % 8) << i;
}

TEST_F(Rules, WazzoIsTheShortfallForTheNextLevel) {
    struct Case {
        int level;
        double points, needed;
    } cases[] = {
        {0, 100, 150},       {0, 300, -50},  // the level is not raised here
        {2, 600, 280 - 85},                  // 250 + 265 paid
        {2, 400, 265 - 150},                 // the second level is not covered: its shortfall
        {1, 250, 265},                       // exactly paid
        {3, 795, 295},                       // 250 + 265 + 280
        {5, 100, 150},                       // levels granted by other means
        {0, 0, 250},         {0, 100.5, 149.5},
    };
    // Level k costs 250 + 15k points (250, 265, 280, 295). Wazzo pays the levels already held from
    // the points in turn and returns what the first unpaid level still needs. At level 2 with 400
    // points, 250 is paid and 150 remain, so the second level's 265 is short by 115. With 600
    // points both levels are paid and 85 remain, so the next 280 is short by 195.
    for (auto c : cases) {
        g.Flags(fl::WisdomLevel) = static_cast<i16>(c.level);
        // The points are a double, so fractions carry through: 100.5 leaves 149.5.
        g.WisdomPoints(0) = c.points;
        EXPECT_DOUBLE_EQ(Wazzo(g), c.needed) << c.level << " " << c.points;
    }
}

TEST_F(Rules, RcoleDrawsTheRowFirst) {
    i16 row = -1, col = -1;
    // The first draw picks the row and the second the column. 0.99 × 5 gives row 4 and 0.0 gives
    // column 0. Then 0.2 × 5 gives row 1 and 0.999 × 6 gives column 5.
    g.rnd.Queue(0.99);
    g.rnd.Queue(0.0);
    Rcole(g, 0, row, col);
    EXPECT_EQ(row, 4);
    EXPECT_EQ(col, 0);
    g.rnd.Queue(0.2);
    g.rnd.Queue(0.999);
    // The outputs may be the game's own hero position fields.
    Rcole(g, 0, g.HeroRow, g.HeroCol);
    EXPECT_EQ(g.HeroRow, 1);
    EXPECT_EQ(g.HeroCol, 5);
}

TEST_F(Rules, RcoleStaysOnTheFloorAndRepeatsWithTheSeed) {
    // Reseeds and collects 2000 drawn rooms, so two calls with one seed can be compared.
    auto draws = [&](std::uint32_t seed) {
        g.rnd.Reseed(seed);
        std::vector<std::pair<int, int>> rooms;
        for (int k = 0; k < 2000; ++k) {
            i16 r = 0, c = 0;
            Rcole(g, 0, r, c);
            rooms.emplace_back(r, c);
        }
        return rooms;
    };
    const auto a = draws(41);
    std::set<std::pair<int, int>> seen;
    for (auto [r, c] : a) {
        // Every room must lie in rows 0..4 and columns 0..5, the floor's 30 rooms.
        ASSERT_TRUE(r >= 0 && r <= 4 && c >= 0 && c <= 5) << r << "," << c;
        seen.insert({r, c});
    }
    EXPECT_EQ(seen.size(), 30u);  // every room of the floor can come up
    // Reseeding with 41 gives the same 2000 rooms again, in order.
    EXPECT_EQ(draws(41), a);
    // Drawing a room must not move the current floor.
    const i16 floorBefore = g.CurrentFloor;
    i16 r = 0, c = 0;
    Rcole(g, 0, r, c);
    EXPECT_EQ(g.CurrentFloor, floorBefore);
}

}  // namespace
}  // namespace zorv
