// The 501xtcy creature display: which neighbours each level covers in the tower, for
// the tribes and for the regenner; what is never shown; and the pit displays' erasing.
#include <gtest/gtest.h>

#include <string>

#include "pits/pit_world.h"

namespace zorv::test {
namespace {

struct Offset {
    const char* name;
    int dr, dc;
    int tower, pits, regenner;  // the first level that shows it
};
const Offset Offsets[] = {
    {"north", -1, 0, 1, 3, 0},     {"south", 1, 0, 1, 3, 0},        {"west", 0, -1, 2, 3, 0},
    {"east", 0, 1, 2, 3, 0},       {"north-west", -1, -1, 5, 5, 5}, {"north-east", -1, 1, 5, 5, 5},
    {"south-east", 1, 1, 6, 6, 6}, {"south-west", 1, -1, 6, 6, 6},
};

// The hero in room (2, 2) of floor 5, every room of the floor visited.
struct TowerWorld : QuietWorld {
    TowerWorld() {
        Place(5, 2, 2);
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 5; ++c) g.Exits(5, r, c, ex::Visited) = 1;
        Clear();
    }
    void Entity(int copy, int type, int floor, int row, int col, int life = 50) {
        g.EntityFloor(copy, type) = static_cast<i16>(floor);
        g.EntityRow(copy, type) = static_cast<i16>(row);
        g.EntityCol(copy, type) = static_cast<i16>(col);
        g.EntityLife(copy, type) = static_cast<i16>(life);
    }
    void Show(int level, int floor = 5) {
        g.ChipLevels(chip::Xtcy501) = static_cast<i16>(level);
        Check501(g, floor);
    }
};

TEST(Display501, TowerNeighboursByLevel) {
    for (const Offset& o : Offsets)
        for (int level = 1; level <= 10; ++level) {
            TowerWorld w;
            w.Entity(0, 3, 5, 2 + o.dr, 2 + o.dc);
            w.Show(level);
            const bool shown = level >= o.tower;
            // Below ten beside the hero's marker; from ten at the entity's own spot,
            // which is the same place.
            EXPECT_EQ(w.PaintedAt(240 + 100 * o.dc, 260 + 100 * o.dr), shown ? "Zorv600 70" : "")
                << o.name << " at level " << level;
            EXPECT_EQ(w.level().cells().size(), shown ? 1u : 0u) << o.name << " at level " << level;
        }
}

TEST(Display501, TowerAllKnownRoomsFromTenAndNeverTheUnseen) {
    TowerWorld w;
    Game& g = w.g;
    w.Entity(0, 0, 5, 2, 2);  // the hero's own room
    w.Entity(1, 0, 5, 4, 5);  // far off, known
    w.Entity(2, 0, 5, 0, 0);  // far off, never visited
    g.Exits(5, 0, 0, ex::Visited) = 0;
    w.Entity(3, 0, 5, 1, 2, 9990);      // dead
    w.Entity(4, 0, 6, 1, 2);            // another floor
    w.Entity(5, 0, 5, 7, 2);            // off the room grid
    w.Entity(6, 0, 5, 2, 3);            // east
    g.Exits(5, 2, 3, ex::Visited) = 0;  // but unseen
    w.Show(10);
    EXPECT_EQ(w.PaintedAt(240, 260), "Zorv600 70");
    EXPECT_EQ(w.PaintedAt(540, 460), "Zorv600 70");
    EXPECT_EQ(w.level().cells().size(), 2u);
    w.Clear();
    w.Show(9);
    EXPECT_TRUE(w.level().cells().empty()) << "nothing of the above beside him";
}

TEST(Display501, TowerZoomViewAndTheFloorsOffTheTower) {
    TowerWorld w;
    Game& g = w.g;
    g.ZoomView = 1;
    w.Entity(0, 0, 5, 1, 2);
    w.Show(1);
    const PaintedCell* c = w.level().cellAt((234 + 32 - 160) / 20, 284 / 20);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sheet + " " + std::to_string(c->cell), "ZoomEntity 4");
    // Mended: a floor beyond the tower's shows nothing and reads nothing.
    w.Clear();
    for (int floor : {-1, 54, 100}) {
        w.Show(10, floor);
        EXPECT_TRUE(w.level().cells().empty()) << floor;
    }
}

