#pragma once
// The frames of the three animation timers (their handlers are declared in world.h).
#include "world/world.h"

namespace zorv::anim {

inline constexpr int Interval = 800;          // milliseconds, for all three timers
inline constexpr int YsmeraltFirstCell = 75;  // cells 75..77 of Zorv600 / ZoomZorv
inline constexpr int YsmeraltFrames = 3;
inline constexpr int VolcanoFrames = 9;   // cells 0..8 of VolcanoClip
inline constexpr int WarpFirstCell = 52;  // cells 52..56 of Vip616: the five warps
inline constexpr int WarpFrames = 5;

}  // namespace zorv::anim
