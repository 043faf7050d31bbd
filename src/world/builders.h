#pragma once
// The builders of the exit tables: the tower (run by the new-game set-up), the House
// of Mirrors and the two pit worlds (run by the quest when it reaches their stage).
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/game.h"

namespace zorv {

// The seed MapUpperTower restarts the generator with. Any constant serves; it must
// never change, or the upper tower and the 55 trap rooms drawn right after it would
// differ from the ones every earlier game was given.
inline constexpr std::uint32_t kUpperTowerSeed = 19640517u;

// --- The tower (floors 0..53) ---
void MapZorvanneTower(Game& g);
void MapUpperTower(Game& g);
void MapGroundFloor(Game& g);
void MapTowerWindows(Game& g);

// --- The House of Mirrors (floors 33..37), at the quest's stage 7 ---
void MapHouse(Game& g);
void MapHouse2(Game& g);

// --- The pit worlds: layer 0 the Sulphur Pits, layer 1 the Crystal Platforms ---
void MapSulphur(Game& g);
void MapCrystal(Game& g);

// The first pit row and column of each of the eight roads (numbered clockwise from
// the north, as PitRoad numbers them).
inline constexpr int kRoadFirstRow[8] = {-5, -5, 0, 5, 5, 5, 0, -5};
inline constexpr int kRoadFirstCol[8] = {0, 6, 6, 6, 0, -6, -6, -6};

// The hand-laid layouts are written one room (or pit square) per cell, as in
// "E, S 48, Up": a direction alone takes plainCode, a direction with a number that
// code. "-" lays nothing. Directions are NW, N, NE, E, SE, S, SW, W, Up, Down, giving
// the direction numbers 1..10. A malformed cell throws std::invalid_argument.
std::vector<std::pair<int, int>> ParseLayoutCell(std::string_view cell, int plainCode);

}  // namespace zorv
