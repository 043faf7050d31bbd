// The exit-table builders: the tower, the House of Mirrors and the pit worlds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "core/random.h"
#include "support/game_fixture.h"
#include "world/builders.h"

namespace zorv {
namespace {

// Directions number 1 to 8 clockwise from NW, then Up is 9 and Down is 10. Slot 0 of an exit row
// is no direction but is checked in the tables as its own value.
enum : int { NW = 1, N = 2, NE = 3, E = 4, SE = 5, S = 6, SW = 7, W = 8, Up = 9, Down = 10 };

// North is row step -1, so NE from (2, 3) reaches (1, 4); slot 0, Up and Down do not move on the
// grid.
constexpr int kRowStep[11] = {0, -1, -1, -1, 0, 1, 1, 1, 0, 0, 0};
constexpr int kColStep[11] = {0, -1, 0, 1, 1, 1, 0, -1, -1, 0, 0};
// Each direction's reverse, used to check that a passage reads the same from the room it leads to.
constexpr int kOpposite[11] = {0, SE, S, SW, W, NW, N, NE, E, Down, Up};

// Whether direction d of tower room (r, c) leaves the 6 by 5 grid.
bool Outward(int r, int c, int d) {
    // Slot 0, Up and Down are never outward. Rows run 0 to 4 and columns 0 to 5, so Outward(0, 3,
    // N) is true and Outward(1, 3, N) is false.
    if (d < 1 || d > 8) return false;
    int r2 = r + kRowStep[d], c2 = c + kColStep[d];
    return r2 < 0 || r2 > 4 || c2 < 0 || c2 > 5;
}
// The four exits that point out of a corner room through the corner itself. Each belongs to both a
// column group and a row group of window exits, so the window tests treat them apart.
bool CornerDiagonal(int r, int c, int d) {
    return (r == 0 && c == 0 && d == NW) || (r == 0 && c == 5 && d == NE) || (r == 4 && c == 5 && d == SE) ||
           (r == 4 && c == 0 && d == SW);
}

// The new-game order: tower, ground floor, (traps), clock reseed, windows.
void BuildTower(Game& g, std::uint32_t clockSeed) {
    // The clock reseed sits between the fixed-seed floors and the windows, so only the windows
    // depend on clockSeed.
    MapZorvanneTower(g);
    MapGroundFloor(g);
    g.rnd.SetFixedClockSeed(clockSeed);
    g.rnd.ReseedFromClock();
    MapTowerWindows(g);
}

// Every value the exit-code table knows, tower and pits.
const std::set<int> kKnownCodes = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13, 14, 15, 16,
                                   17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 33,
                                   34, 35, 36, 37, 39, 40, 41, 42, 43, 44, 46, 47, 48, 49, 50, 51,
                                   52, 53, 54, 55, 56, 57, 60, 61, 62, 63, 64, 65, 66, 67, 98, 99};

// ------------------------------------------------------------------ the tower

struct ExitCase {
    // One expected exit: floor, room row and column, direction, and the code it must hold.
    int floor, row, col, dir, code;
};

// Three checks of different reach: named spot exits, a weighted sum per floor that notices a code
// in the wrong slot, and a count of passable exits that notices a passage added or lost.
TEST(TowerBuilder, LowerFloorsMatchTheirLayouts) {
    test::TestGame tg;
    Game& g = tg.g();
    BuildTower(g, 1);
    // clang-format off
    const ExitCase cases[] = {
        // floor 2, the ground floor
        {2, 0, 0, E, 47}, {2, 0, 0, Up, 48}, {2, 0, 0, S, 46}, {2, 0, 0, W, 46}, {2, 0, 0, N, 46},
        {2, 0, 0, Down, 19}, {2, 0, 0, 0, 46}, {2, 0, 2, E, 47}, {2, 0, 2, S, 47}, {2, 0, 2, Up, 46},
        {2, 0, 3, W, 47}, {2, 0, 3, Up, 47}, {2, 0, 3, S, 46}, {2, 2, 1, N, 47}, {2, 2, 1, S, 48},
        {2, 2, 1, W, 47}, {2, 2, 1, E, 46}, {2, 2, 2, Up, 48}, {2, 2, 2, N, 46}, {2, 2, 2, E, 46},
        {2, 2, 2, S, 46}, {2, 2, 2, W, 46}, {2, 3, 1, N, 48}, {2, 3, 1, E, 47}, {2, 3, 1, W, 46},
        {2, 4, 2, E, 47}, {2, 4, 2, N, 46}, {2, 4, 2, Up, 46}, {2, 4, 3, W, 47}, {2, 4, 3, N, 47},
        {2, 2, 4, N, 47}, {2, 2, 4, E, 47}, {2, 2, 4, S, 47}, {2, 2, 4, W, 47}, {2, 2, 4, NE, 46},
        {2, 0, 5, NE, 46}, {2, 4, 5, Down, 19}, {2, 2, 0, Up, 47},
        // floor 3
        {3, 0, 0, E, 47}, {3, 0, 0, Down, 48}, {3, 0, 0, S, 46}, {3, 0, 3, Down, 47}, {3, 0, 5, Up, 47},
        {3, 0, 5, S, 47}, {3, 1, 1, Up, 47}, {3, 2, 0, Down, 47}, {3, 2, 2, Down, 48}, {3, 2, 2, N, 47},
        {3, 2, 5, Down, 46}, {3, 3, 0, Up, 47}, {3, 4, 4, W, 47}, {3, 4, 2, Down, 46}, {3, 1, 0, N, 46},
        // floor 4
        {4, 0, 5, Down, 47}, {4, 1, 1, Down, 47}, {4, 2, 2, S, 48}, {4, 3, 2, N, 48}, {4, 3, 4, S, 48},
        {4, 3, 4, Up, 47}, {4, 4, 4, N, 48}, {4, 3, 0, Down, 47}, {4, 2, 3, N, 47}, {4, 2, 3, SE, 46},
        // floor 5
        {5, 0, 0, SE, 47}, {5, 0, 2, SE, 49}, {5, 2, 2, NE, 49}, {5, 2, 2, NW, 47}, {5, 2, 2, N, 46},
        {5, 2, 4, E, 48}, {5, 2, 4, SW, 49}, {5, 3, 1, E, 48}, {5, 3, 4, NW, 49}, {5, 3, 4, Down, 47},
        {5, 3, 4, Up, 24}, {5, 4, 1, Up, 23}, {5, 4, 1, E, 47}, {5, 0, 5, SW, 47}, {5, 4, 5, NW, 47},
        // floor 6
        {6, 0, 0, SE, 47}, {6, 1, 1, S, 48}, {6, 2, 1, N, 48}, {6, 2, 1, Up, 47}, {6, 2, 2, NE, 49},
        {6, 2, 2, SW, 47}, {6, 2, 4, SE, 48}, {6, 2, 4, Down, 19}, {6, 3, 5, NW, 48}, {6, 4, 1, Down, 17},
        {6, 4, 1, NE, 47}, {6, 4, 0, NE, 47}, {6, 2, 3, SW, 49},
    };
    // clang-format on
    for (const ExitCase& x : cases)
        EXPECT_EQ(g.Exits(x.floor, x.row, x.col, x.dir), x.code)
            << "floor " << x.floor << " room (" << x.row << "," << x.col << ") dir " << x.dir;

    // A fingerprint of each whole lower floor before the windows, computed from its
    // layout: the sum of code x ((row x 6 + column) x 11 + direction + 1).
    {
        // A second game without windows, because the fingerprints describe the floors before
        // MapTowerWindows changes their outer exits.
        test::TestGame tf;
        MapZorvanneTower(tf.g());
        MapGroundFloor(tf.g());
        const std::map<int, long long> kFingerprint = {
            {2, 2384716}, {3, 2523313}, {4, 2524774}, {5, 2416622}, {6, 2387812}};
        for (auto [f, want] : kFingerprint) {
            long long sum = 0;
            for (int r = 0; r <= 4; ++r)
                for (int c = 0; c <= 5; ++c)
                    for (int d = 0; d <= 10; ++d) sum += tf.g().Exits(f, r, c, d) * ((r * 6 + c) * 11 + d + 1);
            EXPECT_EQ(sum, want) << "floor " << f;
        }
    }

    // The ways through each lower floor, counted from its layout: a stray or missing
    // passage anywhere changes the count.
    const std::map<int, int> kPassable = {{2, 60}, {3, 67}, {4, 70}, {5, 62}, {6, 67}};
    // The codes counted as a way through; wall 46 and the window codes 35 and 37 are not among
    // them. Directions start at 1 so slot 0 is left out.
    const std::set<int> passable = {47, 48, 49, 17, 23};
    for (auto [f, want] : kPassable) {
        int n = 0;
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 5; ++c)
                for (int d = 1; d <= 10; ++d) n += passable.count(g.Exits(f, r, c, d)) ? 1 : 0;
        EXPECT_EQ(n, want) << "floor " << f;
    }
}

