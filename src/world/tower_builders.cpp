// The tower's exit tables: the random upper tower (the same in every game, from a
// fixed seed), the hand-laid floors 2 to 6, the caves, and the windows, which differ
// from game to game.
#include <cctype>
#include <stdexcept>
#include <string>

#include "world/builders.h"

namespace zorv {

namespace {

enum : int { NW = 1, N = 2, NE = 3, E = 4, SE = 5, S = 6, SW = 7, W = 8, Up = 9, Down = 10 };

// The lower floors as they stand once both the tower and the ground floor are laid:
// [floor - 2][row][column]. Each cell lists the ways out of the room that are not the
// wall 46; a direction alone is the passage 47. The links every room of a floor shares
// (floor 2 Down 19, floor 5 Up 24, floor 6 Down 19) are not repeated here.
// clang-format off
const char* const kLowerFloors[5][5][6] = {
    {  // floor 2
        {"E, Up 48", "W", "E, S", "W, Up", "E", "S, W"},
        {"E", "E, S, W", "N, E, W", "E, W", "E, S, W", "N, W"},
        {"E, Up", "N, S 48, W", "Up 48", "E", "N, E, S, W", "W"},
        {"S", "N 48, E, S", "E, W", "E, S, W", "N, E, W", "S, W"},
        {"N, E", "N, W", "E", "N, W", "E", "N, W"},
    },
    {  // floor 3
        {"E, Down 48", "E, S, W", "S, W", "E, Down", "S, W", "S, Up"},
        {"S", "N, Up", "N, E, S", "S, W", "N, E, S", "N, S, W"},
        {"N, E, Down", "E, S, W", "N, W, Down 48", "N, E, S", "N, W", "N, S"},
        {"S, Up", "N, E", "E, S, W", "N, W", "S", "N, S"},
        {"N, E", "E, W", "N, W", "E", "N, E, W", "N, W"},
    },
    {  // floor 4
        {"E, S", "E, S, W", "S, W", "E, S", "E, W", "S, W, Down"},
        {"N, S", "N, E, Down", "N, W", "N, S", "E, S", "N, W"},
        {"N, E", "E, W", "E, S 48, W", "N, E, S, W", "N, E, W", "S, W"},
        {"E, S, Down", "E, W", "N 48, S, W", "N, S", "S 48, Up", "N, S"},
        {"N, E", "E, W", "N, W", "N, E", "N 48, E, W", "N, W"},
    },
    {  // floor 5
        {"SE", "E", "SE 49, W", "E, SW 49", "W", "S, SW"},
        {"S", "NW, SE", "NE 49, SE 49", "NW 49, SW 49", "NE, SW", "N, S"},
        {"N, E, S", "E, W", "NW, NE 49, E, SW, W", "NW 49, NE, SE 49, W", "E 48, SW 49", "N, S, W 48"},
        {"N", "NE, E 48, SW", "SE 49, W 48", "NE 49, SW 49", "NW 49, SE, Down", "N, S"},
        {"NE", "E, Up 23", "NE 49, W", "NW 49, E", "W", "NW, N"},
    },
    {  // floor 6
        {"SE, S", "E, SE", "E, W", "E, W", "SW, W", "S, SW"},
        {"N, S", "NW, SE, S 48", "NW, SE 49", "NE, SW 49", "NE, SW", "N, S"},
        {"N, S", "N 48, Up", "NW, NE 49, SE 49, SW", "NW 49, NE, SE, SW 49", "SE 48, Up", "N, S"},
        {"N, S", "NE, SW", "NE 49, SW", "NW 49, SE", "NW, SE", "NW 48, N, S"},
        {"N, NE", "NE, E, Down 17", "E, W", "E, W", "NW, W", "NW, N"},
    },
};
// clang-format on

struct SingleExit {
    int floor, row, col, dir, code;
};

// The ground floor's own exits, laid after the rest of floors 2 and 3: the secret
// stairs between them, a few passages, and the walls that close the ways around them.
// clang-format off
constexpr SingleExit kGroundFloorExits[] = {
    {2, 0, 0, S, 46}, {2, 0, 0, Up, 48}, {2, 0, 1, S, 46}, {2, 0, 2, E, 47}, {2, 0, 2, Up, 46},
    {2, 0, 3, S, 46}, {2, 0, 3, W, 47}, {2, 0, 4, S, 46}, {2, 1, 0, N, 46}, {2, 1, 1, N, 46},
    {2, 1, 2, S, 46}, {2, 1, 3, N, 46}, {2, 1, 3, S, 46}, {2, 1, 4, N, 46}, {2, 2, 1, E, 46},
    {2, 2, 1, S, 48}, {2, 2, 2, N, 46}, {2, 2, 2, E, 46}, {2, 2, 2, S, 46}, {2, 2, 2, W, 46},
    {2, 2, 2, Up, 48}, {2, 2, 3, N, 46}, {2, 2, 3, S, 46}, {2, 2, 3, W, 46}, {2, 2, 5, Up, 46},
    {2, 3, 0, E, 46}, {2, 3, 1, N, 48}, {2, 3, 1, W, 46}, {2, 3, 2, N, 46}, {2, 3, 2, S, 46},
    {2, 3, 3, N, 46}, {2, 3, 4, S, 46}, {2, 4, 2, N, 46}, {2, 4, 2, E, 47}, {2, 4, 2, Up, 46},
    {2, 4, 3, W, 47}, {2, 4, 3, Up, 46}, {2, 4, 4, N, 46}, {3, 0, 0, S, 46}, {3, 0, 0, Down, 48},
    {3, 0, 2, Down, 46}, {3, 1, 0, N, 46}, {3, 2, 2, Down, 48}, {3, 2, 5, Down, 46}, {3, 4, 2, Down, 46},
    {3, 4, 3, Down, 46},
};
// clang-format on

bool IsGroundFloorExit(int floor, int row, int col, int dir) {
    for (const SingleExit& x : kGroundFloorExits)
        if (x.floor == floor && x.row == row && x.col == col && x.dir == dir) return true;
    return false;
}

// Every room of the floor named shares these links between floors.
struct FloorLink {
    int floor, dir, code;
};
// clang-format off
constexpr FloorLink kFloorLinks[] = {
    {52, Down, 10}, {51, Up, 10},  {25, Up, 24},  {21, Down, 29}, {16, Down, 32}, {15, Up, 33},
    {41, Down, 24}, {39, Up, 24},  {29, Down, 24}, {27, Up, 24},  {11, Down, 24}, {9, Up, 24},
    {6, Down, 19},  {5, Up, 24},   {2, Down, 19},  {1, Up, 26},   {0, Down, 26},
    // Mended: nothing lies above the top floor. No builder wrote its Up exits, which
    // kept whatever the table held (0, an open stair in a fresh program) and led out
    // of the tower.
    {53, Up, 10},
};
// clang-format on

// The two stairs of the Bowels and the two walls beside them.
constexpr SingleExit kBowelsExits[] = {{0, 4, 5, Up, 25}, {1, 3, 2, SW, 26}, {1, 4, 2, E, 26}, {1, 4, 1, Down, 25}};

// The outer walls of one floor: column by column the outward exits of the top and
// bottom rooms, then row by row those of the west and east rooms, each given the code
// `wall()` returns in that order.
template <class WallCode>
void WallInFloor(Game& g, int f, WallCode wall) {
    auto put = [&](int r, int c, int d) { g.Exits(f, r, c, d) = static_cast<i16>(wall()); };
    for (int c = 0; c <= 5; ++c) {
        put(0, c, N);
        put(4, c, S);
        put(0, c, NE);
        put(4, c, SE);
        put(0, c, NW);
        put(4, c, SW);
    }
    for (int r = 0; r <= 4; ++r) {
        put(r, 0, W);
        put(r, 5, E);
        put(r, 5, NE);
        put(r, 0, NW);
        put(r, 5, SE);
        put(r, 0, SW);
    }
}

}  // namespace

std::vector<std::pair<int, int>> ParseLayoutCell(std::string_view cell, int plainCode) {
    static constexpr std::string_view kNames[] = {"NW", "N", "NE", "E", "SE", "S", "SW", "W", "Up", "Down"};
    auto trim = [](std::string_view s) {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
        return s;
    };
    std::vector<std::pair<int, int>> exits;
    if (trim(cell) == "-") return exits;
    std::size_t pos = 0;
    while (true) {
        std::size_t comma = cell.find(',', pos);
        std::string_view item = trim(cell.substr(pos, comma == std::string_view::npos ? comma : comma - pos));
        if (item.empty()) throw std::invalid_argument("empty item in layout cell: " + std::string(cell));
        std::size_t blank = item.find(' ');
        std::string_view name = item.substr(0, blank);
        int code = plainCode;
        if (blank != std::string_view::npos) {
            std::string_view number = trim(item.substr(blank + 1));
            if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos)
                throw std::invalid_argument("bad exit code in layout cell: " + std::string(item));
            code = std::stoi(std::string(number));
        }
        int dir = 0;
        for (int k = 0; k < 10; ++k)
            if (kNames[k] == name) dir = k + 1;
        if (dir == 0) throw std::invalid_argument("bad direction in layout cell: " + std::string(item));
        exits.emplace_back(dir, code);
        if (comma == std::string_view::npos) break;
        pos = comma + 1;
    }
    return exits;
}