// The hero at road place (2, 2) of road 0 in the Sulphur Pits.
struct RoadWorld : PitWorld {
    RoadWorld() {
        Stand(2, -3, 2);
        for (int t = 0; t < pit::Roads; ++t)
            for (int s = 0; s <= 10; ++s) g.PitEntityLife(t, s) = 0;
        Clear();
    }
    void Entity(int slot, int row, int col, int floor = 2) {
        g.PitEntityFloor(0, slot) = static_cast<i16>(floor);
        g.PitEntityRow(0, slot) = static_cast<i16>(row);
        g.PitEntityCol(0, slot) = static_cast<i16>(col);
        g.PitEntityLife(0, slot) = 20;
    }
    void Level(int level) { g.ChipLevels(chip::Xtcy501) = static_cast<i16>(level); }
};

TEST(Display501, TribeNeighboursByLevelAndTheErasing) {
    for (const Offset& o : Offsets)
        for (int level = 3; level <= 10; ++level) {
            RoadWorld w;
            w.Entity(2, 2 + o.dr, 2 + o.dc);
            w.Level(level);
            Sulphur501(w.g);
            const int x = 240 + 100 * o.dc, y = 260 + 100 * o.dr;
            EXPECT_EQ(w.PaintedAt(x, y), level >= o.pits ? "Zorv600 70" : "Zorv600 1") << o.name << " " << level;
            // Every creature spot of the road is wiped, the hero's own alone kept.
            EXPECT_EQ(w.level().cells().size(), 29u);
            EXPECT_EQ(w.PaintedAt(240, 260), "");
        }
}

TEST(Display501, TribesOnTheHerosSquareFromTenAndNeverFromTheOtherWorld) {
    for (int level : {9, 10}) {
        RoadWorld w;
        w.Entity(0, 2, 2);
        w.Entity(1, 2, 3, 11);  // east of him, but on the platforms
        w.Level(level);
        Sulphur501(w.g);
        EXPECT_EQ(w.PaintedAt(240, 260), level == 10 ? "Zorv600 70" : "") << level;
        EXPECT_EQ(w.PaintedAt(340, 260), "Zorv600 1") << level;
    }
    RoadWorld w;
    w.Entity(0, 2, 3);
    w.Level(10);
    w.g.Flags(fl::InPits) = 0;  // the section at the gateway, before the first step
    Sulphur501(w.g);
    EXPECT_TRUE(w.level().cells().empty());
}

TEST(Display501, RegennerNeighboursByLevel) {
    for (const Offset& o : Offsets)
        for (int level = 4; level <= 7; ++level) {
            RoadWorld w;
            Game& g = w.g;
            const int v = vip::Regenner(0);
            g.VipFloor(v) = 100;
            g.VipRow(v) = static_cast<i16>(-3 + o.dr);
            g.VipCol(v) = static_cast<i16>(2 + o.dc);
            w.Level(level);
            Regenner501(g);
            EXPECT_EQ(w.PaintedAt(260 + 100 * o.dc, 240 + 100 * o.dr), level >= o.regenner ? "Vip616 3" : "Zorv600 1")
                << o.name << " " << level;
            EXPECT_EQ(w.PaintedAt(260, 240), "");
        }
}

TEST(Display501, ADeadRegennerOrATowerHeroShowsNoMachine) {
    RoadWorld w;
    Game& g = w.g;
    const int v = vip::Regenner(0);
    g.VipRow(v) = -4;
    g.VipCol(v) = 2;
    g.VipFloor(v) = 0;
    w.Level(8);
    Regenner501(g);
    EXPECT_EQ(w.PaintedAt(260, 140), "Zorv600 1");
    EXPECT_EQ(w.level().cells().size(), 29u);
    w.Clear();
    g.VipFloor(v) = 100;
    PlaceHero(g, 2, 2, 2);
    g.Flags(fl::InPits) = 0;
    Regenner501(g);
    EXPECT_TRUE(w.level().cells().empty());
}

}  // namespace
}  // namespace zorv::test
