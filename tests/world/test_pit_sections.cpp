// The pit world sections: which 30 by 25 cells of the world the map box shows for
// each road, the hero marker, the mapped platforms and the tile ranges.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

#include "core/flags.h"
#include "support/game_fixture.h"
#include "world/world.h"

namespace zorv::test {
namespace {

constexpr int Sulphur = 2;
constexpr int Crystal = 11;

// The nine sections of a world, by grid row and column: 0..8 reading order.
int SectionOfCell(int row, int col) { return (row / 25) * 3 + col / 30; }

class PitSections : public ::testing::Test {
protected:
    TestGame t;
    Game& g = t.g();

    // The hero in a pit world on square (row, col), which lies in `road` at
    // (roadRow, roadCol); the section of his road is the one to be drawn.
    void Stand(int floor, int row, int col, int road, int roadRow, int roadCol) {
        g.CurrentFloor = static_cast<i16>(floor);
        g.Flags(fl::InPits) = -1;
        g.HeroRow = static_cast<i16>(row);
        g.HeroCol = static_cast<i16>(col);
        g.Flags(fl::PitRoad) = static_cast<i16>(road);
        g.Flags(fl::HeroRoadRow) = static_cast<i16>(roadRow);
        g.Flags(fl::HeroRoadCol) = static_cast<i16>(roadCol);
    }
    void Draw(int layer) {
        if (layer == 0)
            ReDrawSulphurPit(g);
        else
            ReDrawCrystalPlatform(g);
    }
    // What the map box shows in the 20-pixel cell (row, col): "sheet cell" or "".
    std::string At(int row, int col) {
        const PaintedCell* p = t.level().cellAt(row, col);
        return p ? p->sheet + " " + std::to_string(p->cell) : "";
    }
    std::string Marker(int roadRow, int roadCol) { return At(5 * roadRow + 2, 5 * roadCol + 2); }
};

TEST_F(PitSections, RoadOfASquare) {
    struct Case {
        int row, col, road;
    };
    // clang-format off
    const Case cases[] = {
        {-5, -6, 7}, {-1, -1, 7}, {-5, 0, 0}, {-1, 5, 0},  {-5, 11, 1}, {-1, 6, 1}, {0, 6, 2},   {4, 11, 2},
        {5, 6, 3},   {9, 11, 3},  {5, 0, 4},  {9, 5, 4},   {5, -1, 5},  {9, -6, 5}, {0, -1, 6},  {4, -6, 6},
        // The tower floor in the middle and squares off the world have no road.
        {0, 0, -1},  {4, 5, -1},  {2, 3, -1}, {-6, 0, -1}, {10, 0, -1}, {0, 12, -1}, {0, -7, -1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "square (" << c.row << ", " << c.col << ")");
        EXPECT_EQ(pit::RoadOfSquare(c.row, c.col), c.road);
    }
}

// Every cell of both worlds holds the number of its section (tiles 101..109), except
// the first and the last cell of each section (tiles 111..119 and 121..129): the
// drawing must show exactly the 30 by 25 cells of the hero's road, the first at the
// map box's corner and the last at (580, 480), with his marker on his square.
TEST_F(PitSections, SectionFollowsTheHeroAtTheCornersAndEdgesOfBothWorlds) {
    struct Case {
        int row, col;          // the hero's square in the world
        int road, rrow, rcol;  // its road and place in the road
    };
    const Case cases[] = {
        {-5, -6, 7, 0, 0}, {-5, 11, 1, 0, 5}, {9, -6, 5, 4, 0}, {9, 11, 3, 4, 5},  // the world's corners
        {-1, -1, 7, 4, 5}, {-1, 0, 0, 4, 0},  {-1, 5, 0, 4, 5}, {-1, 6, 1, 4, 0},  // round the tower floor
        {0, 6, 2, 0, 0},   {4, 6, 2, 4, 0},   {5, 6, 3, 0, 0},  {5, 5, 4, 0, 5},
        {5, 0, 4, 0, 0},   {5, -1, 5, 0, 5},  {4, -1, 6, 4, 5}, {0, -1, 6, 0, 5},
        {-5, 0, 0, 0, 0},  {0, 11, 2, 0, 5},  {9, 5, 4, 4, 5},  {4, -6, 6, 4, 0},  // the world's edges
    };
    for (int layer : {0, 1}) {
        for (int row = 0; row < 75; ++row)
            for (int col = 0; col < 90; ++col) {
                const int section = SectionOfCell(row, col);
                int v = 101 + section;
                if (row % 25 == 0 && col % 30 == 0) v = 111 + section;
                if (row % 25 == 24 && col % 30 == 29) v = 121 + section;
                g.PitMapGrid(layer, row, col) = static_cast<i16>(v);
            }
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "layer " << layer << ", square (" << c.row << ", " << c.col << ")");
            Stand(layer == 0 ? Sulphur : Crystal, c.row, c.col, c.road, c.rrow, c.rcol);
            const int section = SectionOfCell(pit::SectionFirstRow[c.road], pit::SectionFirstCol[c.road]);
            ASSERT_NE(section, 4) << "the middle is no road's section";
            // Leave the hero's centre cell empty so that the marker shows in both worlds.
            const int heroRow = pit::SectionFirstRow[c.road] + 5 * c.rrow + 2;
            const int heroCol = pit::SectionFirstCol[c.road] + 5 * c.rcol + 2;
            const i16 saved = g.PitMapGrid(layer, heroRow, heroCol);
            g.PitMapGrid(layer, heroRow, heroCol) = 0;

            g.ZoomView = 1;
            Draw(layer);
            g.PitMapGrid(layer, heroRow, heroCol) = saved;

            EXPECT_EQ(g.ZoomView, 0);
            ASSERT_FALSE(t.level().pictures().empty());
            EXPECT_EQ(t.level().pictures().front().name, layer == 0 ? "SulphurMap" : "CrystalMap");
            EXPECT_EQ(t.level().cells().size(), 750u);
            EXPECT_EQ(At(0, 0), "Zorv600 " + std::to_string(111 + section));
            EXPECT_EQ(At(24, 29), "Zorv600 " + std::to_string(121 + section));
            EXPECT_EQ(Marker(c.rrow, c.rcol), "Zorv600 73");
            int others = 0;
            for (const auto& [pos, cell] : t.level().cells()) {
                if (pos == std::make_pair(0, 0) || pos == std::make_pair(24, 29) ||
                    pos == std::make_pair(5 * c.rrow + 2, 5 * c.rcol + 2))
                    continue;
                ASSERT_GE(pos.first, 0);
                ASSERT_LT(pos.first, 25);
                ASSERT_GE(pos.second, 0);
                ASSERT_LT(pos.second, 30);
                EXPECT_EQ(cell.cell, 101 + section) << "at cell (" << pos.first << ", " << pos.second << ")";
                ++others;
            }
            EXPECT_EQ(others, 747);
        }
    }
}

