// The walkers: Bocko and Zandu follow the hero, Even Harbek strolls his floor, Glebb
// roams the Sulphur Pits and the Dark Hemp Piper the House of Mirrors, one step each per
// move, drawing in that order, and a step off their ground is put back. Before they step
// their icons are wiped from the drawing grid.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "characters/room_world.h"

namespace zorv::test {
namespace {

// The five walkers in the order they draw.
constexpr std::array<int, 5> Walkers{vip::Bocko, vip::Zandu, vip::EvenHarbek, vip::Glebb, vip::DarkHempPiper};

struct Spot {
    int floor, row, col;
    bool operator==(const Spot&) const = default;
};
void PrintTo(const Spot& s, std::ostream* os) { *os << "floor " << s.floor << " (" << s.row << ", " << s.col << ")"; }

// The fraction that makes a draw of n come out r.
double Gives(int r, int n) { return (r + 0.5) / n; }

struct WalkCase {
    const char* name;
    std::array<Spot, 5> before;  // Bocko, Zandu, Even Harbek, Glebb, the Piper
    std::vector<double> draws;
    std::array<Spot, 5> after;
    bool inPits = false;
    int heroFloor = 10;
};

// The hero stands on floor 10 (in the tower, unless the case puts him in the pits).
const Spot B{10, 2, 2}, Z{10, 2, 2}, H{15, 2, 2}, G{2, 2, 2}, P{35, 2, 2};

std::vector<WalkCase> WalkCases() {
    return {
        {"every walker draws, in order",
         {B, Z, H, G, P},
         {Gives(1, 7), Gives(2, 7), Gives(0, 4), Gives(3, 4), Gives(4, 6)},
         {{{10, 3, 2}, {10, 2, 3}, {15, 3, 2}, {2, 2, 1}, {36, 2, 2}}}},
        {"the other ways of the draws",
         {B, Z, H, G, P},
         {Gives(3, 7), Gives(6, 7), Gives(2, 4), Gives(1, 4), Gives(5, 6)},
         {{{9, 2, 2}, {10, 2, 1}, {15, 1, 2}, {2, 2, 3}, {35, 2, 1}}}},
        {"and the rest of them",
         {B, Z, H, G, P},
         {Gives(4, 7), Gives(5, 7), Gives(1, 4), Gives(0, 4), Gives(2, 6)},
         {{{10, 1, 2}, {11, 2, 2}, {15, 2, 3}, {2, 3, 2}, {34, 2, 2}}}},
        {"Bocko three floors below climbs one, without a draw",
         {{{7, 2, 2}, Z, H, G, P}},
         {Gives(0, 7), Gives(0, 4), Gives(0, 4), Gives(1, 6)},
         {{{8, 2, 2}, Z, {15, 3, 2}, {2, 3, 2}, {35, 2, 3}}}},
        {"Bocko three floors above comes down one",
         {{{13, 2, 2}, Z, H, G, P}},
         {Gives(0, 7), Gives(0, 4), Gives(0, 4), Gives(1, 6)},
         {{{12, 2, 2}, Z, {15, 3, 2}, {2, 3, 2}, {35, 2, 3}}}},
        {"Bocko one floor below draws; 0 leaves him be",
         {{{9, 2, 2}, Z, H, G, P}},
         {Gives(0, 7), Gives(0, 7), Gives(0, 4), Gives(0, 4), Gives(1, 6)},
         {{{9, 2, 2}, Z, {15, 3, 2}, {2, 3, 2}, {35, 2, 3}}}},
        {"Zandu two floors away wanders",
         {{B, {12, 2, 2}, H, G, P}},
         {Gives(0, 7), Gives(5, 7), Gives(0, 4), Gives(0, 4), Gives(1, 6)},
         {{B, {13, 2, 2}, {15, 3, 2}, {2, 3, 2}, {35, 2, 3}}}},
        {"Zandu three floors away comes one nearer, without a draw",
         {{B, {13, 2, 2}, H, G, P}},
         {Gives(0, 7), Gives(0, 4), Gives(0, 4), Gives(1, 6)},
         {{B, {12, 2, 2}, {15, 3, 2}, {2, 3, 2}, {35, 2, 3}}}},
        {"steps off the rooms are put back, the floor kept",
         {{{10, 4, 2}, {10, 2, 5}, {15, 0, 2}, G, P}},
         {Gives(1, 7), Gives(2, 7), Gives(2, 4), Gives(0, 4), Gives(1, 6)},
         {{{10, 4, 2}, {10, 2, 5}, {15, 0, 2}, {2, 3, 2}, {35, 2, 3}}}},
        {"the Piper never leaves floors 33 to 37, nor their rooms",
         {{B, Z, H, G, {37, 4, 2}}},
         {Gives(0, 7), Gives(0, 7), Gives(0, 4), Gives(0, 4), Gives(4, 6)},
         {{B, Z, {15, 3, 2}, {2, 3, 2}, {37, 4, 2}}}},
        {"a Piper stepping off the rooms keeps his floor",
         {{B, Z, H, G, {33, 4, 2}}},
         {Gives(0, 7), Gives(0, 7), Gives(0, 4), Gives(0, 4), Gives(0, 6)},
         {{B, Z, {15, 3, 2}, {2, 3, 2}, {33, 4, 2}}}},
        {"Glebb keeps to the squares of the pit world",
         {{B, Z, H, {2, 9, -6}, P}},
         {Gives(0, 7), Gives(0, 7), Gives(0, 4), Gives(0, 4), Gives(1, 6)},
         {{B, Z, {15, 3, 2}, {2, 9, -6}, {35, 2, 3}}}},
        {"Glebb walks out onto the pit squares",
         {{B, Z, H, {2, 0, 5}, P}},
         {Gives(0, 7), Gives(0, 7), Gives(0, 4), Gives(2, 4), Gives(1, 6)},
         {{B, Z, {15, 3, 2}, {2, -1, 5}, {35, 2, 3}}}},
        {"Bocko follows the hero below floor 0",
         {{{0, 2, 2}, {0, 2, 2}, H, G, P}},
         {Gives(3, 7), Gives(0, 7), Gives(0, 4), Gives(0, 4), Gives(1, 6)},
         {{{-1, 2, 2}, {0, 2, 2}, {15, 3, 2}, {2, 3, 2}, {35, 2, 3}}},
         false,
         0},
        {"while the hero is in the pits only Glebb and the Piper walk",
         {B, Z, H, G, P},
         {Gives(1, 4), Gives(1, 6)},
         {{B, Z, H, {2, 2, 3}, {35, 2, 3}}},
         true},
    };
}

TEST(MoveVips, EachWalkerStepsByItsRulesInTurn) {
    for (const WalkCase& c : WalkCases()) {
        SCOPED_TRACE(c.name);
        RoomWorld w;
        if (c.inPits)
            w.PlaceInPits(2, -3, 9);
        else
            w.Place(c.heroFloor, 2, 2);
        for (int k = 0; k < 5; ++k) w.PutVip(Walkers[k], c.before[k].floor, c.before[k].row, c.before[k].col);
        for (double d : c.draws) w.g.rnd.Queue(d);
        w.g.rnd.Queue(0.999);  // a draw too many takes this one
        MoveVips(w.g);
        for (int k = 0; k < 5; ++k) {
            const int v = Walkers[k];
            EXPECT_EQ((Spot{w.g.VipFloor(v), w.g.VipRow(v), w.g.VipCol(v)}), c.after[k]) << w.g.VipNames(v);
        }
        EXPECT_EQ(w.g.rnd.Queued(), 1u) << "draws taken";
        // Nothing is painted, printed or played.
        EXPECT_TRUE(w.Painted().empty());
        EXPECT_TRUE(w.Lines().empty());
        EXPECT_TRUE(w.ui.sounds.empty());
    }
}

// The walkers' icon cells, as CheckVips records them.
struct Cells {
    int bocko, zandu, harbek, glebb;
};
Cells Read(const Game& g) {
    return {g.MapGrid(10, 12, 11), g.MapGrid(10, 12, 13), g.MapGrid(15, 13, 11), g.MapGrid(2, 11, 12)};
}

TEST(MoveVips, WipesTheWalkersIconsBeforeTheyStep) {
    struct Case {
        const char* name;
        int heroFloor;
        bool inPits;
        int harbekCell;  // what lies in Even Harbek's cell before
        Cells after;
    };
    const Case cases[] = {
        {"in the tower", 10, false, 1011, {0, 0, 0, 1001}},
        {"Glebb's cell only on the hero's floor", 2, false, 1011, {0, 0, 0, 0}},
        // Mended: Even Harbek's cell is where any VIP met is drawn; another's icon stays.
        {"another VIP's icon in Even Harbek's cell stays", 10, false, 1012, {0, 0, 1012, 1001}},
        {"in the pits only Glebb's", 2, true, 1011, {1018, 1019, 1011, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomWorld w;
        if (c.inPits)
            w.PlaceInPits(2, -3, 9);
        else
            w.Place(c.heroFloor, 4, 4);
        w.PutVip(vip::Bocko, 10, 2, 2);
        w.PutVip(vip::Zandu, 10, 2, 2);
        w.PutVip(vip::EvenHarbek, 15, 2, 2);
        w.PutVip(vip::Glebb, 2, 2, 2);
        w.g.MapGrid(10, 12, 11) = 1018;
        w.g.MapGrid(10, 12, 13) = 1019;
        w.g.MapGrid(15, 13, 11) = static_cast<i16>(c.harbekCell);
        w.g.MapGrid(2, 11, 12) = 1001;
        MoveVips(w.g);
        const Cells got = Read(w.g);
        EXPECT_EQ(got.bocko, c.after.bocko);
        EXPECT_EQ(got.zandu, c.after.zandu);
        EXPECT_EQ(got.harbek, c.after.harbek);
        EXPECT_EQ(got.glebb, c.after.glebb);
    }
}

TEST(MoveVips, WalkersOffTheTowerWipeNothing) {
    // Mended: no floor below 0 or above 53 has a drawing grid.
    for (int floor : {-2, 54, 55}) {
        RoomWorld w;
        w.Place(floor < 0 ? 0 : 53, 2, 2);
        w.PutVip(vip::Bocko, floor, 1, 1);
        w.PutVip(vip::Zandu, floor, 1, 1);
        for (auto& cell : w.g.MapGrid) cell = 7;
        const auto before = w.g.MapGrid;
        MoveVips(w.g);
        EXPECT_TRUE(w.g.MapGrid == before) << floor;
    }
}

TEST(MoveVips, ARefusedMoveMovesNoWalker) {
    RoomWorld w;
    w.Place(10, 2, 2);
    for (int v : Walkers) w.PutVip(v, v == vip::Glebb ? 2 : v == vip::DarkHempPiper ? 35 : 10, 2, 2);
    const auto floors = w.g.VipFloor;
    const auto rows = w.g.VipRow;
    w.Code(ex::DirE, ex::ClosedWindow);
    w.Step(ex::DirE);
    EXPECT_EQ(w.g.HeroCol, 2);
    EXPECT_TRUE(w.g.VipFloor == floors && w.g.VipRow == rows);
}

}  // namespace
}  // namespace zorv::test
