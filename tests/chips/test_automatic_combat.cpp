// Automatic combat: the start with its confirmation, the exchanges of the ticks, their
// intervals, and every way it refuses or ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "chips/chips.h"
#include "combat/combat.h"
#include "pits/pits.h"
#include "support/quiet_world.h"

namespace zorv::test {
namespace {

// The timeline's entries, in this file's own words (the chips tests' fixture has its own).
std::string Msg(const std::string& text) { return "msg  ~  " + text; }
std::string Sound(int n) { return "sound " + SoundFileName(n); }

const std::string Venom = "Zarquil! The creature strikes with belligerent venom ...";
const std::string NoEntities = "There are no Entities to Attack!!!";
const std::string Intestines = " You stand ankle Deep in Intestines and all manner of internal organs!";
const std::string Blood = "  Blood gushes everywhere and you find it Impossible to Fight here ...";
const std::string LowStamina = " Sulphur AutoKill Card has disengaged combat - LOW STAMINA ...";
const std::string SulphurCard = " You need the Sulphur AutoKill Card, Dood!";
const std::string CrystalCard = " You need the Crystal Rapid Kill Card, Dood!";
const std::string Caves = " You cannot fight while mesmerised in the caves ...";

// The hero in room (2, 2) of floor 5 with the Blood of Sethric, every tower entity gone
// until a test brings one, the records too high for a best-shot page.
struct AutoWorld : QuietWorld {
    AutoWorld() {
        Place(5, 2, 2);
        for (int c = fl::BestShotRecord; c <= fl::BestShotRecordLast; ++c) g.Flags(c) = 30000;
        g.Stamina(11) = 100;
        g.Defence(11) = 0;
        g.Armour(11) = 0;
        g.Initiative(11) = 0;
        g.ItemLoc(item::BloodOfSethric) = 99;
        Clear();
    }
    // A live entity in the hero's room, and the first draw of its strike a miss, so an
    // exchange shows as the venom line.
    void Foe() {
        g.EntityFloor(0, 1) = g.CurrentFloor;
        g.EntityRow(0, 1) = g.HeroRow;
        g.EntityCol(0, 1) = g.HeroCol;
        g.EntityLife(0, 1) = 50;
        g.EntityJewels(0, 1) = 0;
    }
    void Draws(std::initializer_list<double> fractions) {
        for (double f : fractions) g.rnd.Queue(f);
    }
    void Exchange() { Draws({0.0}); }