void MapUpperTower(Game& g) {
    // The upper tower is random but must be the same in every game.
    g.rnd.Reseed(kUpperTowerSeed);
    auto R = [&](int n) { return static_cast<i16>(g.Draw(n)); };
    for (int r = 0; r <= 4; ++r) {
        for (int c = 0; c <= 5; ++c) {
            // Every direction of the upper floors (and, with it, the visited mark,
            // which the set-up clears afterwards) is drawn 0..9; the Bowels 25 or 26.
            for (int d = 0; d <= 10; ++d) {
                for (int f = 7; f <= 52; ++f) g.Exits(f, r, c, d) = R(10);
                for (int f = 0; f <= 1; ++f) g.Exits(f, r, c, d) = static_cast<i16>(25 + R(2));
            }
            // The Abbey of Saints: walls all round, a secret stair down and perhaps one up.
            for (int f = 16; f <= 20; ++f) {
                g.Exits(f, r, c, N) = static_cast<i16>(14 + R(2));
                g.Exits(f, r, c, S) = static_cast<i16>(14 + R(2));
                g.Exits(f, r, c, E) = static_cast<i16>(14 + R(2));
                g.Exits(f, r, c, W) = static_cast<i16>(14 + R(2));
                g.Exits(f, r, c, NE) = 16;
                g.Exits(f, r, c, NW) = 16;
                g.Exits(f, r, c, SE) = 16;
                g.Exits(f, r, c, SW) = 16;
                g.Exits(f, r, c, Up) = static_cast<i16>(17 + R(2));
                g.Exits(f, r, c, Down) = 17;
            }
            for (const FloorLink& l : kFloorLinks) g.Exits(l.floor, r, c, l.dir) = static_cast<i16>(l.code);
            for (const SingleExit& x : kBowelsExits) g.Exits(x.floor, x.row, x.col, x.dir) = static_cast<i16>(x.code);
        }
    }
    // The Bowels' walls are fixed; elsewhere each is drawn between 12 and 13.
    for (int f = 0; f <= 52; ++f) WallInFloor(g, f, [&] { return f < 2 ? 27 : 12 + g.Draw(2); });
    // Mended: no builder walled in the top floor, so its outward ways were open
    // passages and a step off its edge dropped the hero to his death. It gets walls
    // like every other floor's, laid without a draw, so that the upper tower and the
    // trap rooms drawn after it stay the same as in every earlier game.
    WallInFloor(g, 53, [] { return 12; });
}