// On floors 2 to 6, every inward exit must match its neighbour's reverse exit. Outward exits must
// be wall on floors 2 and 3, and wall or window above. Stairs between floors 2 and 5 must carry
// the same code at both ends.
TEST(TowerBuilder, LowerFloorPassagesAgreeFromBothSides) {
    test::TestGame tg;
    Game& g = tg.g();
    BuildTower(g, 1);
    const std::set<int> wallOrWindow = {46, 35, 37};
    for (int f = 2; f <= 6; ++f)
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 5; ++c) {
                for (int d = 1; d <= 8; ++d) {
                    int code = g.Exits(f, r, c, d);
                    if (Outward(r, c, d)) {
                        if (f <= 3)
                            EXPECT_EQ(code, 46) << f << " " << r << " " << c << " " << d;
                        else
                            EXPECT_TRUE(wallOrWindow.count(code)) << f << " " << r << " " << c << " " << d;
                        // Outward exits have no neighbour to compare with.
                        continue;
                    }
                    EXPECT_EQ(code, g.Exits(f, r + kRowStep[d], c + kColStep[d], kOpposite[d]))
                        << "floor " << f << " room (" << r << "," << c << ") dir " << d;
                }
                // Stairs between the hand-laid floors have the same code at both ends
                // (the Orb's stair, 23 up and 17 back down, is checked below).
                if (f <= 4) {
                    EXPECT_EQ(g.Exits(f, r, c, Up), g.Exits(f + 1, r, c, Down))
                        << "floor " << f << " room (" << r << "," << c << ")";
                }
            }
    // Floor 5's way up and floor 6's way down: 23 and 17 in room (4, 1), and 24 and 19 in every
    // other room.
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 5; ++c) {
            bool orb = r == 4 && c == 1;
            EXPECT_EQ(g.Exits(5, r, c, Up), orb ? 23 : 24);
            EXPECT_EQ(g.Exits(6, r, c, Down), orb ? 17 : 19);
        }
}

// What each exit of the tower may hold once the four builders have run.
std::set<int> Allowed(int f, int r, int c, int d) {
    const std::set<int> random10 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const bool abbey = f >= 16 && f <= 20;
    const bool cave = f == 10 || f == 28 || f == 40;
    // Floor 53 is the top: outward exits hold 12, Up holds 10 and everything else holds 0.
    if (f == 53) return Outward(r, c, d) ? std::set<int>{12} : std::set<int>{d == Up ? 10 : 0};
    if (f >= 2 && f <= 6) {
        if (d == 0) return {46};
        if (Outward(r, c, d)) return f <= 3 ? std::set<int>{46} : std::set<int>{46, 35, 37};
        return {46, 47, 48, 49, 17, 23, 19, 24};
    }
    // Floors 0 and 1 draw 25 or 26 except at the fixed exits listed, and every outward exit there
    // is 27.
    if (f <= 1) {
        if (Outward(r, c, d)) return {27};
        if (f == 0 && d == Down) return {26};
        if (f == 0 && d == Up && r == 4 && c == 5) return {25};
        if (f == 1 && d == Up) return {26};
        if (f == 1 && d == Down && r == 4 && c == 1) return {25};
        if (f == 1 && ((r == 3 && c == 2 && d == SW) || (r == 4 && c == 2 && d == E))) return {26};
        return {25, 26};
    }
    if (cave) return Outward(r, c, d) ? std::set<int>{98, 35, 37} : std::set<int>{98};
    if (d == 0) return random10;
    if (Outward(r, c, d)) return {12, 13, 35, 37};
    if (d == Up) {
        if (abbey) return {17, 18};
        if (f == 51) return {10};
        if (f == 9 || f == 25 || f == 27 || f == 39) return {24};
        if (f == 15) return {33};
        return random10;
    }
    if (d == Down) {
        if (f == 16) return {32};
        if (abbey) return {17};
        if (f == 52) return {10};
        if (f == 11 || f == 29 || f == 41) return {24};
        if (f == 21) return {29};
        return random10;
    }
    if (abbey) return (d == N || d == E || d == S || d == W) ? std::set<int>{14, 15} : std::set<int>{16};
    return random10;
}

