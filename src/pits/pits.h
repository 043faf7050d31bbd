#pragma once
// The Sulphur Pits and the Crystal Platforms: what the rest of the game may call of
// this folder.
//
//   - the one place for the pit worlds' geometry (namespace pit): squares, roads, the
//     road rule, the pixels of the world, of a road's section and of the mini map;
//   - entering and leaving a world, a step in it, the pit timers and their rules;
//   - the tribes' announcements and the deposits;
//   - the regenners, pit combat, the pit quest stages and the 501xtcy displays.
#include <string>

#include "core/exit_codes.h"
#include "core/game.h"

namespace zorv {

// --- The pit worlds' geometry -------------------------------------------------------
// Beside the tower lie two worlds of the same shape: the Sulphur Pits (entered from
// floor 2, layer 0 of PitExits and PitMapGrid) and the Crystal Platforms (floor 11,
// layer 1). A world is 15 rows (-5..9, north to south) by 18 columns (-6..11) of
// squares; its middle 5 by 6 squares are the rooms of the entry floor, numbered as in
// the tower; the eight blocks around them are the roads, numbered clockwise from the
// north (PitRoad):
//
//                 columns -6..-1   0..5     6..11
//     rows -5..-1    road 7       road 0   road 1
//     rows  0..4     road 6       (floor)  road 2
//     rows  5..9     road 5       road 4   road 3
//
// While the hero walks a world, HeroRow and HeroCol hold his square, HeroX and HeroY
// follow the tower's rule (100 x column + 40, 100 x row + 40: negative west and north
// of the floor) and HeroRoadRow, HeroRoadCol (Flags 57, 58) his square inside PitRoad.
// The world is drawn 100 pixels a square, 1800 by 1500; the map box shows one road's
// 600 by 500 section at a time; PitMapGrid keeps a 20-pixel cell per tile.
namespace pit {
inline constexpr int SulphurFloor = 2;
inline constexpr int CrystalFloor = 11;
inline constexpr int SulphurLayer = 0;
inline constexpr int CrystalLayer = 1;
inline constexpr int Roads = 8;

inline constexpr int FirstRow = -5, LastRow = 9;
inline constexpr int FirstCol = -6, LastCol = 11;
inline constexpr int RoadRows = 5, RoadCols = 6;
inline constexpr int SquarePixels = 100;
inline constexpr int CellPixels = 20;
inline constexpr int CellsPerSquare = 5;
// A marker position (HeroX, HeroY) lies 600 and 500 pixels short of its world pixel.
inline constexpr int OffsetX = 600, OffsetY = 500;

// The world of a floor: layer 0 on floor 2, layer 1 on floor 11, -1 elsewhere.
constexpr int LayerOf(int floor) { return GatePitLayer(floor); }
constexpr bool IsWorldFloor(int floor) { return LayerOf(floor) >= 0; }

// The first row and column of each road.
inline constexpr int RoadFirstRow[Roads] = {-5, -5, 0, 5, 5, 5, 0, -5};
inline constexpr int RoadFirstCol[Roads] = {0, 6, 6, 6, 0, -6, -6, -6};
constexpr bool IsRoad(int road) { return road >= 0 && road < Roads; }

// The road rule: the road (0..7) of square (row, col); -1 for a room of the entry
// floor in the middle or a square off the world.
constexpr int RoadOfSquare(int row, int col) {
    if (row < FirstRow || row > LastRow || col < FirstCol || col > LastCol) return -1;
    const int band = row < 0 ? 0 : row <= 4 ? 1 : 2;  // north, middle, south
    const int side = col < 0 ? 0 : col <= 5 ? 1 : 2;  // west, middle, east
    constexpr int roads[3][3] = {{7, 0, 1}, {6, -1, 2}, {5, 4, 3}};
    return roads[band][side];
}
constexpr bool IsRoadSquare(int row, int col) { return RoadOfSquare(row, col) >= 0; }

// A square inside its road: row 0..4, column 0..5, in the frame of HeroRoadRow and
// HeroRoadCol (and of the tribes' PitEntityRow, PitEntityCol).
struct RoadPlace {
    int road, row, col;
    bool operator==(const RoadPlace&) const = default;
};
// The road place of square (row, col); road -1 (and the square as it is) when the
// square lies on no road.
constexpr RoadPlace PlaceOf(int row, int col) {
    const int road = RoadOfSquare(row, col);
    if (road < 0) return {-1, row, col};
    return {road, row - RoadFirstRow[road], col - RoadFirstCol[road]};
}
struct Square {
    int row, col;
    bool operator==(const Square&) const = default;
};
constexpr Square SquareOf(int road, int roadRow, int roadCol) {
    return {RoadFirstRow[road] + roadRow, RoadFirstCol[road] + roadCol};
}

// The marker position of a square (the tower's rule): HeroX, HeroY.
constexpr int MarkerX(int col) { return SquarePixels * col + 40; }
constexpr int MarkerY(int row) { return SquarePixels * row + 40; }

// A road's section: its top-left corner in world pixels and its first cell in
// PitMapGrid; the section spans 30 cell columns and 25 cell rows from there.
constexpr int SectionX0(int road) { return SquarePixels * (RoadFirstCol[road] - FirstCol); }
constexpr int SectionY0(int road) { return SquarePixels * (RoadFirstRow[road] - FirstRow); }
inline constexpr int SectionFirstCol[Roads] = {30, 60, 60, 60, 30, 0, 0, 0};
inline constexpr int SectionFirstRow[Roads] = {0, 0, 25, 50, 50, 50, 25, 0};
// Where a spot of a road place's square is painted on the section (the map box): the
// square's top-left corner plus the spot's offset (the hero at (40, 40), a creature at
// (40, 60), a regenner at (60, 40), a deposit at (20, 40)).
constexpr int SectionX(int roadCol, int dx = 0) { return SquarePixels * roadCol + dx; }
constexpr int SectionY(int roadRow, int dy = 0) { return SquarePixels * roadRow + dy; }

// The PitMapGrid cell of a marker-frame pixel (x, y) (HeroX + PassageX, ...): floor
// division, so a pixel off the world falls outside the grid.
constexpr int CellDiv(int pixel) { return pixel >= 0 ? pixel / CellPixels : -((-pixel + CellPixels - 1) / CellPixels); }
constexpr int CellRowOf(int y) { return CellDiv(y + OffsetY); }
constexpr int CellColOf(int x) { return CellDiv(x + OffsetX); }
// The centre cell of square (row, col): where the platforms mark a known square.
constexpr int CentreCellRow(int row) { return CellsPerSquare * (row - FirstRow) + 2; }
constexpr int CentreCellCol(int col) { return CellsPerSquare * (col - FirstCol) + 2; }

// The mini map (OverallMap, 450 by 450): a cell of 25 by 30 pixels per square; the
// marker spot lies 3 right and 4 down from the cell's corner.
constexpr int MiniMapX(int col) { return 25 * (col - FirstCol) + 3; }
constexpr int MiniMapY(int row) { return 30 * (row - FirstRow) + 4; }

// The road automap cards (item numbers): a road's map is shown in the Sulphur Pits
// while its Sulphur card is carried, on the platforms while both its cards are.
inline constexpr int SulphurCard[Roads] = {45, 58, 46, 59, 47, 60, 48, 61};
inline constexpr int CrystalCard[Roads] = {115, 114, 113, 111, 110, 109, 108, 116};
// The platform a road of the Crystal Platforms is named by: road 6 is platform 1,
// road 0 platform 7, road 7 platform 8.
constexpr int PlatformNumber(int road) { return ((6 - road) % Roads + Roads) % Roads + 1; }
// The floor label of a platform: " Crystal Platform 5 ".
std::string PlatformLabel(int road);
// The floor label of a Sulphur road: a Wind Road's own name, which its gateway writes as
// the hero walks in (" North Wind Rd "); the diagonal roads have no gateway and no name,
// and there the world's own name stands in (" Sulphur Pits ").
std::string SulphurRoadLabel(int road);

// The pit-only timers: they run while the hero is in a pit world and nowhere else.
// (REGFIRE_T and REGMOVE_T, the regenners', also run on the tower floors 2 and 11.)
inline constexpr const char* OnlyTimers[] = {"ENTREGEN_T", "ENTMOVE_T", "XTCY110_T",  "OXYGEN_T",
                                             "ROUND_T",    "BAZOOKA_T", "RADIATION_T"};
}  // namespace pit

// Whether the hero stands where a pit world's hero must: in a world (InPits -1) on
// floor 2 or 11, on a road square, with PitRoad, HeroRoadRow and HeroRoadCol agreeing
// with it.
bool HeroOnRoad(const GameState& s);

// --- Entering and leaving -------------------------------------------------------------
// The gateway of the hero's room in MoveDirection (codes 42, 54, 67): true when he may
// pass; the road behind it is then PitRoad, its section is drawn and the pit timers
// run. The movement gate's SulphurMove then makes the first step into the road.
bool SulphurEnter(Game& g);
// Starts the pit timers by the rules of entering the world of CurrentFloor (its
// 110xtcy or 704xtcy chips, the Oxygen Chewing Gum, the quest stage for the
// regenners). A load that puts the hero into a pit world starts them with it.
void StartPitTimers(Game& g);
// The way back into the tower from the hero's square in MoveDirection: true when he
// has left (he then stands in the tower room, InPits 0, the pit timers stopped).
bool SulphurOut(Game& g);
// Stops the pit-only timers (leaving, death, the loads).
void SulphurExit(Game& g);
// A new game's pit worlds: no exit codes, no deposits, no tribes (the quest lays the
// codes again when it reaches the worlds).
void ClearPitWorlds(Game& g);

// --- A step in a pit world ------------------------------------------------------------
// Carries out the step the gate has allowed: the trail, the warp, the road rule, the
// section and mini map, the move line and the checks of the square reached.
void SulphurMove(Game& g);

// --- Tribes and deposits --------------------------------------------------------------
// Shows and announces entity (Q tribe, W slot) when it is alive and stands on the
// hero's square of his world: a = 0 the hero came to it, 1 it regenerated, 2 it walked
// onto him.
void SulphurEntities(Game& g, int a, int Q, int W);
// Announces and paints the deposit of black quartz or crystal on the hero's square.
void SulphurQuartz(Game& g);

// --- Regenners, pit combat, quest stages and the 501xtcy displays ------------------
void SulphurRegenner(Game& g, int a);
void CrystalRegenner(Game& g, int a);
void SulphurMissile(Game& g);
void MoveRegenner(Game& g);
void SulphurAttack(Game& g);
void SulphurQuest(Game& g);
void Regenner501(Game& g);
void Sulphur501(Game& g);
// The hero's strike at the pit entity of his square (the strike command in a pit world).
void SulphurHit(Game& g);
// The death of pit entity (tribe, slot), on the hero's square, whose life the caller
// (the hero's strike, a spell) has brought to 0 or below: its deposit, the Wisdom and
// the kill counted, the Lucky Mould's chance. The life left marks it dead.
void DeathToSulphur(Game& g, int tribe, int slot);
void Check501(Game& g, int& L);

// --- The pit timers -------------------------------------------------------------------
// The regenners' fire and movement (also on tower floors 2 and 11), and the timers that
// run while the hero is in a pit world; a tick of those finds him out of the worlds
// only when it was held over his way out, and then stops its timer.
void REGFIRE_T_Timer(Game& g);
void REGMOVE_T_Timer(Game& g);
void OXYGEN_T_Timer(Game& g);
void RADIATION_T_Timer(Game& g);
void XTCY110_T_Timer(Game& g);
void ENTREGEN_T_Timer(Game& g);
void ENTMOVE_T_Timer(Game& g);
void ROUND_T_Timer(Game& g);
void BAZOOKA_T_Timer(Game& g);

}  // namespace zorv
