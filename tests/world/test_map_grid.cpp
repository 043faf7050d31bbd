#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <utility>

#include "core/headless/recording_canvas.h"
#include "world/world.h"

namespace zorv {
namespace {

long GridSum(const GameState& s) {
    long sum = 0;
    for (i16 v : s.MapGrid) sum += v;
    for (i16 v : s.PitMapGrid) sum += v;
    return sum;
}

TEST(MapGrid, TileCodesNameOnlyCellsTheSheetsHave) {
    struct Case {
        int v;
        const char* sheet;  // nullptr: nothing is painted
        int cell;
    };
    // clang-format off
    const Case cases[] = {
        {0, nullptr, 0},        {-1, nullptr, 0},       {-32768, nullptr, 0},  {1, "Zorv600", 1},
        {73, "Zorv600", 73},    {80, "Zorv600", 80},    {231, "Zorv600", 231}, {349, "Zorv600", 349},
        {350, nullptr, 0},      {999, nullptr, 0},      {1000, "Vip616", 0},   {1049, "Vip616", 49},
        {1099, "Vip616", 99},   {1100, nullptr, 0},     {32767, nullptr, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        auto cell = TileCell(c.v);
        auto zoomed = TileCell(c.v, true);
        if (!c.sheet) {
            EXPECT_FALSE(cell.has_value());
            EXPECT_FALSE(zoomed.has_value());
            continue;
        }
        ASSERT_TRUE(cell.has_value());
        ASSERT_TRUE(zoomed.has_value());
        EXPECT_EQ(cell->sheet->name, c.sheet);
        EXPECT_EQ(cell->cell, c.cell);
        EXPECT_EQ(cell->sheet->cellSize, 20);
        // The zoom view's sheets keep the numbering with 32-pixel cells.
        EXPECT_EQ(zoomed->sheet->name, std::string(c.v >= 1000 ? "ZoomVip" : "ZoomZorv"));
        EXPECT_EQ(zoomed->cell, c.cell);
        EXPECT_EQ(zoomed->sheet->cellSize, 32);
    }
    // Item n's icon is always 80 + n, clear of the pit tiles.
    EXPECT_EQ(tile::Item(0), 80);
    EXPECT_EQ(tile::Item(151), 231);
    EXPECT_LT(tile::Item(151), tile::Rubble + 1);
    EXPECT_EQ(tile::Vip(0), 1000);
}

TEST(MapGrid, SheetCellsLieInRowsOfTen) {
    EXPECT_EQ(SheetZorv600.cells(), 350);
    EXPECT_EQ(SheetVip616.cells(), 100);
    EXPECT_EQ(SheetZorv600.cellX(73), 60);
    EXPECT_EQ(SheetZorv600.cellY(73), 140);
    // The last cells sit in the bottom-right corner of the 200 x 700 and 200 x 200 pictures.
    EXPECT_EQ(SheetZorv600.cellX(349) + 20, 200);
    EXPECT_EQ(SheetZorv600.cellY(349) + 20, 700);
    EXPECT_EQ(SheetVip616.cellX(99) + 20, 200);
    EXPECT_EQ(SheetVip616.cellY(99) + 20, 200);
    EXPECT_EQ(SheetZoomZorv.cellX(73), 96);
    EXPECT_EQ(SheetZoomZorv.cellY(73), 224);
}

TEST(MapGrid, PassageCellsSitOnTheRoomBorder) {
    // clang-format off
    const std::pair<int, grid::Offset> expected[] = {
        {1, {0, 0}},   {2, {40, 0}},  {3, {80, 0}},  {4, {80, 40}}, {5, {80, 80}},
        {6, {40, 80}}, {7, {0, 80}},  {8, {0, 40}},  {9, {20, 20}}, {10, {60, 60}},
    };
    // clang-format on
    std::set<std::pair<int, int>> seen;
    for (const auto& [d, o] : expected) {
        EXPECT_EQ(grid::Passage(d).x, o.x) << d;
        EXPECT_EQ(grid::Passage(d).y, o.y) << d;
        seen.insert({o.x, o.y});
    }
    EXPECT_EQ(seen.size(), 10u);
    // None of them is the marker's or the occupant's cell.
    EXPECT_EQ(seen.count({grid::Centre.x, grid::Centre.y}), 0u);
    EXPECT_EQ(seen.count({grid::Occupant.x, grid::Occupant.y}), 0u);
}

TEST(MapGrid, PaintingAndRecordingAreSeparate) {
    auto s = std::make_unique<GameState>();
    RecordingCanvas level(600, 500);

    // Painted and recorded: shows now and after a redraw.
    PaintAndRecordTile(*s, level, 5, 140, 260, tile::Item(5));
    EXPECT_EQ(s->MapGrid(5, 13, 7), 85);
    ASSERT_NE(level.cellAt(13, 7), nullptr);
    EXPECT_EQ(level.cellAt(13, 7)->sheet, "Zorv600");
    EXPECT_EQ(level.cellAt(13, 7)->cell, 85);

    // Painted only (the hero marker on a tower floor): gone after the next redraw.
    EXPECT_TRUE(PaintTile(level, tile::HeroMarker, 40, 340));
    EXPECT_EQ(level.cellAt(17, 2)->cell, 73);
    EXPECT_EQ(s->MapGrid(5, 17, 2), 0);

    // Recorded only: shows from the next redraw on.
    EXPECT_TRUE(RecordTile(*s, 5, 580, 480, tile::Vip(14)));
    EXPECT_EQ(level.cellAt(24, 29), nullptr);

    level.clear();
    RedrawMapGrid(level, *s, 5);
    EXPECT_EQ(level.cells().size(), 2u);
    EXPECT_EQ(level.cellAt(13, 7)->cell, 85);
    EXPECT_EQ(level.cellAt(17, 2), nullptr);
    ASSERT_NE(level.cellAt(24, 29), nullptr);
    EXPECT_EQ(level.cellAt(24, 29)->sheet, "Vip616");
    EXPECT_EQ(level.cellAt(24, 29)->cell, 14);
    EXPECT_EQ(RecordedTile(*s, 5, 140, 260), 85);
}

TEST(MapGrid, RedrawPaintsOnlyValuesThatNameACell) {
    auto s = std::make_unique<GameState>();
    RecordingCanvas level(600, 500);
    s->MapGrid(9, 0, 0) = 1;     // plain floor
    s->MapGrid(9, 0, 1) = 1000;  // the icon of VIP 0
    s->MapGrid(9, 0, 2) = -4;    // nothing
    s->MapGrid(9, 0, 3) = 0;     // nothing: the background shows
    s->MapGrid(9, 0, 4) = 500;   // no such cell: nothing
    s->MapGrid(9, 0, 5) = 1200;  // no such icon: nothing
    s->MapGrid(8, 0, 6) = 73;    // another floor
    RedrawMapGrid(level, *s, 9);
    EXPECT_EQ(level.paintCount(), 2);
    EXPECT_EQ(level.cellAt(0, 0)->cell, 1);
    EXPECT_EQ(level.cellAt(0, 1)->sheet, "Vip616");
    EXPECT_EQ(level.cellAt(0, 1)->cell, 0);

    // A floor that is no floor draws nothing and does not fail.
    RecordingCanvas other(600, 500);
    for (int floor : {-1, 54, 57}) RedrawMapGrid(other, *s, floor);
    EXPECT_EQ(other.paintCount(), 0);
}

TEST(MapGrid, PlacesOutsideTheGridAreNeverRecorded) {
    auto s = std::make_unique<GameState>();
    RecordingCanvas level(600, 500);
    struct Place {
        int floor, x, y;
    };
    for (auto p : {Place{54, 0, 0}, Place{-1, 0, 0}, Place{57, 40, 40}, Place{3, 600, 0}, Place{3, 0, 500},
                   Place{3, -20, 0}, Place{3, 0, -1}, Place{3, -1, -1}}) {
        EXPECT_FALSE(RecordTile(*s, p.floor, p.x, p.y, 73)) << p.floor << " " << p.x << " " << p.y;
        EXPECT_EQ(RecordedTile(*s, p.floor, p.x, p.y), 0);
        PaintAndRecordTile(*s, level, p.floor, p.x, p.y, 73);
    }
    EXPECT_EQ(GridSum(*s), 0);
    // A pixel inside a cell records that cell.
    EXPECT_TRUE(RecordTile(*s, 3, 599, 499, 5));
    EXPECT_EQ(s->MapGrid(3, 24, 29), 5);
}

TEST(MapGrid, PitTilesUseWorldPixels) {
    auto s = std::make_unique<GameState>();
    // The floor-map origin is 600 pixels east and 500 south of the world's.
    EXPECT_TRUE(RecordPitTile(*s, 1, -600, -500, 310));
    EXPECT_EQ(s->PitMapGrid(1, 0, 0), 310);
    EXPECT_TRUE(RecordPitTile(*s, 0, 40, 40, 73));  // the centre cell of pit square (0, 0)
    EXPECT_EQ(s->PitMapGrid(0, 27, 32), 73);
    EXPECT_TRUE(RecordPitTile(*s, 0, 1180, 980, 290));  // pit square (9, 11), last cell
    EXPECT_EQ(s->PitMapGrid(0, 74, 89), 290);
    EXPECT_EQ(RecordedPitTile(*s, 0, 1180, 980), 290);
    long before = GridSum(*s);
    for (auto [layer, x, y] : {std::array<int, 3>{0, 1200, 0}, {0, 0, 1000}, {0, -620, 0}, {7, 0, 0}, {-1, 0, 0}}) {
        EXPECT_FALSE(RecordPitTile(*s, layer, x, y, 5));
        EXPECT_EQ(RecordedPitTile(*s, layer, x, y), 0);
    }
    EXPECT_EQ(GridSum(*s), before);
}

TEST(MapGrid, PitSectionRedrawsItsOwnCells) {
    auto s = std::make_unique<GameState>();
    // Road 2: grid columns 60..89, rows 25..49.
    s->PitMapGrid(0, 25, 60) = 290;
    s->PitMapGrid(0, 49, 89) = 1003;
    s->PitMapGrid(0, 24, 60) = 291;  // road 1, not drawn
    s->PitMapGrid(0, 25, 59) = 291;  // the centre section, not drawn
    s->PitMapGrid(0, 30, 70) = 73;   // an ordinary tile in the Sulphur Pits
    RecordingCanvas level(600, 500);
    RedrawPitSection(level, *s, 0, 25, 60);
    EXPECT_EQ(level.paintCount(), 3);
    EXPECT_EQ(level.cellAt(0, 0)->cell, 290);
    EXPECT_EQ(level.cellAt(24, 29)->sheet, "Vip616");
    EXPECT_EQ(level.cellAt(24, 29)->cell, 3);
    EXPECT_EQ(level.cellAt(5, 10)->cell, 73);

    // On the Crystal Platforms 73 marks a mapped square and is not painted.
    s->PitMapGrid(1, 2, 32) = 73;
    s->PitMapGrid(1, 3, 32) = 310;
    RecordingCanvas platforms(600, 500);
    RedrawPitSection(platforms, *s, 1, 0, 30, 73);
    EXPECT_EQ(platforms.paintCount(), 1);
    EXPECT_EQ(platforms.cellAt(3, 2)->cell, 310);

    // A section reaching past the layer's edge skips the missing cells.
    RecordingCanvas edge(600, 500);
    RedrawPitSection(edge, *s, 0, 60, 80);
    EXPECT_EQ(edge.paintCount(), 0);
}

}  // namespace
}  // namespace zorv
