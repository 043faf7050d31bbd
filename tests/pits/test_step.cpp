// A step in a pit world: the trail left on the road's map, the warps of the platforms,
// the road rule with its map test, the section and the mini map, the path counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chips/chips.h"
#include "pits/pit_world.h"

namespace zorv::test {
namespace {

// The hero on square (2, 8), road 2 at (2, 2), in the world of `floor`.
struct StepWorld : PitWorld {
    explicit StepWorld(int floor) { Stand(floor, 2, 8); }
    // The trail cell of a step from the hero's square in `dir`, in `layer`.
    int TrailCell(int layer, int dir) {
        SetMove(g, dir);
        return g.PitMapGrid(layer, pit::CellRowOf(g.HeroY + g.PassageY), pit::CellColOf(g.HeroX + g.PassageX));
    }
    void Cards(bool sulphur, bool crystal) {
        g.ItemLoc(pit::SulphurCard[2]) = sulphur ? 99 : 77;
        g.ItemLoc(pit::CrystalCard[2]) = crystal ? 99 : 77;
    }
};

TEST(PitStep, TheTrailByWayChipsAndMap) {
    struct Case {
        const char* name;
        int floor, code, chips204, mapShown, tile;
    };
    const Case cases[] = {
        {"path", 2, 40, 0, 1, 289 + E},
        {"path, map not shown", 2, 40, 8, 0, 0},
        {"secret path with three chips", 2, 44, 3, 1, 299 + E},
        {"secret path with two", 2, 44, 2, 1, 0},
        {"platform path", 11, 51, 0, 1, 309 + E},
        {"platform path, map not shown", 11, 51, 0, 0, 0},
        {"platform secret path with six chips", 11, 53, 6, 1, 319 + E},
        {"platform secret path with five", 11, 53, 5, 1, 0},
        {"platform climb never", 11, 52, 8, 1, 0},
    };
    for (const Case& c : cases) {
        StepWorld w(c.floor);
        Game& g = w.g;
        w.PitCode(E, c.code);
        g.Flags(fl::RoadMapShown) = static_cast<i16>(c.mapShown);
        g.ChipLevels(chip::Xtcy204) = static_cast<i16>(c.chips204);
        const int layer = pit::LayerOf(c.floor);
        w.Try(E);
        ASSERT_EQ(g.HeroCol, 9) << c.name;
        SetMove(g, W);  // the cell is the east edge of the square left
        const int cell = g.PitMapGrid(layer, pit::CentreCellRow(2), pit::CentreCellCol(8) + 2);
        EXPECT_EQ(cell, c.tile) << c.name;
        EXPECT_EQ(g.PitMapGrid(1 - layer, pit::CentreCellRow(2), pit::CentreCellCol(8) + 2), 0) << c.name;
        if (c.tile) {
            // On the section: the east edge cell of the square left, road place (2, 2).
            EXPECT_EQ(w.PaintedAt(280, 240), "Zorv600 " + std::to_string(c.tile)) << c.name;
        }
    }
}

TEST(PitStep, TheWarpsOfThePlatforms) {
    struct Case {
        int row, col, dir, toRow, toCol;
    };
    const Case cases[] = {
        {-5, 0, S, 5, -2},  {0, -6, E, 9, -1},  {8, -5, N, 7, 0},    {9, 11, W, 1, 9},      {-1, 0, NW, -2, 0},
        {-1, 0, N, -1, 2},  {-1, 0, NE, -2, 1}, {-1, 0, E, -2, 2},   {-1, 0, SE, -1, 4},    {-1, 0, S, -2, 3},
        {-1, 0, SW, -2, 4}, {-1, 0, W, -1, 5},  {-1, 0, Up, -3, -3}, {-1, 0, Down, -3, -3},
    };
    for (const Case& c : cases) {
        PitWorld w;
        Game& g = w.g;
        w.Stand(11, c.row, c.col);
        if (c.dir <= 8) w.PitCode(c.dir, ex::CrystalPath);
        w.Try(c.dir);
        EXPECT_EQ(g.HeroRow, c.toRow) << c.row << "," << c.col << " way " << c.dir;
        EXPECT_EQ(g.HeroCol, c.toCol) << c.row << "," << c.col << " way " << c.dir;
        EXPECT_TRUE(HeroOnRoad(g));
        EXPECT_EQ(g.HeroX, pit::MarkerX(c.toCol));
        EXPECT_EQ(g.HeroY, pit::MarkerY(c.toRow));
        const auto& m = g.form.messages;
        ASSERT_GE(m.size(), 2u);
        EXPECT_EQ(m[m.size() - 2].text, " ~  ");
        EXPECT_EQ(m.back().text, " ~  You have WARPED elsewhere ...");
        EXPECT_EQ(m.back().colour, ColourOf(13));
    }
    // Climbing at (-1, 0) lands on road 7 at (2, 3).
    PitWorld w;
    w.Stand(11, -1, 0);
    w.Try(Up);
    EXPECT_EQ(w.g.Flags(fl::PitRoad), 7);
    EXPECT_EQ(w.g.Flags(fl::HeroRoadRow), 2);
    EXPECT_EQ(w.g.Flags(fl::HeroRoadCol), 3);
}

// A warp keeps the first part of the step: the trail is drawn at the warp square, the
// way tried.
TEST(PitStep, AWarpLeavesItsTrailOnTheWarpSquare) {
    PitWorld w;
    Game& g = w.g;
    w.Stand(11, -5, 0);
    w.PitCode(E, ex::CrystalPath);
    g.Flags(fl::RoadMapShown) = 1;
    const int row = pit::CentreCellRow(-5), col = pit::CentreCellCol(0) + 2;
    w.Try(E);
    EXPECT_EQ(g.HeroRow, 5);
    EXPECT_EQ(g.PitMapGrid(1, row, col), 309 + E);
}

// The road's map is shown in the Sulphur Pits with its Sulphur card, on the platforms
// with both its cards; without it the platform left goes dark and no square is known.
TEST(PitStep, TheMapTestByCards) {
    struct Case {
        int floor;
        bool sulphurCard, crystalCard;
        int shown;
    };
    const Case cases[] = {
        {2, true, false, 1}, {2, false, true, 0}, {11, true, true, 1}, {11, false, true, 0}, {11, true, false, 0},
    };
    for (const Case& c : cases) {
        StepWorld w(c.floor);
        Game& g = w.g;
        w.Cards(c.sulphurCard, c.crystalCard);
        g.Flags(fl::RoadMapShown) = 0;
        w.PitCode(E, c.floor == 2 ? ex::SulphurPath : ex::CrystalPath);
        w.Try(E);
        EXPECT_EQ(g.Flags(fl::RoadMapShown), c.shown) << c.floor << c.sulphurCard << c.crystalCard;
        if (c.floor != 11) continue;
        const auto& pictures = w.level().pictures();
        const bool dark = std::find_if(pictures.begin(), pictures.end(), [](const DrawnPicture& p) {
                              return p.name == "CrystalBlank" && p.x == 200 && p.y == 200;
                          }) != pictures.end();
        // The square left (mapless before the step) goes dark, and stays so unless the
        // road's map now redraws the section.
        EXPECT_EQ(dark, c.shown == 0);
        EXPECT_EQ(g.PitMapGrid(1, pit::CentreCellRow(2), pit::CentreCellCol(9)), c.shown ? tile::HeroMarker : 0)
            << "only a mapped square is known";
        EXPECT_EQ(w.PaintedAt(340, 240), "Zorv600 73") << "the marker on the square reached";
    }
}

// Walking inside a road of the Sulphur Pits never redraws its section; crossing into
// another road draws that one once. On the platforms a mapped road is redrawn at every
// step; the floor label names the platform there and keeps the Wind Road here.
TEST(PitStep, TheSectionIsRedrawnWhenTheRoadChanges) {
    struct Case {
        int floor, row, col, dir;
        bool mapped;
        bool redrawn;
        const char* label;
    };
    const Case cases[] = {
        {2, 2, 8, E, true, false, " East Wind Rd "},        {2, 0, 8, N, true, true, " East Wind Rd "},
        {11, 2, 8, E, true, true, " Crystal Platform 5 "},  {11, 2, 8, E, false, false, " Crystal Platform 5 "},
        {11, 0, 8, N, false, true, " Crystal Platform 6 "},
    };
    for (const Case& c : cases) {
        PitWorld w;
        Game& g = w.g;
        w.Stand(c.floor, c.row, c.col);
        g.form["Label8"].caption = " East Wind Rd ";
        for (int road = 0; road < pit::Roads; ++road) {
            w.Carry(pit::SulphurCard[road]);
            if (c.mapped) w.Carry(pit::CrystalCard[road]);
        }
        w.PitCode(c.dir, c.floor == 2 ? ex::SulphurPath : ex::CrystalPath);
        // A mark on the section that only a redraw takes away.
        w.level().drawCell("Zorv600", 5, 500, 0);
        w.Try(c.dir);
        EXPECT_EQ(w.PaintedAt(500, 0).empty(), c.redrawn) << c.floor << " way " << c.dir;
        EXPECT_EQ(g.Flags(fl::DrawnRoad), g.Flags(fl::PitRoad));
        EXPECT_EQ(g.form["Label8"].caption, c.label);
    }
}

// A step along a road while an automap card shows a floor, another road or the other
// world draws the hero's own section afresh, then his trail and marker on it, and the
// card's view is over; nothing of the step lands on the card's map.
TEST(PitStep, AStepEndsAnAutomapCardsView) {
    struct Case {
        const char* name;
        int floor;
        const char* card;
    };
    const Case cases[] = {
        {"Sulphur Pits, another road", 2, "North Road Automap Card"},
        {"Sulphur Pits, the floor above", 2, "Up Automap Card"},
        {"Sulphur Pits, a platform", 2, "Crystal 1 Automap Card"},
        {"Crystal Platforms, another platform", 11, "Crystal 1 Automap Card"},
        {"Crystal Platforms, the floor below", 11, "Down Automap Card"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool crystal = c.floor == 11;
        StepWorld w(c.floor);
        Game& g = w.g;
        // The Sulphur Pits' road is mapped, so the step leaves a trail; the platform is
        // not, so only a redraw would take the card's map away.
        w.Cards(!crystal, false);
        g.Flags(fl::RoadMapShown) = crystal ? 0 : 1;
        w.PitCode(E, crystal ? ex::CrystalPath : ex::SulphurPath);
        // A tile remembered on the hero's road at square (0, 6), its place (0, 0).
        const int layer = pit::LayerOf(c.floor);
        g.PitMapGrid(layer, pit::CentreCellRow(0) + 1, pit::CentreCellCol(6)) = tile::GoldSack;
        g.RunEvent([&] { ActivateItems(g, c.card); });
        ASSERT_NE(g.MapCardFloor, 9999);

        w.Try(E);
        ASSERT_EQ(g.HeroCol, 9);
        EXPECT_EQ(g.MapCardFloor, 9999);
        ASSERT_FALSE(w.level().pictures().empty());
        EXPECT_EQ(w.level().pictures().front().name, crystal ? "CrystalMap" : "SulphurMap");
        EXPECT_EQ(g.Flags(fl::DrawnRoad), 2);
        EXPECT_EQ(w.PaintedAt(40, 60), "Zorv600 " + std::to_string(tile::GoldSack)) << "the hero's own section";
        if (!crystal) EXPECT_EQ(w.PaintedAt(280, 240), "Zorv600 " + std::to_string(tile::LavaPath + E)) << "the trail";
        EXPECT_EQ(w.PaintedAt(340, 240), "Zorv600 " + std::to_string(tile::HeroMarker)) << "the marker";
    }
}

TEST(PitStep, CountsInItsWorldsPathCounterOnly) {
    for (int floor : {2, 11}) {
        StepWorld w(floor);
        Game& g = w.g;
        const int counter = floor == 2 ? fl::SulphurPathMoves : fl::CrystalPathMoves;
        const int other = floor == 2 ? fl::CrystalPathMoves : fl::SulphurPathMoves;
        g.Flags(counter) = 32766;
        w.PitCode(E, floor == 2 ? ex::SulphurPath : ex::CrystalPath);
        w.Try(E);
        EXPECT_EQ(g.Flags(counter), 32767);
        w.PitCode(W, floor == 2 ? ex::SulphurPath : ex::CrystalPath);
        w.Try(W);
        EXPECT_EQ(g.Flags(counter), 32767) << "the counter stops at its top";
        EXPECT_EQ(g.Flags(other), 0);
        EXPECT_EQ(g.Flags(fl::MoveCount), 100) << "a pit step is not a tower move";
    }
}

TEST(PitStep, TheMiniMapMarksTheSquareLeftAndReached) {
    for (bool warp : {false, true}) {
        PitWorld w;
        Game& g = w.g;
        g.form["OverallMap"].visible = true;
        auto& mini = w.ui.recording("OverallMap");
        const int fromRow = warp ? -5 : 2, fromCol = warp ? 0 : 8;
        w.Stand(11, fromRow, fromCol);
        w.PitCode(E, ex::CrystalPath);
        w.Try(E);
        auto at = [&](int row, int col) {
            const PaintedCell* p = mini.cellAt(pit::MiniMapY(row) / 25, pit::MiniMapX(col) / 25);
            return p ? p->cell : 0;
        };
        EXPECT_EQ(at(fromRow, fromCol), tile::WhiteFigure);
        EXPECT_EQ(at(g.HeroRow, g.HeroCol), tile::YellowFigure);
    }
    StepWorld w(2);
    w.PitCode(E, ex::SulphurPath);
    w.Try(E);
    EXPECT_TRUE(w.ui.recording("OverallMap").cells().empty()) << "a hidden mini map is not painted";
}

// Only a damaged world could offer a path off the world or into the floor's rooms: such
// a step is refused as boulders and nothing moves.
TEST(PitStep, APathOffTheRoadsIsRefused) {
    struct Case {
        int row, col, dir;
    };
    for (const Case& c : {Case{9, 11, SE}, Case{-1, 2, S}, Case{-5, 4, N}}) {
        PitWorld w;
        Game& g = w.g;
        w.Stand(2, c.row, c.col);
        w.PitCode(c.dir, ex::SulphurPath);
        w.Try(c.dir);
        EXPECT_EQ(g.HeroRow, c.row);
        EXPECT_EQ(g.HeroCol, c.col);
        EXPECT_TRUE(HeroOnRoad(g));
        EXPECT_EQ(w.LastMessage(), " ~  The way is blocked by chunks of sulphurous boulders!");
        EXPECT_EQ(g.Flags(fl::SulphurPathMoves), 0);
    }
}

}  // namespace
}  // namespace zorv::test
