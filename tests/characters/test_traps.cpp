// The traps: the dose by floor on entry and at each tick, the alert, two traps in one
// room, a death on entry or at a tick, and the repeat timer that runs only while the
// hero stands in a trap room of the tower.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/room_checks.h"
#include "characters/room_world.h"
#include "combat/combat.h"

namespace zorv::test {
namespace {

const std::string TrapLine = "msg  ~   >>>>>>>>  Trap here";

std::string At(int floor, int row, int col) {
    return " @" + std::to_string(floor) + "," + std::to_string(row) + "," + std::to_string(col);
}

struct TrapWorld : RoomWorld {
    TrapWorld() { g.Stamina(11) = 100; }
    void PutTrap(int t, int floor, int row, int col) {
        g.TrapFloor(t) = static_cast<i16>(floor);
        g.TrapRow(t) = static_cast<i16>(row);
        g.TrapCol(t) = static_cast<i16>(col);
    }
    void TrapHere(int t) { PutTrap(t, g.CurrentFloor, g.HeroRow, g.HeroCol); }
    const Timer& trapTimer() { return g.timers["TRAP_T"]; }
    void Tick() {
        g.TimerTick("TRAP_T");
        ui.Flush();
    }
};

TEST(Traps, TheDoseGrowsWithTheFloorOnEntryAndAtEachTick) {
    struct Band {
        int floor, dose;
    };
    for (Band b :
         {Band{7, 2}, Band{21, 2}, Band{22, 4}, Band{31, 4}, Band{32, 7}, Band{41, 7}, Band{42, 10}, Band{51, 10}}) {
        SCOPED_TRACE(b.floor);
        EXPECT_EQ(TrapDose(b.floor), b.dose);
        TrapWorld w;
        w.Place(b.floor, 1, 4);
        w.TrapHere(30);
        w.Run(CheckTraps);
        const std::string at = At(b.floor, 1, 4);
        EXPECT_EQ(w.Timeline(),
                  (std::vector<std::string>{"sound oi.wav", TrapLine, "dialog Trap Alert!| You're in a Trap!" + at}));
        ASSERT_EQ(w.ui.windows.size(), 1u);
        EXPECT_EQ(w.ui.windows[0].lines, (std::vector<std::string>{" Ouch!!!"}));
        EXPECT_EQ(w.Sounds(), (std::vector<std::string>{Sound(9, true)}));
        EXPECT_EQ(w.g.Stamina(11), 100 - b.dose);
        EXPECT_TRUE(w.trapTimer().enabled);
        EXPECT_EQ(w.trapTimer().interval, 3000);

        w.Forget();
        w.Tick();
        EXPECT_EQ(w.Timeline(), (std::vector<std::string>{"sound oi.wav", TrapLine}));
        EXPECT_EQ(w.g.Stamina(11), 100 - 2 * b.dose);
        EXPECT_TRUE(w.trapTimer().enabled);
    }
}

TEST(Traps, TwoTrapsInOneRoomDoseTwiceOnEntryAndOnceATick) {
    TrapWorld w;
    w.Place(22, 0, 0);
    w.TrapHere(3);
    w.TrapHere(40);
    w.PutTrap(41, 22, 0, 1);  // next door
    w.Run(CheckTraps);
    const std::string alert = "dialog Trap Alert!| You're in a Trap!" + At(22, 0, 0);
    EXPECT_EQ(w.Timeline(),
              (std::vector<std::string>{"sound oi.wav", TrapLine, alert, "sound oi.wav", TrapLine, alert}));
    EXPECT_EQ(w.g.Stamina(11), 92);
    w.Tick();
    EXPECT_EQ(w.g.Stamina(11), 88);
}

// Each room check that finds a trap counts the three seconds afresh, the timer running
// or not.
TEST(Traps, EachCheckThatFindsATrapRestartsTheRepeatTimer) {
    TrapWorld w;
    w.Place(22, 0, 0);
    w.TrapHere(3);
    const unsigned before = w.trapTimer().restarts;
    w.Run(CheckTraps);
    w.Run(CheckTraps);
    EXPECT_EQ(w.trapTimer().restarts, before + 2);
    EXPECT_TRUE(w.trapTimer().enabled);
}

TEST(Traps, ARoomWithoutATrapStopsTheRepeatTimer) {
    TrapWorld w;
    w.Place(22, 0, 0);
    w.TrapHere(3);
    w.Run(CheckTraps);
    ASSERT_TRUE(w.trapTimer().enabled);
    w.Place(22, 0, 1);
    w.Forget();
    w.Run(CheckTraps);
    EXPECT_TRUE(w.Timeline().empty());
    EXPECT_FALSE(w.trapTimer().enabled);
}

TEST(Traps, AnEntryDoseThatKillsEndsTheMoveWithNoRepeatAndNoDeathLine) {
    TrapWorld w;
    w.Place(42, 2, 3);
    w.TrapHere(0);
    w.TrapHere(1);
    w.g.Stamina(11) = 10;
    bool checkedOn = false;
    w.Run([&](Game& g) {
        CheckTraps(g);
        checkedOn = true;
    });
    // One dose, its alert, then the death: the second trap and whatever followed the
    // check belong to the world the hero died in.
    const std::string at = At(42, 2, 3);
    const auto t = w.Timeline();
    ASSERT_GE(t.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 4),
              (std::vector<std::string>{"sound oi.wav", TrapLine, "dialog Trap Alert!| You're in a Trap!" + at,
                                        "sound " + SoundFileName(2)}));
    EXPECT_EQ(w.Dialogs(), (std::vector<std::string>{"Trap Alert!| You're in a Trap!",
                                                     "Death Roll| Please don't go! Try again!! Yay!!!"}));
    EXPECT_FALSE(checkedOn);
    EXPECT_FALSE(w.trapTimer().enabled);
    EXPECT_EQ(w.g.CurrentFloor, 2);
}

TEST(Traps, ATickThatKillsSaysSo) {
    TrapWorld w;
    w.Place(32, 4, 5);
    w.TrapHere(7);
    w.Run(CheckTraps);
    w.g.Stamina(11) = 7;
    w.Forget();
    w.Tick();
    const auto t = w.Timeline();
    ASSERT_GE(t.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 4),
              (std::vector<std::string>{"sound oi.wav", TrapLine, "msg  ~   You die an hideous DEATH.",
                                        "sound " + SoundFileName(2)}));
    EXPECT_EQ(w.g.form.messages.at(1).colour, ColourOf(13));
    EXPECT_FALSE(w.trapTimer().enabled);
}

