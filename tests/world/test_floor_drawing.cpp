// The floor map: background, marker, remembered tiles, known traps and the black of
// rooms not yet seen, in that order.
#include <gtest/gtest.h>

#include <string>

#include "support/quiet_world.h"
#include "world/world.h"

namespace zorv::test {
namespace {

class FloorDrawing : public ::testing::Test {
protected:
    QuietWorld w;
    Game& g = w.g;
    void SetUp() override {
        w.Place(8, 2, 2);
        g.ZoomView = 1;
    }
    void VisitAll(int floor) {
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 5; ++c) g.Exits(floor, r, c, 0) = 1;
    }
    std::string At(int x, int y) { return w.PaintedAt(x, y); }
};

TEST_F(FloorDrawing, HeroFloorShowsTheMarkerOverTheBackground) {
    ReDrawCurrentFloor(g, 8);
    EXPECT_EQ(g.ZoomView, 0);
    ASSERT_FALSE(w.level().pictures().empty());
    EXPECT_EQ(w.level().pictures().front().name, "TowerMap");
    EXPECT_EQ(w.level().pictures().front().x, 0);
    EXPECT_EQ(At(240, 240), "Zorv600 73");
}

TEST_F(FloorDrawing, AnotherFloorShowsTheWhiteFigureWhereTheHeroStands) {
    VisitAll(9);
    ReDrawCurrentFloor(g, 9);
    EXPECT_EQ(At(240, 240), "Zorv600 5");
    EXPECT_EQ(g.ZoomView, 0) << "a map card's floor is the floor map too";
    // Unless that room of the floor shown is still unknown.
    g.Exits(9, 2, 2, 0) = 0;
    ReDrawCurrentFloor(g, 9);
    EXPECT_EQ(At(240, 240), "");
}

TEST_F(FloorDrawing, TilesFromTheGrid) {
    VisitAll(8);
    g.MapGrid(8, 0, 0) = 1000;   // the icon of VIP 0
    g.MapGrid(8, 0, 1) = 1;      // plain floor
    g.MapGrid(8, 0, 2) = 0;      // nothing
    g.MapGrid(8, 0, 3) = -5;     // nothing
    g.MapGrid(8, 24, 29) = 231;  // the last item icon, in the last cell
    g.MapGrid(8, 12, 12) = 13;   // a tile in the marker's cell covers the marker
    ReDrawCurrentFloor(g, 8);
    EXPECT_EQ(At(0, 0), "Vip616 0");
    EXPECT_EQ(At(20, 0), "Zorv600 1");
    EXPECT_EQ(At(40, 0), "");
    EXPECT_EQ(At(60, 0), "");
    EXPECT_EQ(At(580, 480), "Zorv600 231");
    EXPECT_EQ(At(240, 240), "Zorv600 13");
}

TEST_F(FloorDrawing, UnvisitedRoomsAreBlackWhateverTheyHold) {
    VisitAll(8);
    g.Exits(8, 4, 5, 0) = 0;
    g.MapGrid(8, 22, 27) = 13;  // inside room (4, 5)
    g.MapGrid(8, 17, 27) = 13;  // inside room (3, 5)
    g.ChipLevels(16) = 5;
    g.TrapFloor(0) = 8;
    g.TrapRow(0) = 4;
    g.TrapCol(0) = 5;
    ReDrawCurrentFloor(g, 8);
    EXPECT_EQ(At(540, 440), "");
    EXPECT_EQ(At(500, 400), "") << "no trap ring in an unknown room";
    EXPECT_EQ(At(540, 340), "Zorv600 13");
}

TEST_F(FloorDrawing, WhatIsNotRememberedIsGoneAfterARedraw) {
    VisitAll(8);
    w.level().drawCell("Zorv600", 70, 140, 140);
    ReDrawCurrentFloor(g, 8);
    EXPECT_EQ(At(140, 140), "");
}

// --- Traps ---

class TrapDrawing : public FloorDrawing {
protected:
    void SetTrap(int t, int floor, int row, int col) {
        g.TrapFloor(t) = static_cast<i16>(floor);
        g.TrapRow(t) = static_cast<i16>(row);
        g.TrapCol(t) = static_cast<i16>(col);
    }
    long Drawn(int floor) {
        const long before = w.level().paintCount();
        ReDrawTrapRoom(g, floor);
        return w.level().paintCount() - before;
    }
};

TEST_F(TrapDrawing, RingOfTheTenTrapTiles) {
    VisitAll(8);
    SetTrap(0, 8, 1, 3);
    g.ChipLevels(16) = 1;
    g.ZoomView = 0;
    EXPECT_EQ(Drawn(8), 10);
    const int ring[10][2] = {{0, 0},   {40, 0}, {80, 0}, {80, 40}, {80, 80},
                             {40, 80}, {0, 80}, {0, 40}, {20, 20}, {60, 60}};
    for (int d = 0; d < 10; ++d) EXPECT_EQ(At(300 + ring[d][0], 100 + ring[d][1]), "Zorv600 " + std::to_string(30 + d));
}

TEST_F(TrapDrawing, ChipsLimitTheTrapsInTableOrder) {
    VisitAll(8);
    g.ZoomView = 0;
    SetTrap(0, 9, 0, 0);  // another floor: never drawn, never counted
    SetTrap(1, 8, 4, 4);  // unknown room: not counted against the chips
    SetTrap(2, 8, 0, 0);
    SetTrap(3, 8, 0, 1);
    SetTrap(4, 8, 0, 2);
    g.Exits(8, 4, 4, 0) = 0;
    g.ChipLevels(16) = 0;
    EXPECT_EQ(Drawn(8), 0) << "without 203xtcy chips no trap is shown";
    g.ChipLevels(16) = 2;
    EXPECT_EQ(Drawn(8), 20);
    EXPECT_EQ(At(0, 0), "Zorv600 30");
    EXPECT_EQ(At(100, 0), "Zorv600 30");
    EXPECT_EQ(At(200, 0), "") << "the third known trap needs a third chip";
    g.ChipLevels(16) = 9;
    EXPECT_EQ(Drawn(8), 30);
}

TEST_F(TrapDrawing, TwoTrapsInOneRoomCountTwice) {
    VisitAll(8);
    g.ZoomView = 0;
    SetTrap(5, 8, 2, 2);
    SetTrap(6, 8, 2, 2);
    SetTrap(7, 8, 3, 3);
    g.ChipLevels(16) = 2;
    EXPECT_EQ(Drawn(8), 20);
    EXPECT_EQ(At(300, 300), "");
}

TEST_F(TrapDrawing, TheFloorDrawnNotTheHerosFloor) {
    VisitAll(9);
    g.ZoomView = 0;
    SetTrap(0, 9, 1, 1);
    g.ChipLevels(16) = 1;
    EXPECT_EQ(Drawn(8), 0);
    EXPECT_EQ(Drawn(9), 10);
}

TEST_F(TrapDrawing, ZoomViewPlacesTheRingByTheCamera) {
    VisitAll(8);
    SetTrap(0, 8, 1, 3);
    g.ChipLevels(16) = 1;
    g.ZoomView = 1;
    g.Flags(fl::ZoomCameraX) = 320;
    g.Flags(fl::ZoomCameraY) = 160;
    EXPECT_EQ(Drawn(8), 10);
    // Room (1, 3) at picture (700, 330), the window's corner at the camera (320, 160).
    EXPECT_EQ(At(380, 170), "ZoomZorv 30");
    EXPECT_EQ(At(380 + 96, 170 + 96), "ZoomZorv 39");
    // A room behind the camera is painted where it falls, off the window.
    SetTrap(0, 8, 0, 0);
    g.Flags(fl::ZoomCameraX) = 800;
    EXPECT_EQ(Drawn(8), 10);
}

}  // namespace
}  // namespace zorv::test
