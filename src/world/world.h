#pragma once
// The floor maps and their drawing: what the rest of the game may call of this folder.
// The world is drawn from the game state alone; nothing here decides a rule of the game.
//
//   - the drawing grids and the tile sheets (what a value of MapGrid or PitMapGrid paints);
//   - the floor map of a tower floor and the known traps;
//   - the zoom view: its redraw, the camera's glide steps and the edge scroll;
//   - the sections of the two pit worlds;
//   - the builders of the exit tables (tower, House of Mirrors, pit worlds);
//   - the animation timers and the hero's character choice.
//
// The geometry: a tower floor map is 600 by 500 pixels, six room columns by five rows
// of 100 pixels; everything it shows beyond its background is a 20-pixel cell of one of
// two sheets: `Zorv600` (map tiles) or `Vip616` (VIP icons). A tile painted on the map
// lasts beyond the next redraw only when its value is also stored in `MapGrid` (one layer
// per tower floor) or `PitMapGrid` (one layer per pit world).
//
// A grid value (a tile code): 0 nothing, the background shows; 1..999 cell v of
// `Zorv600`; 1000 and above cell v - 1000 of `Vip616`, the icon of VIP v - 1000;
// below 0 nothing. Only 1..349 and 1000..1099 name a cell that exists; any other
// positive value paints nothing rather than asking a sheet for a cell it lacks.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/canvas.h"
#include "core/game.h"
#include "pits/pits.h"

