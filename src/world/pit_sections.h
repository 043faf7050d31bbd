#pragma once
// The sections of the two pit worlds that the map box shows.
//
// Each pit world (layer 0 of `PitMapGrid` the Sulphur Pits, layer 1 the Crystal
// Platforms) is 1800 by 1500 pixels, cut into three by three sections of 600 by 500,
// the size of the map box. The eight outer sections are the eight roads, numbered
// clockwise from the top middle as `PitRoad` numbers them; the centre section is the
// tower floor itself and is never drawn. A section is divided like a tower floor into
// six by five squares of 100 pixels.
#include "shell/game.h"

namespace zorv {

namespace pit {
inline constexpr int SulphurFloor = 2;
inline constexpr int CrystalFloor = 11;
inline constexpr int SulphurLayer = 0;
inline constexpr int CrystalLayer = 1;
inline constexpr int Roads = 8;

// The first grid column and row of each road's section in `PitMapGrid`; a section
// spans 30 columns and 25 rows from there.
inline constexpr int SectionFirstCol[Roads] = {30, 60, 60, 60, 30, 0, 0, 0};
inline constexpr int SectionFirstRow[Roads] = {0, 0, 25, 50, 50, 50, 25, 0};

// The road (0..7) of pit square (row -5..9, column -6..11); -1 for a square of the
// tower floor in the middle or one off the world.
int RoadOfSquare(int row, int col);
}  // namespace pit

// Draws the section of road `PitRoad` of the Sulphur Pits: the background, the hero
// marker, then every remembered cell of the section (a tile in his centre cell covers
// the marker). Makes the pit section the shown view (ZoomView 0).
void ReDrawSulphurPit(Game& g);
// Draws the section of road `PitRoad` of the Crystal Platforms: the background, the
// mapped squares, the remembered cells, the hero marker over everything; then the
// creature displays his 501xtcy chips allow. Makes the section the shown view.
void ReDrawCrystalPlatform(Game& g);

}  // namespace zorv
