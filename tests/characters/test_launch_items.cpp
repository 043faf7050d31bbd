// The Launch command: the grenade at the Crow Lord, and the bazooka at the regenner of
// the hero's pit road with its reload lock, miss roll, damage words and best shot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/room_world.h"

namespace zorv::test {
namespace {

// Midpoint of slice k of n, so a draw scaled by n lands well inside k and not at a slice edge:
// Roll(19, 100) = 0.195.
double Roll(int k, int n) { return (k + 0.5) / n; }

const std::string Gap = " ~  ";

// The hero on floor 21 at stage 3 of the Crow Lord, grenade carried (location 99), CROW_T running;
// Forget drops the setup's output.
struct GrenadeWorld : RoomWorld {
    GrenadeWorld(int stamina) {
        Place(21, 2, 3);
        g.Stamina(11) = static_cast<i16>(stamina);
        g.Flags(fl::CrowLordStage) = 3;
        PutVipHere(vip::CrowLord);
        PutItem(item::Grenade, 99, 0, 0);
        g.timers.enable("CROW_T", 500);
        Forget();
    }
};

TEST(LaunchItems, TheGrenadeDrivesTheCrowLordOffOrKillsAHeroTooWeak) {
    // The grenade costs the hero 150 stamina: 151 leaves 1 and drives the Crow Lord off, while 150
    // would leave nothing and he kills the hero.
    for (int stamina : {150, 151}) {
        SCOPED_TRACE(stamina);
        GrenadeWorld w(stamina);
        w.Run(LaunchItems);
        const auto t = w.Timeline();
        std::vector<std::string> start = {"msg  ~  ", "msg  ~   The grenade lobs at the Crow Lord ..."};
        // Six plays of sound 1 follow the two opening lines.
        for (int k = 0; k < 6; ++k) start.push_back("sound " + SoundFileName(1));
        // Makes sure the entries read below exist before they are indexed.
        ASSERT_GE(t.size(), start.size() + 2);
        EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + static_cast<long>(start.size())), start);
        if (stamina == 150) {
            EXPECT_EQ(t[start.size() + 1], "msg  ~     The Crow Lord strikes you dead ...");
            EXPECT_EQ(w.g.HeroAlive, 0);
            EXPECT_EQ(w.ui.windows.front().caption, "Death Roll");
        } else {
            EXPECT_EQ(t[start.size() + 1], "msg  ~   The Crow lord is seriously injured. He has fled the scene ...");
            EXPECT_EQ(t.back(), "sound " + SoundFileName(51));
            EXPECT_EQ(w.g.Stamina(11), 1);
            EXPECT_EQ(w.g.Flags(fl::CrowLordStage), 4);
            // The grenade leaves the carried location 99 for 100.
            EXPECT_EQ(w.g.ItemLoc(item::Grenade), 100);
            EXPECT_FALSE(w.g.timers.enabled("CROW_T"));
            // He stays where he was; his point of the room is wiped.
            EXPECT_EQ(w.g.VipFloor(vip::CrowLord), 21);
            EXPECT_EQ(w.Painted(), std::vector<std::string>{"Zorv600 1 @340,220"});
        }
    }
}

// With the grenade lying on the floor and not carried, Launch falls through to the bazooka, which
// the hero lacks too; stage and timer are untouched.
TEST(LaunchItems, WithoutTheGrenadeTheCrowLordMeetsTheBazookaSteps) {
    GrenadeWorld w(300);
    w.PutItem(item::Grenade, 21, 0, 0);
    w.Run(LaunchItems);
    EXPECT_EQ(w.Lines(), (std::vector<std::string>{Gap, " ~   You have no Bazooka to Launch yet!"}));
    EXPECT_EQ(w.g.Flags(fl::CrowLordStage), 3);
    EXPECT_TRUE(w.g.timers.enabled("CROW_T"));
}

// The hero on road 1 of a pit world, on regenner 1's square, the bazooka in hand.
struct BazookaWorld : RoomWorld {
    // The test treats VipFloor as the regenner's remaining hits: 40 here, and a hit of 5 takes it
    // down by 5. BAZOOKA_T starts off so the first shot is not locked.
    explicit BazookaWorld(int floor = 2) {
        PlaceInPits(floor, -3, 9);
        PutItem(item::Bazooka, 99, 0, 0);
        PutVip(vip::Regenner(1), 40, -3, 9);
        g.SulphurRegennerDefence(1) = 30;
        g.CrystalRegennerDefence(1) = 60;
        g.Flags(fl::BazookaAccuracy) = 10;
        g.Flags(fl::RightHandDamage) = 60;
        g.Flags(fl::LeftHandDamage) = 40;
        g.Flags(fl::BestShotRecord + 8) = 90;
        g.timers.disable("BAZOOKA_T");
        Forget();
    }
    // A hit that rolls `damage` out of the range of 100.
    void Hit(int damage) {
        // The first draw, 99 of 100, clears every miss threshold below 100; the second is the
        // damage.
        g.rnd.Queue(Roll(99, 100));
        g.rnd.Queue((damage + 0.5) / 100);
        Run(LaunchItems);
    }
};