    void InPits(int floor) {
        g.CurrentFloor = static_cast<i16>(floor);
        g.HeroRow = -3;
        g.HeroCol = 9;
        g.Flags(fl::InPits) = -1;
        // Road 1, where a tough entity shares his square: the pit strike finds a foe.
        g.Flags(fl::PitRoad) = 1;
        g.Flags(fl::HeroRoadRow) = 2;
        g.Flags(fl::HeroRoadCol) = 3;
        g.PitEntityFloor(1, 0) = static_cast<i16>(floor);
        g.PitEntityRow(1, 0) = 2;
        g.PitEntityCol(1, 0) = 3;
        g.PitEntityLife(1, 0) = 30000;
    }
    void Running() {
        g.timers.enable("AUTOKILL_T", 1000);
        g.timers.enable("SLASH_T", 800);
    }
    template <class F>
    void Run(F&& action) {
        g.RunEvent(action);
        ui.Flush();
    }
    void Start() {
        Run([&] { ActivateBoS(g, 0); });
    }
    void Tick() {
        g.TimerTick("AUTOKILL_T");
        ui.Flush();
    }
    bool Fought() {
        const auto t = Timeline();
        return std::find(t.begin(), t.end(), Msg(Venom)) != t.end();
    }
    bool On() const { return g.timers.enabled("AUTOKILL_T") && g.timers.enabled("SLASH_T"); }
    bool Off() const { return !g.timers.enabled("AUTOKILL_T") && !g.timers.enabled("SLASH_T"); }
    int Interval() { return g.timers["AUTOKILL_T"].interval; }
};

TEST(ActivateBoS, AConfirmedStartFightsAtOnceAndEveryTickFightsAgain) {
    AutoWorld w;
    w.Foe();
    w.Exchange();
    // K with the Blood of Sethric carried offers automatic combat.
    w.Run([&] { AttackEntity(w.g, 3); });
    ASSERT_EQ(w.ui.windows.size(), 1u);
    const ShownWindow& d = w.ui.windows[0];
    EXPECT_EQ(d.caption, " Activating BoS");
    EXPECT_EQ(d.header, " Ok, then ...");
    EXPECT_EQ(d.lines, (std::vector<std::string>{" BoS will disengage auto combat at 35 Stamina ..."}));
    EXPECT_EQ(d.buttons, (std::vector<std::string>{"OK", "Cancel"}));
    EXPECT_FALSE(w.ui.lastStyled);
    EXPECT_TRUE(w.Fought());
    EXPECT_TRUE(w.On());
    EXPECT_EQ(w.Interval(), 1000);
    EXPECT_EQ(w.g.timers["SLASH_T"].interval, 800);

    w.Clear();
    w.Exchange();
    w.Tick();
    EXPECT_TRUE(w.ui.windows.empty());
    EXPECT_TRUE(w.Fought());
    EXPECT_TRUE(w.On());
}

TEST(ActivateBoS, AnyAnswerButOkCancelsTheStart) {
    for (DialogAnswer a : {DialogAnswer{DialogAnswer::Cancel, "", 0}, DialogAnswer{DialogAnswer::Close, "", 0},
                           DialogAnswer{DialogAnswer::DoubleClick, "BoS", 0}}) {
        SCOPED_TRACE(a.kind);
        AutoWorld w;
        w.Foe();
        w.g.Cancel = 0;  // the last dialog before it was left with OK
        w.ui.dialogAnswers.push_back(a);
        w.Start();
        EXPECT_EQ(w.ui.windows.size(), 1u);
        EXPECT_FALSE(w.Fought());
        EXPECT_TRUE(w.Off());
        EXPECT_EQ(w.g.Cancel, 1);
    }
}

TEST(ActivateBoS, AStartWhileItRunsIsRefused) {
    AutoWorld w;
    w.Foe();
    w.Running();
    w.Start();
    EXPECT_EQ(w.Timeline(), (std::vector<std::string>{Msg(""), Msg(" AutoKill already active ..."), Sound(34)}));
    EXPECT_TRUE(w.ui.windows.empty());
    EXPECT_TRUE(w.On());
    EXPECT_EQ(w.ui.sounds.back().wait, true);
}

// Only the start reads the dialog's answer: a list left with Cancel during the fight
// does not hold the ticks.
TEST(ActivateBoS, ATickFightsWhateverTheLastDialogsAnswer) {
    AutoWorld w;
    w.Foe();
    w.Running();
    w.g.Cancel = 1;
    w.Exchange();
    w.Tick();
    EXPECT_TRUE(w.Fought());
    EXPECT_TRUE(w.On());
}

TEST(ActivateBoS, TheCardOfEachPitWorld) {
    struct Case {
        const char* name;
        int floor;
        std::vector<int> carried;
        const char* caption;
        const char* refusal;  // null: it fights
    };
    for (const Case& c :
         {Case{"Sulphur Pits, no card", 2, {}, " Sulphur Autokill", SulphurCard.c_str()},
          Case{"Sulphur Pits, the Rapid Kill Card", 2, {item::RapidKillCard}, " Sulphur Autokill", SulphurCard.c_str()},
          Case{"Crystal Platforms, the Autokill Card",
               11,
               {item::AutokillCard},
               " Crystal Rapid Kill",
               CrystalCard.c_str()},
          Case{"Sulphur Pits, the Autokill Card", 2, {item::AutokillCard}, " Sulphur Autokill", nullptr},
          Case{"Crystal Platforms, the Rapid Kill Card", 11, {item::RapidKillCard}, " Crystal Rapid Kill", nullptr}}) {
        SCOPED_TRACE(c.name);
        AutoWorld w;
        w.InPits(c.floor);
        for (int i : c.carried) w.g.ItemLoc(i) = 99;
        w.Start();
        ASSERT_EQ(w.ui.windows.size(), 1u);
        EXPECT_EQ(w.ui.windows[0].caption, c.caption);
        EXPECT_EQ(w.ui.windows[0].lines,
                  (std::vector<std::string>{" Autokill will disengage auto combat at 35 Stamina ..."}));
        if (c.refusal) {
            EXPECT_EQ(w.Timeline().back(), Sound(34));
            EXPECT_EQ(w.g.form.messages.back().text, std::string(" ~  ") + c.refusal);
            EXPECT_TRUE(w.Off());
        } else {
            EXPECT_TRUE(w.On());
        }
    }
}

// Mended: in a pit world whose card is no longer carried the combat stops with the
// refusal, instead of refusing at every tick.
TEST(ActivateBoS, APitTickWithoutTheCardRefusesAndStops) {
    AutoWorld w;
    w.InPits(11);
    w.Running();
    w.Tick();
    EXPECT_EQ(w.Timeline(), (std::vector<std::string>{Msg(""), Msg(CrystalCard), Sound(34)}));
    EXPECT_TRUE(w.Off());
}

TEST(ActivateBoS, TheIntervalFollowsAgilityInThePitsOnly) {
    for (auto [agility, interval] : {std::pair{50, 600}, {80, 600}, {40, 800}, {0, 1600}}) {
        SCOPED_TRACE(agility);
        AutoWorld w;
        w.g.Flags(fl::Agility) = static_cast<i16>(agility);
        w.InPits(2);
        w.g.ItemLoc(item::AutokillCard) = 99;
        w.Running();
        w.Tick();
        EXPECT_EQ(w.Interval(), interval);
        EXPECT_EQ(w.g.timers["SLASH_T"].interval, 800);

        AutoWorld tower;
        tower.g.Flags(fl::Agility) = static_cast<i16>(agility);
        tower.Foe();
        tower.Running();
        tower.Tick();
        EXPECT_EQ(tower.Interval(), 1000);
    }
}

TEST(ActivateBoS, ThirtyFiveStaminaFightsThirtyFourEnds) {
    struct Case {
        const char* name;
        bool pits;
        int stamina;
        std::vector<std::string> timeline;  // when it ends
        bool fights;
    };
    for (const Case& c : {Case{"tower at 35", false, 35, {}, true},
                          Case{"tower at 34: not a word", false, 34, {}, false}, Case{"pits at 35", true, 35, {}, true},
                          Case{"pits at 34", true, 34, {Msg(""), Msg(LowStamina), Sound(34)}, false}}) {
        SCOPED_TRACE(c.name);
        AutoWorld w;
        w.g.Stamina(11) = c.stamina;
        if (c.pits) {
            w.InPits(2);
            w.g.ItemLoc(item::AutokillCard) = 99;
        } else {
            w.Foe();
            w.Exchange();
        }
        w.Running();
        w.Tick();
        if (c.fights) {
            EXPECT_TRUE(w.On());
            if (!c.pits) {
                EXPECT_TRUE(w.Fought());
            }
        } else {
            EXPECT_EQ(w.Timeline(), c.timeline);
            EXPECT_TRUE(w.Off());
        }
    }
}

TEST(ActivateBoS, ThreeCorpsesForbidFightingButInTheRealYousRoom) {
    for (bool realYou : {false, true}) {
        SCOPED_TRACE(realYou);
        AutoWorld w;
        if (realYou) w.Place(2, 0, 1);
        for (int t = 3; t <= 5; ++t) {
            w.g.EntityFloor(0, t) = w.g.CurrentFloor;
            w.g.EntityRow(0, t) = w.g.HeroRow;
            w.g.EntityCol(0, t) = w.g.HeroCol;
            w.g.EntityLife(0, t) = 9991;
        }
        w.g.EntityFloor(0, 1) = w.g.CurrentFloor;
        w.g.EntityRow(0, 1) = w.g.HeroRow;
        w.g.EntityCol(0, 1) = w.g.HeroCol;
        w.g.EntityLife(0, 1) = 50;
        w.Exchange();
        w.Running();
        w.Tick();
        if (realYou) {
            EXPECT_TRUE(w.Fought());
            EXPECT_TRUE(w.On());
        } else {
            EXPECT_EQ(w.Timeline(), (std::vector<std::string>{Msg(""), Msg(Intestines), Msg(Blood), Sound(34)}));
            EXPECT_EQ(w.g.form.messages[1].colour, ColourOf(12));
            EXPECT_TRUE(w.Off());
        }
    }
}

TEST(ActivateBoS, AClearedRoomEndsItOnTheNextTick) {
    AutoWorld w;
    w.Running();
    w.Tick();
    EXPECT_EQ(w.Timeline(), (std::vector<std::string>{Msg(NoEntities)}));
    EXPECT_EQ(w.g.form.messages.back().colour, ColourOf(8));
    EXPECT_TRUE(w.Off());
}

TEST(ActivateBoS, TheCavesStopIt) {
    for (int floor : {10, 28, 40}) {
        SCOPED_TRACE(floor);
        AutoWorld w;
        w.Place(floor, 1, 1);
        w.Foe();
        w.Running();
        w.Tick();
        EXPECT_EQ(w.Timeline(), (std::vector<std::string>{Msg(""), Msg(Caves), Sound(34)}));
        EXPECT_TRUE(w.Off());
    }
}

// Mended: a combat of a pit world's card carried into the tower (the hero stepped out
// between two ticks) ends there without a word; it fought the tower's rooms without
// the Blood of Sethric.
TEST(ActivateBoS, WithoutTheBloodTheTowerStopsIt) {
    AutoWorld w;
    w.g.ItemLoc(item::BloodOfSethric) = 77;
    w.g.ItemLoc(item::AutokillCard) = 99;
    w.Foe();
    w.Exchange();
    w.Running();
    w.Tick();
    EXPECT_TRUE(w.Timeline().empty());
    EXPECT_TRUE(w.Off());
    EXPECT_EQ(w.g.EntityLife(0, 1), 50);
}

TEST(ActivateBoS, ADeathInAnExchangeStopsIt) {
    AutoWorld w;
    w.Foe();
    w.g.Flags(fl::SteroidBonus) = 500;
    w.Draws({0.99, 0.99});  // the strike lands, an ordinary one
    w.Running();
    w.Tick();
    EXPECT_EQ(w.ui.windows.at(0).caption, "Death Roll");
    EXPECT_TRUE(w.Off());
    EXPECT_EQ(w.g.CurrentFloor, 2);
}

// Mended: a mark of death left from before a load does not cut the exchange short.
TEST(ActivateBoS, TheHeroIsAliveAsAnExchangeBegins) {
    AutoWorld w;
    w.Foe();
    w.g.HeroAlive = 0;
    w.Exchange();
    w.Running();
    w.Tick();
    EXPECT_TRUE(w.Fought());
    EXPECT_TRUE(w.On());
    EXPECT_EQ(w.g.HeroAlive, -1);
}

}  // namespace
}  // namespace zorv::test
