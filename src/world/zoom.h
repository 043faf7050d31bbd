#pragma once
// The zoom view: the floor enlarged 1.6 times behind a camera that glides after
// each move, the walking hero sprite and edge scrolling.
//
// Geometry: the zoom pictures `ZoomFloor` (floor 2) and `ZoomTower` (every other
// floor) are 1400 by 1140 pixels. Room (r, c) has its top-left corner at picture point
// (220 + 160c, 170 + 160r); grid cell (row j, column i) of `MapGrid` at
// (220 + 32i, 170 + 32j). A picture point (px, py) shows in the window (the map box
// `Level`) at (px - ZoomCameraX, py - ZoomCameraY); the camera rests on room (r, c)
// at (160c, 160r), where the room's centre cell shows at (284, 234).
#include "shell/game.h"

namespace zorv {

namespace zoom {
inline constexpr int PictureWidth = 1400;
inline constexpr int PictureHeight = 1140;
inline constexpr int RoomPixels = 160;
inline constexpr int CellPixels = 32;
inline constexpr int RoomsLeft = 220;   // picture x of room column 0
inline constexpr int RoomsTop = 170;    // picture y of room row 0
inline constexpr int CentreX = 284;     // window point of the centre cell at rest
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
// The glide: one 20-pixel step toward the target per tick; the after-move work on
// arrival.
void ZOOM_T_Timer(Game& g);
// The edge scroll: one 32-pixel step per tick toward the recorded mouse edge.
void SCROLL_T_Timer(Game& g);

// True while the glide timer runs.
bool Gliding(const Game& g);

}  // namespace zorv