TEST(LaunchItems, TheBazookaFindsNoRegennerToShootAt) {
    struct Case {
        const char* name;
        void (*prepare)(BazookaWorld&);
        std::vector<std::string> lines;
    };
    const std::vector<std::string> none = {Gap, " ~  Sorry, there are No Regenners here!"};
    // Each case breaks one condition for a shot; none plays a sound or starts the reload lock.
    const Case cases[] = {
        {"no bazooka",
         [](BazookaWorld& w) { w.PutItem(item::Bazooka, 17, 0, 0); },
         {Gap, " ~   You have no Bazooka to Launch yet!"}},
        {"another square", [](BazookaWorld& w) { w.PutVip(vip::Regenner(1), 40, -3, 10); }, none},
        {"a dead regenner", [](BazookaWorld& w) { w.g.VipFloor(vip::Regenner(1)) = 0; }, none},
        {"out of the worlds",
         [](BazookaWorld& w) {
             // Back on a room floor, out of the pits, with a character on the hero's square: still
             // no regenner to shoot.
             w.Place(2, 3, 0);
             w.g.Flags(fl::InPits) = 0;
             w.g.Flags(fl::PitRoad) = -1;
             w.PutVip(2, 2, 3, 0);
         },
         none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BazookaWorld w;
        c.prepare(w);
        w.Run(LaunchItems);
        EXPECT_EQ(w.Lines(), c.lines);
        EXPECT_TRUE(w.Sounds().empty());
        EXPECT_FALSE(w.g.timers.enabled("BAZOOKA_T"));
    }
}

TEST(LaunchItems, TheBazookaReloadsForThreeSeconds) {
    BazookaWorld w;
    w.Hit(12);
    EXPECT_TRUE(w.g.timers.enabled("BAZOOKA_T"));
    EXPECT_EQ(w.g.timers["BAZOOKA_T"].interval, 3000);
    const int hp = w.g.VipFloor(vip::Regenner(1));
    // While locked, a draw of 1 of 2 prints the reloading line and 0 prints nothing; in both the
    // regenner is untouched.
    for (int roll : {1, 0}) {
        w.Forget();
        w.g.rnd.Queue(Roll(roll, 2));
        w.Run(LaunchItems);
        EXPECT_EQ(w.Lines(), roll == 1 ? std::vector<std::string>{" ~  The Bazooka is Reloading. Please Wait ..."}
                                       : std::vector<std::string>{});
        EXPECT_EQ(w.g.VipFloor(vip::Regenner(1)), hp);
    }
    // One tick of the reload timer turns it off, and the next shot lands.
    w.g.TimerTick("BAZOOKA_T");
    EXPECT_FALSE(w.g.timers.enabled("BAZOOKA_T"));
    w.Forget();
    w.Hit(5);
    EXPECT_EQ(w.g.VipFloor(vip::Regenner(1)), hp - 5);
}

TEST(LaunchItems, TheMissRollIsTheDefenceLessTheAccuracy) {
    struct Case {
        int floor, accuracy, roll;
        bool misses;
    };
    // The threshold is defence minus accuracy: Sulphur 30-10 = 20 and Crystal 60-10 = 50, so a
    // roll below it misses. 30-30 = 0 never misses, and 30+70 = 100 always does.
    const Case cases[] = {
        {2, 10, 19, true},                        // Sulphur defence 30: misses below 20
        {2, 10, 20, false},  {11, 10, 49, true},  // Crystal defence 60: below 50
        {11, 10, 50, false}, {2, 30, 0, false},   // nothing left of the defence: never misses
        {2, -70, 99, true},                       // 100 or more: always misses
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + " roll " + std::to_string(c.roll));
        BazookaWorld w(c.floor);
        w.g.Flags(fl::BazookaAccuracy) = static_cast<i16>(c.accuracy);
        w.g.rnd.Queue(Roll(c.roll, 100));
        // Damage 20, so a hit leaves 40-20 = 20; the lock starts even after a miss.
        w.g.rnd.Queue(Roll(20, 100));
        w.Run(LaunchItems);
        EXPECT_TRUE(w.g.timers.enabled("BAZOOKA_T"));
        if (c.misses) {
            EXPECT_EQ(w.Lines(), (std::vector<std::string>{Gap, " ~  Your MISSILE just MISSES, no cigar!", Gap}));
            EXPECT_EQ(w.g.VipFloor(vip::Regenner(1)), 40);
            EXPECT_TRUE(w.Sounds().empty());
        } else {
            EXPECT_EQ(w.g.VipFloor(vip::Regenner(1)), 20);
        }
    }
}

