#pragma once
// The exit codes of the tower (`Exits`) and of the two pit worlds (`PitExits`): what
// each value means, the sets they fall into, and the predicates by which the movement
// gate, the displays and the builders tell them apart.
//
// A code describes one side of a passage only; the room beyond keeps its own code for
// the way back. Element 0 of a tower room is its visited mark, element 0 of a pit
// square the deposit lying on it; elements 1..10 are the ways NW, N, NE, E, SE, S, SW,
// W, Up, Down, numbered as `MoveDirection`.
#include <array>

#include "core/game_state.h"
#include "core/vocabulary.h"

namespace zorv {

namespace ex {

// Elements of an exit record.
inline constexpr int Visited = 0;  // tower room: 0 not yet seen, anything else seen
inline constexpr int Deposit = 0;  // pit square: the quartz or crystal lying there
inline constexpr int DirNW = 1;
inline constexpr int DirN = 2;
inline constexpr int DirNE = 3;
inline constexpr int DirE = 4;
inline constexpr int DirSE = 5;
inline constexpr int DirS = 6;
inline constexpr int DirSW = 7;
inline constexpr int DirW = 8;
inline constexpr int DirUp = 9;
inline constexpr int DirDown = 10;

// Codes that are written or tested by name somewhere in the game.
inline constexpr int Vortex = 1;
inline constexpr int BowelsStairs = 20;     // needs the Flaming Torch
inline constexpr int OrbStairs = 23;        // needs the Orb Of Creation
inline constexpr int MedallionStairs = 28;  // needs the Crystal Medallion
inline constexpr int AbbeyEntry = 29;
inline constexpr int HouseExit = 30;  // a wall, worded apart by the refusal
inline constexpr int OpenWindow = 35;
inline constexpr int TrapRoom = 36;
inline constexpr int ClosedWindow = 37;
inline constexpr int WindRoadGateway = 42;
inline constexpr int CrystalGateway = 54;
inline constexpr int Elevator = 60;
inline constexpr int ElevatorFloor = 61;  // Down of the floor above the elevator: a wall
inline constexpr int HouseOpenWindow = 65;
inline constexpr int HouseClosedWindow = 64;
inline constexpr int HouseStraightWindow = 66;
inline constexpr int BarterGateway = 67;
inline constexpr int Cave = 98;
inline constexpr int Stairs = 99;

// Pit codes, by layer (0 the Sulphur Pits, 1 the Crystal Platforms).
inline constexpr int SulphurWall = 39;
inline constexpr int SulphurPath = 40;
inline constexpr int SulphurWayBack = 41;
inline constexpr int SulphurBoulders = 43;
inline constexpr int SulphurSecretPath = 44;
inline constexpr int CrystalWall = 50;
inline constexpr int CrystalPath = 51;
inline constexpr int CrystalSecretUpDown = 52;
inline constexpr int CrystalSecretPath = 53;
inline constexpr int CrystalWayBack = 55;
inline constexpr int CrystalBoulders = 56;

// What the accessors below give for a place that lies outside its table: no set holds
// it, so every rule treats it as a wall and no table is ever indexed with that place.
inline constexpr int Outside = -1;

}  // namespace ex

// The code sets. `WallExits` and `PitWallExits` are "everything else": their lists
// name the wall codes the builders write, the predicates decide by exclusion.
inline constexpr std::array<int, 10> OrdinaryExits{0, 2, 4, 6, 7, 9, 21, 25, 47, 49};
inline constexpr std::array<int, 9> SecretExits{17, 20, 23, 28, 29, 32, 48, 62, 99};
inline constexpr std::array<int, 1> VortexExits{1};
inline constexpr std::array<int, 1> CaveExits{98};
inline constexpr std::array<int, 5> WindowExits{35, 65, 37, 64, 66};
inline constexpr std::array<int, 1> TrapExits{36};
inline constexpr std::array<int, 1> ElevatorExits{60};
inline constexpr std::array<int, 3> GatewayExits{42, 54, 67};
inline constexpr std::array<int, 20> WallExits{3,  5,  8,  10, 12, 13, 14, 15, 16, 18,
                                               19, 22, 24, 26, 27, 30, 33, 46, 61, 63};
inline constexpr std::array<int, 2> PitPathExits{40, 51};
inline constexpr std::array<int, 3> PitSecretExits{44, 52, 53};
inline constexpr std::array<int, 2> PitGatewayExits{41, 55};
inline constexpr std::array<int, 4> PitWallExits{43, 39, 56, 50};

template <std::size_t N>
constexpr bool InCodeSet(const std::array<int, N>& set, int code) {
    for (int c : set)
        if (c == code) return true;
    return false;
}

// Tower codes, as the movement gate tests them.
constexpr bool IsOrdinaryExit(int code) { return InCodeSet(OrdinaryExits, code); }
constexpr bool IsSecretExit(int code) { return InCodeSet(SecretExits, code); }
constexpr bool IsVortexExit(int code) { return InCodeSet(VortexExits, code); }
constexpr bool IsCaveExit(int code) { return InCodeSet(CaveExits, code); }
constexpr bool IsWindowExit(int code) { return InCodeSet(WindowExits, code); }
constexpr bool IsOpenWindowExit(int code) { return code == ex::OpenWindow || code == ex::HouseOpenWindow; }
constexpr bool IsClosedWindowExit(int code) { return IsWindowExit(code) && !IsOpenWindowExit(code); }
constexpr bool IsTrapExit(int code) { return InCodeSet(TrapExits, code); }
constexpr bool IsElevatorExit(int code) { return InCodeSet(ElevatorExits, code); }
constexpr bool IsGatewayExit(int code) { return InCodeSet(GatewayExits, code); }
// A wall is any tower value that no other set claims, values nobody writes (11, 31,
// 34, 57, -1 ...) included. Closed windows and trap rooms have sets of their own,
// though the gate refuses them as it refuses walls.
constexpr bool IsWallExit(int code) {
    return !IsOrdinaryExit(code) && !IsSecretExit(code) && !IsVortexExit(code) && !IsCaveExit(code) &&
           !IsWindowExit(code) && !IsTrapExit(code) && !IsElevatorExit(code) && !IsGatewayExit(code);
}
// The item a secret stair needs, or -1 when it needs none: 20 the Flaming Torch (5),
// 23 the Orb Of Creation (1), 28 the Crystal Medallion (16).
constexpr int ExitNeedsItem(int code) {
    switch (code) {
        case ex::BowelsStairs: return item::FlamingTorch;
        case ex::OrbStairs: return item::OrbOfCreation;
        case ex::MedallionStairs: return item::CrystalMedallion;
        default: return -1;
    }
}

// Pit codes of a layer. A layer's codes only count while the hero is on its floor.
constexpr bool IsPitPathExit(int layer, int code) {
    return layer == 0 ? code == ex::SulphurPath : layer == 1 && code == ex::CrystalPath;
}
constexpr bool IsPitSecretExit(int layer, int code) {
    return layer == 0 ? code == ex::SulphurSecretPath
                      : layer == 1 && (code == ex::CrystalSecretUpDown || code == ex::CrystalSecretPath);
}
constexpr bool IsPitGatewayExit(int layer, int code) {
    return layer == 0 ? code == ex::SulphurWayBack : layer == 1 && code == ex::CrystalWayBack;
}
constexpr bool IsPitWallExit(int layer, int code) {
    return !IsPitPathExit(layer, code) && !IsPitSecretExit(layer, code) && !IsPitGatewayExit(layer, code);
}
// Boulders are walls with a marker of their own.
constexpr bool IsPitBoulderExit(int layer, int code) {
    return layer == 0 ? code == ex::SulphurBoulders : layer == 1 && code == ex::CrystalBoulders;
}

// The pit layer whose codes count for the gate on a floor: 0 on floor 2 (the Sulphur
// Pits), 1 on floor 11 (the Crystal Platforms), -1 elsewhere (nothing counts: a wall).
constexpr int GatePitLayer(int floor) { return floor == 2 ? 0 : floor == 11 ? 1 : -1; }

// The exit visibility rule of the exits display and of zoning: with `chips` chips of
// the display's type, on stored floor `floor`, is a direction with this code listed?
constexpr bool ExitVisible(int code, int floor, int chips) {
    switch (code) {
        // clang-format off
        case 0: case 2: case 4: case 6: case 7: case 9:
        case 29: case 30: case 32: case 33: case 34: case 47: case 57:
            return floor < 38;
        case 25: return chips > 1;
        case 17: case 23: return chips > 2;
        case 40: return chips > 3;
        case 21: case 28: return chips > 4;
        default: return false;
            // clang-format on
    }
}

// Reading codes at a place that may lie outside the tables. A tower place outside
// floors 0..53, rows 0..4, columns 0..5 or elements 0..10, or a pit place outside
// layers 0..6, pit rows -5..9, pit columns -6..11, gives `ex::Outside`.
int TowerExit(const GameState& s, int floor, int row, int col, int element);
int PitExit(const GameState& s, int layer, int pitRow, int pitCol, int element);
// Whether a tower room lies inside the tables.
bool IsTowerRoom(int floor, int row, int col);
bool IsPitSquare(int pitRow, int pitCol);
// The visited mark of a tower room; a place outside the tables counts as not seen.
bool RoomVisited(const GameState& s, int floor, int row, int col);
// Writes a tower code; a place outside the tables is left alone (returns false).
bool SetTowerExit(GameState& s, int floor, int row, int col, int element, int code);

}  // namespace zorv
