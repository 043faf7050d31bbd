// The entities' and honchos' strikes at the hero (SlashMe) and the escape roll as he
// leaves a room (CheckAgility), driven by queued draws.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "combat/combat_world.h"

namespace zorv::test {
namespace {

const std::string Venom = "Zarquil! The creature strikes with belligerent venom ...";
const std::string Fended = "    Streuth! You valiantly fend off this dark opponent!";
const std::string Chuckle = "    You chuckle raucously! Not a scratch me hearties!";
const std::string Tiny = "    Crikey! You sustain a TINY WOUND through your armour ...";
const std::string Medium = "    Thud! You take a MEDIUM shot to the body ...                  ";
const std::string Almighty = "    Heavy Man! The evil thing lands an ALMIGHTY assault ...       ";

// One row of the strike table. prepare adjusts the hero or the flags before any draw is queued. i
// and X go straight to SlashMe as the striker's copy and type (or honcho number), the way
// EntityLife(1, 2) names copy 1 of type 2 further down. timeline is the whole expected output, and
// staminaAfter is the hero's stamina in slot 11 once the strike is done.
struct SlashCase {
    const char* name;
    std::function<void(Game&)> prepare;
    int i, X;
    std::vector<double> draws;
    std::vector<std::string> timeline;
    int staminaAfter;
};
// Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& os, const SlashCase& c) { return os << c.name; }

// The prepare step for rows that need only the hero CombatWorld already sets up.
void Nothing(Game&) {}

// Entity (1, 2) strikes: StrikePower 3, Initiative 1; the hero has defence 0, armour
// 0, initiative 0 and 100 stamina. Draws: hit, special chance, [soul suck, attack,
// its own roll], damage, armour.
class SlashTable : public ::testing::TestWithParam<SlashCase> {};

// Every row gets a fresh world, and the checks go beyond the timeline: the steroid bonus must be
// back at 0 even after a steroid strike, and the draw queue must be empty, so a row that lists a
// draw the strike never takes fails.
TEST_P(SlashTable, StrikesAsTheRollsSay) {
    const SlashCase& k = GetParam();
    CombatWorld w;
    // Copy 1 of type 2 is brought in with life 20 for every row, including the honcho rows, whose
    // striker is chosen by i and X alone.
    w.Bring(1, 2, 20);
    k.prepare(w.g);
    w.Draws(k.draws);
    w.Run([&] { SlashMe(w.g, k.i, k.X); });
    EXPECT_EQ(w.Timeline(), k.timeline);
    EXPECT_EQ(w.g.Stamina(11), k.staminaAfter);
    EXPECT_EQ(w.g.Flags(fl::SteroidBonus), 0) << "no bonus outlives its strike";
    EXPECT_EQ(w.g.rnd.Queued(), 0u);
}

// Rows read against the draw order given above the class. In HitPastDefence75, Roll(76, 100) hits,
// 0.99 makes no special, Roll(2, 3) deals 2 and the 0.0 armour roll blocks nothing, so stamina
// ends at 100 - 2 = 98. The defence rows pin the boundaries: at defence 75 the hit roll comes out
// of 100 and 75 misses while 76 hits; from 76 it comes out of 125, and 124 misses on the top roll.
// Each row's test name is taken from its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlashTable,
    ::
        testing::
            Values(SlashCase{"MissAtDefence75",
                             [](Game& g) { g.Defence(11) = 75; },
                             1,
                             2,
                             {Roll(75, 100)},
                             {Msg(Venom), Msg(Fended)},
                             100},
                   SlashCase{"HitPastDefence75",
                             [](Game& g) { g.Defence(11) = 75; },
                             1,
                             2,
                             {Roll(76, 100), 0.99, Roll(2, 3), 0.0},
                             {Msg(Venom), Msg(Tiny), Sound(1)},
                             98},
                   SlashCase{"Defence76WidensTheRollMiss",
                             [](Game& g) { g.Defence(11) = 76; },
                             1,
                             2,
                             {Roll(76, 125)},
                             {Msg(Venom), Msg(Fended)},
                             100},
                   SlashCase{"Defence76WidensTheRollHit",
                             [](Game& g) { g.Defence(11) = 76; },
                             1,
                             2,
                             {Roll(77, 125), 0.99, Roll(2, 3), 0.0},
                             {Msg(Venom), Msg(Tiny), Sound(1)},
                             98},
                   SlashCase{"Defence124IsNeverHit",
                             [](Game& g) { g.Defence(11) = 124; },
                             1,
                             2,
                             {Roll(124, 125)},
                             {Msg(Venom), Msg(Fended)},
                             100},
                   SlashCase{"NamedByAHeroAsQuick",
                             [](Game& g) { g.Initiative(11) = 1; },
                             1,
                             2,
                             {0.99, 0.99, Roll(2, 3), 0.0},
                             {Msg("The Philisophical Grendix Freak strikes ..."), Msg(Tiny), Sound(1)},
                             98},
                   SlashCase{"NamedInTheSecondWave",
                             [](Game& g) {
                                 // An initiative of 1 is enough for a type 2 striker to be
                                 // announced by name instead of by the venom line.
                                 g.Initiative(11) = 1;
                                 // The same type in wave 1 is given a different name.
                                 g.Flags(fl::EntityWave) = 1;
                             },
                             1,
                             2,
                             {0.99, 0.99, Roll(2, 3), 0.0},
                             {Msg("The Philisophical Angry Android strikes ..."), Msg(Tiny), Sound(1)},
                             98},
                   SlashCase{"AWaveBeyondTheNamesLeavesItUnnamed",
                             [](Game& g) {
                                 // Same initiative as the named rows, so only the wave changes the
                                 // outcome.
                                 g.Initiative(11) = 1;
                                 // Wave 9 lies past the named waves, so the striker falls back to
                                 // the venom line.
                                 g.Flags(fl::EntityWave) = 9;
                             },
                             1,
                             2,
                             {0.99, 0.99, Roll(2, 3), 0.0},
                             {Msg(Venom), Msg(Tiny), Sound(1)},
                             98},
                   SlashCase{"TypeTenIsNeverNamed",
                             [](Game& g) { g.Initiative(11) = 50; },
                             0,
                             10,
                             {0.99, 0.99, Roll(2, 13), 0.0},
                             {Msg(Venom), Msg(Tiny), Sound(1)},
                             98},
                   SlashCase{"ArmourRollRangeIsHalfPlusOne",
                             [](Game& g) { g.Armour(11) = 3; },
                             1,
                             2,
                             {0.99, 0.99, Roll(2, 3), 0.99},
                             {Msg(Venom), Msg(Chuckle)},
                             100},
                   SlashCase{
                       "Xtcy303TellsTheNumber",
                       [](Game& g) { g.ChipLevels(chip::Xtcy303) = 1; },
                       1,
                       2,
                       {0.99, 0.99, Roll(2, 3), 0.0},
                       {Msg(Venom), Msg("    303xtcy (Drs) L1: Your stamina has been REDUCED by 2 ..."), Sound(1)},
                       98},
                   SlashCase{"NoSpecialAtTheChance",
                             Nothing,
                             1,
                             2,
                             {0.99, Roll(4, 100), 0.0, 0.0},
                             {Msg(Venom), Msg(Chuckle)},
                             100},
                   SlashCase{"SoulSuck",
                             [](Game& g) { g.Flags(fl::Soulsuckage) = 50; },
                             1,
                             2,
                             {0.99, Roll(3, 100), Roll(49, 100)},
                             {Msg("The entity groans as you SUCK SOULS from its essense ..."), Sound(35)},
                             100},
                   SlashCase{"PoisonFailsForTheFirstWavesSmallFry",
                             Nothing,
                             1,
                             2,
                             {0.99, Roll(3, 100), 0.99, Roll(0, 5)},
                             {Msg("The entity FAILS to hit you with a Viral Virus ..."), Sound(17)},
                             100},
                   SlashCase{"Virus",
                             [](Game& g) { g.Flags(fl::EntityWave) = 1; },
                             1,
                             2,
                             {0.99, Roll(3, 100), 0.99, Roll(0, 5)},
                             {Msg("The entity spits a vile vomiting VIRAL VIRUS at you ..."), Sound(17)},
                             100},
                   SlashCase{
                       "InfectionPastQuest14",
                       [](Game& g) {
                           // Draws: hit, special at Roll(3, 100), 0.99 passes on the soul suck,
                           // and attack kind 0. In wave 0 a type 2 striker fails this attack; wave
                           // 1 turns it into the virus.
                           g.Flags(fl::EntityWave) = 1;
                           // The same attack kind after quest 14 becomes the infection line.
                           g.Flags(fl::QuestNumber) = 15;
                       },
                       1,
                       2,
                       {0.99, Roll(3, 100), 0.99, Roll(0, 5)},
                       {Msg("The entity vomits a puss laden BACTERIAL INFECTION at you ..."), Sound(17)},
                       100},
                   SlashCase{"Hypnosis",
                             Nothing,
                             1,
                             2,
                             {0.99, Roll(3, 100), 0.99, Roll(1, 5), Roll(2, 3), 0.0},
                             {Msg("The entity swings its weapon with menace and HYPNOTISES you ..."), Sound(8),
                              Msg(Tiny), Sound(1)},
                             98},
                   SlashCase{
                       "Cloaking",
                       Nothing,
                       1,
                       2,
                       {0.99, Roll(3, 100), 0.99, Roll(2, 5), Roll(1, 3), 0.0},
                       {Msg("The entity lunges wildly at you before it DISAPPEARS ..."), Sound(8), Msg(Tiny), Sound(1)},
                       99},
                   SlashCase{"SteroidStrikeAddsASecondRoll",
                             Nothing,
                             1,
                             2,
                             {0.99, Roll(3, 100), 0.99, Roll(3, 5), Roll(2, 3), Roll(2, 3), 0.0},
                             {Msg("The entity shakes and shudders as it STEROID STRIKES you ..."), Sound(8), Msg(Tiny),
                              Sound(1)},
                             96},
                   SlashCase{"HealthSteal",
                             Nothing,
                             1,
                             2,
                             {0.99, Roll(3, 100), 0.99, Roll(4, 5), Roll(1, 3), Roll(2, 3), 0.0},
                             {Msg("The entity glows with strange HEALTH as it strikes from the hip ..."), Sound(8),
                              Msg(Tiny), Sound(1)},
                             98},
                   SlashCase{"HonchoSoulSuckIsWorthFifteenPlusItsNumber",
                             [](Game& g) { g.Flags(fl::Soulsuckage) = 100; },
                             HonchoCopy,
                             12,
                             {0.99, Roll(13, 100), 0.0},
                             {Msg("The entity groans as you SUCK SOULS from its essense ..."), Sound(35)},
                             100},
                   SlashCase{"GreatHonchoRollsByItsNumber",
                             Nothing,
                             HonchoCopy,
                             25,
                             {0.99, 0.99, Roll(74, 75), 0.0},
                             {Msg("Zarquil! The leader strikes with belligerent venom ..."), Msg(Almighty), Sound(1)},
                             26},
                   SlashCase{"GreatHonchoNamedFromInitiative75",
                             [](Game& g) { g.Initiative(11) = 75; },
                             HonchoCopy,
                             25,
                             {0.99, 0.99, Roll(4, 75), 0.0},
                             {Msg("The Clone of St Ulbrec Head Honcho STRIKES ..."), Msg(Tiny), Sound(1)},
                             96},
                   SlashCase{"MiddleHonchoRollsByItsNumber",
                             [](Game& g) { g.Initiative(11) = 2 * 3 + 5; },
                             HonchoCopy,
                             15,
                             {0.99, 0.99, Roll(14, 15), 0.0},
                             {Msg("The Zooming Zombie Head Honcho STRIKES ..."), Msg(Almighty), Sound(1)},
                             86},
                   SlashCase{"SmallHonchoNamedFromItsTypePlusFive",
                             [](Game& g) { g.Initiative(11) = 3 + 5; },
                             HonchoCopy,
                             5,
                             {0.99, 0.99, Roll(6, 7), 0.0},
                             {Msg("The Stalker Troll Head Honcho STRIKES ..."), Msg(Medium), Sound(1)},
                             94},
                   SlashCase{"SmallHonchoUnnamedJustShort",
                             [](Game& g) { g.Initiative(11) = 3 + 4; },
                             HonchoCopy,
                             5,
                             {0.99, 0.99, Roll(4, 7), 0.0},
                             {Msg("Zarquil! The leader strikes with belligerent venom ..."), Msg(Tiny), Sound(1)},
                             96}),
    [](const auto& info) { return std::string(info.param.name); });

// With strike power 20, Roll(damage, 20) deals exactly that damage, which pins the word
// boundaries: 4 and below is tiny, 5 to 8 is medium, 9 is almighty. The second half uses a type 5
// striker in wave 0, which lands the poison where a type 2 fails. That poison marks the hero with
// HasVirus -1 and prints in a colour of its own.
TEST(EntityStrikes, DamageWordsAndThePoisonColour) {
    for (auto [damage, words] : {std::pair{4, Tiny}, {5, Medium}, {8, Medium}, {9, Almighty}}) {
        CombatWorld w;
        w.Bring(1, 2, 20);
        w.g.StrikePower(2) = 20;
        w.Draws({0.99, 0.99, Roll(damage, 20), 0.0});
        w.Run([&] { SlashMe(w.g, 1, 2); });
        EXPECT_EQ(w.g.form.messages.back().text, " ~  " + words) << damage;
        EXPECT_EQ(w.g.form.messages.back().colour, ColourOf(12));
    }
    CombatWorld w;
    w.Bring(1, 5, 20);
    w.Draws({0.99, Roll(6, 100), 0.99, Roll(0, 5)});
    w.Run([&] { SlashMe(w.g, 1, 5); });
    EXPECT_EQ(w.g.form.messages.back().colour, ColourOf(178 + 256 * 34 + 65536 * 34));
    EXPECT_EQ(w.g.Flags(fl::HasVirus), -1);
}

// Soulsuckage 100 makes the 0.0 suck roll succeed. Each suck adds 15 plus the striker's number and
// takes no stamina: 10 + 15 + 2 = 27 for type 2, then 27 + 15 + 12 = 54 for honcho 12.
TEST(EntityStrikes, SpecialAttacksLeaveTheirMarks) {
    CombatWorld w;
    w.Bring(1, 2, 20);
    w.g.Flags(fl::Souls) = 10;
    w.g.Flags(fl::Soulsuckage) = 100;
    w.Draws({0.99, 0.0, 0.0});
    w.Run([&] { SlashMe(w.g, 1, 2); });
    EXPECT_EQ(w.g.Flags(fl::Souls), 10 + 15 + 2);
    w.Draws({0.99, 0.0, 0.0});
    w.Run([&] { SlashMe(w.g, HonchoCopy, 12); });
    EXPECT_EQ(w.g.Flags(fl::Souls), 27 + 27);
    EXPECT_EQ(w.g.Stamina(11), 100);

    // With soul sucking at 0 the suck draw fails, and the attack-kind draw that follows chooses
    // the special.
    w.g.Flags(fl::Soulsuckage) = 0;
    // Roll(1, 5) is the hypnosis kind, and Roll(2, 5) on the next strike is the cloaking kind.
    // Each sets its flag to -1.
    w.Draws({0.99, 0.0, 0.99, Roll(1, 5), 0.0, 0.0});
    w.Run([&] { SlashMe(w.g, 1, 2); });
    EXPECT_EQ(w.g.Flags(fl::Hypnotised), -1);
    w.Draws({0.99, 0.0, 0.99, Roll(2, 5), 0.0, 0.0});
    w.Run([&] { SlashMe(w.g, 1, 2); });
    EXPECT_EQ(w.g.Flags(fl::EntityCloaked), -1);
    // The health steal: the attacker's life grows by Int(Rnd * (X + 1)) + 1.
    w.Draws({0.99, 0.0, 0.99, Roll(4, 5), Roll(2, 3), 0.0, 0.0});
    w.Run([&] { SlashMe(w.g, 1, 2); });
    // Life 20 plus Int(Rnd * 3) + 1 with Roll(2, 3): 20 + 2 + 1 = 23.
    EXPECT_EQ(w.g.EntityLife(1, 2), 23);
    // A honcho's life lives in the flag table at HonchoLife plus its number.
    w.g.Flags(fl::HonchoLife + 30) = 700;
    w.Draws({0.99, 0.0, 0.99, Roll(4, 5), Roll(30, 31), 0.0, 0.0});
    w.Run([&] { SlashMe(w.g, HonchoCopy, 30); });
    // 700 + Int(Rnd * 31) + 1 with Roll(30, 31): 700 + 30 + 1 = 731.
    EXPECT_EQ(w.g.Flags(fl::HonchoLife + 30), 731);
}

// Armour 10 and the 0.0 damage roll leave no damage, so the chuckle line prints. The hero still
// collapses because his stamina is already 0, so the death check runs even after a harmless
// strike.
TEST(EntityStrikes, AStrikeOfNoDamageStillFindsAHeroWithNothingLeft) {
    CombatWorld w;
    w.Bring(1, 2, 20);
    w.g.Stamina(11) = 0;
    w.g.Armour(11) = 10;
    w.Draws({0.99, 0.99, 0.0, 0.0});
    w.Run([&] { SlashMe(w.g, 1, 2); });
    const auto t = w.Timeline();
    ASSERT_GE(t.size(), 4u);
    EXPECT_EQ(t[0], Msg(Venom));
    EXPECT_EQ(t[1], Msg(Chuckle));
    EXPECT_EQ(t[2], Msg("        Feck! I'm collapsing into a POOL of dark RED blood ..."));
    EXPECT_EQ(t[3], Sound(2));
    EXPECT_EQ(w.g.HeroAlive, 0);
    EXPECT_EQ(w.ui.windows.back().caption, "Death Roll");
}

// Damage roll 0.0 against a full armour roll of 0.99 at armour 20 leaves the damage below one, and
// stamina must stay at 100 rather than grow.
TEST(EntityStrikes, ADamageBelowOneNeverRaisesStamina) {
    CombatWorld w;
    w.Bring(1, 2, 20);
    w.g.Armour(11) = 20;
    w.Draws({0.99, 0.99, 0.0, 0.99});
    w.Run([&] { SlashMe(w.g, 1, 2); });
    EXPECT_EQ(w.g.Stamina(11), 100);
}

// The hero's stamina is a 32-bit number: a strike takes its damage and no more from a
// stamina past 16 bits.
TEST(EntityStrikes, AStrikeTakesOnlyItsDamageFromAStaminaPastSixteenBits) {
    // 40000 does not fit in 16 bits, and Roll(2, 3) deals 2, leaving exactly 39998.
    CombatWorld w;
    w.Bring(1, 2, 20);
    w.g.Stamina(11) = 40000;
    w.Draws({0.99, 0.99, Roll(2, 3), 0.0});
    w.Run([&] { SlashMe(w.g, 1, 2); });
    EXPECT_EQ(w.g.Stamina(11), 39998);
}

// The escape roll.
TEST(CheckAgility, EachLiveEntityOfTheRoomMayStrike) {
    // At agility 50, Roll(49, 100) lets the hero slip past copy 0 of type 1, while Roll(50, 100)
    // does not, so copy 3 of type 2 strikes. Its hit roll of 0.0 is fended off. The corpse at life
    // 9990 draws nothing, which is why three draws leave the queue empty.
    CombatWorld w;
    w.Bring(0, 1, 20);
    w.Bring(3, 2, 20);
    w.Bring(4, 2, 9990);  // a corpse takes no part
    w.g.Flags(fl::Agility) = 50;
    w.Draws({Roll(49, 100), Roll(50, 100), 0.0});
    w.Run([&] { CheckAgility(w.g); });
    EXPECT_EQ(w.Timeline(), (std::vector<std::string>{
                                Msg(""), Msg(" Excellent! With astonishing AGILITY you evade the entities clutch ..."),
                                Msg(""), Msg(Venom), Msg(Fended), Msg("")}));
    EXPECT_EQ(w.g.rnd.Queued(), 0u);
}

// Agility 100 evades even on 0.9999 and agility 0 fails even on 0.0. The second draw feeds the
// strike that follows a failed escape. Index 1 is checked because the first line is blank.
TEST(CheckAgility, AgilityBounds) {
    for (auto [agility, evades] : {std::pair{100, true}, {0, false}}) {
        CombatWorld w;
        w.Bring(0, 1, 20);
        w.g.Flags(fl::Agility) = static_cast<i16>(agility);
        w.Draws({agility == 100 ? 0.9999 : 0.0, 0.0});
        w.Run([&] { CheckAgility(w.g); });
        EXPECT_EQ(w.Timeline()[1] == Msg(" Excellent! With astonishing AGILITY you evade the entities clutch ..."),
                  evades);
    }
}

// With no entity in the room nothing is drawn and nothing is printed, not even the blank spacer
// lines.
TEST(CheckAgility, AnEmptyRoomSaysNothing) {
    CombatWorld w;
    w.Run([&] { CheckAgility(w.g); });
    EXPECT_TRUE(w.Timeline().empty());
}

// Draws: 0.5 fails the escape at agility 0, 0.99 hits, 0.99 makes no special, Roll(1, 2) deals 1
// and 0.0 blocks nothing, so stamina goes from 1 to 0. Only the first seven lines are compared
// because the death then rebuilds the world and prints more.
TEST(CheckAgility, StopsAtTheHerosDeath) {
    CombatWorld w;
    w.Bring(0, 1, 20);
    w.Bring(0, 2, 20);
    w.g.Stamina(11) = 1;
    w.g.Flags(fl::Agility) = 0;
    // The first strikes for 1 and kills; the second entity is never met.
    w.Draws({0.5, 0.99, 0.99, Roll(1, 2), 0.0});
    w.Run([&] { CheckAgility(w.g); });
    EXPECT_EQ(w.g.HeroAlive, 0);
    const auto t = w.Timeline();
    ASSERT_GE(t.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 7),
              (std::vector<std::string>{Msg(""), Msg("The Pensive Assassin Goth strikes ..."), Msg(Tiny), Sound(1),
                                        Msg("        Feck! I'm collapsing into a POOL of dark RED blood ..."), Sound(2),
                                        "dialog Death Roll| Please don't go! Try again!! Yay!!! @5,2,2"}));
}