TEST(LaunchItems, TheHitSaysItsDamageInWordsOrNumbers) {
    struct Case {
        int damage, chips;
        std::string said;
    };
    // Bands checked at their edges: 76 and up is OFF THE SCALE, 66 to 75 FECKING UNREAL, 11 to 12
    // BIG, 6 to 10 MODERATE, 1 to 5 SMALL, 0 NO. With Xtcy303 at 5 the number is shown instead,
    // and 4 still gives words.
    const Case cases[] = {
        {99, 0, "OFF THE SCALE "},
        {76, 0, "OFF THE SCALE "},
        {75, 0, "FECKING UNREAL "},
        {66, 0, "FECKING UNREAL "},
        {56, 0, "INTERPLANETARY "},
        {46, 0, "STUPENDOUS "},
        {36, 0, "COLLOSSAL "},
        {26, 0, "EXTREME "},
        {16, 0, "HUGE "},
        {12, 0, "BIG "},
        {11, 0, "BIG "},
        {10, 0, "MODERATE "},
        {6, 0, "MODERATE "},
        {5, 0, "SMALL "},
        {1, 0, "SMALL "},
        {0, 0, "NO "},
        {12, 4, "BIG "},
        {12, 5, "12 "},
        {0, 5, "0 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.damage) + " with " + std::to_string(c.chips) + " chips");
        BazookaWorld w;
        // 200 hits, so no damage up to 99 can kill the regenner and add the explosion's sound.
        w.g.VipFloor(vip::Regenner(1)) = 200;
        w.g.ChipLevels(chip::Xtcy303) = static_cast<i16>(c.chips);
        w.Hit(c.damage);
        ASSERT_GE(w.Lines().size(), 3u);
        EXPECT_EQ(w.Lines()[1], " ~  Nice Shot! You hit the Regenner for " + c.said + "Damage.");
        EXPECT_EQ(w.g.VipFloor(vip::Regenner(1)), 200 - c.damage);
        EXPECT_EQ(w.Sounds(), std::vector<std::string>{Sound(30, true)});
    }
}

TEST(LaunchItems, ARecordShotIsAnnouncedAndAFatalOneKillsTheRegenner) {
    BazookaWorld w;
    w.g.VipFloor(vip::Regenner(1)) = 95;
    const int initiative = w.g.Initiative(11);
    // 95-90 leaves 5; a shot only beats the record when it is higher.
    w.Hit(90);  // equals the record: none
    EXPECT_TRUE(w.Dialogs().empty());
    EXPECT_EQ(w.g.Flags(fl::BestShotRecord + 8), 90);

    w.Forget();
    // Reopens the reload lock the first shot started, so the second shot can fire.
    w.g.timers.disable("BAZOOKA_T");
    w.Hit(91);
    EXPECT_EQ(w.Dialogs(),
              std::vector<std::string>{
                  "Best Shots Update| Allright !!! Check Best Shots (Advanced menu), for a full list ..."});
    EXPECT_EQ(w.ui.windows[0].lines, std::vector<std::string>{" Bazooka:   91"});
    EXPECT_EQ(w.g.Flags(fl::BestShotRecord + 8), 91);
    // Down to -86: the regenner explodes.
    EXPECT_EQ(w.g.Initiative(11), initiative + 1);
    ASSERT_GE(w.Sounds().size(), 2u);
    EXPECT_EQ(w.Sounds()[0], Sound(30, true));
    EXPECT_EQ(w.Sounds()[1], Sound(20, true));
}

// Zero damage beats no record of 0 and leaves the regenner at 1, yet the hit sound still plays.
TEST(LaunchItems, ANothingHitStillPlaysAndAsksAfterTheRegenner) {
    BazookaWorld w;
    w.g.VipFloor(vip::Regenner(1)) = 1;
    w.g.Flags(fl::BestShotRecord + 8) = 0;
    w.Hit(0);
    EXPECT_EQ(w.g.VipFloor(vip::Regenner(1)), 1);
    EXPECT_EQ(w.g.Flags(fl::BestShotRecord + 8), 0);
    EXPECT_TRUE(w.Dialogs().empty());
    EXPECT_EQ(w.Sounds(), std::vector<std::string>{Sound(30, true)});
}

}  // namespace
}  // namespace zorv::test
