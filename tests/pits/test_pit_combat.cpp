// Pit combat: the tribes' strikes at the hero every round (defence, blows, spits,
// words or numbers, a death in the round), the hero's strikes (right hand, left hand,
// dingo, the misses, a kill ending the attack, the records) and a kill's deposit with
// the scoopers.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "pits/pit_rules.h"
#include "pits/pit_world.h"

namespace zorv::test {
namespace {

// Each tribe has this many entity slots, 0 to 10. The fixture empties all of them; the tests place
// creatures in slots 1 to 6 only.
constexpr int Slots = 11;

double Gives(int k, double n) { return (k + 0.5) / n; }

// The hero at (-3, 2) of a world (road 0, road place (2, 2)); nothing alive in the
// tribes; the hero neither defends nor wears armour; records out of reach.
struct FightWorld : PitWorld {
    // The default floor 2 is the Sulphur Pits; the crystal cases pass 11. All setup is done first
    // and Clear() runs last, so messages and paints from the setup never appear in a test's lines
    // or timeline.
    explicit FightWorld(int floor = 2) {
        Stand(floor, -3, 2);
        // Every tribe is emptied, so only the creatures a test places with Put can fight or be
        // struck.
        for (int t = 0; t < pit::Roads; ++t)
            for (int s = 0; s < Slots; ++s) g.PitEntityLife(t, s) = 0;
        g.Defence(11) = 0;
        g.Armour(11) = 0;
        // With initiative 20 the strike lines name the creature. The case that lowers it to 10
        // reads "The Entity  Strikes" instead.
        g.Initiative(11) = 20;
        // With 200 stamina no single blow kills, so each case can check 200 minus the expected
        // loss. ADeathEndsTheRound lowers it to 5 to force a death.
        g.Stamina(11) = 200;
        // Both hands hit for up to 20, which is why the hero's damage draws are written as
        // Gives(k, 20). An accuracy of 100 keeps the hands from missing until a case lowers it.
        g.Flags(fl::RightHandDamage) = 20;
        g.Flags(fl::LeftHandDamage) = 20;
        g.Flags(fl::RightHandAccuracy) = 100;
        g.Flags(fl::LeftHandAccuracy) = 100;
        // Throb and Crackle start at zero, so no bonus roll changes a blow unless a case raises
        // Throb.
        g.Flags(fl::Throb) = 0;
        g.Flags(fl::Crackle) = 0;
        // The dingo's power is fixed. Whether the dingo fights at all is set per case through
        // DingoWithHero.
        g.Flags(fl::DingoPower) = 5;
        // Setting these flags to 999 means no ordinary blow beats them, so no Best Shots dialog
        // interrupts the other tests. RecordsOnlyWhenGreater writes its own record value.
        for (int e : {190, 191, 192, 193, 222, 226}) g.Flags(e) = 999;
        // ROUND_T must be running for a round tick to mean anything. ADeathEndsTheRound then
        // checks that a death stops it.
        g.timers.enable("ROUND_T", 2000);
        Clear();
    }
    // Entity `slot` of tribe 0 alive on the hero's square (or at road place (row, col)).
    void Put(int slot, int level, int life, int row = 2, int col = 2) {
        // The creature is placed on the current floor. A creature on the hero's square but on the
        // other world's floor takes no part in the fight (see slot 6 below).
        g.PitEntityFloor(0, slot) = g.CurrentFloor;
        g.PitEntityLevel(0, slot) = static_cast<i16>(level);
        g.PitEntityLife(0, slot) = static_cast<i16>(life);
        // Row and col are a road place, not a world square. The default (2, 2) is the hero's own
        // place; (2, 3) puts a creature beside him.
        g.PitEntityRow(0, slot) = static_cast<i16>(row);
        g.PitEntityCol(0, slot) = static_cast<i16>(col);
    }
    // Draws are consumed in the order they are queued, so each case lists them in the order the
    // code asks for them.
    void Queue(std::initializer_list<double> draws) {
        for (double d : draws) g.rnd.Queue(d);
    }
    // The round timer's tick is followed by a flush, so the paints and sounds of the round reach
    // the timeline before the test reads it.
    void Round() {
        g.TimerTick("ROUND_T");
        ui.Flush();
    }
    void Hit() {
        // SulphurHit is the hero's attack on both floors; the crystal cases use it too.
        g.RunEvent([&] { SulphurHit(g); });
        ui.Flush();
    }
    // Each message loses its first four characters, the " ~  " prefix, so the cases compare bare
    // text. An empty case line stands for a message that was only that prefix.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& m : g.form.messages) out.push_back(m.text.substr(4));
        return out;
    }
    // The exit table is indexed from zero, so the hero's square is shifted by +5 rows and +6 cols.
    // The hero at (-3, 2) reads index (2, 8). A reference is returned so a test can set the
    // deposit before the kill and read it after.
    i16& Deposit() { return g.PitExits(pit::LayerOf(g.CurrentFloor), g.HeroRow + 5, g.HeroCol + 6, ex::Deposit); }
};

// One entity strikes the hero: SulphurDefend as the round runs it.
TEST(EntityStrike, DefenceBlowSpitAndItsWords) {
    struct Case {
        int floor, level, initiative, defence, armour, chips303;
        // A draw list stops early when a roll ends the strike. For example, a defended strike uses
        // only its first draw.
        std::vector<double> draws;  // roll, blow, armour roll, special roll, spit
        std::vector<std::string> lines;
        int colour;  // of the last line; 0 a plain line
        int lost;
        bool grunt;
    };
    // A worked case: with defence 50, Gives(49, 100) floors to 49 and is defended, while Gives(50,
    // 100) floors to 50 and lands. The blow is drawn over a range set by level and world: 8 for a
    // level-1 Hyena, 17 for level 7, 29 for level 8 on the platforms, 7 for level 0. Words stand
    // in for the number unless chips303 is at least 1.
    const Case cases[] = {
        {2, 1, 20, 50, 0, 0, {Gives(49, 100)}, {"The Hyena Strikes ... Defended!"}, 9, 0, false},
        {2, 1, 10, 50, 0, 0, {Gives(10, 100)}, {"The Entity  Strikes ... Defended!"}, 9, 0, false},
        {11, 1, 20, 50, 0, 0, {Gives(10, 100)}, {"The Spider Strikes ... Defended!"}, 9, 0, false},
        {2,
         1,
         20,
         50,
         0,
         0,
         {Gives(50, 100), Gives(6, 8), 0, Gives(50, 100)},
         {"The Hyena Strikes ... Moderate Damage!"},
         12,
         6,
         true},
        {2, 1, 20, 0, 0, 1, {0, Gives(6, 8), 0, Gives(50, 100)}, {"The Hyena Strikes ... 6 Damage!"}, 12, 6, true},
        {2,
         7,
         20,
         0,
         0,
         0,
         {0, Gives(16, 17), 0, Gives(50, 100)},
         {"The Beast Elder Strikes ... Huge Damage!"},
         12,
         16,
         true},
        {11,
         8,
         20,
         0,
         0,
         0,
         {0, Gives(28, 29), 0, Gives(50, 100)},
         {"The Beast Strikes ... Extreme Damage!"},
         12,
         28,
         true},
        // Armour 4 draws over 3: a blow of 2 brought to 0.
        {2,
         1,
         20,
         0,
         4,
         0,
         {0, Gives(2, 8), Gives(2, 3), Gives(50, 100)},
         {"The Hyena Strikes ... Missed!"},
         0,
         0,
         false},
        // A defence above 75 is rolled over 125: 100 fails one time in five.
        {2,
         1,
         20,
         100,
         0,
         0,
         {Gives(100, 125), Gives(3, 8), 0, Gives(50, 100)},
         {"The Hyena Strikes ... Small Damage!"},
         12,
         3,
         true},
        {2, 1, 20, 100, 0, 0, {Gives(99, 125)}, {"The Hyena Strikes ... Defended!"}, 9, 0, false},
        // The spit: level 0 only on a special roll of 0, level 8 up to 24.
        {2,
         0,
         20,
         0,
         0,
         0,
         {0, Gives(3, 7), 0, 0, Gives(5, 7)},
         {"", "The entity Spits a Quartz Bolt at You! And then stares Cruelly! Oooo!!!"},
         12,
         5,
         true},
        {2, 0, 20, 0, 0, 0, {0, Gives(3, 7), 0, Gives(1, 100)}, {"The Peasant Strikes ... Small Damage!"}, 12, 3, true},
        {11,
         8,
         20,
         0,
         0,
         0,
         {0, Gives(3, 29), 0, Gives(24, 100), Gives(20, 29)},
         {"", "The entity Spits a Crystal Pulse at You! And then stares Cruelly! Oooo!!!"},
         12,
         20,
         true},
        {2,
         8,
         20,
         0,
         0,
         0,
         {0, Gives(3, 18), 0, Gives(25, 100)},
         {"The Beast Offspring Strikes ... Small Damage!"},
         12,
         3,
         true},
        // A spit of nothing: no grunt.
        {2,
         0,
         20,
         0,
         0,
         0,
         {0, Gives(3, 7), 0, 0, 0},
         {"", "The entity Spits a Quartz Bolt at You! And then stares Cruelly! Oooo!!!"},
         12,
         0,
         false},
    };
    for (const Case& c : cases) {
        FightWorld w(c.floor);
        Game& g = w.g;
        g.Initiative(11) = c.initiative;
        g.Defence(11) = c.defence;
        g.Armour(11) = c.armour;
        g.ChipLevels(chip::Xtcy303) = static_cast<i16>(c.chips303);
        w.Put(3, c.level, 50);
        // The whole case's draws are queued before the round runs.
        for (double d : c.draws) g.rnd.Queue(d);
        w.Round();
        // The last expected line labels any failure, since it names the outcome being tested.
        const std::string what = c.lines.back();
        EXPECT_EQ(w.Lines(), c.lines) << what;
        // A colour of 0 means the last line is plain, so its colour is not checked.
        if (c.colour) {
            EXPECT_EQ(g.form.messages.back().colour, ColourOf(c.colour)) << what;
        }
        EXPECT_EQ(g.Stamina(11), 200 - c.lost) << what;
        const auto t = w.Timeline();
        // Sound(1) is the hero's grunt. It plays once for a blow that costs stamina, and not for a
        // defence, a miss, or a spit of 0.
        EXPECT_EQ(std::count(t.begin(), t.end(), Sound(1)), c.grunt ? 1 : 0) << what;
    }
}

TEST(EntityStrike, EveryEntityOnTheSquareStrikesAndTheMarkerBlinksOnce) {
    FightWorld w;
    Game& g = w.g;
    g.Defence(11) = 50;
    // Slots 2 and 5 stand on the hero's square at levels 1 and 2. Their strikes name a Hyena and a
    // Gibon, in slot order.
    w.Put(2, 1, 50);
    w.Put(4, 1, 50, 2, 3);  // beside him: it does not fight
    w.Put(5, 2, 50);
    w.Put(6, 2, 50);
    g.PitEntityFloor(0, 6) = 11;  // on his square, but in the other world
    // Two draws of 0 are enough: with defence 50, each roll of 0 is defended, so neither strike
    // asks for a blow.
    w.Queue({0, 0});
    g.FightBlink = 0;
    w.Round();
    EXPECT_EQ(w.Lines(),
              (std::vector<std::string>{"The Hyena Strikes ... Defended!", "The Gibon Strikes ... Defended!"}));
    // One round with fighting flips FightBlink from 0 to 1 and paints "Zorv600 70" at the hero's
    // spot. The next round flips it back and paints "Zorv600 3".
    EXPECT_EQ(g.FightBlink, 1);
    EXPECT_EQ(w.PaintedAt(240, 260), "Zorv600 70");
    w.Queue({0, 0});
    w.Round();
    EXPECT_EQ(g.FightBlink, 0);
    EXPECT_EQ(w.PaintedAt(240, 260), "Zorv600 3");
    // Nobody on the square: the round does nothing.
    for (int s : {2, 5}) g.PitEntityLife(0, s) = 0;
    w.Clear();
    w.Round();
    EXPECT_TRUE(w.Timeline().empty());
    EXPECT_EQ(g.FightBlink, 0);
}

TEST(EntityStrike, ADeathEndsTheRound) {
    FightWorld w;
    Game& g = w.g;
    g.Stamina(11) = 5;
    w.Put(2, 1, 50);
    w.Put(5, 1, 50);
    // Eight draws are queued for two strikes of 6 each. The first strike alone takes the 5
    // stamina, so the death ends the round before slot 5 strikes.
    w.Queue({0, Gives(6, 8), 0, Gives(50, 100), 0, Gives(6, 8), 0, Gives(50, 100)});
    w.Round();
    const auto t = w.Timeline();
    int strikes = 0;
    for (const std::string& e : t)
        if (e.find("Strikes") != std::string::npos) ++strikes;
    EXPECT_EQ(strikes, 1);
    const auto death = std::find(t.begin(), t.end(), Msg(" You die a shocking DEATH."));
    ASSERT_NE(death, t.end());
    // The Death Roll dialog must come after the death message, not merely appear somewhere in the
    // timeline.
    EXPECT_NE(std::find_if(death, t.end(), [](const std::string& e) { return e.rfind("dialog Death Roll|", 0) == 0; }),
              t.end());
    EXPECT_FALSE(InPitWorld(g));
    EXPECT_FALSE(g.timers.enabled("ROUND_T"));
}

// The hero's attack on a Peasant (level 0: defence 30, armour 1, which takes nothing);
// his hands never miss unless a case lowers his accuracy.
TEST(HeroStrike, PhasesMissesWordsAndNumbers) {
    struct Case {
        const char* what;
        int level, life, accuracy, chips303, throb;
        bool dingo;
        std::vector<double> draws;
        std::vector<std::string> lines;
        int lifeAfter;
        std::vector<int> sounds;
    };
    // For each hand the draws run: defence roll, damage over 20, special roll, armour roll. In
    // "two hands", 12 and 7 take the Peasant from 100 to 81. Under throb, a special roll of 49
    // adds a second 10 to the 10 drawn, giving 20 "Huge". The right-hand kill takes 10 life to -2,
    // ends the attack, and its last two draws feed the kill's deposit and yield. With the dingo, 2
    // + 2 + 4 brings life to 92; the rabid leap's 14 brings it to 82.
    const Case cases[] = {
        {"two hands",
         0,
         100,
         100,
         0,
         0,
         false,
         {0, Gives(12, 20), 0.9, 0, 0, Gives(7, 20), 0.9, 0},
         {"You strike with your Right Hand weapon! Big Damage!",
          "You thrust with your Left Hand weapon! Moderate Damage!"},
         81,
         {3, 4}},
        {"numbers for the right hand from two chips",
         0,
         100,
         100,
         2,
         0,
         false,
         {0, Gives(12, 20), 0.9, 0, 0, Gives(7, 20), 0.9, 0},
         {"You strike with your Right Hand weapon! 12 Damage!",
          "You thrust with your Left Hand weapon! Moderate Damage!"},
         81,
         {3, 4}},
        {"and the left hand from three",
         0,
         100,
         100,
         3,
         0,
         false,
         {0, Gives(12, 20), 0.9, 0, 0, Gives(7, 20), 0.9, 0},
         {"You strike with your Right Hand weapon! 12 Damage!", "You thrust with your Left Hand weapon! 7 Damage!"},
         81,
         {3, 4}},
        {"the entity defends",
         0,
         100,
         0,
         0,
         0,
         false,
         {Gives(29, 100), Gives(29, 100)},
         {"The entity defends with a flowing grace!", "The entity defends with a flowing grace!"},
         100,
         {}},
        {"throb",
         0,
         100,
         100,
         0,
         50,
         false,
         {0, Gives(10, 20), Gives(49, 100), Gives(10, 20), 0, 0, Gives(0, 20), 0.9, 0},
         {"You strike with your Right Hand weapon! THROB, Huge Damage!",
          "You thrust with your Left Hand weapon! Very narrowly Missed!"},
         80,
         {11, 3}},
        // Level 3: armour draws over 4.
        {"a miss by three still lets the left hand strike",
         3,
         100,
         100,
         0,
         0,
         false,
         {0, 0, 0.9, Gives(3, 4), 0, Gives(7, 20), 0.9, Gives(1, 4)},
         {"You strike with your Right Hand weapon! You loose weapon control!",
          "You thrust with your Left Hand weapon! Moderate Damage!"},
         94,
         {4}},
        // Level 8: armour draws over 9.
        {"a glancing miss",
         8,
         100,
         100,
         0,
         0,
         false,
         {0, Gives(1, 20), 0.9, Gives(3, 9), 0, 0, 0.9, Gives(8, 9)},
         {"You strike with your Right Hand weapon! A glancing Miss!",
          "You thrust with your Left Hand weapon! Almost threw your Weapon!"},
         100,
         {}},
        {"a right-hand kill ends the attack",
         0,
         10,
         100,
         0,
         0,
         true,
         {0, Gives(12, 20), 0.9, 0, 0, 0},
         {"You strike with your Right Hand weapon! Big Damage!", "",
          "The Black Quartz Entity Explodes into several chunks of Black Quartz!"},
         -2,
         {3, 5}},
        {"the dingo",
         0,
         100,
         100,
         0,
         0,
         true,
         {0, Gives(2, 20), 0.9, 0, 0, Gives(2, 20), 0.9, 0, 0.9, Gives(4, 10), 0.9, 0},
         {"You strike with your Right Hand weapon! Small Damage!",
          "You thrust with your Left Hand weapon! Small Damage!", "The Dingo leaps viciously! Small Damage!"},
         92,
         {3, 4, 52}},
        {"the rabid dingo, in numbers from six chips",
         0,
         100,
         100,
         6,
         0,
         true,
         {0, Gives(2, 20), 0.9, 0, 0, Gives(2, 20), 0.9, 0, 0.9, Gives(6, 10), Gives(19, 100), Gives(8, 10), 0},
         {"You strike with your Right Hand weapon! 2 Damage!", "You thrust with your Left Hand weapon! 2 Damage!",
          "The Dingo leaps viciously! RABID, 14 Damage!"},
         82,
         {3, 4, 52, 52}},
        {"the hound misses",
         0,
         100,
         100,
         0,
         0,
         true,
         {0, Gives(2, 20), 0.9, 0, 0, Gives(2, 20), 0.9, 0, 0.9, 0, 0.9, 0},
         {"You strike with your Right Hand weapon! Small Damage!",
          "You thrust with your Left Hand weapon! Small Damage!", "The Dingo leaps viciously! The hound Misses!"},
         96,
         {3, 4}},
        // The dingo is held off by the platforms' defence even in the Sulphur Pits.
        {"the dingo meets the crystal defence",
         0,
         100,
         100,
         0,
         0,
         true,
         {0, Gives(2, 20), 0.9, 0, 0, Gives(2, 20), 0.9, 0, Gives(49, 100)},
         {"You strike with your Right Hand weapon! Small Damage!",
          "You thrust with your Left Hand weapon! Small Damage!", "The entity defends with a flowing grace!"},
         96,
         {3, 4}},
    };
    for (const Case& c : cases) {
        FightWorld w;
        Game& g = w.g;
        g.Flags(fl::RightHandAccuracy) = static_cast<i16>(c.accuracy);
        g.Flags(fl::LeftHandAccuracy) = static_cast<i16>(c.accuracy);
        g.Flags(fl::Throb) = static_cast<i16>(c.throb);
        g.Flags(fl::DingoWithHero) = c.dingo ? -1 : 0;
        g.ChipLevels(chip::Xtcy303) = static_cast<i16>(c.chips303);
        w.Put(1, c.level, c.life);
        // Slot 2 stands on the same square with 100 life. Only slot 1, found first, is attacked,
        // so slot 2 must end unchanged.
        w.Put(2, c.level, 100);  // a second entity on the square: never attacked
        for (double d : c.draws) g.rnd.Queue(d);
        w.Hit();
        EXPECT_EQ(w.Lines(), c.lines) << c.what;
        EXPECT_EQ(g.PitEntityLife(0, 1), c.lifeAfter) << c.what;
        EXPECT_EQ(g.PitEntityLife(0, 2), 100) << c.what;
        std::vector<int> sounds;
        // Only the strike sounds are collected, in order: 3 and 4 for the hands, 5 for a kill, 11
        // for throb, 52 for the dingo. Other sounds in the timeline cannot disturb the check.
        for (const std::string& e : w.Timeline())
            for (int n : {3, 4, 5, 11, 12, 52})
                if (e == Sound(n)) sounds.push_back(n);
        EXPECT_EQ(sounds, c.sounds) << c.what;
        // An empty queue shows the attack asked for exactly the listed draws, no fewer and no
        // more.
        EXPECT_EQ(g.rnd.Queued(), 0u) << c.what << ": every forced draw was used";
    }
}

TEST(HeroStrike, NoOneToAttackStopsTheAutomaticCombat) {
    FightWorld w;
    Game& g = w.g;
    // The only creature stands beside the hero at (2, 3), so there is nobody on his square to
    // attack.
    w.Put(1, 0, 50, 2, 3);
    g.timers.enable("AUTOKILL_T", 2000);
    g.timers.enable("SLASH_T", 500);
    w.Hit();
    EXPECT_EQ(w.Lines(), (std::vector<std::string>{"", " Hey! There's no one here to Attack, Dude!"}));
    // Besides the message, the empty attack stops both automatic combat timers.
    EXPECT_FALSE(g.timers.enabled("AUTOKILL_T"));
    EXPECT_FALSE(g.timers.enabled("SLASH_T"));
}

// Only a blow harder than the record is one: it is kept and announced.
TEST(HeroStrike, RecordsOnlyWhenGreater) {
    struct Case {
        int record, damage;
        bool announced;
    };
    // A blow equal to the record (12 against 12) is not a record, while 13 is. A record of 32767,
    // the largest i16, can never be beaten.
    for (const Case c : {Case{12, 12, false}, Case{12, 13, true}, Case{0, 1, true}, Case{32767, 19, false}}) {
        FightWorld w;
        Game& g = w.g;
        // This flag is the record that the window reports as "Non Tower Right Hand".
        g.Flags(fl::BestShotRecord + 4) = static_cast<i16>(c.record);
        w.Put(1, 0, 100);
        w.Queue({0, Gives(c.damage, 20), 0.9, 0, 0, 0, 0.9, 0});
        w.Hit();
        EXPECT_EQ(g.Flags(fl::BestShotRecord + 4), c.announced ? c.damage : c.record);
        const auto t = w.Timeline();
        const std::string dialog =
            "dialog Best Shots Update| Allright !!! Check Best Shots (Advanced menu), for a full list ... @2,-3,2";
        EXPECT_EQ(std::count(t.begin(), t.end(), dialog), c.announced ? 1 : 0) << c.record << " " << c.damage;
        if (c.announced) {
            ASSERT_FALSE(w.ui.windows.empty());
            // The announcement writes a single line showing the new record.
            EXPECT_EQ(w.ui.windows.back().lines,
                      (std::vector<std::string>{" Non Tower Right Hand:   " + std::to_string(c.damage)}));
        }
    }
}

// A kill: the deposit grows by one or two, Wisdom and the kills are counted by level,
// and a scooper of the hero's world takes the whole deposit, what lay there before too.
TEST(Kill, DepositWisdomCountsAndTheScoop) {
    struct Case {
        int floor, level;
        bool scooper;  // of the hero's world
        int before, extra, yield, jewel;
    };
    // Worked case {11, 6, true, 2, 1, 6, 7}: the deposit is 2 + 1 + 1 = 4 Crystal. The scooper
    // takes all 4 and leaves 0. Wisdom becomes 1 + 6 = 7, and jewel 7 is counted once.
    const Case cases[] = {
        {2, 3, false, 0, 1, 3, 0},
        {2, 4, true, 3, 0, 0, 5},
        {11, 6, true, 2, 1, 6, 7},
        {11, 0, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        FightWorld w(c.floor);
        Game& g = w.g;
        const bool crystal = c.floor == 11;
        if (c.scooper) w.Carry(crystal ? item::CrystalScooper : item::QuartzScooper);
        // The other world's scooper is always carried, so each case also shows it does nothing
        // here.
        w.Carry(crystal ? item::QuartzScooper : item::CrystalScooper);  // the other world's: no use here
        w.Deposit() = static_cast<i16>(c.before);
        w.Put(1, c.level, 1);
        const int yield = crystal ? g.CrystalYield(c.level) : g.SulphurYield(c.level);
        // After the right hand's four draws, Gives(extra, 2) sets the deposit's one or two pieces
        // and the yield draw sets the Wisdom bonus. A scooper adds one more draw, for the jewel,
        // out of 8.
        w.Queue({0, Gives(5, 20), 0.9, 0, Gives(c.extra, 2), Gives(c.yield, yield)});
        if (c.scooper) g.rnd.Queue(Gives(c.jewel, 8));
        w.Hit();
        const int dropped = c.before + 1 + c.extra;
        const int wisdom = crystal ? fl::CrystalWisdom : fl::QuartzWisdom;
        const int kills = crystal ? fl::CrystalKills : fl::QuartzKills;
        const int byLevel = (crystal ? fl::CrystalKillsByLevel : fl::QuartzKillsByLevel) + c.level;
        EXPECT_EQ(g.Flags(wisdom), 1 + c.yield);
        EXPECT_EQ(g.Flags(kills), 1);
        EXPECT_EQ(g.Flags(byLevel), 1);
        EXPECT_EQ(g.Flags(crystal ? fl::Crystal : fl::BlackQuartz), c.scooper ? dropped : 0);
        EXPECT_EQ(w.Deposit(), c.scooper ? 0 : dropped);
        EXPECT_EQ(g.JewelCount(c.jewel), c.scooper ? 1 : 0);
        const auto lines = w.Lines();
        if (c.scooper) {
            EXPECT_EQ(lines.back(), "    You automatically Scoop " + std::to_string(dropped) +
                                        (crystal ? " Crystal and " : " Quartz and ") + g.JewelNames(c.jewel) + "!!!");
        }
        // The deposit marker is painted; the crystal scooper alone wipes it again.
        EXPECT_EQ(w.PaintedAt(220, 240), c.scooper && crystal ? "Zorv600 1" : "Zorv600 60");
        EXPECT_EQ(w.PaintedAt(240, 260), "Zorv600 1");
    }
}

TEST(Kill, CountersSaturate) {
    FightWorld w;
    Game& g = w.g;
    // Every counter starts at 32767, the largest i16, to show a kill holds them there rather than
    // letting them wrap.
    g.Flags(fl::QuartzKills) = 32767;
    g.Flags(fl::QuartzWisdom) = 32767;
    g.Flags(fl::QuartzKillsByLevel) = 32767;
    w.Deposit() = 32767;
    w.Put(1, 0, 1);
    // The draw of 0.9 over 2 adds a second piece to the deposit, yet the deposit still stays at
    // 32767.
    w.Queue({0, Gives(5, 20), 0.9, 0, 0.9, 0});
    w.Hit();
    EXPECT_EQ(g.Flags(fl::QuartzKills), 32767);
    EXPECT_EQ(g.Flags(fl::QuartzWisdom), 32767);
    EXPECT_EQ(g.Flags(fl::QuartzKillsByLevel), 32767);
    EXPECT_EQ(w.Deposit(), 32767);
}

}  // namespace
}  // namespace zorv::test
