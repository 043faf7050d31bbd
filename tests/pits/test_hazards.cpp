// The pit timers' hazards: the toxic fumes, the evolutionary refresh, the bazooka's
// radiation and reload lock; and the pit timers' ticks outside the worlds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pits/pit_world.h"

namespace zorv::test {
namespace {

struct HazardWorld : PitWorld {
    explicit HazardWorld(int floor = 2) {
        Stand(floor, -3, 2);
        StartPitTimers(g);
        g.timers.enable("XTCY110_T", 5000);
        g.timers.enable("REGFIRE_T", 10000);
        g.timers.enable("REGMOVE_T", 20000);
        Clear();
    }
    void Tick(const char* timer) {
        g.TimerTick(timer);
        ui.Flush();
    }
    const MessageLine& Last() const { return g.form.messages.back(); }
};

TEST(Fumes, EachBreathCostsOneOrTwo) {
    struct Case {
        int floor, stamina;
        double draw;
        int after;  // 0: the hero dies
    };
    const Case cases[] = {
        {2, 3, 0.1, 2}, {2, 3, 0.9, 1}, {11, 2, 0.1, 1}, {2, 2, 0.9, 0}, {11, 1, 0.1, 0},
    };
    for (const Case& c : cases) {
        HazardWorld w(c.floor);
        Game& g = w.g;
        g.Stamina(11) = c.stamina;
        g.rnd.Queue(c.draw);
        w.Tick("OXYGEN_T");
        const auto t = w.Timeline();
        // The fumes are sulphurous on the platforms too.
        const std::vector<std::string> breath = {Msg(""), Msg("Ewww! You Breathe the Toxic Sulphur fumes."), Sound(9)};
        ASSERT_GE(t.size(), breath.size());
        EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 3), breath) << c.stamina << " " << c.draw;
        if (c.after > 0) {
            EXPECT_EQ(t.size(), breath.size());
            EXPECT_EQ(g.Stamina(11), c.after);
            EXPECT_TRUE(HeroOnRoad(g));
            EXPECT_TRUE(g.timers.enabled("OXYGEN_T"));
        } else {
            ASSERT_GE(t.size(), 5u);
            EXPECT_EQ(t[3], Sound(2));
            EXPECT_EQ(t[4].rfind("dialog Death Roll|", 0), 0u);
            EXPECT_FALSE(InPitWorld(g));
            EXPECT_FALSE(w.AnyPitOnlyTimer()) << "death stops the pit timers";
            EXPECT_FALSE(g.timers.enabled("REGFIRE_T"));
            EXPECT_FALSE(g.timers.enabled("REGMOVE_T"));
        }
    }
}