void MapZorvanneTower(Game& g) {
    MapUpperTower(g);
    // Floors 2 to 6 start as solid wall, but for the links every room shares.
    for (int f = 2; f <= 6; ++f)
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 5; ++c) {
                g.Exits(6, r, c, Down) = 19;
                g.Exits(5, r, c, Up) = 24;
                for (int d = 0; d <= 10; ++d) {
                    bool shared = (f == 2 && d == Down) || (f == 5 && d == Up) || (f == 6 && d == Down);
                    if (!shared) g.Exits(f, r, c, d) = 46;
                }
            }
    // The caves: every way out of every cave room is a cave passage.
    // Kept: the outer walls too, so a cave's outward passages lead off the floor.
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 5; ++c)
            for (int d = 0; d <= 10; ++d) {
                g.Exits(10, r, c, d) = 98;
                g.Exits(28, r, c, d) = 98;
                g.Exits(40, r, c, d) = 98;
            }
    // The hand-laid lower floors; the ground floor's own exits follow in MapGroundFloor.
    for (int f = 2; f <= 6; ++f)
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 5; ++c)
                for (auto [d, code] : ParseLayoutCell(kLowerFloors[f - 2][r][c], 47))
                    if (!IsGroundFloorExit(f, r, c, d)) g.Exits(f, r, c, d) = static_cast<i16>(code);
}

void MapGroundFloor(Game& g) {
    for (const SingleExit& x : kGroundFloorExits) g.Exits(x.floor, x.row, x.col, x.dir) = static_cast<i16>(x.code);
}

void MapTowerWindows(Game& g) {
    auto columnWindows = [&](int f, int c, int code) {
        g.Exits(f, 0, c, N) = g.Exits(f, 0, c, NE) = g.Exits(f, 0, c, NW) = static_cast<i16>(code);
        g.Exits(f, 4, c, S) = g.Exits(f, 4, c, SE) = g.Exits(f, 4, c, SW) = static_cast<i16>(code);
    };
    auto rowWindows = [&](int f, int r, int code) {
        g.Exits(f, r, 0, W) = g.Exits(f, r, 0, NW) = g.Exits(f, r, 0, SW) = static_cast<i16>(code);
        g.Exits(f, r, 5, E) = g.Exits(f, r, 5, NE) = g.Exits(f, r, 5, SE) = static_cast<i16>(code);
    };
    // Every draw is made whether or not the one before it hit.
    for (int f = 4; f <= 52; ++f) {
        for (int c = 0; c <= 5; ++c) {
            if (g.Draw(3) == 0) columnWindows(f, c, 35);
            if (g.Draw(4) == 0) columnWindows(f, c, 37);
        }
        for (int r = 0; r <= 4; ++r) {
            if (g.Draw(4) == 0) rowWindows(f, r, 37);
            if (g.Draw(3) == 0) rowWindows(f, r, 35);
        }
    }
}

}  // namespace zorv
