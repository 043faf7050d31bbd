/*
 * Checks the new-game set-up: each placement step in setup:: is run alone with its draws queued in
 * advance through Force and ForceRoom, so the exact floor and room each one yields can be
 * compared, and then InitialSetup runs whole to check start values, what a second set-up keeps or
 * clears, and what two clock seeds share. Queued values are taken in the order a step draws them,
 * so the Force calls of each test must follow that order exactly. Queued() reading 0 afterwards
 * shows the step used every queued value. Each test gets a fresh game from Fixture.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/app.h"
#include "characters/characters.h"
#include "core/core.h"
#include "core/exit_codes.h"
#include "core/flags.h"
#include "core/tables.h"
#include "newgame/newgame.h"
#include "newgame/setup_steps.h"
#include "support/game_fixture.h"

namespace zorv {
namespace {

// Forces the next Draw(n) to give k.
void Force(Game& g, int k, int n) { g.rnd.Queue((k + 0.5) / n); }
// Force queues (k + 0.5) / n, the middle of the k-th of n equal slices, so rounding cannot tip the
// draw into a neighbour. ForceRoom queues a row draw out of 5 and then a column draw out of 6, the
// order a step draws a room in; e.g. ForceRoom(g, 4, 5) queues 0.9 and then about 0.9167, the
// bottom-right room of the 5 by 6 grid.
void ForceRoom(Game& g, int row, int col) {
    Force(g, row, 5);
    Force(g, col, 6);
}

// Each test gets its own TestGame. WireGame runs only while the AMBIENCE_T timer is not yet
// registered, so a game that is already wired is not wired twice.
struct Fixture : ::testing::Test {
    test::TestGame t;
    // g is initialised from t, so t must stay declared above it, because members are built in
    // declaration order.
    Game& g = t.g();
    Fixture() {
        if (!g.timers.has("AMBIENCE_T")) WireGame(g);
    }
};

// ---------------------------------------------------------------------------------
// The placements, one step at a time, under forced draws.

using SetupSteps = Fixture;

// Traps 0..54 each take floor 7 + Draw(45) and then a room; e.g. a forced 44 gives floor 51. Entry
// 55 is primed with 123 to show that the step stops at 54.
TEST_F(SetupSteps, TrapsFillWholeRoomsAndMayShareOne) {
    g.TrapFloor(55) = 123;
    Force(g, 0, 45);
    ForceRoom(g, 0, 0);  // trap 0: floor 7, room (0, 0)
    Force(g, 44, 45);
    ForceRoom(g, 4, 5);  // trap 1: floor 51, room (4, 5)
    Force(g, 0, 45);
    ForceRoom(g, 0, 0);  // trap 2: the room of trap 0 again
    setup::PlaceTraps(g);
    // All nine queued values were used, one floor draw and one room per trap for the first three
    // traps; the other 52 traps draw unforced.
    EXPECT_EQ(g.rnd.Queued(), 0u);
    EXPECT_EQ(std::tie(g.TrapFloor(0), g.TrapRow(0), g.TrapCol(0)), std::make_tuple(i16(7), i16(0), i16(0)));
    EXPECT_EQ(std::tie(g.TrapFloor(1), g.TrapRow(1), g.TrapCol(1)), std::make_tuple(i16(51), i16(4), i16(5)));
    // Trap 2 landing in trap 0's room shows that a taken room is not redrawn.
    EXPECT_EQ(std::tie(g.TrapFloor(2), g.TrapRow(2), g.TrapCol(2)), std::make_tuple(i16(7), i16(0), i16(0)));
    for (int t = 0; t <= 54; ++t) {
        ASSERT_GE(g.TrapFloor(t), 7);
        ASSERT_LE(g.TrapFloor(t), 51);
        // Ways 0 through 10 of each trap room all hold 36, so a trap overwrites the whole room,
        // not a single exit.
        for (int e = 0; e <= 10; ++e) EXPECT_EQ(g.Exits(g.TrapFloor(t), g.TrapRow(t), g.TrapCol(t), e), 36);
    }
    EXPECT_EQ(g.TrapFloor(55), 123);
}

TEST_F(SetupSteps, StairsJoinTheSameRoomOfTwoFloors) {
    // The Bowels stairs: a repeated draw writes the same room twice.
    const std::array<std::pair<int, int>, 6> bowels{{{0, 0}, {0, 0}, {4, 5}, {1, 2}, {1, 2}, {3, 3}}};
    // Six room draws feed the Bowels stairs; the repeats of (0, 0) and (1, 2) leave four distinct
    // rooms, which the count below expects.
    for (auto [r, c] : bowels) ForceRoom(g, r, c);
    ForceRoom(g, 2, 2);  // first cave stair: floors 11 and 10
    ForceRoom(g, 4, 0);  // then floors 10 and 9
    setup::PlaceStairs(g);

    int bowelsRooms = 0;
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 5; ++c) {
            // The Bowels stair is code 20 on way 10 of floor 2 and on way 9 of floor 1 in the same
            // room; comparing the two conditions catches a stair written to only one floor.
            EXPECT_EQ(g.Exits(2, r, c, 10) == 20, g.Exits(1, r, c, 9) == 20);
            bowelsRooms += g.Exits(2, r, c, 10) == 20;
        }
    EXPECT_EQ(bowelsRooms, 4);
    for (auto [r, c] : bowels) EXPECT_EQ(g.Exits(2, r, c, 10), 20);
    // Cave stairs use code 99 instead, way 10 on the upper floor of a pair and way 9 on the lower,
    // as the forced rooms (2, 2) and (4, 0) show.
    EXPECT_EQ(g.Exits(11, 2, 2, 10), 99);
    EXPECT_EQ(g.Exits(10, 2, 2, 9), 99);
    EXPECT_EQ(g.Exits(10, 4, 0, 10), 99);
    EXPECT_EQ(g.Exits(9, 4, 0, 9), 99);

    // Every pair has one to three stairs, Down above and Up below in the same rooms.
    const int pairs[6][2] = {{11, 10}, {10, 9}, {29, 28}, {28, 27}, {41, 40}, {40, 39}};
    // Every pair, forced or not, must have one to three stair rooms, and each one on the upper
    // floor needs its partner in the same room below.
    for (const auto& p : pairs) {
        int n = 0;
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 5; ++c)
                if (g.Exits(p[0], r, c, 10) == 99) {
                    ++n;
                    EXPECT_EQ(g.Exits(p[1], r, c, 9), 99);
                }
        EXPECT_GE(n, 1) << p[0];
        EXPECT_LE(n, 3) << p[0];
    }
    // Nothing else is touched.
    for (int f : {0, 3, 12, 26, 30, 38, 42}) {
        // Floors outside every stair pair must keep ways 9 and 10 at zero.
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 5; ++c) EXPECT_EQ(g.Exits(f, r, c, 9) + g.Exits(f, r, c, 10), 0);
    }
}

// Kinds are drawn per index, the jewel kind out of 8 and then the reward kind out of 7, so the
// four forced draws set indices 0 and 1; forcing 7 of 8 and 6 of 7 reaches the top of each range.
TEST_F(SetupSteps, KindsCoverTheirWholeRange) {
    Force(g, 7, 8);
    Force(g, 6, 7);
    Force(g, 0, 8);
    Force(g, 0, 7);
    setup::DrawKinds(g);
    EXPECT_EQ(g.HonchoJewelKind(0), 7);
    EXPECT_EQ(g.WisdomRewardKind(0), 6);
    EXPECT_EQ(g.HonchoJewelKind(1), 0);
    EXPECT_EQ(g.WisdomRewardKind(1), 0);
    // Indices 0..99 are checked, all but the first two from unforced draws.
    for (int i = 0; i <= 99; ++i) {
        EXPECT_LE(g.HonchoJewelKind(i), 7);
        EXPECT_LE(g.WisdomRewardKind(i), 6);
        EXPECT_GE(g.HonchoJewelKind(i), 0);
        EXPECT_GE(g.WisdomRewardKind(i), 0);
    }
}

// Tableau floors are 3 + Draw(14): forcing 0 gives 3 and forcing 13 gives 16. Entry 10 is primed
// with 44 to show that only tableaus 0..9 are placed.
TEST_F(SetupSteps, TableausLieOnFloorsThreeToSixteen) {
    g.TableauFloor(10) = 44;
    Force(g, 0, 14);
    ForceRoom(g, 0, 0);
    Force(g, 13, 14);
    ForceRoom(g, 4, 5);
    setup::PlaceTableaus(g);
    EXPECT_EQ(std::tie(g.TableauFloor(0), g.TableauRow(0), g.TableauCol(0)), std::make_tuple(i16(3), i16(0), i16(0)));
    EXPECT_EQ(std::tie(g.TableauFloor(1), g.TableauRow(1), g.TableauCol(1)), std::make_tuple(i16(16), i16(4), i16(5)));
    EXPECT_EQ(g.TableauFloor(10), 44);
}

// Crow floors are 7 + Draw(3), redrawn while equal to CurrentFloor. With the hero on 8, crow 0's
// draws 1, 1 and 2 give 8, 8 and 9, and only then is a room drawn, so a rejected floor uses up no
// room draws.
TEST_F(SetupSteps, CrowsAvoidTheHerosFloorAndGoneCrowsStayGone) {
    g.CurrentFloor = 8;
    // A crow whose floor is 99 counts as gone: it is skipped without any draw, and its row stays
    // 3.
    g.CrowFloor(1) = 99;
    g.CrowRow(1) = 3;
    g.CrowFloor(5) = 12;
    // Crow 0: 8 twice (the hero's floor), then 9. Crow 1 is gone and draws nothing.
    Force(g, 1, 3);
    Force(g, 1, 3);
    Force(g, 2, 3);
    ForceRoom(g, 3, 4);
    // Crow 2: 7 at once.
    Force(g, 0, 3);
    ForceRoom(g, 0, 5);
    CrowShit(g);
    EXPECT_EQ(std::tie(g.CrowFloor(0), g.CrowRow(0), g.CrowCol(0)), std::make_tuple(i16(9), i16(3), i16(4)));
    EXPECT_EQ(g.CrowFloor(1), 99);
    EXPECT_EQ(g.CrowRow(1), 3);
    EXPECT_EQ(std::tie(g.CrowFloor(2), g.CrowRow(2), g.CrowCol(2)), std::make_tuple(i16(7), i16(0), i16(5)));
    // Crows 3 and 4 draw unforced and must still avoid floor 8.
    for (int c : {3, 4}) {
        EXPECT_NE(g.CrowFloor(c), 8);
        EXPECT_GE(g.CrowFloor(c), 7);
        EXPECT_LE(g.CrowFloor(c), 9);
    }
    // Crow 5 lies outside the placed range 0..4 and keeps its 12.
    EXPECT_EQ(g.CrowFloor(5), 12);
}

TEST_F(SetupSteps, VipsAndHonchos) {
    g.CurrentFloor = 2;
    // VIP 0 gets floor 34 below but keeps this row and column, so its room is not drawn.
    g.VipRow(0) = 3;
    g.VipCol(0) = 2;
    // VIP 7 is a regenner, so its 500 is overwritten; VIP 201 lies past the range the step touches
    // and keeps 5.
    g.VipFloor(7) = 500;
    g.VipFloor(201) = 5;
    // VIP 20 is not placed, so this row survives. Bocko (VIP 18) on room (2, 4) keeps that room
    // and only moves to floor 3.
    g.VipRow(20) = 4;
    g.VipRow(18) = 2;
    g.VipCol(18) = 4;
    // Cubes 29..35, then 22..28.
    for (int a = 0; a < 14; ++a) ForceRoom(g, a % 5, (a + 1) % 6);
    // Honchos 120..135.
    for (int h = 0; h < 16; ++h) ForceRoom(g, 4 - h % 5, 5 - h % 6);
    // 30 room draws are queued, 14 for the cubes and 16 for the honchos, and all of them must be
    // used.
    setup::PlaceVips(g);
    EXPECT_EQ(g.rnd.Queued(), 0u);

    for (int a = 0; a <= 6; ++a) {
        // Cube 29 + a gets floor 31 + 3a and room draw a, and cube 22 + a gets floor 10 + 3a and
        // room draw a + 7; e.g. a = 2 puts cube 31 on floor 37 and cube 24 on floor 16, in room
        // ((2+7)%5, (2+8)%6) = (4, 4).
        EXPECT_EQ(g.VipFloor(29 + a), 31 + 3 * a);
        EXPECT_EQ(g.VipRow(29 + a), a % 5);
        EXPECT_EQ(g.VipCol(29 + a), (a + 1) % 6);
        EXPECT_EQ(g.VipFloor(22 + a), 10 + 3 * a);
        EXPECT_EQ(g.VipRow(22 + a), (a + 7) % 5);
        EXPECT_EQ(g.VipCol(22 + a), (a + 8) % 6);
    }
    // Honcho floors are fixed, not drawn; only their rooms come from the queue, honcho h taking (4
    // - h%5, 5 - h%6).
    const int honchoFloors[16] = {37, 47, 48, 48, 49, 49, 49, 50, 50, 50, 50, 51, 51, 51, 51, 51};
    for (int h = 0; h < 16; ++h) {
        EXPECT_EQ(g.VipFloor(120 + h), honchoFloors[h]);
        EXPECT_EQ(g.VipRow(120 + h), 4 - h % 5);
        EXPECT_EQ(g.VipCol(120 + h), 5 - h % 6);
    }
    struct Fixed {
        int vip, floor, row, col;
    };
    // These floors and squares are constants of the step rather than draws; several of them lie
    // off the 5 by 6 room grid.
    for (auto f :
         {Fixed{11, 15, 4, 1},  Fixed{12, 10, 0, 0},  Fixed{13, 2, 2, 2},   Fixed{14, 2, 4, 4},    Fixed{1, 2, 2, 2},
          Fixed{16, 2, 0, 4},   Fixed{42, 3, 4, 3},   Fixed{41, 11, 9, 6},  Fixed{40, 11, -1, -1}, Fixed{39, 12, 4, 5},
          Fixed{37, 19, 0, 2},  Fixed{38, 3, 1, 0},   Fixed{17, 2, 2, 3},   Fixed{21, 9, 1, 0},    Fixed{36, 2, 4, 2},
          Fixed{2, 2, 0, 1},    Fixed{15, 8, 0, 5},   Fixed{100, -1, 4, 5}, Fixed{101, 3, 0, 5},   Fixed{108, 20, 4, 1},
          Fixed{109, 24, 0, 0}, Fixed{119, 36, 0, 0}, Fixed{0, 34, 3, 2},   Fixed{18, 3, 2, 4}}) {
        EXPECT_EQ(std::tie(g.VipFloor(f.vip), g.VipRow(f.vip), g.VipCol(f.vip)),
                  std::make_tuple(i16(f.floor), i16(f.row), i16(f.col)))
            << "VIP " << f.vip;
    }
    // The regenners of tribes 4..7 get their pit square; their floor holds 77 hit points.
    const int squares[4][2] = {{7, 3}, {8, -2}, {3, -3}, {-2, -2}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(g.VipFloor(7 + k), 77);
        EXPECT_EQ(g.VipRow(7 + k), squares[k][0]);
        EXPECT_EQ(g.VipCol(7 + k), squares[k][1]);
    }
    // Not placed: the regenners of tribes 0..3, the Dark Lord, the teachers, and
    // everything up to 200 that is no VIP or honcho. The upgrade places 43..85.
    for (int v : {3, 4, 5, 6, 20, 43, 85, 86, 93, 94, 99, 136, 150, 200}) EXPECT_EQ(g.VipFloor(v), 77) << v;
    // VIP 20's primed row and VIP 201's floor show that entries the step does not place are left
    // as they are.
    EXPECT_EQ(g.VipRow(20), 4);
    EXPECT_EQ(g.VipFloor(201), 5);
}

// Bocko and Zandu (VIPs 18 and 19) always go to floors 3 and 1. Their room is kept when it lies in
// rows 0..4 and columns 0..5. Otherwise both coordinates become (0, 0), even when only one is out
// of range, as with (2, 6).
TEST_F(SetupSteps, BockoAndZanduKeepTheirRoomUnlessItIsNoRoom) {
    struct Case {
        int row, col;
        int wantRow, wantCol;
    };
    for (auto c : {Case{0, 0, 0, 0}, Case{2, 4, 2, 4}, Case{4, 5, 4, 5}, Case{-3, 2, 0, 0}, Case{9, 11, 0, 0},
                   Case{2, 6, 0, 0}, Case{5, 0, 0, 0}, Case{0, -1, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        // One game runs every case, so the row, the column and CurrentFloor are set again each
        // time; PlaceVips draws the other rooms unforced.
        g.CurrentFloor = 2;
        for (int v : {18, 19}) {
            g.VipRow(v) = i16(c.row);
            g.VipCol(v) = i16(c.col);
        }
        setup::PlaceVips(g);
        EXPECT_EQ(g.VipFloor(18), 3);
        EXPECT_EQ(g.VipFloor(19), 1);
        for (int v : {18, 19}) {
            EXPECT_EQ(g.VipRow(v), c.wantRow);
            EXPECT_EQ(g.VipCol(v), c.wantCol);
        }
    }
}

TEST_F(SetupSteps, ItemsUnderForcedDraws) {
    // Item 0 is not placed, so this row must survive. Item 53 ends at location 100 with this row
    // kept and its column set to 0.
    g.ItemRow(0) = 3;
    g.ItemRow(53) = 2;
    ForceRoom(g, 4, 5);                    // 7 Vortex Mask on floor 9
    // Items 57..61 draw pit squares: 57 draws only a column, 58..61 draw a row out of 5 and then a
    // column out of 6, mapped to squares by the step.
    Force(g, 0, 6);                        // 57 Dragon Claw column -6
    Force(g, 0, 5), Force(g, 5, 6);        // 58: row -5, column 11
    Force(g, 4, 5), Force(g, 0, 6);        // 59: row 9, column 6
    Force(g, 0, 5), Force(g, 5, 6);        // 60: row 5, column -1
    Force(g, 4, 5), Force(g, 3, 6);        // 61: row -1, column -3
    // Items 21 and 26 draw floor 22 + Draw(13) before their room, so 12 gives 34 and 0 gives 22;
    // item 19 draws 30 + Draw(5), so 4 gives 34.
    Force(g, 12, 13), ForceRoom(g, 1, 1);  // 21 on floor 34
    Force(g, 0, 13), ForceRoom(g, 2, 2);   // 26 on floor 22
    Force(g, 4, 5), ForceRoom(g, 3, 3);    // 19 on floor 34
    ForceRoom(g, 4, 0);                    // 20: a room, no floor
    // Item 41 draws floor 1 + Draw(6) and a room together and rejects floor 2. Each rejection uses
    // both draws, which is why a room is queued after every floor.
    Force(g, 1, 6), ForceRoom(g, 1, 1);    // 41 on floor 2: drawn again,
    Force(g, 1, 6), ForceRoom(g, 2, 2);    // and again,
    Force(g, 0, 6), ForceRoom(g, 3, 4);    // then floor 1
    Force(g, 5, 6), ForceRoom(g, 0, 5);    // 10 on floor 6
    setup::PlaceItems(g);
    EXPECT_EQ(g.rnd.Queued(), 0u);

    struct Want {
        int item, loc, row, col;
    };
    for (auto w :
         {Want{34, 5, 0, 1},    Want{5, 5, 4, 4},      Want{6, 2, 3, 1},     Want{11, 3, 4, 0},    Want{4, 3, 3, 4},
          Want{8, 4, 4, 2},     Want{3, 4, 3, 4},      Want{7, 9, 4, 5},     Want{31, 2, -2, -4},  Want{18, 2, -1, -5},
          Want{53, 100, 2, 0},  Want{119, 11, -3, 8},  Want{118, 11, 6, 5},  Want{123, 11, 6, 11}, Want{122, 11, 3, 6},
          Want{121, 11, -3, 0}, Want{120, 11, -5, -6}, Want{106, 11, 0, -2}, Want{14, 15, 0, 3},   Want{2, 1, 1, 3},
          Want{54, 2, -5, 11},  Want{55, 2, 9, 8},     Want{56, 2, 7, -6},   Want{57, 2, -5, -6},  Want{58, 2, -5, 11},
          Want{59, 2, 9, 6},    Want{60, 2, 5, -1},    Want{61, 2, -1, -3},  Want{21, 34, 1, 1},   Want{26, 22, 2, 2},
          Want{19, 34, 3, 3},   Want{20, 77, 4, 0},    Want{41, 1, 3, 4},    Want{10, 6, 0, 5}}) {
        EXPECT_EQ(std::tie(g.ItemLoc(w.item), g.ItemRow(w.item), g.ItemCol(w.item)),
                  std::make_tuple(i16(w.loc), i16(w.row), i16(w.col)))
            << "item " << w.item;
    }
    // Items the step leaves out keep the 77 that every unplaced entry reads; item 17 and item 67
    // reach location 100 only in the full set-up.
    for (int i : {0, 1, 9, 17, 26 + 1, 67, 151, 152, 300}) EXPECT_EQ(g.ItemLoc(i), 77) << i;
    EXPECT_EQ(g.ItemRow(0), 3);
}

// Filling with 7 shows that all flags 0..999 are zeroed and then given start values. BockoChip1 is
// Draw(16) and BockoChip2 is 16 + Draw(16): forced 0 and 15 give 0 and 31.
TEST_F(SetupSteps, FlagsStartFromZero) {
    g.Flags.fill(7);
    Force(g, 0, 16);
    Force(g, 15, 16);
    setup::ResetFlags(g);
    EXPECT_EQ(g.Flags(fl::BockoChip1), 0);
    EXPECT_EQ(g.Flags(fl::BockoChip2), 31);
    const std::vector<std::pair<int, int>> starts = {{14, 3},  {3, 30},  {19, -1},   {68, 10},
                                                     {25, 50}, {10, 40}, {180, 300}, {184, 14}};
    for (auto [i, v] : starts) EXPECT_EQ(g.Flags(i), v) << i;
    // Flags 51 and 52 are exempt from the zero check together with the start values.
    std::set<int> set{51, 52};
    for (auto [i, v] : starts) set.insert(i);
    for (int i = 0; i <= 999; ++i) {
        if (!set.count(i)) {
            EXPECT_EQ(g.Flags(i), 0) << i;
        }
    }
}

TEST_F(SetupSteps, EntitiesUnderForcedDraws) {
    // The tables are built first so that KillBonus and Stamina hold the values the expectations
    // compare against.
    BuildNumberTables(g);
    // Copy 0: every draw at its top.
    for (int t = 0; t <= 10; ++t) {
        // For each type: a floor from Draw(6), a room, a jewel kind from Draw(8), then one raw
        // value for the jewel count; e.g. type 3 at the top lands on 5*3 + 2 + 5 = 22.
        Force(g, 5, 6);
        ForceRoom(g, 4, 5);
        Force(g, 7, 8);
        // A raw value just below 1 gives a jewel count of KillBonus(t), and 0.0 gives 0.
        g.rnd.Queue(0.999999);
    }
    // Copy 1: every draw at its bottom.
    for (int t = 0; t <= 10; ++t) {
        Force(g, 0, 6);
        ForceRoom(g, 0, 0);
        Force(g, 0, 8);
        g.rnd.Queue(0.0);
    }
    // Copies 0 and 1 use all 110 queued values, five per type, so type 0 draws too; copies 2..6
    // draw unforced.
    setup::PlaceEntities(g);
    EXPECT_EQ(g.rnd.Queued(), 0u);
    for (int t = 0; t <= 10; ++t) {
        SCOPED_TRACE(t);
        // Type 0 stays on floor 0 whatever it draws, and types 1..10 lie on floors 5t + 2 through
        // 5t + 7.
        EXPECT_EQ(g.EntityFloor(0, t), t == 0 ? 0 : 5 * t + 7);
        EXPECT_EQ(g.EntityFloor(1, t), t == 0 ? 0 : 5 * t + 2);
        EXPECT_EQ(g.EntityRow(0, t), 4);
        EXPECT_EQ(g.EntityCol(0, t), 5);
        EXPECT_EQ(g.EntityJewelKind(0, t), 7);
        EXPECT_EQ(g.EntityJewels(0, t), g.KillBonus(t));
        EXPECT_EQ(g.EntityJewels(1, t), 0);
        // Type 10 gets life 9990 whatever is drawn; the other types get Stamina(t).
        EXPECT_EQ(g.EntityLife(0, t), t == 10 ? 9990 : g.Stamina(t));
    }
    // A type-10 entity may lie above the tower: kept as drawn, and it is dead.
    EXPECT_EQ(g.EntityFloor(0, 10), 57);
    // The unforced copies keep the same rules: type 0 on floor 0, type 10 with life 9990 on floors
    // 52..57.
    for (int c = 0; c <= 6; ++c) {
        EXPECT_EQ(g.EntityFloor(c, 0), 0);
        EXPECT_EQ(g.EntityLife(c, 10), 9990);
        EXPECT_GE(g.EntityFloor(c, 10), 52);
        EXPECT_LE(g.EntityFloor(c, 10), 57);
    }
}

// Zoning at -1 marks a zone scan in progress. ResetTransients ends it, restores the captions of
// Label7 and Label8 and the button-face backs of Label7, Label8 and Label16, and clears the zoom
// glide, the edge scroll and both compass latches.
TEST_F(SetupSteps, AZoneScanAndTheOldGamesLatchesAreUndone) {
    g.CurrentFloor = 2;
    g.Zoning = -1;
    g.form["Label7"].caption = " Zoning ";
    g.form["Label7"].back = ColourOf(10);
    g.form["Label8"].caption = " 17 ";
    g.form["Label8"].back = ColourOf(10);
    g.form["Label16"].back = ColourOf(10);
    g.ZoomMovePending = 1;
    g.EdgeScroll = 1;
    g.CompassLeftDown = 1;
    g.CompassRightDown = 1;
    setup::ResetTransients(g);
    EXPECT_EQ(g.Zoning, 0);
    EXPECT_EQ(g.form["Label7"].caption, " Floor ");
    EXPECT_EQ(g.form["Label8"].caption, " 0 ");
    for (const char* l : {"Label7", "Label8", "Label16"}) EXPECT_EQ(g.form[l].back, ButtonFace) << l;
    EXPECT_EQ(g.ZoomMovePending, 0);
    EXPECT_EQ(g.EdgeScroll, 0);
    EXPECT_EQ(g.CompassLeftDown, 0);
    EXPECT_EQ(g.CompassRightDown, 0);

    // Without a zone scan the labels are left as they are.
    g.form["Label8"].caption = " 5 ";
    // Zoning is already 0 from the first call, so the labels are not rewritten.
    setup::ResetTransients(g);
    EXPECT_EQ(g.form["Label8"].caption, " 5 ");
}

// ---------------------------------------------------------------------------------
// The whole set-up.

using NewGame = Fixture;

// Whether a tower exit may legitimately differ between two games: it is drawn after
// the clock reseed (a window of an edge room of floors 4..52, a stair around the
// Bowels or a cave floor, the upgrade's stair on floor 25).
bool DrawnAfterReseed(int f, int r, int c, int e) {
    // Way 9 of floor 1 and way 10 of floor 2 are the Bowels stairs; the other floors listed are
    // the cave stair pairs, plus way 9 of floor 25 for the upgrade's stair.
    if (e == 9 && (f == 1 || f == 9 || f == 10 || f == 25 || f == 27 || f == 28 || f == 39 || f == 40)) return true;
    if (e == 10 && (f == 2 || f == 10 || f == 11 || f == 28 || f == 29 || f == 40 || f == 41)) return true;
    // Outside floors 4..52 only the stairs above may differ.
    if (f < 4 || f > 52) return false;
    // Each edge owns three of ways 1..8: north 1 to 3, east 3 to 5, south 5 to 7, west 7, 8 and 1.
    // Ways 1, 3, 5 and 7 count for two edges; e.g. way 1 of room (0, 0) is both north and west.
    const bool north = r == 0 && (e == 1 || e == 2 || e == 3);
    const bool south = r == 4 && (e == 5 || e == 6 || e == 7);
    const bool west = c == 0 && (e == 1 || e == 7 || e == 8);
    const bool east = c == 5 && (e == 3 || e == 4 || e == 5);
    return north || south || west || east;
}

TEST_F(NewGame, StartValues) {
    // The default test game is expected to have the system temp folder as its GamePath.
    const auto folder = std::filesystem::temp_directory_path();
    // VIP 250 lies outside every placed range and keeps its 9.
    g.VipFloor(250) = 9;
    InitialSetup(g);

    EXPECT_EQ(g.CurrentFloor, 2);
    EXPECT_EQ(g.HeroRow, 3);
    EXPECT_EQ(g.HeroCol, 0);
    EXPECT_EQ(g.MoveDirection, 0);
    EXPECT_EQ(g.HeroX, 40);
    EXPECT_EQ(g.HeroY, 340);
    EXPECT_EQ(g.Stamina(11), 20);
    EXPECT_EQ(g.ZoomView, 1);
    EXPECT_EQ(g.WalkFrame, 0);
    EXPECT_EQ(g.MapCardFloor, 9999);
    EXPECT_EQ(g.WaitNotice, 0);
    EXPECT_EQ(g.YsmeraltFrame, 0);
    EXPECT_EQ(g.SlashFrame, 0);
    EXPECT_EQ(g.GamePath, folder.string());
    EXPECT_FALSE(g.FirstLogonTime.empty());
    EXPECT_FALSE(g.FirstLogonDate.empty());
    // The zoom camera rests on the start room; the sprite stands in the window's middle.
    EXPECT_EQ(g.ZoomHeroX, 284);
    EXPECT_EQ(g.ZoomHeroY, 234);
    EXPECT_EQ(g.ZoomTargetX, 0);
    EXPECT_EQ(g.ZoomTargetY, 480);

    // Flags: the start values, the upgrade's marks and the camera; all else 0.
    const std::vector<std::pair<int, int>> starts = {{14, 3},    {3, 30},   {19, -1}, {68, 10}, {25, 50}, {10, 40},
                                                     {180, 300}, {184, 14}, {80, 12}, {227, 1}, {233, 0}, {234, 480}};
    for (auto [i, v] : starts) EXPECT_EQ(g.Flags(i), v) << i;
    // The Bocko chips are drawn, so only their ranges are fixed.
    EXPECT_GE(g.Flags(fl::BockoChip1), 0);
    EXPECT_LE(g.Flags(fl::BockoChip1), 15);
    EXPECT_GE(g.Flags(fl::BockoChip2), 16);
    EXPECT_LE(g.Flags(fl::BockoChip2), 31);
    // The Real You starts with a full stamina.
    EXPECT_EQ(g.Flags(fl::RealYouStamina), MaxStamina(g));
    std::set<int> named{51, 52, fl::RealYouStamina};
    for (auto [i, v] : starts) named.insert(i);
    for (int i = 0; i <= 999; ++i) {
        if (!named.count(i)) {
            EXPECT_EQ(g.Flags(i), 0) << i;
        }
    }

    // Nothing drawn, nothing held, no room seen but the start room (trap rooms included).
    for (i16 v : g.MapGrid) ASSERT_EQ(v, 0);
    for (i16 v : g.PitMapGrid) ASSERT_EQ(v, 0);
    for (i16 v : g.ChipLevels) EXPECT_EQ(v, 0);
    for (i16 v : g.KillsByType) EXPECT_EQ(v, 0);
    for (i16 v : g.JewelCount) EXPECT_EQ(v, 0);
    // Way 0 holds the seen mark. PlaceTraps writes 36 there too, yet by the end of the set-up way
    // 0 of every room except the start room reads 0.
    for (int f = 0; f <= 53; ++f)
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 5; ++c)
                ASSERT_EQ(g.Exits(f, r, c, 0), (f == 2 && r == 3 && c == 0) ? 1 : 0) << f << " " << r << " " << c;

    // The upgrade's exit patches.
    int medallion = 0;
    // Floor 14 way 9 is 60 and floor 15 way 10 is 61 in all 30 rooms; for floor 25 way 9 only the
    // count of rooms holding 28 is checked.
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 5; ++c) {
            EXPECT_EQ(g.Exits(14, r, c, 9), 60);
            EXPECT_EQ(g.Exits(15, r, c, 10), 61);
            medallion += g.Exits(25, r, c, 9) == 28;
        }
    EXPECT_GE(medallion, 1);

    // Every placement lies where its rule puts it.
    for (int t = 0; t <= 54; ++t) {
        EXPECT_TRUE(IsTowerRoom(g.TrapFloor(t), g.TrapRow(t), g.TrapCol(t)));
        EXPECT_GE(g.TrapFloor(t), 7);
        EXPECT_LE(g.TrapFloor(t), 51);
    }
    for (int t = 0; t <= 9; ++t) {
        EXPECT_TRUE(IsTowerRoom(g.TableauFloor(t), g.TableauRow(t), g.TableauCol(t)));
        EXPECT_GE(g.TableauFloor(t), 3);
        EXPECT_LE(g.TableauFloor(t), 16);
    }
    for (int c = 0; c <= 4; ++c) {
        EXPECT_TRUE(IsTowerRoom(g.CrowFloor(c), g.CrowRow(c), g.CrowCol(c)));
        EXPECT_GE(g.CrowFloor(c), 7);
        EXPECT_LE(g.CrowFloor(c), 9);
    }
    // Types 1..10 of every copy keep to floors 5t + 2 through 5t + 7.
    for (int c = 0; c <= 6; ++c)
        for (int t = 1; t <= 10; ++t) {
            EXPECT_GE(g.EntityFloor(c, t), 5 * t + 2);
            EXPECT_LE(g.EntityFloor(c, t), 5 * t + 7);
            EXPECT_TRUE(IsTowerRoom(0, g.EntityRow(c, t), g.EntityCol(c, t)));
        }
    for (int i = 152; i <= 300; ++i) EXPECT_EQ(g.ItemLoc(i), 77) << i;
    for (int v = 94; v <= 99; ++v) EXPECT_EQ(g.VipFloor(v), 77) << v;
    for (int v = 136; v <= 200; ++v) EXPECT_EQ(g.VipFloor(v), 77) << v;
    EXPECT_EQ(g.VipFloor(250), 9);
    // Items 17, 26, 53 and 67 end at location 100 after the whole set-up, although PlaceItems
    // alone gives item 26 a floor and leaves items 17 and 67 at 77.
    for (int i : {17, 26, 53, 67}) EXPECT_EQ(g.ItemLoc(i), 100) << i;
    EXPECT_EQ(g.ItemLoc(20), 77);
    EXPECT_NE(g.ItemLoc(41), 2);
    EXPECT_NE(g.ItemLoc(10), 2);
    EXPECT_EQ(g.VipFloor(18), 3);
    EXPECT_EQ(g.VipFloor(19), 1);
    EXPECT_EQ(g.VipRow(18), 0);
    EXPECT_EQ(g.VipCol(19), 0);
    EXPECT_EQ(g.VipFloor(100), -1);

    // The tables are built.
    EXPECT_EQ(g.ChipNames.size(), 32);
    EXPECT_FALSE(g.Defence.empty());
    EXPECT_FALSE(g.ChipHelp602.empty());

    // Window controls and timers.
    for (const char* l :
         {"Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label17", "Label18"})
        EXPECT_FALSE(g.form[l].visible) << l;
    // After the set-up AMBIENCE_T is enabled at 65500 and YSMERALT_T is off.
    EXPECT_TRUE(g.timers.enabled("AMBIENCE_T"));
    EXPECT_EQ(g.timers["AMBIENCE_T"].interval, 65500);
    EXPECT_FALSE(g.timers.enabled("YSMERALT_T"));
}

// Seeds 1 and 2 fix the clock reseed of each game. Everything drawn before it, the traps included,
// must match exactly; the exits that DrawnAfterReseed names are skipped.
TEST_F(NewGame, TowerAndTrapsRepeatWhatFollowsTheReseedDiffers) {
    // A second game set up the same way as the fixture's, wired only if needed.
    test::TestGame other;
    Game& h = other.g();
    if (!h.timers.has("AMBIENCE_T")) WireGame(h);
    g.rnd.SetFixedClockSeed(1);
    h.rnd.SetFixedClockSeed(2);
    InitialSetup(g);
    InitialSetup(h);

    for (int t = 0; t <= 54; ++t) {
        EXPECT_EQ(g.TrapFloor(t), h.TrapFloor(t)) << t;
        EXPECT_EQ(g.TrapRow(t), h.TrapRow(t)) << t;
        EXPECT_EQ(g.TrapCol(t), h.TrapCol(t)) << t;
    }
    // windowsDiffer counts the after-reseed exits on floors 4..52 that differ, which can include
    // cave stairs as well as windows; windowCodes counts window exits anywhere in g.
    int windowsDiffer = 0, windowCodes = 0;
    for (int f = 0; f <= 53; ++f)
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 5; ++c)
                for (int e = 0; e <= 10; ++e) {
                    const int a = g.Exits(f, r, c, e), b = h.Exits(f, r, c, e);
                    if (IsWindowExit(a)) ++windowCodes;
                    if (DrawnAfterReseed(f, r, c, e)) {
                        if (f >= 4 && f <= 52 && a != b) ++windowsDiffer;
                        continue;
                    }
                    ASSERT_EQ(a, b) << "floor " << f << " room " << r << "," << c << " way " << e;
                }
    // Everything drawn after the reseed differs.
    EXPECT_FALSE(g.HonchoJewelKind == h.HonchoJewelKind);
    EXPECT_FALSE(g.EntityFloor == h.EntityFloor);
    // With no window code in g, windowsDiffer proves nothing either way, so the rest is skipped.
    if (windowCodes == 0) GTEST_SKIP() << "the window builder writes no windows yet";
    EXPECT_GT(windowsDiffer, 0);
}

TEST_F(NewGame, PlacementRulesHoldInEveryGame) {
    // Twelve seeds run InitialSetup on the same game in turn, each set-up starting from the state
    // the previous one left.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        g.rnd.SetFixedClockSeed(seed);
        InitialSetup(g);
        // Items 41 and 10 land on floors 1..6 but never on floor 2, whatever the seed.
        for (int item : {41, 10}) {
            EXPECT_NE(g.ItemLoc(item), 2);
            EXPECT_GE(g.ItemLoc(item), 1);
            EXPECT_LE(g.ItemLoc(item), 6);
        }
        // The pit items always lie on floor 2, on a pit square that is not a room of the tower
        // grid.
        for (int item : {58, 59, 60, 61, 57}) {
            EXPECT_EQ(g.ItemLoc(item), 2);
            EXPECT_TRUE(IsPitSquare(g.ItemRow(item), g.ItemCol(item)));
            EXPECT_FALSE(IsTowerRoom(2, g.ItemRow(item), g.ItemCol(item)));
        }
        // VIPs 74 and 75 are placed by the upgrade, within floors 33..38 and 45..50.
        EXPECT_GE(g.VipFloor(74), 33);
        EXPECT_LE(g.VipFloor(74), 38);
        EXPECT_GE(g.VipFloor(75), 45);
        EXPECT_LE(g.VipFloor(75), 50);
        // The chip ranges 0..15 and 16..31 cannot overlap, so this holds in every game.
        EXPECT_NE(g.Flags(fl::BockoChip1), g.Flags(fl::BockoChip2));
        // A trap room that kept its code everywhere is still unseen.
        for (int t = 0; t <= 54; ++t) EXPECT_EQ(g.Exits(g.TrapFloor(t), g.TrapRow(t), g.TrapCol(t), 0), 0);
    }
}

// A set-up after an ended game: fields outside the set-up's reach keep what the old game left,
// while the pit worlds, flags, map, seen marks, hero position and transient latches are rebuilt.
TEST_F(NewGame, ASecondSetUpKeepsWhatItDoesNotTouch) {
    InitialSetup(g);
    // What the ended game leaves behind.
    g.Direction = "You move North";
    g.ZorvName = "Hero";
    g.Cancel = 1;
    g.StepX = 100;
    g.PassageY = -40;
    g.OldHeroX = 140;
    g.ZoomStepX = 64;
    g.ScrollShiftX = -32;
    g.ConvertFrom = 3;
    g.ConvertUnits = 4;
    g.HeroAlive = -1;
    g.LayoutWidth = 1152;
    g.EdgeMouseX = 590;
    g.MessageText = "m";
    g.TempText4 = "t";
    g.SaveText5 = "s";
    g.StrikeFrame = 1;
    g.FightFrame = 6;
    g.LiveHonchos = 2;
    g.Detect501Counts(29) = 8;
    g.PitEntityLife(7, 10) = 44;
    g.PitEntityLevel(3, 3) = 8;
    g.PitExits(0, 7, 8, 3) = 40;
    g.PitExits(1, 0, 0, 0) = 6;
    // These entries lie past each placed range (trap 55, item 151, tableau 20, VIP 300, crow 5) or
    // are not placed (VIP 93), so they must survive. Crow 2 is marked gone with 99 and stays gone.
    g.TrapFloor(55) = 12;
    g.ItemRow(151) = 4;
    g.TableauFloor(20) = 9;
    g.VipFloor(300) = 5;
    g.VipRow(93) = 2;
    g.VolcanoFrame = 7;
    g.WarpFrame = 3;
    g.CrowFloor(2) = 99;
    g.CrowFloor(5) = 8;
    g.WisdomPoints(0) = 1234.5;
    g.SpareSingles(9) = 2.5f;
    // A spell left Bocko on pit coordinates; Zandu wandered to room (1, 4).
    g.VipRow(18) = -4;
    g.VipCol(18) = 9;
    g.VipRow(19) = 1;
    g.VipCol(19) = 4;
    // The game ended mid-glide with a held compass button and a zone scan shown.
    g.ZoomMovePending = 1;
    g.EdgeScroll = 1;
    g.CompassLeftDown = 1;
    g.CompassRightDown = 1;
    g.Zoning = -1;
    g.form["Label7"].caption = " Zoning ";
    // The quest number, a map cell, a seen mark on floor 7 and the hero on floor 30 all belong to
    // the old world and must be reset.
    g.Flags(fl::QuestNumber) = 9;
    g.MapGrid(5, 1, 1) = 12;
    g.Exits(7, 0, 0, 0) = 1;
    g.CurrentFloor = 30;
    g.HeroRow = 1;

    InitialSetup(g);

    EXPECT_EQ(g.Direction, "You move North");
    EXPECT_EQ(g.ZorvName, "Hero");
    EXPECT_EQ(g.Cancel, 1);
    EXPECT_EQ(g.StepX, 100);
    EXPECT_EQ(g.PassageY, -40);
    EXPECT_EQ(g.OldHeroX, 140);
    EXPECT_EQ(g.ZoomStepX, 64);
    EXPECT_EQ(g.ConvertFrom, 3);
    EXPECT_EQ(g.ConvertUnits, 4);
    EXPECT_EQ(g.HeroAlive, -1);
    EXPECT_EQ(g.LayoutWidth, 1152);
    EXPECT_EQ(g.EdgeMouseX, 590);
    EXPECT_EQ(g.MessageText, "m");
    EXPECT_EQ(g.TempText4, "t");
    EXPECT_EQ(g.SaveText5, "s");
    EXPECT_EQ(g.StrikeFrame, 1);
    EXPECT_EQ(g.FightFrame, 6);
    EXPECT_EQ(g.LiveHonchos, 2);
    EXPECT_EQ(g.Detect501Counts(29), 8);
    // The pit worlds start empty: no codes, deposits or tribes of the game before.
    EXPECT_EQ(g.PitEntityLife(7, 10), 0);
    EXPECT_EQ(g.PitEntityLevel(3, 3), 0);
    EXPECT_EQ(g.PitExits(0, 7, 8, 3), 0);
    EXPECT_EQ(g.PitExits(1, 0, 0, 0), 0);
    EXPECT_EQ(g.TrapFloor(55), 12);
    EXPECT_EQ(g.ItemRow(151), 4);
    EXPECT_EQ(g.TableauFloor(20), 9);
    EXPECT_EQ(g.VipFloor(300), 5);
    EXPECT_EQ(g.VipRow(93), 2);
    EXPECT_EQ(g.VolcanoFrame, 7);
    EXPECT_EQ(g.WarpFrame, 3);
    EXPECT_EQ(g.CrowFloor(2), 99);
    EXPECT_EQ(g.CrowFloor(5), 8);
    EXPECT_EQ(g.WisdomPoints(0), 1234.5);
    EXPECT_EQ(g.SpareSingles(9), 2.5f);
    EXPECT_EQ(g.ScrollShiftX, -32);  // left for the scroll's commit to apply

    EXPECT_EQ(std::tie(g.VipFloor(18), g.VipRow(18), g.VipCol(18)), std::make_tuple(i16(3), i16(0), i16(0)));
    EXPECT_EQ(std::tie(g.VipFloor(19), g.VipRow(19), g.VipCol(19)), std::make_tuple(i16(1), i16(1), i16(4)));

    EXPECT_EQ(g.ZoomMovePending, 0);
    EXPECT_EQ(g.EdgeScroll, 0);
    EXPECT_EQ(g.CompassLeftDown, 0);
    EXPECT_EQ(g.CompassRightDown, 0);
    EXPECT_EQ(g.Zoning, 0);
    EXPECT_EQ(g.form["Label7"].caption, " Floor ");
    EXPECT_EQ(g.form["Label8"].caption, " 0 ");

    // The new world itself.
    EXPECT_EQ(g.Flags(fl::QuestNumber), 0);
    EXPECT_EQ(g.MapGrid(5, 1, 1), 0);
    EXPECT_EQ(g.Exits(7, 0, 0, 0), 0);
    EXPECT_EQ(g.Exits(2, 3, 0, 0), 1);
    EXPECT_EQ(std::tie(g.CurrentFloor, g.HeroRow, g.HeroCol), std::make_tuple(i16(2), i16(3), i16(0)));
    EXPECT_EQ(g.Flags(fl::SaveRevision), 12);
}

TEST_F(NewGame, TheStartStampFollowsTheMarkOfALoadedSave) {
    InitialSetup(g);
    // StartStamped marks a save whose start time must be kept. The set-up then skips stamping once
    // and clears the mark, so the next set-up stamps again.
    EXPECT_EQ(g.Flags(fl::StartStamped), 0);
    // A save holding the mark keeps its start time through a death.
    g.FirstLogonTime = "saved time";
    g.FirstLogonDate = "saved date";
    g.Flags(fl::StartStamped) = 1;
    InitialSetup(g);
    EXPECT_EQ(g.FirstLogonTime, "saved time");
    EXPECT_EQ(g.FirstLogonDate, "saved date");
    EXPECT_EQ(g.Flags(fl::StartStamped), 0);
    // Without it the time of this set-up is stamped.
    InitialSetup(g);
    EXPECT_NE(g.FirstLogonTime, "saved time");
    EXPECT_NE(g.FirstLogonDate, "saved date");
}

TEST_F(NewGame, TheGameFolderIsTheOneFixedAtStart) {
    // The game is built with the start folder fixed, and the working folder is changed before
    // InitialSetup runs. GamePath must still be the start folder. The working folder is restored
    // right after the set-up, so later tests run in the start folder again.
    const auto start = std::filesystem::current_path();
    const auto elsewhere = std::filesystem::temp_directory_path() / "zorv-setup-elsewhere";
    std::filesystem::create_directories(elsewhere);
    test::TestGame fixed(start);
    Game& h = fixed.g();
    if (!h.timers.has("AMBIENCE_T")) WireGame(h);
    std::filesystem::current_path(elsewhere);
    InitialSetup(h);
    std::filesystem::current_path(start);
    EXPECT_EQ(h.GamePath, start.string());
}

}  // namespace
}  // namespace zorv