// Each seed checks all 54 floors x 30 rooms x 11 slots = 17820 exits. The seen counts are kept per
// seed, so every random code must turn up under each seed.
TEST(TowerBuilder, EveryExitHoldsACodeItsFloorAllows) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        test::TestGame tg;
        Game& g = tg.g();
        BuildTower(g, seed);
        std::map<int, int> seen;
        for (int f = 0; f <= 53; ++f)
            for (int r = 0; r <= 4; ++r)
                for (int c = 0; c <= 5; ++c)
                    for (int d = 0; d <= 10; ++d) {
                        int code = g.Exits(f, r, c, d);
                        ++seen[code];
                        EXPECT_TRUE(kKnownCodes.count(code)) << code;
                        EXPECT_TRUE(Allowed(f, r, c, d).count(code))
                            << "floor " << f << " room (" << r << "," << c << ") dir " << d << " holds " << code;
                    }
        // Both sides of every random choice turn up.
        for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 17, 18, 25, 26, 35, 37})
            EXPECT_GT(seen[code], 0) << "code " << code << " never drawn";
        // No way leads below the Bowels or above the top floor.
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 5; ++c) {
                // Floor 0's Down and floor 53's Up hold fixed codes in every room.
                EXPECT_EQ(g.Exits(0, r, c, Down), 26);
                EXPECT_EQ(g.Exits(53, r, c, Up), 10);
            }
    }
}

// The upper tower replayed from the fixed seed in the order its draws are made: room
// by room, each direction across floors 7 to 52 and then the two Bowels floors, the
// Abbey's N, S, E, W and Up, and only after every room the outer walls of floors 2 to
// 52. One draw out of place shifts every code after it.
TEST(TowerBuilder, UpperTowerDrawsInTheirOrder) {
    // MapUpperTower runs alone, without the lower floors or windows, so its draws can be replayed
    // from kUpperTowerSeed.
    test::TestGame tg;
    Game& g = tg.g();
    MapUpperTower(g);

    Random replay;
    replay.Reseed(kUpperTowerSeed);
    // For 25 + R(2) to stay within the Bowels' codes 25 and 26 that Allowed demands, R(2) must
    // give 0 or 1.
    auto R = [&](int n) { return replay.Draw(n); };
    int checked = 0;
    auto expect = [&](int f, int r, int c, int d, int code) {
        ++checked;
        EXPECT_EQ(g.Exits(f, r, c, d), code) << "floor " << f << " room (" << r << "," << c << ") dir " << d;
    };
    // The exits that a later step of the same room overwrites.
    auto linked = [](int f, int d) {
        // Stairs and links that a later step of the same room writes over after their draw; their
        // drawn values are not checked.
        constexpr int links[][2] = {{52, Down}, {51, Up},   {25, Up}, {21, Down}, {16, Down}, {15, Up}, {41, Down},
                                    {39, Up},   {29, Down}, {27, Up}, {11, Down}, {9, Up},    {1, Up},  {0, Down}};
        for (auto [lf, ld] : links)
            if (lf == f && ld == d) return true;
        return f >= 16 && f <= 20 && d >= 1;
    };
    auto bowels = [](int f, int r, int c, int d) {
        return (f == 0 && r == 4 && c == 5 && d == Up) || (f == 1 && r == 3 && c == 2 && d == SW) ||
               (f == 1 && r == 4 && c == 2 && d == E) || (f == 1 && r == 4 && c == 1 && d == Down);
    };
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 5; ++c) {
            for (int d = 0; d <= 10; ++d) {
                for (int f = 7; f <= 52; ++f) {
                    // Drawn even when the exit goes unchecked, because the builder draws for it
                    // too. Skipping the draw would put every later expectation one draw out.
                    const int v = R(10);
                    // Outward exits drawn here are redrawn by the outer-wall pass at the end.
                    if (!linked(f, d) && !Outward(r, c, d)) expect(f, r, c, d, v);
                }
                for (int f = 0; f <= 1; ++f) {
                    // The Bowels draw for a room and direction only after floors 7 to 52 have
                    // drawn for it.
                    const int v = 25 + R(2);
                    if (!linked(f, d) && !bowels(f, r, c, d) && !Outward(r, c, d)) expect(f, r, c, d, v);
                }
            }
            // The Abbey loop follows all eleven slots of the room: each straight exit draws 14 or
            // 15, and then Up draws 17 or 18.
            for (int f = 16; f <= 20; ++f) {
                for (int d : {N, S, E, W}) {
                    const int v = 14 + R(2);
                    if (!Outward(r, c, d)) expect(f, r, c, d, v);
                }
                expect(f, r, c, Up, 17 + R(2));
            }
        }
    for (int f = 2; f <= 52; ++f) {
        for (int c = 0; c <= 5; ++c) {
            // Column pass, 12 or 13 for each exit in this order. Corner diagonals are drawn but
            // not checked, because the row pass redraws them.
            const int six[6][3] = {{0, c, N}, {4, c, S}, {0, c, NE}, {4, c, SE}, {0, c, NW}, {4, c, SW}};
            for (auto [r, cc, d] : six) {
                const int v = 12 + R(2);
                if (!CornerDiagonal(r, cc, d)) expect(f, r, cc, d, v);
            }
        }
        for (int r = 0; r <= 4; ++r) {
            // Every row-pass exit is checked, corners included, since nothing writes over them
            // afterwards.
            const int six[6][3] = {{r, 0, W}, {r, 5, E}, {r, 5, NE}, {r, 0, NW}, {r, 5, SE}, {r, 0, SW}};
            for (auto [rr, c, d] : six) expect(f, rr, c, d, 12 + R(2));
        }
    }
    // Guards against the replay silently checking too few exits.
    EXPECT_GT(checked, 15000);
    // The draws that follow (the trap rooms) continue the same sequence.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g.Rnd(), replay.Rnd()) << "draw " << i;
}

