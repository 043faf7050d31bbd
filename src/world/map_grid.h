#pragma once
// The drawing grids and the tile sheets. Everything the floor map shows beyond its
// background is a 20-pixel cell of one of two sheets: `Zorv600` (map tiles) or
// `Vip616` (VIP icons). A tile painted on the map lasts beyond the next redraw only
// when its value is also stored in `MapGrid` (one layer per tower floor) or
// `PitMapGrid` (one layer per pit world).
//
// A grid value (a tile code): 0 nothing, the background shows; 1..999 cell v of
// `Zorv600`; 1000 and above cell v - 1000 of `Vip616`, the icon of VIP v - 1000;
// below 0 nothing. Only 1..349 and 1000..1099 name a cell that exists; any other
// positive value paints nothing rather than asking a sheet for a cell it lacks.
#include <optional>
#include <string_view>

#include "platform/canvas.h"
#include "shell/game_state.h"

namespace zorv {

// --- Geometry of a tower floor map and of a pit world -----------------------------
namespace grid {
inline constexpr int MapWidth = 600;      // 6 room columns
inline constexpr int MapHeight = 500;     // 5 room rows
inline constexpr int RoomPixels = 100;
inline constexpr int CellPixels = 20;
inline constexpr int Rows = 25;           // cell rows of a floor
inline constexpr int Cols = 30;           // cell columns of a floor
inline constexpr int PitRows = 75;        // cell rows of a pit world (1500 pixels)
inline constexpr int PitCols = 90;        // cell columns of a pit world (1800 pixels)
// The pit world's origin lies 6 squares west and 5 north of the tower floor's: the
// world pixel of a floor-map position (x, y) is (x + 600, y + 500).
inline constexpr int PitOffsetX = 600;
inline constexpr int PitOffsetY = 500;
// The zoom view enlarges everything 1.6 times.
inline constexpr int ZoomRoomPixels = 160;
inline constexpr int ZoomCellPixels = 32;

// Offsets of a cell's top-left corner from its room's top-left corner.
struct Offset {
    int x, y;
};
inline constexpr Offset Centre{40, 40};    // the hero marker
inline constexpr Offset Occupant{40, 60};  // what stands in the room
// The passage cell of direction d (1 NW .. 8 W, 9 Up, 10 Down): a passage tile of
// direction d is painted in this cell of the room being left. Any other d gives the
// centre cell.
constexpr Offset Passage(int d) {
    switch (d) {
        case 1: return {0, 0};
        case 2: return {40, 0};
        case 3: return {80, 0};
        case 4: return {80, 40};
        case 5: return {80, 80};
        case 6: return {40, 80};
        case 7: return {0, 80};
        case 8: return {0, 40};
        case 9: return {20, 20};
        case 10: return {60, 60};
        default: return Centre;
    }
}

// Floor division, so that a pixel left of or above the map falls outside the grid
// instead of onto its first cell.
constexpr int CellOf(int pixel) { return pixel >= 0 ? pixel / CellPixels : -((-pixel + CellPixels - 1) / CellPixels); }
}  // namespace grid

// --- The picture sheets -----------------------------------------------------------
// Cell n of a sheet lies at column n mod 10 and row n div 10.
struct Sheet {
    std::string_view name;
    int columns;
    int rows;
    int cellSize;
    constexpr int cells() const { return columns * rows; }
    constexpr int cellX(int n) const { return cellSize * (n % columns); }
    constexpr int cellY(int n) const { return cellSize * (n / columns); }
};
inline constexpr Sheet SheetZorv600{"Zorv600", 10, 35, 20};
inline constexpr Sheet SheetVip616{"Vip616", 10, 10, 20};
// The zoom view's counterparts: the same numbering with 32-pixel cells.
inline constexpr Sheet SheetZoomZorv{"ZoomZorv", 10, 35, 32};
inline constexpr Sheet SheetZoomVip{"ZoomVip", 10, 10, 32};

// --- The tile numbering -------------------------------------------------------------
// Most rows of `Zorv600` are direction families: the tile of direction d is base + d.
namespace tile {
inline constexpr int None = 0;
inline constexpr int Floor = 1;            // plain floor, used to erase a cell
inline constexpr int DiagonalArrows = 1;   // 2, 4, 6, 8: NW, NE, SE, SW
inline constexpr int Demon = 3;            // the blinking fight marker
inline constexpr int WhiteFigure = 5;
inline constexpr int BlackBird = 7;
inline constexpr int YellowBird = 9;
inline constexpr int Passage = 9;          // 10..19 blue arrows, 18 and 19 ladders
inline constexpr int Refused = 19;         // 20..29 crossed-out ways
inline constexpr int TrapPassage = 29;     // 30..39 green arrows
inline constexpr int SecretPassage = 39;   // 40..49 grey cells with an S
inline constexpr int VortexMark = 49;      // 50..59 emblems
inline constexpr int Jewel = 60;           // 60 + jewel kind
inline constexpr int GoldSack = 60;        // also a quartz or crystal deposit
inline constexpr int Tableau = 69;
inline constexpr int Entity = 70;
inline constexpr int Honcho = 71;
inline constexpr int Crow = 72;
inline constexpr int HeroMarker = 73;      // also the mapped-square mark of the platforms
inline constexpr int Corpse = 79;
inline constexpr int ItemIcon = 80;        // 80 + item number, 80..231
inline constexpr int Rubble = 279;         // 280..287 cave passages
inline constexpr int Cube = 289;
inline constexpr int LavaPath = 289;       // 290..297
inline constexpr int StrikeA = 298;
inline constexpr int StrikeB = 299;
inline constexpr int LavaSecretPath = 299; // 300..307
inline constexpr int YellowFigure = 308;
inline constexpr int BlackCell = 309;      // covers the occupant cell of an unseen room
inline constexpr int CrystalPath = 309;    // 310..317
inline constexpr int CrystalSecretPath = 319;  // 320..327
inline constexpr int Window = 329;         // 330..337
inline constexpr int Boulder = 339;        // 340..347
inline constexpr int VipIcon = 1000;       // 1000 + VIP number

constexpr int Of(int base, int d) { return base + d; }
constexpr int Item(int n) { return ItemIcon + n; }
constexpr int Vip(int v) { return VipIcon + v; }
}  // namespace tile

// The sheet cell a grid value paints, or nothing (0, negative, or no such cell).
struct SheetCell {
    const Sheet* sheet;
    int cell;
};
std::optional<SheetCell> TileCell(int v, bool zoom = false);

// Paints grid value v with its top-left corner at (x, y) as an opaque copy, from the
// 20-pixel sheets or, with zoom, from the 32-pixel ones. Returns whether it painted.
bool PaintTile(Canvas& canvas, int v, int x, int y, bool zoom = false);

// Recording: stores v for the cell of floor-map pixel (x, y). A floor, row or column
// outside the grid is not recorded (returns false).
bool RecordTile(GameState& s, int floor, int x, int y, int v);
// The same in a pit world: (x, y) is floor-map relative and may be negative; the
// world pixel is (x + 600, y + 500).
bool RecordPitTile(GameState& s, int layer, int x, int y, int v);
// Both at once: paints the tile on the canvas and records it.
void PaintAndRecordTile(GameState& s, Canvas& canvas, int floor, int x, int y, int v);
void PaintAndRecordPitTile(GameState& s, Canvas& canvas, int layer, int x, int y, int v);

// The value remembered for floor-map pixel (x, y); 0 outside the grid.
int RecordedTile(const GameState& s, int floor, int x, int y);
int RecordedPitTile(const GameState& s, int layer, int x, int y);

// Redraws every cell of a floor's grid: for x from 0 to 580 and, within it, y from 0
// to 480, paints the value at (x, y). A floor outside 0..53 paints nothing.
void RedrawMapGrid(Canvas& canvas, const GameState& s, int floor);
// Redraws one 30 by 25 cell section of a pit layer whose first grid row and column
// are given: the cell at grid column i, row j is painted at (20 (i - firstCol),
// 20 (j - firstRow)), columns outermost. Cells holding `skip` are left unpainted.
// Cells outside the layer are skipped.
void RedrawPitSection(Canvas& canvas, const GameState& s, int layer, int firstRow, int firstCol,
                      std::optional<int> skip = std::nullopt);

}  // namespace zorv