namespace zorv {

// --- Geometry of a tower floor map and of a pit world -----------------------------
namespace grid {
inline constexpr int MapWidth = 600;   // 6 room columns
inline constexpr int MapHeight = 500;  // 5 room rows
inline constexpr int RoomPixels = 100;
inline constexpr int CellPixels = 20;
inline constexpr int Rows = 25;     // cell rows of a floor
inline constexpr int Cols = 30;     // cell columns of a floor
inline constexpr int PitRows = 75;  // cell rows of a pit world (1500 pixels)
inline constexpr int PitCols = 90;  // cell columns of a pit world (1800 pixels)
// The pit world's origin lies 6 squares west and 5 north of the tower floor's: the
// world pixel of a floor-map position (x, y) is (x + 600, y + 500).
inline constexpr int PitOffsetX = pit::OffsetX;
inline constexpr int PitOffsetY = pit::OffsetY;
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
inline constexpr int Floor = 1;           // plain floor, used to erase a cell
inline constexpr int DiagonalArrows = 1;  // 2, 4, 6, 8: NW, NE, SE, SW
inline constexpr int Demon = 3;           // the blinking fight marker
inline constexpr int WhiteFigure = 5;
inline constexpr int BlackBird = 7;
inline constexpr int YellowBird = 9;
inline constexpr int Passage = 9;         // 10..19 blue arrows, 18 and 19 ladders
inline constexpr int Refused = 19;        // 20..29 crossed-out ways
inline constexpr int TrapPassage = 29;    // 30..39 green arrows
inline constexpr int SecretPassage = 39;  // 40..49 grey cells with an S
inline constexpr int VortexMark = 49;     // 50..59 emblems
inline constexpr int Jewel = 60;          // 60 + jewel kind
inline constexpr int GoldSack = 60;       // also a quartz or crystal deposit
inline constexpr int Tableau = 69;
inline constexpr int Entity = 70;
inline constexpr int Honcho = 71;
inline constexpr int Crow = 72;
inline constexpr int HeroMarker = 73;  // also the mapped-square mark of the platforms
inline constexpr int Corpse = 79;
inline constexpr int ItemIcon = 80;  // 80 + item number, 80..231
inline constexpr int Rubble = 279;   // 280..287 cave passages
inline constexpr int Cube = 289;
inline constexpr int LavaPath = 289;  // 290..297
inline constexpr int StrikeA = 298;
inline constexpr int StrikeB = 299;
inline constexpr int LavaSecretPath = 299;  // 300..307
inline constexpr int YellowFigure = 308;
inline constexpr int BlackCell = 309;          // covers the occupant cell of an unseen room
inline constexpr int CrystalPath = 309;        // 310..317
inline constexpr int CrystalSecretPath = 319;  // 320..327
inline constexpr int Window = 329;             // 330..337
inline constexpr int Boulder = 339;            // 340..347
inline constexpr int VipIcon = 1000;           // 1000 + VIP number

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

// --- The floor map ----------------------------------------------------------------

// Repaints the whole map box with `floor` (0..53): background, hero marker, the
// floor's remembered tiles, the known traps, black covers over unvisited rooms.
// Makes the floor map the shown view (ZoomView 0).
void ReDrawCurrentFloor(Game& g, int floor);
// Paints the trap rooms of `floor` that the 203xtcy chips reveal, in the view shown.
void ReDrawTrapRoom(Game& g, int floor);

// --- The zoom view ------------------------------------------------------------------
// The floor enlarged 1.6 times behind a camera that glides after each move, the
// walking hero sprite and edge scrolling.
//
// Geometry: the zoom pictures `ZoomFloor` (floor 2) and `ZoomTower` (every other
// floor) are 1400 by 1140 pixels. Room (r, c) has its top-left corner at picture point
// (220 + 160c, 170 + 160r); grid cell (row j, column i) of `MapGrid` at
// (220 + 32i, 170 + 32j). A picture point (px, py) shows in the window (the map box
// `Level`) at (px - ZoomCameraX, py - ZoomCameraY); the camera rests on room (r, c)
// at (160c, 160r), where the room's centre cell shows at (284, 234).
namespace zoom {
inline constexpr int PictureWidth = 1400;
inline constexpr int PictureHeight = 1140;
inline constexpr int RoomPixels = 160;
inline constexpr int CellPixels = 32;
inline constexpr int RoomsLeft = 220;  // picture x of room column 0
inline constexpr int RoomsTop = 170;   // picture y of room row 0
inline constexpr int CentreX = 284;    // window point of the centre cell at rest
inline constexpr int CentreY = 234;
// The camera's scroll limits: a step is allowed while the camera is short of them.
inline constexpr int ScrollMaxX = 800;
inline constexpr int ScrollMaxY = 600;
inline constexpr int ScrollMin = -100;
inline constexpr int ScrollStep = 32;
inline constexpr int ScrollMargin = 25;
inline constexpr int GlideStep = 20;
// Picture points of the eight volcanoes of the ground floor.
inline constexpr int VolcanoX[8] = {110, 590, 1070, 1230, 1230, 750, 270, 110};
inline constexpr int VolcanoY[8] = {870, 1020, 1030, 710, 230, 50, 70, 390};
}  // namespace zoom

// Redraws the whole zoom view of floor L (every caller passes CurrentFloor) and makes
// it the shown view. Never draws while the hero is in a pit world: the map box then
// shows his pit section.
void ReDrawZoomFloor(Game& g, int L);
void ReDrawZoomFloor(Game& g);  // of CurrentFloor
// Recomputes the floor-map marker from the hero's room (keeping the old one), puts
// the camera and its target at rest on his room and, outside the pits, redraws.
void SetHeroXandY(Game& g);
// Puts the walking sprite back to the window centre, the camera and its target at
// rest on the hero's room, and redraws.
void SetZoomHero(Game& g);

// One step of the walking hero over a fresh zoom view.
void ZoomPaint(Game& g);
// One step of the glide: the camera moves 20 pixels toward its target and the walking
// hero is painted. True once the camera stands on the target; the work that follows
// the arrival is the movement's (ZOOM_T_Timer, movement/movement.h).
bool GlideStep(Game& g);
// True while the glide timer runs.
bool Gliding(const Game& g);

// The edge scroll: one 32-pixel step per tick toward the recorded mouse edge.
void SCROLL_T_Timer(Game& g);
// Ends an edge scroll: stops SCROLL_T and moves the walking sprite by the distance the
// camera scrolled.
void SetScroll(Game& g);

// --- The pit worlds' sections ---------------------------------------------------------
// Each pit world (layer 0 of `PitMapGrid` the Sulphur Pits, layer 1 the Crystal
// Platforms) is 1800 by 1500 pixels, cut into three by three sections of 600 by 500,
// the size of the map box. The eight outer sections are the eight roads, numbered
// clockwise from the top middle as `PitRoad` numbers them; the centre section is the
// tower floor itself and is never drawn. A section is divided like a tower floor into
// six by five squares of 100 pixels.
// The geometry of the worlds, their roads and sections is the pit worlds' own (namespace
// pit, pits/pits.h).

// Draws the section of road `PitRoad` of the Sulphur Pits: the background, the hero
// marker, then every remembered cell of the section (a tile in his centre cell covers
// the marker). Makes the pit section the shown view (ZoomView 0).
void ReDrawSulphurPit(Game& g);
// Draws the section of road `PitRoad` of the Crystal Platforms: the background, the
// mapped squares, the remembered cells, the hero marker over everything; then the
// creature displays his 501xtcy chips allow. Makes the section the shown view.
void ReDrawCrystalPlatform(Game& g);

// --- The builders of the exit tables ----------------------------------------------------
// The tower (run by the new-game set-up), the House of Mirrors and the two pit worlds
// (run by the quest when it reaches their stage).

// The tower (floors 0..53).
void MapZorvanneTower(Game& g);
void MapUpperTower(Game& g);
void MapGroundFloor(Game& g);
void MapTowerWindows(Game& g);
// The House of Mirrors (floors 33..37), at the quest's stage 7.
void MapHouse(Game& g);
void MapHouse2(Game& g);
// The pit worlds: layer 0 the Sulphur Pits, layer 1 the Crystal Platforms.
void MapSulphur(Game& g);
void MapCrystal(Game& g);

// --- The animation timers -------------------------------------------------------------
// Every 800 milliseconds each paints the next frame of its animation straight onto the
// map box, over whatever view is shown, without redrawing it: Ysmeralt in her room on
// floor 2, the eight volcanoes around the ground floor in the zoom view, and the warp of
// the hero's road on the Crystal Platforms. The next redraw of the view paints over
// their frame.
void YSMERALT_T_Timer(Game& g);
void VOLCANO_T_Timer(Game& g);
void WARP_T_Timer(Game& g);

// --- The hero's character choice --------------------------------------------------------
// The hero's look in the zoom view is one of eight characters of the sprite sheet
// `CharClip1`, each owning one row of eight cells: frames 0 and 1 north, 2 and 3 south,
// 4 and 5 east, 6 and 7 west; frame 2 is the standing hero. `CharacterSprite` (element
// 235 of Flags) holds the first cell of the chosen character's row, and every drawing
// of the hero adds its frame number to it.

// The lines of the "Select Character" list, in the order of the characters' rows in
// `CharClip1`.
const std::vector<std::string>& CharacterLines();
// Takes the character on line `line` (0..7) of the list: marks a character as chosen,
// makes it the hero's look and, in the zoom view, shows him standing at once. A line
// outside the list (-1: none chosen) changes nothing.
void SelectCharacter(Game& g, int line);
// The same, for the text of the chosen line; a text that is not a line of the list
// changes nothing.
void SelectCharacter(Game& g, const std::string& line);
// With no line handed over there is nothing to choose: changes nothing.
void SelectCharacter(Game& g);

}  // namespace zorv