TEST(TowerBuilder, FixedSeedRepeatsTheTowerAndTheDrawsAfterIt) {
    test::TestGame ta, tb;
    Game& a = ta.g();
    Game& b = tb.g();
    // Game a has used its generator before: the restart must not care.
    a.rnd.Reseed(777);
    for (int i = 0; i < 1000; ++i) a.Rnd();
    MapZorvanneTower(a);
    MapGroundFloor(a);
    MapZorvanneTower(b);
    MapGroundFloor(b);
    EXPECT_TRUE(a.Exits == b.Exits);
    // The 55 trap rooms are drawn next (three draws each): they repeat too.
    for (int i = 0; i < 165; ++i) ASSERT_EQ(a.Rnd(), b.Rnd()) << "draw " << i;

    // Copy of the table after the fixed-seed part. The window runs may change only the outer exits
    // of floors 4 to 52.
    auto before = a.Exits;
    a.rnd.SetFixedClockSeed(11);
    a.rnd.ReseedFromClock();
    b.rnd.SetFixedClockSeed(12);
    b.rnd.ReseedFromClock();
    MapTowerWindows(a);
    MapTowerWindows(b);
    int differing = 0;
    for (int f = 0; f <= 53; ++f)
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 5; ++c)
                for (int d = 0; d <= 10; ++d) {
                    // Floors 2 and 3 count as non-window here, so their outer exits must stay as
                    // before.
                    bool window = f >= 4 && f <= 52 && Outward(r, c, d);
                    if (!window) {
                        EXPECT_EQ(a.Exits(f, r, c, d), before(f, r, c, d));
                        EXPECT_EQ(b.Exits(f, r, c, d), before(f, r, c, d));
                    } else if (a.Exits(f, r, c, d) != b.Exits(f, r, c, d)) {
                        ++differing;
                    }
                }
    // Clock seeds 11 and 12 must give at least one differing window.
    EXPECT_GT(differing, 0);
}

// A column group is the top room's N, NE, NW and the bottom room's S, SE, SW. A row group is
// column 0's W, NW, SW and column 5's E, NE, SE. Each changed group must hold one code, 35 or 37,
// on all its non-corner exits.
TEST(TowerBuilder, WindowsComeInSixesAndTheRowPassDecidesTheCorners) {
    for (std::uint32_t seed : {21u, 22u, 23u, 24u}) {
        test::TestGame tg;
        Game& g = tg.g();
        MapZorvanneTower(g);
        MapGroundFloor(g);
        auto before = g.Exits;
        g.rnd.SetFixedClockSeed(seed);
        g.rnd.ReseedFromClock();
        MapTowerWindows(g);
        for (int f = 4; f <= 52; ++f) {
            // (row, column, direction) of the six exits of a column or a row.
            using Six = std::array<std::array<int, 3>, 6>;
            // Returns the window code the group's own exits took, or 0 if unchanged.
            auto groupCode = [&](const Six& six) {
                std::set<int> codes;
                bool unchanged = true;
                for (auto [r, c, d] : six) {
                    if (CornerDiagonal(r, c, d)) continue;
                    codes.insert(g.Exits(f, r, c, d));
                    unchanged = unchanged && g.Exits(f, r, c, d) == before(f, r, c, d);
                }
                // 0 stands for unchanged; it is never a window code, so the corner rule below can
                // test it as false.
                if (unchanged) return 0;
                EXPECT_EQ(codes.size(), 1u) << "floor " << f;
                int code = *codes.begin();
                EXPECT_TRUE(code == 35 || code == 37) << "floor " << f << " code " << code;
                return code;
            };
            std::array<int, 6> colCode{};
            for (int c = 0; c <= 5; ++c)
                colCode[c] = groupCode(Six{{{0, c, N}, {4, c, S}, {0, c, NE}, {4, c, SE}, {0, c, NW}, {4, c, SW}}});
            for (int r = 0; r <= 4; ++r) {
                int rowCode = groupCode(Six{{{r, 0, W}, {r, 5, E}, {r, 5, NE}, {r, 0, NW}, {r, 5, SE}, {r, 0, SW}}});
                for (auto [cr, cc, cd] : {std::array<int, 3>{r, 0, NW}, {r, 5, NE}, {r, 5, SE}, {r, 0, SW}}) {
                    if (!CornerDiagonal(cr, cc, cd)) continue;
                    // The row pass wins: a corner takes its row's code if the row changed, else
                    // its column's, else what it held before the windows. In
                    // WindowDrawsInTheirOrder, row 4 missed, so (4, 0) SW keeps column 0's 35.
                    int want = rowCode ? rowCode : colCode[cc] ? colCode[cc] : before(f, cr, cc, cd);
                    EXPECT_EQ(g.Exits(f, cr, cc, cd), want) << "floor " << f << " corner (" << cr << "," << cc << ")";
                }
            }
        }
    }
}

