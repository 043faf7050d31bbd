// The House of Mirrors: floors 33 to 37 become a maze of diagonal passages closed in
// by windows, with a few secret ways up from floor 32. Built anew, with fresh draws,
// each time the quest reaches the House.
#include "world/builders.h"

namespace zorv {

namespace {
enum : int { NW = 1, N = 2, NE = 3, E = 4, SE = 5, S = 6, SW = 7, W = 8, Up = 9 };
}

void MapHouse(Game& g) {
    auto R = [&](int n) { return g.Draw(n); };
    for (int f = 33; f <= 37; ++f)
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 5; ++c) {
                // No straight passages: only the diagonals join the rooms, at even odds.
                g.Exits(f, r, c, N) = 22;
                g.Exits(f, r, c, S) = 22;
                g.Exits(f, r, c, E) = 22;
                g.Exits(f, r, c, W) = 22;
                g.Exits(f, r, c, NE) = static_cast<i16>(21 + R(2));
                g.Exits(f, r, c, NW) = static_cast<i16>(21 + R(2));
                g.Exits(f, r, c, SE) = static_cast<i16>(21 + R(2));
                g.Exits(f, r, c, SW) = static_cast<i16>(21 + R(2));
                // The House is closed at the top; floor 32's way up is laid by MapHouse2.
                g.Exits(37, r, c, Up) = 30;
                g.Exits(32, r, c, Up) = 30;
            }
}

void MapHouse2(Game& g) {
    // Kept: every way up from floor 32 is laid anew, a trap room's too, which then
    // loses its Up trap code.
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 5; ++c) g.Exits(32, r, c, Up) = 63;
    // Up to eight secret ways up into the House; a room may be drawn twice. The
    // column's fraction is drawn before the row's.
    for (int k = 0; k < 8; ++k) {
        double a = g.Rnd();
        double b = g.Rnd();
        g.Exits(32, static_cast<int>(5 * b), static_cast<int>(6 * a), Up) = 62;
    }
    // MapHouse overwrote the trap rooms of the House floors: make them traps again.
    // The visited mark goes too, so such a room shows on the map with its trap.
    for (int t = 0; t <= 54; ++t) {
        int f = g.TrapFloor(t);
        if (f < 33 || f > 37) continue;
        for (int d = 0; d <= 10; ++d) g.Exits(f, g.TrapRow(t), g.TrapCol(t), d) = 36;
    }
    // The outer walls are windows: the straight ones closed with a view, the diagonal
    // ones closed or open at even odds.
    // Kept: trap rooms on the edge lose their outward trap codes to them.
    auto R = [&](int n) { return g.Draw(n); };
    for (int f = 33; f <= 37; ++f) {
        for (int c = 0; c <= 5; ++c) {
            g.Exits(f, 0, c, N) = 66;
            g.Exits(f, 4, c, S) = 66;
            g.Exits(f, 0, c, NE) = static_cast<i16>(64 + R(2));
            g.Exits(f, 4, c, SE) = static_cast<i16>(64 + R(2));
            g.Exits(f, 0, c, NW) = static_cast<i16>(64 + R(2));
            g.Exits(f, 4, c, SW) = static_cast<i16>(64 + R(2));
        }
        for (int r = 0; r <= 4; ++r) {
            g.Exits(f, r, 0, W) = 66;
            g.Exits(f, r, 5, E) = 66;
            g.Exits(f, r, 5, NE) = static_cast<i16>(64 + R(2));
            g.Exits(f, r, 0, NW) = static_cast<i16>(64 + R(2));
            g.Exits(f, r, 5, SE) = static_cast<i16>(64 + R(2));
            g.Exits(f, r, 0, SW) = static_cast<i16>(64 + R(2));
        }
    }
}

}  // namespace zorv
