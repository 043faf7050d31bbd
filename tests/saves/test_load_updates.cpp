#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "core/flags.h"
#include "saves/saves.h"
#include "support/game_fixture.h"

namespace zorv {
namespace {

void Force(Game& g, int k, int n) { g.rnd.Queue((k + 0.5) / n); }

struct LoadUpdatesTest : ::testing::Test {
    test::TestGame t;
    Game& g = t.g();

    std::tuple<i16, i16, i16> Vip(int v) { return {g.VipFloor(v), g.VipRow(v), g.VipCol(v)}; }
    static std::tuple<i16, i16, i16> At(int f, int r, int c) { return {i16(f), i16(r), i16(c)}; }
    // Counts rooms whose visited mark is set.
    int SeenRooms() {
        int n = 0;
        for (int f = 0; f <= 53; ++f)
            for (int r = 0; r <= 4; ++r)
                for (int c = 0; c <= 5; ++c) n += g.Exits(f, r, c, 0) != 0;
        return n;
    }
};

TEST_F(LoadUpdatesTest, ANewWorldRunsEveryStep) {
    g.ItemLoc(26) = 30;
    g.ItemRow(26) = 2;
    g.ItemCol(26) = 5;
    g.ItemLoc(17) = 4;
    g.ItemLoc(67) = 99;
    g.Exits(25, 1, 4, 9) = 47;
    g.Exits(7, 2, 2, 0) = 36;  // a trap room's mark
    g.Exits(14, 0, 0, 10) = 47;
    Force(g, 4, 6);  // revision 1: column first
    Force(g, 1, 5);  // then row
    Force(g, 2, 5);  // revision 4: the Survivor's room
    Force(g, 3, 6);
    Force(g, 5, 6);  // revision 9: the Surgery on floor 38
    Force(g, 0, 6);  // revision 10: the PR on floor 45
    Force(g, 4, 5);
    Force(g, 5, 6);
    Force(g, 1, 5);  // and then the Surgery's room
    Force(g, 0, 6);
    LoadUpdates(g);
    EXPECT_EQ(g.rnd.Queued(), 0u);

    EXPECT_EQ(g.Flags(fl::SaveRevision), 12);
    EXPECT_EQ(g.Flags(fl::RoomsRebuilt), 1);
    EXPECT_EQ(g.Exits(25, 1, 4, 9), 28);
    EXPECT_EQ(Vip(43), At(30, 2, 5));
    for (int i : {26, 17, 67}) EXPECT_EQ(g.ItemLoc(i), 100) << i;
    EXPECT_EQ(Vip(44), At(2, -3, 2));
    EXPECT_EQ(Vip(45), At(2, -5, 11));
    EXPECT_EQ(Vip(48), At(2, -1, -3));
    EXPECT_EQ(Vip(46), At(1, 2, 3));
    EXPECT_EQ(Vip(50), At(14, 2, 2));
    EXPECT_EQ(Vip(51), At(15, 2, 2));
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 5; ++c) {
            EXPECT_EQ(g.Exits(14, r, c, 9), 60);
            EXPECT_EQ(g.Exits(15, r, c, 10), 61);
        }
    EXPECT_EQ(g.Exits(14, 0, 0, 10), 47);
    EXPECT_EQ(Vip(52), At(11, 0, -6));
    EXPECT_EQ(Vip(53), At(11, 8, -5));
    EXPECT_EQ(Vip(54), At(11, 9, 11));
    EXPECT_EQ(Vip(55), At(11, -1, 0));
    EXPECT_EQ(Vip(56), At(11, -5, 0));
    EXPECT_EQ(Vip(49), At(11, -4, 11));
    const int obelisks[16][3] = {{2, -1, 0},  {2, -5, 6},  {2, 0, 6},   {2, 9, 6},   {2, 9, 5},  {2, 9, -1},
                                 {2, 3, -5},  {2, -3, -6}, {11, 3, -5}, {11, 9, -6}, {11, 9, 4}, {11, 5, 11},
                                 {11, 2, 11}, {11, -3, 9}, {11, -3, 5}, {11, -2, -6}};
    for (int k = 0; k < 16; ++k) EXPECT_EQ(Vip(57 + k), At(obelisks[k][0], obelisks[k][1], obelisks[k][2])) << 57 + k;
    EXPECT_EQ(Vip(73), At(11, 8, -2));
    EXPECT_EQ(Vip(74), At(38, 1, 0));
    EXPECT_EQ(Vip(75), At(45, 4, 5));
    // The stairs stand in pairs: the Up stair below, the Down stair above.
    EXPECT_EQ(Vip(76), At(2, 0, 3));
    EXPECT_EQ(Vip(78), At(3, 0, 3));
    EXPECT_EQ(Vip(77), At(2, 2, 0));
    EXPECT_EQ(Vip(79), At(3, 2, 0));
    EXPECT_EQ(Vip(80), At(3, 0, 5));
    EXPECT_EQ(Vip(82), At(4, 0, 5));
    EXPECT_EQ(Vip(81), At(3, 1, 1));
    EXPECT_EQ(Vip(83), At(4, 1, 1));
    EXPECT_EQ(Vip(84), At(3, 3, 0));
    EXPECT_EQ(Vip(85), At(4, 3, 0));
    // Nothing is drawn yet, so no room counts as seen, the trap room included.
    EXPECT_EQ(SeenRooms(), 0);
}

TEST_F(LoadUpdatesTest, TheSpringTakesTheWatersPlaceWhateverItIs) {
    struct Case {
        int loc, row, col;
    };
    for (auto c : {Case{77, 0, 0}, Case{99, 3, 3}, Case{100, 1, 1}, Case{2, -4, 9}}) {
        SCOPED_TRACE(c.loc);
        g.Flags(fl::SaveRevision) = 1;
        g.ItemLoc(26) = i16(c.loc);
        g.ItemRow(26) = i16(c.row);
        g.ItemCol(26) = i16(c.col);
        g.Flags(fl::RoomsRebuilt) = 1;
        LoadUpdates(g);
        EXPECT_EQ(Vip(43), At(c.loc, c.row, c.col));
        EXPECT_EQ(g.ItemLoc(26), 100);
    }
}

TEST_F(LoadUpdatesTest, ASaveRunsOnlyTheStepsItLacks) {
    // At revision 5 the grids were renumbered before: a VIP tile must not move again.
    g.Flags(fl::SaveRevision) = 5;
    g.Flags(fl::RoomsRebuilt) = 1;
    g.MapGrid(3, 0, 0) = 230;
    g.PitMapGrid(0, 10, 10) = 279;
    g.VipFloor(50) = 77;
    g.Exits(14, 1, 1, 9) = 47;
    g.Exits(25, 0, 0, 9) = 47;
    g.ItemLoc(17) = 99;
    Force(g, 2, 6);  // revision 9
    Force(g, 1, 6);  // revision 10
    LoadUpdates(g);
    EXPECT_EQ(g.Flags(fl::SaveRevision), 12);
    EXPECT_EQ(g.MapGrid(3, 0, 0), 230);
    EXPECT_EQ(g.PitMapGrid(0, 10, 10), 279);
    EXPECT_EQ(g.VipFloor(50), 77);
    EXPECT_EQ(g.Exits(14, 1, 1, 9), 47);
    EXPECT_EQ(g.ItemLoc(17), 99);
    EXPECT_EQ(Vip(52), At(11, 0, -6));  // revision 6 did run
    EXPECT_EQ(g.VipFloor(74), 35);
    EXPECT_EQ(g.VipFloor(75), 46);
    EXPECT_EQ(Vip(85), At(4, 3, 0));

    // At revision 8 the Surgery gets both its floor and its room.
    g.Flags(fl::SaveRevision) = 8;
    Force(g, 0, 6);
    Force(g, 5, 6);
    Force(g, 0, 5), Force(g, 0, 6);
    Force(g, 4, 5), Force(g, 5, 6);
    LoadUpdates(g);
    EXPECT_EQ(Vip(74), At(33, 4, 5));
    EXPECT_EQ(Vip(75), At(50, 0, 0));
}

TEST_F(LoadUpdatesTest, ACurrentOrStrangeRevisionChangesNothing) {
    for (int rev : {12, 13, -1, 500}) {
        SCOPED_TRACE(rev);
        g.Flags(fl::SaveRevision) = i16(rev);
        g.Flags(fl::RoomsRebuilt) = 1;
        g.Exits(9, 1, 1, 0) = 1;
        g.MapGrid(9, 0, 0) = 240;
        auto before = std::make_unique<GameState>(static_cast<const GameState&>(g));
        LoadUpdates(g);
        EXPECT_TRUE(*before == static_cast<const GameState&>(g));
    }
}

TEST_F(LoadUpdatesTest, VipTilesMoveToTheVipSheet) {
    g.Flags(fl::SaveRevision) = 4;
    g.Flags(fl::RoomsRebuilt) = 1;
    const std::pair<int, int> cases[] = {{229, 229}, {230, 1000}, {255, 1025},  {279, 1049},
                                         {280, 280}, {0, 0},      {-230, -230}, {1000, 1000}};
    for (int k = 0; k < 8; ++k) {
        g.MapGrid(k, 24, 29) = i16(cases[k].first);
        g.PitMapGrid(6, 74, 80 + k) = i16(cases[k].first);
    }
    LoadUpdates(g);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(g.MapGrid(k, 24, 29), cases[k].second) << cases[k].first;
        EXPECT_EQ(g.PitMapGrid(6, 74, 80 + k), cases[k].second) << cases[k].first;
    }
}

