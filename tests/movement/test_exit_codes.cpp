/*
 * Checks the exit-code classifiers and the bounds-checked map readers against tables of expected
 * answers. TowerSetsOf asks every tower-set predicate about one code and collects the names of the
 * sets that say yes, so one list shows a missing claim and a doubled claim alike. The first test
 * uses it to demand exactly one set per code, over a table and over a sweep of -300..300. Further
 * tests cover the window and item-stair queries, the pit predicates that depend on the layer, the
 * visibility rule by floor and chips, and reads and writes at the edges of GameState's exit and
 * pit arrays.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/exit_codes.h"

namespace zorv {
namespace {

// Which tower sets claim a code, by name.
std::vector<std::string> TowerSetsOf(int code) {
    // Each predicate is asked on its own, not through else-if, so a code claimed by two sets
    // yields two names and an unclaimed code yields an empty vector. The tests judge by the size
    // alone.
    std::vector<std::string> sets;
    if (IsOrdinaryExit(code)) sets.push_back("ordinary");
    if (IsSecretExit(code)) sets.push_back("secret");
    if (IsVortexExit(code)) sets.push_back("vortex");
    if (IsCaveExit(code)) sets.push_back("cave");
    if (IsWindowExit(code)) sets.push_back("window");
    if (IsTrapExit(code)) sets.push_back("trap");
    if (IsElevatorExit(code)) sets.push_back("elevator");
    if (IsGatewayExit(code)) sets.push_back("gateway");
    if (IsWallExit(code)) sets.push_back("wall");
    return sets;
}

// Each case pairs a code with the single set it must fall in, covering every listed code and a few
// unlisted values.
TEST(ExitCodes, EveryTowerCodeBelongsToExactlyOneSet) {
    struct Case {
        int code;
        const char* set;
    };
    // clang-format off
    const Case cases[] = {
        {0, "ordinary"},  {1, "vortex"},    {2, "ordinary"},  {3, "wall"},      {4, "ordinary"},
        {5, "wall"},      {6, "ordinary"},  {7, "ordinary"},  {8, "wall"},      {9, "ordinary"},
        {10, "wall"},     {12, "wall"},     {13, "wall"},     {14, "wall"},     {15, "wall"},
        {16, "wall"},     {17, "secret"},   {18, "wall"},     {19, "wall"},     {20, "secret"},
        {21, "ordinary"}, {22, "wall"},     {23, "secret"},   {24, "wall"},     {25, "ordinary"},
        {26, "wall"},     {27, "wall"},     {28, "secret"},   {29, "secret"},   {30, "wall"},
        {32, "secret"},   {33, "wall"},     {34, "wall"},     {35, "window"},   {36, "trap"},
        {37, "window"},   {42, "gateway"},  {46, "wall"},     {47, "ordinary"}, {48, "secret"},
        {49, "ordinary"}, {54, "gateway"},  {57, "wall"},     {60, "elevator"}, {61, "wall"},
        {62, "secret"},   {63, "wall"},     {64, "window"},   {65, "window"},   {66, "window"},
        {67, "gateway"},  {98, "cave"},     {99, "secret"},
        // Values with no row of their own, and what the readers give outside the map.
        {11, "wall"},     {31, "wall"},     {40, "wall"},     {100, "wall"},    {ex::Outside, "wall"},
    };
    // clang-format on
    for (const auto& c : cases) {
        auto sets = TowerSetsOf(c.code);
        // ASSERT_EQ ends the test on a wrong size before sets[0] could be read from an empty
        // vector.
        ASSERT_EQ(sets.size(), 1u) << "code " << c.code;
        EXPECT_EQ(sets[0], c.set) << "code " << c.code;
    }
    // No value at all falls into two sets or into none.
    for (int code = -300; code <= 300; ++code) EXPECT_EQ(TowerSetsOf(code).size(), 1u) << code;
    // The listed wall codes are walls indeed.
    for (int code : WallExits) EXPECT_TRUE(IsWallExit(code)) << code;
}

// Open and closed windows never overlap: 35 and 65 are open only, and 37, 64 and 66 closed only.
// Code 36, which the first test puts in the trap set, is not a closed window.
TEST(ExitCodes, WindowsAndItemStairs) {
    for (int code : {35, 65}) {
        EXPECT_TRUE(IsOpenWindowExit(code));
        EXPECT_FALSE(IsClosedWindowExit(code));
    }
    for (int code : {37, 64, 66}) {
        EXPECT_TRUE(IsClosedWindowExit(code));
        EXPECT_FALSE(IsOpenWindowExit(code));
    }
    EXPECT_FALSE(IsClosedWindowExit(36));

    EXPECT_EQ(ExitNeedsItem(20), 5);   // the Flaming Torch
    EXPECT_EQ(ExitNeedsItem(23), 1);   // the Orb Of Creation
    EXPECT_EQ(ExitNeedsItem(28), 16);  // the Crystal Medallion
    // -1 means no item is needed. The list mixes secret codes with ordinary 0 and elevator 60, so
    // the answer is shown to be -1 outside the three guarded stairs whatever set the code is in.
    for (int code : {17, 29, 32, 48, 62, 99, 0, 60}) EXPECT_EQ(ExitNeedsItem(code), -1) << code;
}

// Each pit predicate takes the layer as well as the code. Layer 0 and layer 1 own separate codes,
// and outside its own layer a code answers only wall. For example, 67 is a gateway in the tower
// but a wall in pit layer 1. Boulder codes count as walls too, so 43 and 56 are true for both wall
// and boulders.
TEST(ExitCodes, PitCodesCountOnlyInTheirOwnLayer) {
    struct Case {
        int layer, code;
        bool path, secret, gateway, wall, boulders;
    };
    // clang-format off
    const Case cases[] = {
        {0, 39, false, false, false, true, false}, {0, 40, true, false, false, false, false},
        {0, 41, false, false, true, false, false}, {0, 43, false, false, false, true, true},
        {0, 44, false, true, false, false, false}, {1, 50, false, false, false, true, false},
        {1, 51, true, false, false, false, false}, {1, 52, false, true, false, false, false},
        {1, 53, false, true, false, false, false}, {1, 55, false, false, true, false, false},
        {1, 56, false, false, false, true, true},  {1, 67, false, false, false, true, false},
        // The other layer's codes are walls.
        {1, 40, false, false, false, true, false}, {1, 41, false, false, false, true, false},
        {1, 44, false, false, false, true, false}, {0, 51, false, false, false, true, false},
        {0, 52, false, false, false, true, false}, {0, 55, false, false, false, true, false},
        {0, 0, false, false, false, true, false},  {1, ex::Outside, false, false, false, true, false},
        // Layers 2..6 are never used: nothing there leads anywhere.
        {2, 40, false, false, false, true, false}, {2, 51, false, false, false, true, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Five expectations share each case, so the trace labels any failure with its layer and
        // code.
        SCOPED_TRACE("layer " + std::to_string(c.layer) + " code " + std::to_string(c.code));
        EXPECT_EQ(IsPitPathExit(c.layer, c.code), c.path);
        EXPECT_EQ(IsPitSecretExit(c.layer, c.code), c.secret);
        EXPECT_EQ(IsPitGatewayExit(c.layer, c.code), c.gateway);
        EXPECT_EQ(IsPitWallExit(c.layer, c.code), c.wall);
        EXPECT_EQ(IsPitBoulderExit(c.layer, c.code), c.boulders);
    }
    // GatePitLayer gives layer 0 for 2, layer 1 for 11 and -1 for 3, which has no pit layer.
    EXPECT_EQ(GatePitLayer(2), 0);
    EXPECT_EQ(GatePitLayer(11), 1);
    EXPECT_EQ(GatePitLayer(3), -1);
}

// ExitVisible is called as (code, floor, chips). The first group shows on floor 37 even with no
// chips and hides on floor 38 even with 99. The second group never shows. The rest show once the
// chips reach a per-code threshold, on any floor.
TEST(ExitCodes, VisibilityByChipsAndFloor) {
    // Codes 30 and 33 are listed below floor 38 though the gate refuses them.
    for (int code : {0, 2, 4, 6, 7, 9, 29, 30, 32, 33, 34, 47, 57}) {
        EXPECT_TRUE(ExitVisible(code, 37, 0)) << code;
        EXPECT_FALSE(ExitVisible(code, 38, 99)) << code;
    }
    // Codes that move the hero but are never listed.
    for (int code : {48, 49, 62, 99, 20, 1, 35, 36, 42, 54, 60, 67, 98, 44, 50, 51, 52, 53, 55, 56})
        EXPECT_FALSE(ExitVisible(code, 5, 32767)) << code;
    struct Threshold {
        int code, chipsNeeded;
    };
    // Each threshold is tried one below, where the code is hidden, and exactly at it, where it is
    // shown. It is tried again on floor 50. For example, 25 is hidden with 1 chip and shown with 2
    // chips on both floor 5 and floor 50.
    for (auto t :
         {Threshold{25, 2}, Threshold{17, 3}, Threshold{23, 3}, Threshold{40, 4}, Threshold{21, 5}, Threshold{28, 5}}) {
        EXPECT_FALSE(ExitVisible(t.code, 5, t.chipsNeeded - 1)) << t.code;
        EXPECT_TRUE(ExitVisible(t.code, 5, t.chipsNeeded)) << t.code;
        EXPECT_TRUE(ExitVisible(t.code, 50, t.chipsNeeded)) << t.code;  // not bound to the floor
    }
}

TEST(ExitCodes, ReadersNeverIndexOutsideTheMap) {
    auto s = std::make_unique<GameState>();
    s->Exits(53, 4, 5, 10) = 47;
    // Slot 0 of a room's exits is also its visited mark. Writing 1 here is what makes
    // RoomVisited(0,0,0) true further down, while room (0,0,1) stays unvisited.
    s->Exits(0, 0, 0, 0) = 1;
    EXPECT_EQ(TowerExit(*s, 53, 4, 5, 10), 47);
    EXPECT_EQ(TowerExit(*s, 0, 0, 0, 0), 1);
    // Up from the top floor, a card floor of 54, a honcho stored at floor -1, pit
    // coordinates taken for a room: all read as a wall, none throws.
    for (auto [f, r, c, e] : std::vector<std::array<int, 4>>{{54, 0, 0, 9},
                                                             {-1, 4, 5, 1},
                                                             {2, -3, 2, 1},
                                                             {2, 9, 11, 2},
                                                             {2, 0, 6, 1},
                                                             {2, 5, 0, 1},
                                                             {2, 0, 0, 11},
                                                             {57, 0, 0, 0}}) {
        EXPECT_EQ(TowerExit(*s, f, r, c, e), ex::Outside);
        EXPECT_FALSE(RoomVisited(*s, f, r, c));
        // The exit-range check is folded in so that each tuple is shown to be off the map, whether
        // through its room or only through its slot, as with (2,0,0,11).
        EXPECT_FALSE(IsTowerRoom(f, r, c) && e >= 0 && e <= 10);
        // A write off the map reports failure instead of storing the 99.
        EXPECT_FALSE(SetTowerExit(*s, f, r, c, e, 99));
    }
    EXPECT_TRUE(RoomVisited(*s, 0, 0, 0));
    EXPECT_FALSE(RoomVisited(*s, 0, 0, 1));
    // A valid write returns true and lands in the same cell that Exits reads back: slot 4 of room
    // (7,2,3).
    EXPECT_TRUE(SetTowerExit(*s, 7, 2, 3, 4, 36));
    EXPECT_EQ(s->Exits(7, 2, 3, 4), 36);

    // Pit squares are stored shifted by +5 rows and +6 columns.
    s->PitExits(1, 0, 0, 3) = 51;
    s->PitExits(0, 14, 17, 10) = 44;
    // PitExit takes the signed square. (-5,-6) is stored at (0,0) and (9,11) at (14,17), the two
    // corners of the valid range of rows -5..9 and columns -6..11. Rows -6 and 10, columns -7 and
    // 12, and layers 7 and -1 all read as ex::Outside.
    EXPECT_EQ(PitExit(*s, 1, -5, -6, 3), 51);
    EXPECT_EQ(PitExit(*s, 0, 9, 11, 10), 44);
    for (auto [l, p, q] :
         std::vector<std::array<int, 3>>{{0, -6, 0}, {0, 10, 0}, {0, 0, -7}, {0, 0, 12}, {7, 0, 0}, {-1, 0, 0}})
        EXPECT_EQ(PitExit(*s, l, p, q, 1), ex::Outside);
    // IsPitSquare uses the same signed bounds as PitExit, so the corner squares pass and one step
    // past either edge fails.
    EXPECT_TRUE(IsPitSquare(-5, -6));
    EXPECT_TRUE(IsPitSquare(9, 11));
    EXPECT_FALSE(IsPitSquare(10, 0));
    EXPECT_FALSE(IsPitSquare(0, -7));
}

}  // namespace
}  // namespace zorv