// Tower entities meet the hero only in tower rooms.
TEST(CheckAgility, NoTowerEntityReachesTheHeroInAPitWorld) {
    // The entity stands at the hero's very floor, row and column. Only the InPits flag keeps them
    // apart, as switching it back to 0 at the end shows.
    CombatWorld w;
    w.g.Flags(fl::InPits) = -1;
    w.g.CurrentFloor = 2;
    w.g.HeroRow = 1;
    w.g.HeroCol = 1;
    w.g.EntityFloor(0, 1) = 2;
    w.g.EntityRow(0, 1) = 1;
    w.g.EntityCol(0, 1) = 1;
    w.g.EntityLife(0, 1) = 20;
    EXPECT_FALSE(EntityInHeroRoom(w.g, 0, 1));
    w.Run([&] { CheckAgility(w.g); });
    EXPECT_TRUE(w.Timeline().empty());
    w.g.Flags(fl::InPits) = 0;
    EXPECT_TRUE(EntityInHeroRoom(w.g, 0, 1));
}

// Each spot goes one step past the range along a single axis (floor 54, row 5, column -1) and
// keeps the hero's other two coordinates, so none of them counts as his room.
TEST(CheckAgility, AnEntityOffTheTowerStandsInNoRoom) {
    CombatWorld w;
    w.Bring(0, 1, 20);
    for (auto [f, r, c] : {std::tuple{54, kRow, kCol}, {kFloor, 5, kCol}, {kFloor, kRow, -1}}) {
        w.g.EntityFloor(0, 1) = static_cast<i16>(f);
        w.g.EntityRow(0, 1) = static_cast<i16>(r);
        w.g.EntityCol(0, 1) = static_cast<i16>(c);
        EXPECT_FALSE(EntityInHeroRoom(w.g, 0, 1));
    }
}

}  // namespace
}  // namespace zorv::test
