#include <string>

#include "core/core.h"
#include "world/world.h"

namespace zorv {

std::optional<SheetCell> TileCell(int v, bool zoom) {
    // Mended: a value that names no cell of its sheet paints nothing; the old picture
    // clip was asked for a cell beyond its sheet.
    const Sheet& tiles = zoom ? SheetZoomZorv : SheetZorv600;
    const Sheet& vips = zoom ? SheetZoomVip : SheetVip616;
    if (v <= 0) return std::nullopt;
    if (v <= 999) {
        if (v >= tiles.cells()) return std::nullopt;
        return SheetCell{&tiles, v};
    }
    if (v - tile::VipIcon >= vips.cells()) return std::nullopt;
    return SheetCell{&vips, v - tile::VipIcon};
}

bool PaintTile(Canvas& canvas, int v, int x, int y, bool zoom) {
    auto c = TileCell(v, zoom);
    if (!c) return false;
    canvas.drawCell(std::string(c->sheet->name), c->cell, x, y);
    return true;
}

bool RecordTile(GameState& s, int floor, int x, int y, int v) {
    // Mended: a cell outside the grid is not recorded, where the old grid was written
    // past its end.
    int row = grid::CellOf(y), col = grid::CellOf(x);
    if (!s.MapGrid.inBounds(floor, row, col)) return false;
    s.MapGrid(floor, row, col) = Sat16(v);
    return true;
}

bool RecordPitTile(GameState& s, int layer, int x, int y, int v) {
    // Mended: as on a tower floor, a cell outside the world is not recorded.
    int row = grid::CellOf(y + grid::PitOffsetY), col = grid::CellOf(x + grid::PitOffsetX);
    if (!s.PitMapGrid.inBounds(layer, row, col)) return false;
    s.PitMapGrid(layer, row, col) = Sat16(v);
    return true;
}

void PaintAndRecordTile(GameState& s, Canvas& canvas, int floor, int x, int y, int v) {
    PaintTile(canvas, v, x, y);
    RecordTile(s, floor, x, y, v);
}

void PaintAndRecordPitTile(GameState& s, Canvas& canvas, int layer, int x, int y, int v) {
    PaintTile(canvas, v, x, y);
    RecordPitTile(s, layer, x, y, v);
}

int RecordedTile(const GameState& s, int floor, int x, int y) {
    int row = grid::CellOf(y), col = grid::CellOf(x);
    return s.MapGrid.inBounds(floor, row, col) ? s.MapGrid(floor, row, col) : 0;
}

int RecordedPitTile(const GameState& s, int layer, int x, int y) {
    int row = grid::CellOf(y + grid::PitOffsetY), col = grid::CellOf(x + grid::PitOffsetX);
    return s.PitMapGrid.inBounds(layer, row, col) ? s.PitMapGrid(layer, row, col) : 0;
}

void RedrawMapGrid(Canvas& canvas, const GameState& s, int floor) {
    if (!s.MapGrid.inBounds(floor, 0, 0)) return;
    for (int x = 0; x < grid::MapWidth; x += grid::CellPixels)
        for (int y = 0; y < grid::MapHeight; y += grid::CellPixels)
            PaintTile(canvas, s.MapGrid(floor, y / grid::CellPixels, x / grid::CellPixels), x, y);
}

void RedrawPitSection(Canvas& canvas, const GameState& s, int layer, int firstRow, int firstCol,
                      std::optional<int> skip) {
    for (int i = firstCol; i < firstCol + grid::Cols; ++i)
        for (int j = firstRow; j < firstRow + grid::Rows; ++j) {
            if (!s.PitMapGrid.inBounds(layer, j, i)) continue;
            int v = s.PitMapGrid(layer, j, i);
            if (skip && v == *skip) continue;
            PaintTile(canvas, v, grid::CellPixels * (i - firstCol), grid::CellPixels * (j - firstRow));
        }
}

}  // namespace zorv