TEST(TowerBuilder, WindowDrawsInTheirOrder) {
    test::TestGame tg;
    Game& g = tg.g();
    MapZorvanneTower(g);
    MapGroundFloor(g);
    // Floor 4 only; each column draws 1 in 3 (open), then 1 in 4 (closed); each row
    // 1 in 4 (closed), then 1 in 3 (open). 0.3 hits a 1-in-3 draw but misses a
    // 1-in-4 one, so a draw of the wrong odds shows.
    const double hit = 0.0, hit3 = 0.3, miss4 = 0.3, miss = 0.9;
    // Columns 0 to 5, two draws each. Column 0 gets 0.3 and 0.3: open, not closed, 35. Column 1
    // misses then closes: 37. Column 2 opens then closes, and the closing 37 stands. Columns 3 to
    // 5 miss both and stay 46.
    for (double f : {hit3, miss4, miss, hit, hit3, hit, miss, miss4, miss, miss, miss, miss}) g.rnd.Queue(f);
    // Rows 0 to 4, closing draw first. Row 0 misses then opens: 35. Row 1 closes: 37. Row 2 closes
    // then opens, ending at 35. Rows 3 and 4 miss both.
    for (double f : {miss4, hit3, hit, miss, hit, hit3, miss4, miss, miss, miss}) g.rnd.Queue(f);
    MapTowerWindows(g);
    // clang-format off
    const ExitCase cases[] = {
        // column 0 open, column 1 closed, column 2 open then closed, the rest walls
        {4, 0, 0, N, 35}, {4, 4, 0, S, 35}, {4, 4, 0, SE, 35}, {4, 0, 1, NW, 37}, {4, 4, 1, SW, 37},
        {4, 0, 2, N, 37}, {4, 4, 2, SE, 37}, {4, 0, 3, N, 46}, {4, 4, 5, S, 46},
        // row 0 open (and so both its corners), row 1 closed, row 2 closed then open
        {4, 0, 0, W, 35}, {4, 0, 0, NW, 35}, {4, 0, 5, NE, 35}, {4, 0, 5, E, 35}, {4, 0, 5, SE, 35},
        {4, 1, 0, W, 37}, {4, 1, 0, NW, 37}, {4, 1, 5, SE, 37}, {4, 2, 0, SW, 35}, {4, 2, 5, E, 35},
        {4, 3, 0, W, 46}, {4, 4, 5, E, 46},
        // row 4 missed: its corners keep what the columns left
        {4, 4, 0, SW, 35}, {4, 4, 5, SE, 46},
    };
    // clang-format on
    for (const ExitCase& x : cases)
        EXPECT_EQ(g.Exits(x.floor, x.row, x.col, x.dir), x.code)
            << "room (" << x.row << "," << x.col << ") dir " << x.dir;
}

// ------------------------------------------------------------------ the House

struct HouseWorld {
    // Builds the whole tower, then writes 55 trap rooms and marks every slot of each with 36, so
    // the House builders can be checked for putting traps back. Trap t from 6 on lies on floor 7 +
    // t mod 45, row t mod 5, column t mod 6; t = 26 lands on floor 33, room (1, 2).
    test::TestGame tg;
    Game& g = tg.g();
    // Trap rooms as the set-up leaves them: an inner room, a corner, an edge, a room
    // drawn twice, and one just below the House.
    static constexpr int kTraps[][3] = {{33, 2, 2}, {35, 0, 0}, {37, 4, 3}, {36, 1, 4}, {36, 1, 4}, {32, 1, 1}};
    explicit HouseWorld(std::uint32_t seed) {
        BuildTower(g, seed);
        for (int t = 0; t <= 54; ++t) {
            const int* room = t < 6 ? kTraps[t] : nullptr;
            g.TrapFloor(t) = static_cast<i16>(room ? room[0] : 7 + t % 45);
            g.TrapRow(t) = static_cast<i16>(room ? room[1] : t % 5);
            g.TrapCol(t) = static_cast<i16>(room ? room[2] : t % 6);
            for (int d = 0; d <= 10; ++d) g.Exits(g.TrapFloor(t), g.TrapRow(t), g.TrapCol(t), d) = 36;
        }
    }
    // A linear search of all 55 entries; a room listed twice is still one trap.
    bool IsTrap(int f, int r, int c) const {
        for (int t = 0; t <= 54; ++t)
            if (g.TrapFloor(t) == f && g.TrapRow(t) == r && g.TrapCol(t) == c) return true;
        return false;
    }
};

// For each of five seeds, nothing may change outside floors 33 to 37 except floor 32's way up.
// That exit takes 62 or 63, with 62 in one to eight rooms.
TEST(HouseBuilder, HouseFloorsAfterBothBuilders) {
    std::map<int, int> seen;
    for (std::uint32_t seed : {31u, 32u, 33u, 34u, 35u}) {
        HouseWorld w(seed);
        Game& g = w.g;
        auto before = g.Exits;
        MapHouse(g);
        MapHouse2(g);
        int waysUp = 0;
        for (int f = 0; f <= 53; ++f)
            for (int r = 0; r <= 4; ++r)
                for (int c = 0; c <= 5; ++c)
                    for (int d = 0; d <= 10; ++d) {
                        int code = g.Exits(f, r, c, d), old = before(f, r, c, d);
                        std::string where = "floor " + std::to_string(f) + " room (" + std::to_string(r) + "," +
                                            std::to_string(c) + ") dir " + std::to_string(d);
                        // Checked before the range test below, since floor 32 lies outside the
                        // House floors yet gains the ways up.
                        if (f == 32 && d == Up) {
                            EXPECT_TRUE(code == 62 || code == 63) << where;
                            waysUp += code == 62;
                            continue;
                        }
                        if (f < 33 || f > 37) {
                            EXPECT_EQ(code, old) << where;
                            continue;
                        }
                        ++seen[code];
                        bool straight = d == N || d == E || d == S || d == W;
                        // Branch order matters: an outward exit of a trap room is a window, not
                        // 36, as the corner trap in the next test shows.
                        if (Outward(r, c, d)) {
                            if (straight)
                                EXPECT_EQ(code, 66) << where;
                            else
                                EXPECT_TRUE(code == 64 || code == 65) << where;
                        } else if (w.IsTrap(f, r, c)) {
                            EXPECT_EQ(code, 36) << where;
                        } else if (d == 0 || d == Down || (d == Up && f < 37)) {
                            EXPECT_EQ(code, old) << where;
                        } else if (d == Up) {
                            EXPECT_EQ(code, 30) << where;
                        } else if (straight) {
                            EXPECT_EQ(code, 22) << where;
                        } else {
                            EXPECT_TRUE(code == 21 || code == 22) << where;
                        }
                    }
        EXPECT_GE(waysUp, 1);
        EXPECT_LE(waysUp, 8);
    }
    // Pooled over all five seeds, so each code only needs to appear under one of them.
    for (int code : {21, 22, 64, 65}) EXPECT_GT(seen[code], 0) << "code " << code << " never drawn";
}