TEST_F(LoadUpdatesTest, RoomsCountAsSeenByTheirPassageCells) {
    g.Flags(fl::SaveRevision) = 12;
    struct Case {
        int floor, row, col;
        int cellRow, cellCol;  // within the room's 5 x 5 block
        int value;
        int seen;
    };
    // clang-format off
    const Case cases[] = {
        {3, 0, 0, 2, 2, 73, 0},     // the centre cell alone does not count
        {3, 0, 1, 1, 2, 5, 0},      // nor a cell that carries no passage
        {3, 0, 2, 0, 4, 12, 1},     // a corner
        {3, 0, 3, 4, 2, 16, 1},     // an edge middle
        {3, 0, 4, 3, 3, 49, 1},     // Down
        {3, 0, 5, 1, 1, 1000, 1},   // Up, a VIP icon
        {3, 1, 0, 0, 0, -5, 0},     // a value that is not above 0
        {53, 4, 5, 4, 4, 1, 1},     // the last room of the last floor
        {0, 0, 0, 2, 0, 1, 1},
    };
    // clang-format on
    for (const auto& c : cases) g.MapGrid(c.floor, 5 * c.row + c.cellRow, 5 * c.col + c.cellCol) = i16(c.value);
    g.Exits(20, 2, 2, 0) = 36;  // seen before, nothing drawn: cleared
    g.PitMapGrid(0, 0, 0) = 40;
    LoadUpdates(g);
    for (const auto& c : cases)
        EXPECT_EQ(g.Exits(c.floor, c.row, c.col, 0), c.seen) << c.floor << " " << c.row << " " << c.col;
    EXPECT_EQ(g.Exits(20, 2, 2, 0), 0);
    EXPECT_EQ(SeenRooms(), 6);
    EXPECT_EQ(g.PitMapGrid(0, 0, 0), 40);

    // The rebuild happens once in a game's life.
    g.Exits(20, 2, 2, 0) = 1;
    g.MapGrid(3, 0, 0) = 0;
    LoadUpdates(g);
    EXPECT_EQ(g.Exits(20, 2, 2, 0), 1);
    EXPECT_EQ(g.Exits(3, 0, 2, 0), 1);
}

}  // namespace
}  // namespace zorv
