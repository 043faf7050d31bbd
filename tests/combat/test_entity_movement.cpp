// The entities' steps after a move: the step die, the steps toward the hero and the
// wandering step, the march on the Real You, the relocation by wave and type with its
// vanishing line, and the places off the tower that a wandering step may reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combat_world.h"
#include "combat/quest_stages.h"

namespace zorv::test {
namespace {

const char* const Vanishes = "The Entity looks at You and Vanishes before You can react ...";

struct Spot {
    int floor, row, col;
    bool operator==(const Spot&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Spot& p) {
    return os << "(" << p.floor << ", " << p.row << ", " << p.col << ")";
}

struct MoveWorld : CombatWorld {
    void Put(int c, int t, Spot p, int life = 50) {
        g.EntityFloor(c, t) = static_cast<i16>(p.floor);
        g.EntityRow(c, t) = static_cast<i16>(p.row);
        g.EntityCol(c, t) = static_cast<i16>(p.col);
        g.EntityLife(c, t) = static_cast<i16>(life);
    }
    Spot At(int c, int t) const { return {g.EntityFloor(c, t), g.EntityRow(c, t), g.EntityCol(c, t)}; }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const auto& m : g.form.messages) lines.push_back(m.text);
        return lines;
    }
    void Pass() {
        Run([&] { MoveEntity(g); });
    }
};

TEST(EntityMovement, OneUnitTowardTheTarget) {
    for (auto [from, target, to] : {std::tuple{5, 9, 6}, {5, 2, 4}, {5, 5, 5}, {-3, 0, -2}, {54, 53, 53}}) {
        i16 v = static_cast<i16>(from);
        MoveEntities(v, target);
        EXPECT_EQ(v, to) << from << " toward " << target;
    }
}

TEST(EntityMovement, TheStepDieFollowsTheHerosStamina) {
    for (auto [stamina, die] : {std::pair{61, 3}, {60, 4}, {31, 4}, {30, 5}, {-4, 5}}) {
        MoveWorld w;
        w.g.Stamina(11) = stamina;
        w.Pass();
        EXPECT_EQ(w.g.Flags(fl::EntityStepDie), die) << "stamina " << stamina;
    }
}

// One live entity of type 5 (sent back only at floor 5 or below) on floor 8 in the
// floor's south-east corner; the hero in room (2, 2) of floor 5.
TEST(EntityMovement, EachRollOfTheDieStepsOrRests) {
    struct Case {
        const char* name;
        int stamina;
        std::vector<double> draws;
        Spot after;
    };
    const Spot start{8, 4, 5};
    const std::vector<Case> cases = {
        {"floor toward the hero", 100, {Roll(0, 3)}, {7, 4, 5}},
        {"row toward the hero", 100, {Roll(1, 3)}, {8, 3, 5}},
        {"column toward the hero", 100, {Roll(2, 3)}, {8, 4, 4}},
        {"rests", 50, {Roll(3, 4)}, start},
        {"rests on the die of 5", 20, {Roll(3, 5)}, start},
        {"wanders up a floor", 20, {Roll(4, 5), Roll(0, 3)}, {9, 4, 5}},
        // Past the floor's edge: it stands in no room now.
        {"wanders off the floor's south edge", 20, {Roll(4, 5), Roll(1, 3)}, {8, 5, 5}},
        {"wanders off the floor's east edge", 20, {Roll(4, 5), Roll(2, 3)}, {8, 4, 6}},
    };
    for (const Case& c : cases) {
        MoveWorld w;
        w.g.Stamina(11) = c.stamina;
        w.Put(0, 5, start);
        w.Draws(c.draws);
        w.Pass();
        EXPECT_EQ(w.At(0, 5), c.after) << c.name;
        EXPECT_TRUE(w.Lines().empty()) << c.name;
    }
}

TEST(EntityMovement, LevelWithTheHeroOnAnAxisItStaysPut) {
    for (int r = 0; r <= 2; ++r) {
        MoveWorld w;
        w.Put(0, 3, {kFloor, kRow, kCol});
        w.Draws({Roll(r, 3)});
        w.Pass();
        EXPECT_EQ(w.At(0, 3), (Spot{kFloor, kRow, kCol})) << r;
    }
}

TEST(EntityMovement, TheDeadNeitherStepNorDraw) {
    MoveWorld w;
    w.Put(0, 5, {8, 4, 5}, 9990);
    w.Put(1, 5, {8, 4, 5});
    w.Draws({Roll(0, 3)});
    w.Pass();
    EXPECT_EQ(w.At(0, 5), (Spot{8, 4, 5}));
    EXPECT_EQ(w.At(1, 5), (Spot{7, 4, 5})) << "the first draw went to the live one";
}

TEST(EntityMovement, BeforeStageSevenTheBowelDwellersRestWhileTheHeroIsAbove) {
    for (int quest : {0, 4, 5}) {
        MoveWorld w;
        w.g.Flags(fl::QuestNumber) = static_cast<i16>(quest);
        w.Place(2, 2, 2);
        w.Put(0, 0, {0, 1, 1});
        w.Put(3, 0, {1, 4, 4});
        // Live entities of types 1, 5 and 8 keep the stages of their groups from passing.
        w.Put(0, 1, {8, 4, 5});
        w.Put(0, 5, {8, 4, 5});
        w.Put(0, 8, {30, 4, 5});
        w.Draws({Roll(0, 3), Roll(0, 3), Roll(0, 3)});
        w.Pass();
        EXPECT_EQ(w.At(0, 0), (Spot{0, 1, 1})) << quest;
        EXPECT_EQ(w.At(3, 0), (Spot{1, 4, 4})) << quest;
        EXPECT_EQ(w.At(0, 5), (Spot{7, 4, 5})) << "the draws went to the others";
        EXPECT_EQ(w.g.Flags(fl::QuestNumber), quest) << "no stage passed";
    }
}

TEST(EntityMovement, FromStageSevenTheBowelDwellersFollowTheHeroAnywhere) {
    MoveWorld w;
    w.g.Flags(fl::QuestNumber) = 8;
    w.Put(0, 0, {kFloor - 1, kRow, kCol});
    w.Draws({Roll(0, 3)});
    w.Pass();
    EXPECT_EQ(w.At(0, 0), (Spot{kFloor, kRow, kCol})) << "no floor sends type 0 back";
}

// Types 1 to 3 are sent up the tower from floor 2 down; type 10 from floor 20, and so on.
TEST(EntityMovement, BelowTheFloorsOfItsKindAnEntityIsSentUp) {
    struct Case {
        int t, floor;
        bool sent;
    };
    const Case cases[] = {{1, 2, true},   {3, 2, true},  {3, 3, false},  {4, 5, true},   {5, 6, false},  {6, 9, true},
                          {7, 10, false}, {8, 14, true}, {9, 15, false}, {10, 20, true}, {10, 21, false}};
    for (const Case& c : cases) {
        MoveWorld w;
        w.Place(c.floor, 1, 1);
        w.Put(0, c.t, {c.floor, 3, 4});
        // Steps to row 2; then up Int(Rnd * 6) floors = 4, to room (1, 5).
        w.Draws({Roll(1, 3), Roll(4, 6), Roll(1, 5), Roll(5, 6)});
        w.Pass();
        const Spot expected = c.sent ? Spot{c.floor + 4, 1, 5} : Spot{c.floor, 2, 4};
        EXPECT_EQ(w.At(0, c.t), expected) << "type " << c.t << " on floor " << c.floor;
        EXPECT_TRUE(w.Lines().empty()) << "not in the hero's room";
    }
}

TEST(EntityMovement, EveryEntitySentUpFromTheHerosRoomIsSeenToVanish) {
    MoveWorld w;
    w.Place(2, 2, 2);
    w.Put(0, 1, {3, 2, 2});  // steps down into the hero's room, then goes
    w.Put(4, 2, {2, 2, 2});
    // Up 0 floors: a relocation may leave it on its floor, in another room.
    w.Draws({Roll(0, 3), Roll(0, 6), Roll(0, 5), Roll(0, 6), Roll(1, 3), Roll(5, 6), Roll(4, 5), Roll(5, 6)});
    w.Pass();
    EXPECT_EQ(w.At(0, 1), (Spot{2, 0, 0}));
    EXPECT_EQ(w.At(4, 2), (Spot{7, 4, 5}));
    EXPECT_EQ(w.Lines(), (std::vector<std::string>{" ~  " + std::string(Vanishes), " ~  " + std::string(Vanishes)}));
    EXPECT_EQ(w.g.form.messages.back().colour, ColourOf(13));
}

TEST(EntityMovement, InWaveOneTheLaterTypesStayWhereverTheyGo) {
    MoveWorld w;
    w.g.Flags(fl::EntityWave) = 1;
    w.Place(2, 2, 2);
    w.Put(0, 3, {2, 2, 2});
    w.Put(0, 2, {2, 3, 3});
    w.Draws({Roll(0, 3), Roll(1, 6), Roll(0, 5), Roll(0, 6), Roll(0, 3)});
    w.Pass();
    EXPECT_EQ(w.At(0, 2), (Spot{3, 0, 0})) << "types 0 to 2 are sent up in every wave";
    EXPECT_EQ(w.At(0, 3), (Spot{2, 2, 2}));
}

// In the last wave the Real You's armour repels the later types from its room, all but
// the copies 0, whatever the roll.
TEST(EntityMovement, TheRealYousArmourRepelsTheLastWave) {
    struct Case {
        int c, armour, roll;
        bool repelled;
    };
    const Case cases[] = {{1, 0, 0, true},  {1, 0, 1, false}, {5, 3, 6, true},
                          {5, 3, 7, false}, {0, 3, 0, false}, {0, 50, 0, false}};
    for (const Case& c : cases) {
        MoveWorld w;
        w.g.Flags(fl::EntityWave) = 2;
        w.g.Flags(fl::RealYouArmour) = static_cast<i16>(c.armour);
        w.Place(RealYouFloor, RealYouRow, RealYouCol);
        w.Put(c.c, 7, {RealYouFloor, RealYouRow, RealYouCol});
        w.Put(6, 6, {30, 4, 5});  // a live type 6 keeps the quest where it is
        // Up Int(Rnd * 5) + 1 = 3 floors, to room (4, 0); the guard rests far off.
        w.Draws({Roll(0, 3), Roll(c.roll, 100), Roll(2, 5), Roll(4, 5), Roll(0, 6), Roll(0, 3), Roll(99, 100)});
        w.Pass();
        const Spot expected = c.repelled ? Spot{RealYouFloor + 3, 4, 0} : Spot{RealYouFloor, RealYouRow, RealYouCol};
        EXPECT_EQ(w.At(c.c, 7), expected) << "copy " << c.c << ", armour " << c.armour << ", roll " << c.roll;
        EXPECT_EQ(w.Lines().size(), c.repelled ? 1u : 0u);
    }
}

TEST(EntityMovement, InStageTwentyThreeTheCopiesZeroMarchOnTheRealYou) {
    for (int r = 0; r <= 3; ++r) {
        MoveWorld w;
        w.g.Flags(fl::QuestNumber) = 23;
        w.g.Flags(fl::EntityWave) = 2;
        w.g.Stamina(11) = 10;  // a die of 5 for the others, none for the march
        w.Put(0, 8, {kFloor, kRow, kCol});
        w.Put(1, 8, {9, 4, 5});
        w.Put(2, 6, {40, 4, 5});  // a live type 6 keeps the quest where it is
        // The march roll Int(Rnd * 4), the repelling rolls of the last wave.
        w.Draws({Roll(r, 4), Roll(99, 100), Roll(0, 5), Roll(99, 100), Roll(3, 5), Roll(99, 100)});
        w.Pass();
        const Spot marched[] = {
            {kFloor - 1, kRow, kCol}, {kFloor, kRow - 1, kCol}, {kFloor, kRow, kCol - 1}, {kFloor, kRow, kCol}};
        EXPECT_EQ(w.At(0, 8), marched[r]) << "roll " << r;
        EXPECT_EQ(w.At(1, 8), (Spot{8, 4, 5})) << "a copy 1 steps toward the hero";
        EXPECT_EQ(w.g.Flags(fl::QuestNumber), 23);
    }
}

// A wandering step may carry an entity off the tower: it stands in no room there, and
// no reader takes its place for a table's index; its steps toward the hero bring it
// back.
TEST(EntityMovement, OffTheTowerAnEntityStandsInNoRoomUntilItComesBack) {
    MoveWorld w;
    w.Place(53, 4, 5);
    w.Put(0, 9, {53, 4, 5});
    w.g.Stamina(11) = 20;
    for (double r2 : {Roll(0, 3), Roll(1, 3), Roll(2, 3)}) w.Draws({Roll(4, 5), r2});
    w.Pass();
    w.Pass();
    w.Pass();
    EXPECT_EQ(w.At(0, 9), (Spot{54, 5, 6}));
    EXPECT_FALSE(EntityInHeroRoom(w.g, 0, 9));
    w.Run([&] {
        CheckRoom(w.g);
        CheckEntity(w.g, 1);
        RealAttack(w.g);
    });
    EXPECT_EQ(w.g.LiveEntities, 0);
    w.g.Stamina(11) = 100;
    w.Draws({Roll(0, 3), Roll(1, 3), Roll(2, 3)});
    w.Pass();
    w.Pass();
    w.Pass();
    EXPECT_EQ(w.At(0, 9), (Spot{53, 4, 5}));
    EXPECT_TRUE(EntityInHeroRoom(w.g, 0, 9));
}

TEST(EntityMovement, LiveCountsByGroupAndWave) {
    struct Case {
        int t, wave;
        LiveCounts expected;
    };
    auto counts = [](auto set) {
        LiveCounts n;
        set(n);
        return n;
    };
    const Case cases[] = {
        {0, 0, counts([](LiveCounts& n) { n.n0 = 1; })},
        {3, 0, counts([](LiveCounts& n) { n.n13 = 1; })},
        {3, 1, counts([](LiveCounts& n) { n.n13 = n.w1_34 = 1; })},
        {5, 1, counts([](LiveCounts& n) { n.n45 = n.w1_57 = 1; })},
        {5, 2, counts([](LiveCounts& n) { n.n45 = n.w2_35 = 1; })},
        {7, 2, counts([](LiveCounts& n) { n.n67 = n.w2_67 = 1; })},
        {9, 1, counts([](LiveCounts& n) { n.n89 = n.w1_810 = 1; })},
        {10, 1, counts([](LiveCounts& n) { n.n10 = n.w1_810 = 1; })},
        {0, 2, counts([](LiveCounts& n) { n.n0 = n.w2_0 = 1; })},
        {2, 2, counts([](LiveCounts& n) { n.n13 = n.w2_12 = 1; })},
        {4, 9, counts([](LiveCounts& n) { n.n45 = 1; })},
    };
    for (const Case& c : cases) {
        LiveCounts n;
        n.Count(c.t, c.wave);
        const auto row = [](const LiveCounts& x) {
            return std::vector<int>{x.n13,   x.n45,    x.n67,  x.n0,    x.n89,   x.n10,  x.w1_34,
                                    x.w1_57, x.w1_810, x.w2_0, x.w2_12, x.w2_35, x.w2_67};
        };
        EXPECT_EQ(row(n), row(c.expected)) << "type " << c.t << " in wave " << c.wave;
    }
}

}  // namespace
}  // namespace zorv::test