TEST_F(PitSections, RoadTwoShowsColumnsSixtyToEightyNineAndRowsTwentyFiveToFortyNine) {
    Stand(Sulphur, 2, 8, 2, 2, 2);
    g.PitMapGrid(0, 25, 60) = 290;
    g.PitMapGrid(0, 49, 89) = 297;
    g.PitMapGrid(0, 25, 59) = 300;  // the tower floor's section, left of the road
    g.PitMapGrid(0, 24, 60) = 301;  // road 1's section, above
    g.PitMapGrid(0, 50, 89) = 302;  // road 3's section, below
    ReDrawSulphurPit(g);
    EXPECT_EQ(At(0, 0), "Zorv600 290");
    EXPECT_EQ(At(24, 29), "Zorv600 297");
    EXPECT_EQ(t.level().cells().size(), 3u) << "the two cells and the marker, nothing from the neighbours";
    EXPECT_EQ(Marker(2, 2), "Zorv600 73");
}

// The automap cards draw other roads by setting PitRoad for the drawing; the hero
// is marked only in his own world and on the road his square lies in.
TEST_F(PitSections, HeroIsMarkedOnlyOnHisOwnSectionOfHisOwnWorld) {
    struct Case {
        const char* what;
        int layer;  // the world drawn
        int floor;  // the hero's floor
        int inPits;
        int drawnRoad;  // PitRoad during the drawing
        bool marked;
    };
    // The hero stands on square (2, 8): road 2 at (2, 2).
    const Case cases[] = {
        {"his own road of the Sulphur Pits", 0, Sulphur, -1, 2, true},
        {"his own road of the Crystal Platforms", 1, Crystal, -1, 2, true},
        {"a road card for another Sulphur road", 0, Sulphur, -1, 5, false},
        {"a crystal card for another platform", 1, Crystal, -1, 0, false},
        {"a road card for the same road number, used on the platforms", 0, Crystal, -1, 2, false},
        {"a crystal card for the same road number, used in the pits", 1, Sulphur, -1, 2, false},
        {"the Sulphur gateway, before his first step", 0, Sulphur, 0, 2, false},
        {"the platform gateway, before his first step", 1, Crystal, 0, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Stand(c.floor, 2, 8, 2, 2, 2);
        g.Flags(fl::InPits) = static_cast<i16>(c.inPits);
        g.Flags(fl::PitRoad) = static_cast<i16>(c.drawnRoad);
        Draw(c.layer);
        EXPECT_EQ(Marker(2, 2), c.marked ? "Zorv600 73" : "");
    }
}

TEST_F(PitSections, MappedPlatformsShowTheLitSquareUnderTheirTiles) {
    // Road 3 starts at grid row 50, column 60. Square (1, 2) of the road is mapped:
    // its centre cell (row 57, column 72) holds 73.
    Stand(Crystal, 6, 8, 3, 1, 2);
    g.PitMapGrid(1, 57, 72) = 73;
    g.PitMapGrid(1, 55, 70) = 313;   // a path cell of the same square
    g.PitMapGrid(1, 59, 74) = 1052;  // a warp icon in its last cell
    // Square (3, 4) holds a 73 off its centre: no mark, and the 73 is no tile either.
    g.PitMapGrid(1, 65, 80) = 73;
    // Square (4, 5) is mapped; the hero is not there.
    g.PitMapGrid(1, 72, 87) = 73;
    ReDrawCrystalPlatform(g);

    const auto& pics = t.level().pictures();
    ASSERT_EQ(pics.size(), 3u);
    EXPECT_EQ(pics[0].name, "CrystalMap");
    EXPECT_EQ(pics[1].name, "CrystalRoom");
    EXPECT_EQ(pics[1].x, 200);
    EXPECT_EQ(pics[1].y, 100);
    EXPECT_EQ(pics[2].name, "CrystalRoom");
    EXPECT_EQ(pics[2].x, 500);
    EXPECT_EQ(pics[2].y, 400);
    EXPECT_EQ(At(5, 10), "Zorv600 313");
    EXPECT_EQ(At(9, 14), "Vip616 52");
    EXPECT_EQ(Marker(1, 2), "Zorv600 73") << "the hero stands on the mapped square";
    EXPECT_EQ(At(15, 20), "") << "a 73 is never a tile on the platforms";
    EXPECT_EQ(Marker(4, 5), "") << "a mapped square shows no tile in its centre";
    EXPECT_EQ(t.level().cells().size(), 3u);
}

TEST_F(PitSections, MarkerUnderATileInThePitsOverItOnThePlatforms) {
    // The hero on square (-3, 2): road 0 at (2, 2), centre cell (12, 42) of the world.
    Stand(Sulphur, -3, 2, 0, 2, 2);
    g.PitMapGrid(0, 12, 42) = 295;
    g.PitMapGrid(0, 0, 30) = 73;  // in the Sulphur Pits a 73 is an ordinary tile
    ReDrawSulphurPit(g);
    EXPECT_EQ(Marker(2, 2), "Zorv600 295");
    EXPECT_EQ(At(0, 0), "Zorv600 73");
    EXPECT_TRUE(t.level().pictures().size() == 1u);

    Stand(Crystal, -3, 2, 0, 2, 2);
    g.PitMapGrid(1, 12, 42) = 315;
    ReDrawCrystalPlatform(g);
    EXPECT_EQ(Marker(2, 2), "Zorv600 73");
}

TEST_F(PitSections, OnlyValuesNamingACellOfASheetArePainted) {
    struct Case {
        int v;
        const char* shown;
    };
    // clang-format off
    const Case cases[] = {
        {1, "Zorv600 1"},     {349, "Zorv600 349"}, {1000, "Vip616 0"}, {1099, "Vip616 99"}, {0, ""},
        {-1, ""},             {-32768, ""},         {350, ""},          {999, ""},           {1100, ""},
        {32767, ""},
    };
    // clang-format on
    for (int layer : {0, 1}) {
        Stand(layer == 0 ? Sulphur : Crystal, 5, 6, 3, 0, 0);
        for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
            g.PitMapGrid(layer, 70, 60 + i) = static_cast<i16>(cases[i].v);
        Draw(layer);
        for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
            SCOPED_TRACE(testing::Message() << "layer " << layer << ", value " << cases[i].v);
            EXPECT_EQ(At(20, i), cases[i].shown);
        }
    }
}

TEST_F(PitSections, RoadOutsideTheWorldShowsOnlyTheBackground) {
    for (int road : {-1, 8, 200}) {
        SCOPED_TRACE(road);
        Stand(Crystal, 0, 6, 2, 0, 0);
        g.Flags(fl::PitRoad) = static_cast<i16>(road);
        g.PitMapGrid(1, 0, 0) = 5;
        g.ZoomView = 1;
        ReDrawCrystalPlatform(g);
        EXPECT_EQ(g.ZoomView, 0);
        EXPECT_TRUE(t.level().cells().empty());
        Stand(Sulphur, 0, 6, 2, 0, 0);
        g.Flags(fl::PitRoad) = static_cast<i16>(road);
        ReDrawSulphurPit(g);
        EXPECT_TRUE(t.level().cells().empty());
        ASSERT_EQ(t.level().pictures().size(), 1u);
        EXPECT_EQ(t.level().pictures()[0].name, "SulphurMap");
    }
}

}  // namespace
}  // namespace zorv::test
