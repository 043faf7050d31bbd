/*
 * Reads and writes the tower and pit exit tables by place. Each place is tested against the
 * table's bounds first, so a place outside reads as ex::Outside or is left unwritten, and no index
 * ever throws.
 */
#include "core/exit_codes.h"

namespace zorv {

bool IsTowerRoom(int floor, int row, int col) {
    return floor >= 0 && floor <= 53 && row >= 0 && row <= 4 && col >= 0 && col <= 5;
}

bool IsPitSquare(int pitRow, int pitCol) { return pitRow >= -5 && pitRow <= 9 && pitCol >= -6 && pitCol <= 11; }

int TowerExit(const GameState& s, int floor, int row, int col, int element) {
    if (!s.Exits.inBounds(floor, row, col, element)) return ex::Outside;
    return s.Exits(floor, row, col, element);
}

// Pit row -5 and column -6 are stored at 0, 0; row 9 and column 11 at 14, 17.
int PitExit(const GameState& s, int layer, int pitRow, int pitCol, int element) {
    // Pit squares are stored shifted by +5 rows and +6 columns.
    if (!s.PitExits.inBounds(layer, pitRow + 5, pitCol + 6, element)) return ex::Outside;
    return s.PitExits(layer, pitRow + 5, pitCol + 6, element);
}

bool RoomVisited(const GameState& s, int floor, int row, int col) {
    return IsTowerRoom(floor, row, col) && s.Exits(floor, row, col, ex::Visited) != 0;
}

bool SetTowerExit(GameState& s, int floor, int row, int col, int element, int code) {
    if (!s.Exits.inBounds(floor, row, col, element)) return false;
    // Sat16 keeps the code within 16 bits, so 40000 is stored as 32767.
    s.Exits(floor, row, col, element) = Sat16(code);
    return true;
}

}  // namespace zorv