TEST(HouseBuilder, DrawOrder) {
    HouseWorld w(41);
    Game& g = w.g;
    // MapHouse: the first room's diagonals, NE, NW, SE, SW.
    for (double f : {0.0, 0.9, 0.9, 0.0}) g.rnd.Queue(f);
    MapHouse(g);
    EXPECT_EQ(g.Exits(33, 0, 0, NE), 21);
    EXPECT_EQ(g.Exits(33, 0, 0, NW), 22);
    EXPECT_EQ(g.Exits(33, 0, 0, SE), 22);
    EXPECT_EQ(g.Exits(33, 0, 0, SW), 21);
    // After MapHouse alone, this way up holds 30; MapHouse2 then rewrites floor 32's ways up to 62
    // or 63.
    EXPECT_EQ(g.Exits(32, 3, 3, Up), 30);
    // MapHouse2: eight rooms, the column's fraction first; repeats allowed.
    for (double f : {0.5, 0.9, 0.0, 0.0, 0.99, 0.2, 0.0, 0.0, 0.0, 0.0, 0.5, 0.9, 0.0, 0.0, 0.0, 0.0}) g.rnd.Queue(f);
    MapHouse2(g);
    std::set<std::pair<int, int>> up;
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 5; ++c)
            if (g.Exits(32, r, c, Up) == 62) {
                up.insert({r, c});
            } else {
                EXPECT_EQ(g.Exits(32, r, c, Up), 63);
            }
    EXPECT_EQ(up, (std::set<std::pair<int, int>>{{4, 3}, {0, 0}, {1, 5}}));
}

// Seed 51 with the fixed kTraps rooms: an inner trap, a corner trap, a floor 37 trap and the
// duplicated entry are each checked.
TEST(HouseBuilder, TrapRoomsAreTrapsAgainAndKnown) {
    HouseWorld w(51);
    Game& g = w.g;
    MapHouse(g);
    MapHouse2(g);
    // Inner room: every entry, the visited mark and the stairs included.
    for (int d = 0; d <= 10; ++d) EXPECT_EQ(g.Exits(33, 2, 2, d), 36) << d;
    // Corner room: its five outward exits are windows, the rest trap codes.
    EXPECT_EQ(g.Exits(35, 0, 0, N), 66);
    EXPECT_EQ(g.Exits(35, 0, 0, W), 66);
    for (int d : {NW, NE, SW}) EXPECT_TRUE(g.Exits(35, 0, 0, d) == 64 || g.Exits(35, 0, 0, d) == 65) << d;
    for (int d : {0, int{E}, int{SE}, int{S}, int{Up}, int{Down}}) EXPECT_EQ(g.Exits(35, 0, 0, d), 36) << d;
    // A trap room on floor 37 keeps 36 for its way up instead of the closed exit.
    EXPECT_EQ(g.Exits(37, 4, 3, Up), 36);
    EXPECT_EQ(g.Exits(37, 4, 3, S), 66);
    EXPECT_EQ(g.Exits(37, 4, 3, N), 36);
    // A second run builds the House afresh and repairs the traps again.
    MapHouse(g);
    MapHouse2(g);
    for (int d = 0; d <= 10; ++d) {
        EXPECT_EQ(g.Exits(33, 2, 2, d), 36);
        EXPECT_EQ(g.Exits(36, 1, 4, d), 36);
    }
}

// ------------------------------------------------------------------ the pits

int Pit(const Game& g, int layer, int row, int col, int d) { return g.PitExits(layer, row + 5, col + 6, d); }
// Rows -5 to 9 and columns -6 to 11 are world coordinates, which Pit shifts by 5 and 6 to index
// from 0. The centre is the block of tower rooms, rows 0 to 4 and columns 0 to 5.
bool InCentre(int row, int col) { return row >= 0 && row <= 4 && col >= 0 && col <= 5; }
bool InWorld(int row, int col) { return row >= -5 && row <= 9 && col >= -6 && col <= 11; }

// A new game's pit layers are all zero. MapSulphur writes directions 1 to 10 only: it walls all of
// layer 1 with 50 and the centre of layer 0 with 39, and leaves slot 0 values and layers 2 to 6 as
// they were.
TEST(PitBuilder, LayersHoldZerosUntilBuiltAndMapSulphurWallsBoth) {
    test::TestGame tg;
    Game& g = tg.g();
    for (i16 v : g.PitExits) ASSERT_EQ(v, 0);
    // Nonzero slot 0 values in both layers show that the builders keep them.
    g.PitExits(0, 0, 0, 0) = 7;  // deposits stay where they lie
    g.PitExits(1, 8, 3, 0) = 5;
    MapSulphur(g);
    for (int row = -5; row <= 9; ++row)
        for (int col = -6; col <= 11; ++col)
            for (int d = 1; d <= 10; ++d) {
                EXPECT_EQ(Pit(g, 1, row, col, d), 50);
                if (InCentre(row, col)) {
                    EXPECT_EQ(Pit(g, 0, row, col, d), 39);
                }
            }
    EXPECT_EQ(g.PitExits(0, 0, 0, 0), 7);
    EXPECT_EQ(g.PitExits(1, 8, 3, 0), 5);
    for (int layer = 2; layer <= 6; ++layer)
        for (int row = 0; row <= 14; ++row)
            for (int col = 0; col <= 17; ++col)
                for (int d = 0; d <= 10; ++d) ASSERT_EQ(g.PitExits(layer, row, col, d), 0);

    // The Crystal Platforms leave the Sulphur Pits alone; a new MapSulphur walls
    // layer 1 in again.
    auto sulphur = g.PitExits;
    MapCrystal(g);
    for (int row = 0; row <= 14; ++row)
        for (int col = 0; col <= 17; ++col)
            for (int d = 0; d <= 10; ++d) ASSERT_EQ(g.PitExits(0, row, col, d), sulphur(0, row, col, d));
    MapSulphur(g);
    // MapSulphur rebuilds layer 1 as walls over what MapCrystal put there, giving back the saved
    // array exactly.
    EXPECT_TRUE(g.PitExits == sulphur);
}

