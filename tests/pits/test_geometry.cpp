// The pit worlds' geometry, and the two worlds as the builders lay them: every path
// leads onto a road, every way back into the entry floor's room the game names.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "pits/pit_world.h"

namespace zorv::test {
namespace {

TEST(PitGeometry, TheRoadRuleAtTheCorners) {
    struct Case {
        int row, col, road, roadRow, roadCol;
    };
    const Case cases[] = {
        {-1, -1, 7, 4, 5}, {-1, 0, 0, 4, 0}, {-1, 6, 1, 4, 0}, {0, -1, 6, 0, 5},  {4, 6, 2, 4, 0},
        {5, -1, 5, 0, 5},  {5, 0, 4, 0, 0},  {5, 6, 3, 0, 0},  {-5, -6, 7, 0, 0}, {9, 11, 3, 4, 5},
        {2, 8, 2, 2, 2},   {-5, 5, 0, 0, 5}, {9, -6, 5, 4, 0}, {0, 11, 2, 0, 5},  {-5, 11, 1, 0, 5},
    };
    for (const Case& c : cases) {
        const pit::RoadPlace p = pit::PlaceOf(c.row, c.col);
        EXPECT_EQ(p, (pit::RoadPlace{c.road, c.roadRow, c.roadCol})) << c.row << ", " << c.col;
        EXPECT_EQ(pit::SquareOf(p.road, p.row, p.col), (pit::Square{c.row, c.col}));
    }
    // The entry floor's rooms and the squares off the world are on no road.
    for (auto [row, col] : {std::pair{0, 0}, {4, 5}, {2, 3}, {-6, 0}, {10, 0}, {0, -7}, {0, 12}}) {
        EXPECT_EQ(pit::RoadOfSquare(row, col), -1) << row << ", " << col;
        EXPECT_EQ(pit::PlaceOf(row, col).road, -1);
    }
}

TEST(PitGeometry, AWorkedSquareInPixels) {
    // (2, 8): road 2 at (2, 2), world pixels x 1400..1499 and y 700..799.
    EXPECT_EQ(pit::MarkerX(8), 840);
    EXPECT_EQ(pit::MarkerY(2), 240);
    EXPECT_EQ(pit::MarkerX(8) + pit::OffsetX, 1440);
    EXPECT_EQ(pit::MarkerY(2) + pit::OffsetY, 740);
    EXPECT_EQ(pit::SectionX0(2), 1200);
    EXPECT_EQ(pit::SectionY0(2), 500);
    EXPECT_EQ(pit::MarkerX(8) + pit::OffsetX - pit::SectionX0(2), pit::SectionX(2, 40));
    EXPECT_EQ(pit::SectionX(2, 40), 240);
    EXPECT_EQ(pit::SectionY(2, 40), 240);
    EXPECT_EQ(pit::MiniMapX(8), 350 + 3);
    EXPECT_EQ(pit::MiniMapY(2), 210 + 4);
    EXPECT_EQ(pit::CentreCellRow(2), 37);
    EXPECT_EQ(pit::CentreCellCol(8), 72);
    // The far west and north: the marker goes negative, its world pixel stays on the map.
    EXPECT_EQ(pit::MarkerX(-6), -560);
    EXPECT_EQ(pit::MarkerX(-6) + pit::OffsetX, 40);
    EXPECT_EQ(pit::MarkerY(-5), -460);
    EXPECT_EQ(pit::MarkerY(-5) + pit::OffsetY, 40);
    // A pixel off the world's west edge lies outside the grid, not on its first cell.
    EXPECT_EQ(pit::CellColOf(-601), -1);
    EXPECT_EQ(pit::CellColOf(-600), 0);
}

TEST(PitGeometry, ThePlatformsAreNumberedFromTheWest) {
    const int platform[pit::Roads] = {7, 6, 5, 4, 3, 2, 1, 8};
    for (int road = 0; road < pit::Roads; ++road) EXPECT_EQ(pit::PlatformNumber(road), platform[road]);
    EXPECT_EQ(pit::PlatformLabel(2), " Crystal Platform 5 ");
}

TEST(PitGeometry, TheHeroIsOnARoadOnlyWhereTheRoadRuleSays) {
    PitWorld w;
    w.Stand(2, 2, 8);
    EXPECT_TRUE(HeroOnRoad(w.g));
    w.g.Flags(fl::HeroRoadCol) = 3;
    EXPECT_FALSE(HeroOnRoad(w.g)) << "a road place that disagrees with the square";
    w.Stand(11, 2, 8);
    w.g.CurrentFloor = 5;
    EXPECT_FALSE(HeroOnRoad(w.g)) << "a pit world on another floor";
    w.Stand(2, 2, 8);
    w.g.Flags(fl::InPits) = 0;
    EXPECT_FALSE(HeroOnRoad(w.g)) << "in the tower";
}

// Every path and secret path of both worlds, walked through the gate, leaves the hero
// on a road square with his road place agreeing; the warps of the platforms included.
TEST(PitWorlds, EveryPathLeadsOntoARoad) {
    PitWorld w;
    Game& g = w.g;
    // The walk is about the paths: no regenner's salvo is to end it.
    for (int t = 0; t < pit::Roads; ++t) g.VipFloor(vip::Regenner(t)) = 0;
    int walked = 0;
    for (int floor : {pit::SulphurFloor, pit::CrystalFloor}) {
        const int layer = pit::LayerOf(floor);
        for (int row = pit::FirstRow; row <= pit::LastRow; ++row)
            for (int col = pit::FirstCol; col <= pit::LastCol; ++col) {
                if (!pit::IsRoadSquare(row, col)) continue;
                for (int d = 1; d <= 10; ++d) {
                    const int code = PitExit(g, layer, row, col, d);
                    if (!IsPitPathExit(layer, code) && !IsPitSecretExit(layer, code)) continue;
                    w.Stand(floor, row, col);
                    w.Try(d);
                    ++walked;
                    ASSERT_TRUE(HeroOnRoad(g)) << "floor " << floor << " (" << row << ", " << col << ") way " << d;
                    ASSERT_FALSE(g.HeroRow == row && g.HeroCol == col && d <= 8)
                        << "a path that goes nowhere: floor " << floor << " (" << row << ", " << col << ") way " << d;
                }
            }
    }
    EXPECT_GT(walked, 800) << "the worlds were not laid";
}

// The ways back, as the game names them, and the tower room each leads into. Walked
// out with every return item carried: the way back of a diagonal Sulphur road does not
// exist, and the platforms want none.
TEST(PitWorlds, EveryWayBackLeadsIntoItsRoom) {
    struct WayBack {
        int floor, row, col, dir, toRow, toCol;
        auto operator<=>(const WayBack&) const = default;
    };
    const std::set<WayBack> named = {
        {2, -1, 3, S, 0, 3},  {2, 2, 6, W, 2, 5},    {2, 5, 2, NE, 4, 3},  {2, 2, -1, SE, 3, 0}, {11, -1, -1, SE, 0, 0},
        {11, -1, 1, S, 0, 1}, {11, -1, 2, S, 0, 2},  {11, -1, 4, S, 0, 4}, {11, 0, 6, W, 0, 5},  {11, 4, 6, W, 4, 5},
        {11, 1, 6, SW, 2, 5}, {11, 5, -1, NE, 4, 0}, {11, 5, 2, NE, 4, 3}, {11, 5, 4, N, 4, 4},  {11, 5, 5, N, 4, 5},
    };
    PitWorld w;
    Game& g = w.g;
    for (int item : {item::TigerTesticles, item::MonkeysNuts, item::OxTongue, item::DragonClaw}) w.Carry(item);
    std::set<WayBack> laid;
    for (int floor : {pit::SulphurFloor, pit::CrystalFloor}) {
        const int layer = pit::LayerOf(floor);
        for (int row = pit::FirstRow; row <= pit::LastRow; ++row)
            for (int col = pit::FirstCol; col <= pit::LastCol; ++col)
                for (int d = 1; d <= 10; ++d) {
                    if (!IsPitGatewayExit(layer, PitExit(g, layer, row, col, d))) continue;
                    w.Stand(floor, row, col);
                    w.Try(d);
                    EXPECT_FALSE(InPitWorld(g)) << "floor " << floor << " (" << row << ", " << col << ") way " << d;
                    EXPECT_EQ(g.CurrentFloor, floor);
                    laid.insert({floor, row, col, d, g.HeroRow, g.HeroCol});
                }
    }
    EXPECT_EQ(laid, named);
}

}  // namespace
}  // namespace zorv::test