TEST(Refresh, ThreeTimesInFourAPointUpToOneAboveTheMaximum) {
    struct Case {
        int floor;
        int aboveMax;  // the stamina against the maximum
        double draw;
        int gained;
        const char* line;  // nullptr: nothing happens
        int colour;
    };
    const Case cases[] = {
        {2, 0, 0.5, 1, " 110XTCY Sulphur Evolutionary Refresh: Successful!", 2},
        {11, -10, 0.9, 1, " 704XTCY Crystal Evolutionary Refresh: Successful!", 2},
        {2, -10, 0.1, 0, " 110XTCY Sulphur Evolutionary Refresh: Unsuccessful!", 8},
        {2, 1, 0.5, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        HazardWorld w(c.floor);
        Game& g = w.g;
        g.Stamina(11) = MaxStamina(g) + c.aboveMax;
        const int before = g.Stamina(11);
        g.rnd.Queue(c.draw);
        w.Tick("XTCY110_T");
        EXPECT_EQ(g.Stamina(11), before + c.gained);
        if (!c.line) {
            EXPECT_TRUE(g.form.messages.empty());
            EXPECT_EQ(g.rnd.Queued(), 1u) << "no draw above the maximum";
            continue;
        }
        EXPECT_EQ(w.Last().text, std::string(" ~  ") + c.line);
        EXPECT_EQ(w.Last().colour, ColourOf(c.colour));
        EXPECT_EQ(w.ui.sounds.size(), c.gained ? 1u : 0u);
        if (c.gained) {
            EXPECT_EQ(w.ui.sounds[0].file, SoundFileName(20));
            EXPECT_FALSE(w.ui.sounds[0].wait);
        }
    }
}

TEST(Radiation, BurnsWhileTheBazookaIsCarriedBare) {
    struct Case {
        bool bazooka, gloves;
        int stamina, after;  // after 0: the hero dies
    };
    const Case cases[] = {
        {true, false, 41, 1}, {true, false, 100, 60}, {true, false, 40, 0},
        {true, true, 10, 10}, {false, false, 10, 10},
    };
    for (const Case& c : cases) {
        HazardWorld w;
        Game& g = w.g;
        if (c.bazooka) w.Carry(item::Bazooka);
        if (c.gloves) w.Carry(item::RadiationGloves);
        g.Stamina(11) = c.stamina;
        w.Tick("RADIATION_T");
        const auto t = w.Timeline();
        if (!c.bazooka || c.gloves) {
            EXPECT_TRUE(t.empty());
            EXPECT_EQ(g.Stamina(11), c.stamina);
        } else if (c.after > 0) {
            EXPECT_EQ(t, (std::vector<std::string>{Msg(""), Msg("Radiation is burning you big time !!!"), Sound(9)}));
            EXPECT_EQ(g.Stamina(11), c.after);
        } else {
            // Killed without first taking the 40.
            ASSERT_GE(t.size(), 4u);
            EXPECT_EQ(
                std::vector<std::string>(t.begin(), t.begin() + 3),
                (std::vector<std::string>{
                    Msg(""), Msg("Your exposure to this Highly Radioactive weapon has been too Great!"), Msg("")}));
            EXPECT_EQ(t[3], Sound(2));
            EXPECT_FALSE(InPitWorld(g));
        }
    }
}

TEST(Bazooka, TheReloadLockLiftsAtItsTick) {
    HazardWorld w;
    EXPECT_EQ(w.Enabled("BAZOOKA_T"), 3000) << "no shot in the first three seconds";
    w.Tick("BAZOOKA_T");
    EXPECT_FALSE(w.g.timers.enabled("BAZOOKA_T"));
}

// After the tribes' and the regenners' walks, the 501xtcy chips show the creatures
// around the hero: from three and four chips in the Sulphur Pits, seven and eight on the
// platforms. The display first wipes the road's spots, which tells it has run.
TEST(PitTimers, TheWalksShowTheCreaturesFromTheirChipLevel) {
    struct Case {
        int floor;
        const char* timer;
        int chips501;
        bool shown;
    };
    const Case cases[] = {
        {2, "ENTMOVE_T", 2, false}, {2, "ENTMOVE_T", 3, true}, {11, "ENTMOVE_T", 6, false}, {11, "ENTMOVE_T", 7, true},
        {2, "REGMOVE_T", 3, false}, {2, "REGMOVE_T", 4, true}, {11, "REGMOVE_T", 7, false}, {11, "REGMOVE_T", 8, true},
    };
    for (const Case& c : cases) {
        HazardWorld w(c.floor);
        Game& g = w.g;
        g.ChipLevels(chip::Xtcy501) = static_cast<i16>(c.chips501);
        w.Tick(c.timer);
        // The spot west of the hero (road place (2, 1)): a creature's, or a machine's.
        const bool entities = std::string(c.timer) == "ENTMOVE_T";
        EXPECT_EQ(w.PaintedAt(entities ? 140 : 160, entities ? 260 : 240), c.shown ? "Zorv600 1" : "")
            << c.timer << " floor " << c.floor << " chips " << c.chips501;
    }
}

// A tick held over the hero's way out (a dialog of the day's end, say) finds him in the
// tower: it does nothing there, and its timer stops. The regenners' timers run on.
TEST(PitTimers, ATickOutsideTheWorldsDoesNothing) {
    for (const char* timer : pit::OnlyTimers) {
        HazardWorld w;
        Game& g = w.g;
        w.Carry(item::Bazooka);
        g.Stamina(11) = 1;
        for (int t = 0; t < pit::Roads; ++t) g.PitEntityLife(t, 0) = 0;
        g.Flags(fl::InPits) = 0;
        g.rnd.Queue(0.0);
        w.Tick(timer);
        EXPECT_EQ(g.Stamina(11), 1) << timer;
        EXPECT_TRUE(w.Timeline().empty()) << timer;
        EXPECT_EQ(g.rnd.Queued(), 1u) << timer;
        EXPECT_FALSE(g.timers.enabled(timer)) << timer;
    }
    HazardWorld w;
    w.g.Flags(fl::InPits) = 0;
    w.Tick("REGFIRE_T");
    w.Tick("REGMOVE_T");
    EXPECT_TRUE(w.g.timers.enabled("REGFIRE_T"));
    EXPECT_TRUE(w.g.timers.enabled("REGMOVE_T"));
}

}  // namespace
}  // namespace zorv::test