TEST(PitBuilder, LayersMatchTheirRoadLayouts) {
    test::TestGame tg;
    Game& g = tg.g();
    MapSulphur(g);
    MapCrystal(g);
    struct PitCase {
        int layer, row, col, dir, code;
    };
    // clang-format off
    const PitCase cases[] = {
        // Sulphur Pits
        {0, -5, 1, SE, 40}, {0, -5, 1, S, 44}, {0, -5, 1, SW, 40}, {0, -5, 1, N, 39}, {0, -1, 3, NE, 40},
        {0, -1, 3, S, 41}, {0, -1, 3, E, 39}, {0, -2, 2, SW, 44}, {0, -2, 6, NE, 44}, {0, -2, 6, E, 40},
        {0, -3, 7, SW, 44}, {0, 2, 6, W, 41}, {0, 2, 6, NE, 40}, {0, 0, 8, W, 44}, {0, 5, 9, NE, 44},
        {0, 9, 11, N, 40}, {0, 9, 11, W, 40}, {0, 9, 11, S, 39}, {0, 5, 2, NE, 41}, {0, 5, 2, E, 44},
        {0, 5, 2, SE, 40}, {0, 5, 2, N, 39}, {0, 8, -1, SW, 44}, {0, 8, -1, SE, 40}, {0, 2, -1, NW, 43},
        {0, 2, -1, N, 43}, {0, 2, -1, SE, 41}, {0, 2, -1, S, 40}, {0, 2, -1, E, 39}, {0, 0, -6, N, 43},
        {0, 0, -6, SE, 44}, {0, -1, -6, NE, 43}, {0, -1, -6, S, 44}, {0, -4, -5, NW, 44}, {0, -4, -5, N, 43},
        {0, -4, -5, SE, 40}, {0, -4, -5, S, 43}, {0, 4, 3, E, 39}, {0, 7, 3, Up, 39},
        // Crystal Platforms
        {1, -1, 1, NW, 53}, {1, -1, 1, S, 55}, {1, -5, 0, S, 52}, {1, -5, 0, SW, 52}, {1, -5, 0, N, 50},
        {1, -2, 2, NW, 51}, {1, -2, 2, W, 53}, {1, -4, 9, N, 51}, {1, -2, 11, N, 53}, {1, 1, 6, SE, 51},
        {1, 1, 6, S, 53}, {1, 1, 6, SW, 55}, {1, 1, 9, W, 53}, {1, 1, 9, NE, 51}, {1, 8, 10, SE, 53},
        {1, 8, 10, S, 51}, {1, 5, 4, N, 55}, {1, 5, 4, E, 51}, {1, 5, 4, S, 53}, {1, 7, 5, E, 53},
        {1, 5, -1, NE, 55}, {1, 9, -5, NW, 53}, {1, 9, -5, E, 51}, {1, 0, -6, E, 56}, {1, 0, -6, N, 52},
        {1, 3, -2, NW, 51}, {1, 3, -2, E, 56}, {1, 3, -2, SE, 56}, {1, 3, -2, W, 56}, {1, 4, -5, NE, 56},
        {1, 4, -5, E, 53}, {1, -1, -1, SE, 55}, {1, -2, -3, NE, 53}, {1, -2, -3, SE, 51}, {1, -2, -3, S, 50},
    };
    // clang-format on
    for (const PitCase& x : cases)
        EXPECT_EQ(Pit(g, x.layer, x.row, x.col, x.dir), x.code)
            << "layer " << x.layer << " square (" << x.row << "," << x.col << ") dir " << x.dir;

    // A fingerprint of each road, computed from its layout: the sum of
    // code x ((road row x 6 + road column) x 11 + direction + 1) over directions 1..10.
    // clang-format off
    const long long kFingerprint[2][8] = {
        {1955682, 1953353, 1956204, 1955116, 1954519, 1956501, 1974876, 1972612},
        {2512386, 2496677, 2500085, 2506339, 2499876, 2503868, 2526637, 2502096}};
    // clang-format on
    for (int layer = 0; layer <= 1; ++layer)
        for (int road = 0; road < 8; ++road) {
            // Each road covers 5 by 6 squares from RoadFirstRow and RoadFirstCol. Weights are as
            // in the tower fingerprint, 2 to 330 here since slot 0 is left out.
            long long sum = 0;
            for (int rr = 0; rr <= 4; ++rr)
                for (int rc = 0; rc <= 5; ++rc)
                    for (int d = 1; d <= 10; ++d)
                        sum += Pit(g, layer, pit::RoadFirstRow[road] + rr, pit::RoadFirstCol[road] + rc, d) *
                               ((rr * 6 + rc) * 11 + d + 1);
            EXPECT_EQ(sum, kFingerprint[layer][road]) << "layer " << layer << " road " << road;
        }

    // Exits that are not the plain wall, counted from the layouts.
    int open0 = 0, open1 = 0;
    for (int row = -5; row <= 9; ++row)
        for (int col = -6; col <= 11; ++col)
            for (int d = 1; d <= 10; ++d) {
                // 39 is layer 0's plain wall and 50 is layer 1's, as MapSulphur lays them down;
                // each layer has 15 x 18 squares x 10 directions = 2700 exits.
                open0 += Pit(g, 0, row, col, d) != 39;
                open1 += Pit(g, 1, row, col, d) != 50;
            }
    EXPECT_EQ(open0, 529);
    EXPECT_EQ(open1, 428);
}

