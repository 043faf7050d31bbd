// The pit tribes: regeneration (never while the regenner is dead, never for a spent
// tribe of the Sulphur Pits), wandering inside the road, the arrivals on the hero's
// square in their three wordings, and the deposits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "movement/movement.h"
#include "pits/pit_rules.h"
#include "pits/pit_world.h"

namespace zorv::test {
namespace {

constexpr int Slots = 11;

// The hero on road 0 at (2, 2) of the world of `floor`; every entity dead, every
// regenner but tribe `living`'s destroyed.
struct TribeWorld : PitWorld {
    TribeWorld(int floor, int living) {
        Stand(floor, -3, 2);
        for (int t = 0; t < pit::Roads; ++t) {
            g.VipFloor(vip::Regenner(t)) = t == living ? 77 : 0;
            for (int s = 0; s < Slots; ++s) g.PitEntityLife(t, s) = 0;
        }
        Clear();
    }
    // An entity alive at road place (row, col) of road `tribe` in the world of `floor`.
    void Put(int tribe, int slot, int floor, int level, int row, int col) {
        g.PitEntityFloor(tribe, slot) = static_cast<i16>(floor);
        g.PitEntityLevel(tribe, slot) = static_cast<i16>(level);
        g.PitEntityLife(tribe, slot) = 30;
        g.PitEntityRow(tribe, slot) = static_cast<i16>(row);
        g.PitEntityCol(tribe, slot) = static_cast<i16>(col);
    }
    // Every slot of the tribe but `slot` alive far from the hero.
    void FillBut(int tribe, int slot, int floor) {
        for (int s = 0; s < Slots; ++s)
            if (s != slot) Put(tribe, s, floor, 0, 0, 5);
    }
};

// A dead entity of a living regenner's tribe comes back in the hero's world, at its
// tribe's level plus the roll, with that level's hit points, on a random square.
TEST(Revival, LevelAndHitPointsByTribeAndWorld) {
    const int crystalBase[pit::Roads] = {6, 5, 4, 3, 2, 1, 0, 7};
    for (int floor : {2, 11})
        for (int tribe = 0; tribe < pit::Roads; ++tribe)
            for (int roll : {0, 1}) {
                TribeWorld w(floor, tribe);
                Game& g = w.g;
                w.FillBut(tribe, 4, floor == 2 ? 11 : 2);
                for (int s = 0; s < Slots; ++s) {
                    g.rnd.Queue(s == 4 ? 0.2 : 0.7);  // the even chance, drawn for every slot
                    if (s == 4) {
                        g.rnd.Queue(roll ? 0.8 : 0.3);  // the level roll
                        g.rnd.Queue(0.9);               // row 4
                        g.rnd.Queue(0.5);               // column 3
                    }
                }
                SulphurEntity(g);
                EXPECT_EQ(g.rnd.Queued(), 0u);
                const int level = (floor == 2 ? tribe : crystalBase[tribe]) + roll;
                EXPECT_EQ(g.PitEntityFloor(tribe, 4), floor);
                EXPECT_EQ(g.PitEntityLevel(tribe, 4), level) << "floor " << floor << " tribe " << tribe;
                EXPECT_EQ(g.PitEntityLife(tribe, 4),
                          floor == 2 ? g.SulphurHitPoints(level) : g.CrystalHitPoints(level));
                EXPECT_EQ(g.PitEntityRow(tribe, 4), 4);
                EXPECT_EQ(g.PitEntityCol(tribe, 4), 3);
                // The living ones of the other world keep theirs.
                EXPECT_EQ(g.PitEntityFloor(tribe, 5), floor == 2 ? 11 : 2);
            }
}

TEST(Revival, NeverWithADeadRegennerNorForASpentTribe) {
    struct Case {
        const char* name;
        int floor, tribe;
        int regennerLife;
        int killsElement, kills;
        bool revived;
    };
    const Case cases[] = {
        {"a destroyed regenner", 2, 3, 0, 0, 0, false},
        {"a regenner below nothing", 11, 6, -5, 0, 0, false},
        {"tribe 0 after 200 peasants", 2, 0, 77, fl::QuartzKillsByLevel + 0, 200, false},
        {"tribe 0 after 199", 2, 0, 77, fl::QuartzKillsByLevel + 0, 199, true},
        {"tribe 0 on the platforms", 11, 0, 77, fl::QuartzKillsByLevel + 0, 250, true},
        {"tribe 1 after 250 hyenas", 2, 1, 77, fl::QuartzKillsByLevel + 1, 250, false},
        {"tribe 2 after 100 gibons", 2, 2, 77, fl::QuartzKillsByLevel + 2, 100, false},
        {"tribe 2 after 50 panthers", 2, 2, 77, fl::QuartzKillsByLevel + 3, 50, false},
        {"tribe 3 is never spent", 2, 3, 77, fl::QuartzKillsByLevel + 3, 9999, true},
    };
    for (const Case& c : cases) {
        TribeWorld w(c.floor, c.tribe);
        Game& g = w.g;
        g.VipFloor(vip::Regenner(c.tribe)) = static_cast<i16>(c.regennerLife);
        if (c.killsElement) g.Flags(c.killsElement) = static_cast<i16>(c.kills);
        for (int i = 0; i < 4 * Slots; ++i) g.rnd.Queue(0.1);
        SulphurEntity(g);
        int alive = 0;
        for (int s = 0; s < Slots; ++s) alive += g.PitEntityLife(c.tribe, s) > 0;
        EXPECT_EQ(alive, c.revived ? Slots : 0) << c.name;
        if (!c.revived) {
            EXPECT_EQ(g.rnd.Queued(), static_cast<std::size_t>(4 * Slots)) << c.name << ": no draw for such a tribe";
        }
    }
}

// A tribe with every slot alive is left as it is, but the even chance is still drawn
// for each slot.
TEST(Revival, ATribeAllAliveStillDrawsItsChances) {
    TribeWorld w(2, 5);
    w.FillBut(5, -1, 2);
    for (int i = 0; i < Slots + 1; ++i) w.g.rnd.Queue(0.1);
    SulphurEntity(w.g);
    EXPECT_EQ(w.g.rnd.Queued(), 1u);
    EXPECT_TRUE(w.Timeline().empty());
}

TEST(Arrival, RevivedOnTheHerosSquare) {
    TribeWorld w(2, 0);
    Game& g = w.g;
    w.FillBut(0, 0, 2);
    // Slot 0: revived (0.1), level 0 (0.2), row 2 (0.5), column 2 (0.4): the hero's square.
    for (double f : {0.1, 0.2, 0.5, 0.4}) g.rnd.Queue(f);
    for (int s = 1; s < Slots; ++s) g.rnd.Queue(0.9);
    SulphurEntity(g);
    EXPECT_EQ(w.Timeline(),
              (std::vector<std::string>{Msg(""), Sound(10),
                                        Msg("White regeneration smoke! A Black Quartz PEASANT stoops over!")}));
    EXPECT_EQ(w.LastMessage(), " ~  White regeneration smoke! A Black Quartz PEASANT stoops over!");
    EXPECT_EQ(g.form.messages.back().colour, ColourOf(14));
    EXPECT_TRUE(w.ui.sounds.back().wait);
    EXPECT_EQ(w.PaintedAt(240, 260), "Zorv600 70") << "below the hero's marker";
}

TEST(Wandering, OneStepInsideTheRoadByTheDraw) {
    struct Case {
        int row, col;
        double draw;
        int toRow, toCol;
    };
    const Case cases[] = {
        {3, 3, 0.1, 4, 3}, {3, 3, 0.3, 3, 4}, {3, 3, 0.6, 2, 3}, {3, 3, 0.9, 3, 2},
        {4, 1, 0.1, 4, 1}, {1, 5, 0.3, 1, 5}, {0, 1, 0.6, 0, 1}, {1, 0, 0.9, 1, 0},
    };
    for (const Case& c : cases) {
        TribeWorld w(2, 0);
        Game& g = w.g;
        w.Put(4, 7, 11, 3, c.row, c.col);  // in another road, of the other world: it moves too
        g.rnd.Queue(c.draw);
        MoveQuartz(g);
        EXPECT_EQ(g.PitEntityRow(4, 7), c.toRow) << c.row << "," << c.col << " draw " << c.draw;
        EXPECT_EQ(g.PitEntityCol(4, 7), c.toCol) << c.row << "," << c.col << " draw " << c.draw;
        EXPECT_TRUE(w.Timeline().empty());
    }
}

TEST(Wandering, AnEntityWithTheHeroStaysAndOneThatComesIsAnnounced) {
    TribeWorld w(11, 0);
    Game& g = w.g;
    w.Put(0, 0, 11, 1, 2, 2);  // on the hero's square: stays, no draw
    w.Put(0, 1, 11, 1, 1, 2);  // north of him: walks south onto him
    w.Put(0, 2, 2, 1, 3, 2);   // of the other world: walks north onto his place, unseen
    g.rnd.Queue(0.1);
    g.rnd.Queue(0.6);
    MoveQuartz(g);
    EXPECT_EQ(g.rnd.Queued(), 0u);
    EXPECT_EQ(g.PitEntityRow(0, 0), 2);
    EXPECT_EQ(g.PitEntityRow(0, 1), 2);
    EXPECT_EQ(g.PitEntityRow(0, 2), 2);
    EXPECT_EQ(w.Timeline(),
              (std::vector<std::string>{Msg(""), Sound(10), Msg("Quartz feet are approaching! A Crystal SPIDER!")}));
}

// The arrivals, by mode and world; an entity is only shown to the hero of its world.
TEST(Arrival, WordingByModeAndWorld) {
    struct Case {
        int floor, entityFloor, level, mode;
        std::vector<std::string> timeline;
    };
    const Case cases[] = {
        {2, 2, 4, 0, {Msg(""), Msg("Yellow mist obscures thy foe! A Black Quartz TIGER leaps out!")}},
        {11, 11, 8, 0, {Msg(""), Msg("Yellow mist obscures thy foe! A Crystal BEAST!")}},
        {2, 2, 7, 5, {Msg(""), Sound(10), Msg("White regeneration smoke! A Black Quartz BEAST has 3 heads!")}},
        {2, 2, 8, 2, {Msg(""), Sound(10), Msg("Quartz feet are approaching! A Black Quartz BEAST OFFSPRING pounces!")}},
        {2, 2, 9, 0, {Msg("")}},
        {11, 2, 4, 0, {}},
    };
    for (const Case& c : cases) {
        TribeWorld w(c.floor, 0);
        w.Put(0, 3, c.entityFloor, c.level, 2, 2);
        SulphurEntities(w.g, c.mode, 0, 3);
        EXPECT_EQ(w.Timeline(), c.timeline) << c.floor << " level " << c.level << " mode " << c.mode;
        EXPECT_EQ(w.PaintedAt(240, 260), c.timeline.empty() ? "" : "Zorv600 70");
    }
}

// A step onto a square where entities of the road's tribe stand shows each of them.
TEST(Arrival, AStepMeetsTheTribeOnTheSquare) {
    TribeWorld w(2, 0);
    w.Put(0, 2, 2, 0, 2, 3);
    w.Put(0, 6, 2, 1, 2, 3);
    w.Put(1, 6, 2, 1, 2, 3);  // another tribe's entity: another road
    w.PitCode(E, ex::SulphurPath);
    w.Try(E);
    EXPECT_EQ(w.Timeline(), (std::vector<std::string>{
                                Msg("You move East"), Msg(""),
                                Msg("Yellow mist obscures thy foe! A Black Quartz PEASANT stoops over!"), Msg(""),
                                Msg("Yellow mist obscures thy foe! A Black Quartz HYENA sneaks about!")}));
}

// A 205xtcy look from the east edge of road 0 (row 2, column 5 of its section) into the
// first square of road 1: the map box still shows road 0, so the tribe, the deposit and
// the regenner over there are told but painted nowhere (their spots in road 1's frame
// are a square of road 0); a look west along road 0 paints them on the square looked at.
TEST(Arrival, ALookIntoTheNextRoadPaintsNothingOnTheRoadShown) {
    struct Case {
        const char* name;
        int floor, dir, col;
        std::vector<std::string> painted;  // the cells of the map box painted, "x,y sheet cell"
    };
    const Case cases[] = {
        {"pits, into road 1", 2, E, 6, {}},
        {"pits, along road 0",
         2,
         W,
         4,
         {"440,220 Zorv600 1", "420,240 Zorv600 60", "460,240 Vip616 3", "440,260 Zorv600 70"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TribeWorld w(c.floor, 0);
        Game& g = w.g;
        w.Stand(c.floor, -3, 5);
        g.ChipLevels(chip::Xtcy205) = 6;
        w.PitCode(c.dir, c.floor == 2 ? ex::SulphurPath : ex::CrystalPath);
        const pit::RoadPlace there = pit::PlaceOf(-3, c.col);
        const int layer = pit::LayerOf(c.floor);
        w.Put(there.road, 0, c.floor, 1, there.row, there.col);
        g.PitExits(layer, -3 + 5, c.col + 6, ex::Deposit) = 4;
        const int regenner = vip::Regenner(there.road);
        g.VipFloor(regenner) = 50;
        g.VipRow(regenner) = -3;
        g.VipCol(regenner) = static_cast<i16>(c.col);
        w.Clear();
        g.MoveDirection = static_cast<i16>(c.dir);
        g.RunEvent([&] { Check205(g); });

        std::vector<std::string> painted;
        for (const auto& [at, cell] : w.level().cells())
            painted.push_back(std::to_string(at.second * 20) + "," + std::to_string(at.first * 20) + " " + cell.sheet +
                              " " + std::to_string(cell.cell));
        EXPECT_EQ(painted, c.painted);
        std::string told;
        for (const auto& m : g.form.messages) told += m.text + "\n";
        EXPECT_NE(told.find("Black Quartz here"), std::string::npos);
        EXPECT_NE(told.find("REGENERATION Machine is here"), std::string::npos);
        EXPECT_NE(told.find("Yellow mist obscures thy foe!"), std::string::npos);
        EXPECT_EQ(g.Flags(fl::PitRoad), 0) << "the look gives the hero back his own road";
    }
}

TEST(Deposits, EachWorldLooksAtItsOwnLayer) {
    struct Case {
        int floor, layer0, layer1;
        const char* line;
    };
    const Case cases[] = {
        {2, 5, 0, " >>>>>>>> There is Black Quartz here!"},
        {2, 0, 5, nullptr},
        {11, 0, 3, " >>>>>>>> There is translucent Crystal here!"},
        {11, 4, 0, nullptr},
    };
    for (const Case& c : cases) {
        TribeWorld w(c.floor, 0);
        Game& g = w.g;
        g.PitExits(0, -3 + 5, 2 + 6, ex::Deposit) = static_cast<i16>(c.layer0);
        g.PitExits(1, -3 + 5, 2 + 6, ex::Deposit) = static_cast<i16>(c.layer1);
        SulphurQuartz(g);
        if (!c.line) {
            EXPECT_TRUE(w.Timeline().empty());
            continue;
        }
        EXPECT_EQ(w.Timeline(), (std::vector<std::string>{Msg(""), Msg(c.line)}));
        EXPECT_EQ(w.PaintedAt(220, 240), "Zorv600 60") << "left of the hero's marker";
    }
}

}  // namespace
}  // namespace zorv::test
