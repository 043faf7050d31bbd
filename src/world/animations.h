#pragma once
// The three animation timers. Every 800 milliseconds each paints the next frame of
// its animation straight onto the map box, over whatever view is shown, without
// redrawing it: Ysmeralt in her room on floor 2, the eight volcanoes around the
// ground floor in the zoom view, and the warp of the hero's road on the Crystal
// Platforms. The next redraw of the view paints over their frame.
#include "shell/game.h"

namespace zorv {

namespace anim {
inline constexpr int Interval = 800;  // milliseconds, for all three timers
inline constexpr int YsmeraltFirstCell = 75;  // cells 75..77 of Zorv600 / ZoomZorv
inline constexpr int YsmeraltFrames = 3;
inline constexpr int VolcanoFrames = 9;       // cells 0..8 of VolcanoClip
inline constexpr int WarpFirstCell = 52;      // cells 52..56 of Vip616: the five warps
inline constexpr int WarpFrames = 5;
}  // namespace anim

void YSMERALT_T_Timer(Game& g);
void VOLCANO_T_Timer(Game& g);
void WARP_T_Timer(Game& g);

}  // namespace zorv