// Every exit must hold a code of its layer. Way-back codes 41 and 55 must lead into the centre,
// and any other open way must stay in the world and outside the centre.
TEST(PitBuilder, EveryWayLeadsToARoadSquareOrBackIntoTheTower) {
    test::TestGame tg;
    Game& g = tg.g();
    MapSulphur(g);
    MapCrystal(g);
    const std::set<int> codes[2] = {{39, 40, 41, 43, 44}, {50, 51, 52, 53, 55, 56}};
    const std::set<int> ways[2] = {{40, 44}, {51, 52, 53}};
    const int wayBack[2] = {41, 55};
    // The warp squares' secret paths that point off the world or into the tower floor;
    // the warp moves the hero before such a step is taken.
    const std::set<std::tuple<int, int, int>> warpExceptions = {{0, -6, W},  {0, -6, NW}, {0, -6, SW}, {9, 11, NE},
                                                                {9, 11, SE}, {9, 11, SW}, {-1, 0, S},  {-1, 0, SE}};
    for (int layer = 0; layer <= 1; ++layer)
        for (int row = -5; row <= 9; ++row)
            for (int col = -6; col <= 11; ++col)
                for (int d = 1; d <= 10; ++d) {
                    int code = Pit(g, layer, row, col, d);
                    std::string where = "layer " + std::to_string(layer) + " square (" + std::to_string(row) + "," +
                                        std::to_string(col) + ") dir " + std::to_string(d);
                    EXPECT_TRUE(codes[layer].count(code)) << where << " holds " << code;
                    bool open = ways[layer].count(code) > 0;
                    // Up and Down are wall on both layers except at the warp square (-1, 0) of
                    // layer 1, where every exit is 52.
                    if (d >= Up) {
                        bool warp = layer == 1 && row == -1 && col == 0;
                        EXPECT_EQ(code, warp ? 52 : layer == 0 ? 39 : 50) << where;
                        continue;
                    }
                    int r2 = row + kRowStep[d], c2 = col + kColStep[d];
                    // Centre squares are all wall on both layers.
                    if (InCentre(row, col)) {
                        EXPECT_EQ(code, layer == 0 ? 39 : 50) << where;
                    } else if (code == wayBack[layer]) {
                        EXPECT_TRUE(InCentre(r2, c2)) << where;
                    } else if (open && (!InWorld(r2, c2) || InCentre(r2, c2))) {
                        EXPECT_TRUE(layer == 1 && code == 52 && warpExceptions.count({row, col, d})) << where;
                    }
                }
}

TEST(PitBuilder, WayBacksAndWarpSquaresWhereTheyBelong) {
    test::TestGame tg;
    Game& g = tg.g();
    MapSulphur(g);
    MapCrystal(g);
    using Exit = std::tuple<int, int, int, int>;  // layer, row, column, direction
    std::vector<Exit> backs, warps;
    std::set<std::pair<int, int>> warpSquares;
    for (int layer = 0; layer <= 1; ++layer)
        for (int row = -5; row <= 9; ++row)
            for (int col = -6; col <= 11; ++col)
                for (int d = 1; d <= 10; ++d) {
                    int code = Pit(g, layer, row, col, d);
                    // Collected in loop order, so both lists are sorted before comparing.
                    if (code == 41 || code == 55) backs.emplace_back(layer, row, col, d);
                    if (code == 52) warpSquares.insert({row, col});
                }
    // clang-format off
    std::vector<Exit> wantBacks = {
        {0, -1, 3, S},  {0, 2, 6, W},   {0, 5, 2, NE}, {0, 2, -1, SE}, {1, -1, -1, SE}, {1, -1, 1, S},
        {1, -1, 2, S},  {1, -1, 4, S},  {1, 0, 6, W},  {1, 4, 6, W},   {1, 1, 6, SW},   {1, 5, -1, NE},
        {1, 5, 2, NE},  {1, 5, 4, N},   {1, 5, 5, N},
    };
    // clang-format on
    std::sort(backs.begin(), backs.end());
    std::sort(wantBacks.begin(), wantBacks.end());
    EXPECT_EQ(backs, wantBacks);
    // Gathered over both layers, though 52 belongs only to layer 1's codes.
    EXPECT_EQ(warpSquares, (std::set<std::pair<int, int>>{{0, -6}, {8, -5}, {9, 11}, {-1, 0}, {-5, 0}}));
    for (int d = 1; d <= 10; ++d) EXPECT_EQ(Pit(g, 1, -1, 0, d), 52) << d;
    for (int d : {NW, N, NE, SE, S, SW, W}) EXPECT_EQ(Pit(g, 1, 0, -6, d), 52) << d;
    EXPECT_EQ(Pit(g, 1, 0, -6, E), 56);
    for (int d : {NW, NE, E, SE, SW, W}) EXPECT_EQ(Pit(g, 1, 8, -5, d), 52) << d;
    for (int d : {NW, NE, SE, SW}) EXPECT_EQ(Pit(g, 1, 9, 11, d), 52) << d;
}

// Two games start from the same seed. Building both pit layers in one must leave its next draw
// equal to that of the untouched one.
TEST(PitBuilder, DrawNoRandomNumbers) {
    test::TestGame ta, tb;
    ta.g().rnd.Reseed(5);
    tb.g().rnd.Reseed(5);
    MapSulphur(ta.g());
    MapCrystal(ta.g());
    EXPECT_EQ(ta.g().Rnd(), tb.g().Rnd());
}

// A cell is comma-separated direction names, each optionally followed by its code. A bare name
// takes the default code, "-" means no exits, and surrounding spaces are ignored. An empty cell,
// an unknown name, a trailing or doubled comma, or a code with trailing junk throws
// std::invalid_argument.
TEST(LayoutCellBuilder, ParsesCellsAndRefusesBadOnes) {
    using V = std::vector<std::pair<int, int>>;
    EXPECT_EQ(ParseLayoutCell("E, S 48, Up", 47), (V{{E, 47}, {S, 48}, {Up, 47}}));
    EXPECT_EQ(ParseLayoutCell("NW 52, Down 52", 51), (V{{NW, 52}, {Down, 52}}));
    EXPECT_EQ(ParseLayoutCell("-", 40), V{});
    EXPECT_EQ(ParseLayoutCell(" NE  ", 40), (V{{NE, 40}}));
    for (const char* bad : {"X", "E,", "E 4x", "north", "", "E,, W"})
        EXPECT_THROW(ParseLayoutCell(bad, 40), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace zorv
