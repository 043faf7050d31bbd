#pragma once
// Inside the builders of the exit tables (their procedures are declared in world.h).
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "world/world.h"

namespace zorv {

// The seed MapUpperTower restarts the generator with. Any constant serves; it must
// never change, or the upper tower and the 55 trap rooms drawn right after it would
// differ from the ones every earlier game was given.
inline constexpr std::uint32_t kUpperTowerSeed = 19640517u;

// The hand-laid layouts are written one room (or pit square) per cell, as in
// "E, S 48, Up": a direction alone takes plainCode, a direction with a number that
// code. "-" lays nothing. Directions are NW, N, NE, E, SE, S, SW, W, Up, Down, giving
// the direction numbers 1..10. A malformed cell throws std::invalid_argument.
std::vector<std::pair<int, int>> ParseLayoutCell(std::string_view cell, int plainCode);

}  // namespace zorv