// A tick hurts only a hero still in a trap room of the tower; anywhere else it stops
// its timer, whatever left it running (a look next door, a load, a step into the pits).
TEST(Traps, ATickOutsideATrapRoomStopsItsTimerUnhurt) {
    struct Case {
        const char* name;
        void (*place)(TrapWorld&);
    };
    for (Case c : {Case{"the room next door", [](TrapWorld& w) { w.Place(22, 0, 1); }},
                   Case{"another floor", [](TrapWorld& w) { w.Place(23, 0, 0); }},
                   Case{"a pit square", [](TrapWorld& w) { w.PlaceInPits(11, -3, 9); }}}) {
        SCOPED_TRACE(c.name);
        TrapWorld w;
        w.PutTrap(3, 22, 0, 0);
        w.PutTrap(4, 11, -3, 9);  // no trap lies on a pit square, even one naming it
        w.Place(22, 0, 0);
        w.Run(CheckTraps);
        c.place(w);
        w.Forget();
        const int stamina = w.g.Stamina(11);
        w.Tick();
        EXPECT_TRUE(w.Timeline().empty());
        EXPECT_EQ(w.g.Stamina(11), stamina);
        EXPECT_FALSE(w.trapTimer().enabled);
    }
}

TEST(Traps, TheTicksWaitForTheAlertAndZoningRepeatsTheEntry) {
    TrapWorld w;
    w.Place(22, 0, 0);
    w.TrapHere(3);
    w.Run(CheckTraps);
    w.Forget();
    // A tick that comes while the alert is open waits for it to close.
    w.g.timers.enterModal();
    w.g.TimerTick("TRAP_T");
    EXPECT_EQ(w.g.Stamina(11), 96);
    w.g.timers.leaveModal();
    w.Run([](Game&) {});
    EXPECT_EQ(w.g.Stamina(11), 92);

    w.Forget();
    w.Run([](Game& g) { Zone(g, 0); });
    EXPECT_EQ(w.g.Stamina(11), 88);
    EXPECT_EQ(w.Dialogs(), (std::vector<std::string>{"Trap Alert!| You're in a Trap!"}));
    EXPECT_TRUE(w.trapTimer().enabled);
}

}  // namespace
}  // namespace zorv::test
