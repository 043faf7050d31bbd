// The hero's strikes: the right hand, the left hand and the dingo, each with its hit
// roll, damage less armour, double blow, lines and sounds, records and kills, driven
// by queued draws; and Slug, by which hypnosis and cloaking spoil a strike.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "combat/combat_world.h"

namespace zorv::test {
namespace {

const std::string Fists = "You strike courageously! Your Fists your only weapons ...";
const std::string Beam = "You strike magestically! Your Death Beam a blazing fury ...";
const std::string Laughing = "    Shit! The creature is laughing as it easily defends ...";
const std::string Lunge = "You lunge with your Left Hand weapon at your opponent ...";
const std::string Canine = "The Canine jumps, teeth a nashing and a slobbering ...";
const std::string Tackle = "You execute a SLIDING TACKLE and knock the entity arseways ... ";

// One row of a strike table: the setup applied to a fresh world, the draws queued for the strike,
// the expected timeline of lines, sounds and dialogs, and the entity's life once the strike has
// run.
struct StrikeCase {
    const char* name;
    // Runs after the entity is brought and before the draws are queued, so it can change flags,
    // chip levels, defence or armour for this row alone.
    std::function<void(Game&)> prepare;
    // Consumed in order, one per random call; the table comments above each suite give the order
    // each hand makes them in.
    std::vector<double> draws;
    std::vector<std::string> timeline;
    int lifeAfter;
};
// Googletest prints a parameter with this operator when a case fails, so a failure names its row
// rather than dumping the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const StrikeCase& c) { return os << c.name; }

// The prepare step for rows that keep the default world.
void Nothing(Game&) {}

// The right hand at entity (0, 1): Defence 10, Armour 0, life 50, and the hero's right
// hand does 3. Draws: tackle, hit, damage, armour, THROB (and its second damage).
class RightHandTable : public ::testing::TestWithParam<StrikeCase> {};

// Each row gets its own CombatWorld, so flags set by one row's prepare never reach another row.
TEST_P(RightHandTable, StrikesAsTheRollsSay) {
    const StrikeCase& k = GetParam();
    CombatWorld w;
    w.Bring(0, 1, 50);
    k.prepare(w.g);
    w.Draws(k.draws);
    // Run records everything the strike shows or plays, which Timeline then returns in order.
    w.Run([&] { RightHand(w.g, 0, 1); });
    EXPECT_EQ(w.Timeline(), k.timeline);
    EXPECT_EQ(w.g.EntityLife(0, 1), k.lifeAfter);
    EXPECT_EQ(w.g.rnd.Queued(), 0u) << "every queued draw is made, no more";
}

// Worked threshold: with Defence 10 a hit roll of 10 in 100 misses and 11 hits, and 5 points of
// accuracy drop the threshold to 5, so a roll of 6 hits. The first draw is the tackle chance, made
// even with no chips, as the NoChipsNoTackle row shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, RightHandTable,
    ::testing::Values(
        StrikeCase{"MissOnTheThreshold", Nothing, {0.99, Roll(10, 100)}, {Msg(Fists), Msg(Laughing)}, 50},
        StrikeCase{"HitPastTheThreshold",
                   Nothing,
                   {0.99, Roll(11, 100), Roll(2, 3), 0.0, 0.99},
                   {Msg(Fists), Sound(3), Msg("    You have drawn blood! A MINOR injury to this hostile stranger!")},
                   48},
        StrikeCase{"AccuracyLowersTheThreshold",
                   [](Game& g) { g.Flags(fl::RightHandAccuracy) = 5; },
                   {0.99, Roll(6, 100), Roll(1, 3), 0.0, 0.99},
                   {Msg(Fists), Sound(3), Msg("    You have drawn blood! A MINOR injury to this hostile stranger!")},
                   49},
        StrikeCase{"FistsUpToDamageFour",
                   [](Game& g) { g.Flags(fl::RightHandDamage) = 4; },
                   {0.99, 0.0},
                   {Msg(Fists), Msg(Laughing)},
                   50},
        StrikeCase{"DeathBeamFromFiveOnAMiss",
                   [](Game& g) { g.Flags(fl::RightHandDamage) = 5; },
                   {0.99, 0.0},
                   {Msg(Beam), Msg(Laughing)},
                   50},
        StrikeCase{"DeathBeamFromFiveOnAHit",
                   [](Game& g) { g.Flags(fl::RightHandDamage) = 5; },
                   {0.99, 0.99, Roll(4, 5), 0.0, 0.99},
                   {Msg(Beam), Sound(3), Msg("    Fantastic! You HEAVILY clout the entity a bloody blow!")},
                   46},
        StrikeCase{"ArmourTurnsTheBlow",
                   [](Game& g) { g.Armour(1) = 2; },
                   {0.99, 0.99, Roll(2, 3), Roll(2, 3), 0.99},
                   {Msg(Fists), Msg("    You breach its defence but with no power to damage ...")},
                   50},
        StrikeCase{"NoChipsNoTackle", Nothing, {0.0, Roll(10, 100)}, {Msg(Fists), Msg(Laughing)}, 50},
        StrikeCase{"TackleHitsWhateverTheDefenceAndIgnoresArmour",
                   [](Game& g) {
                       // With these two chips a tackle draw of 4 in 100 tackles and 5 does not, as
                       // the next row shows; the 0.0 hit draw still lands against Defence 99 and
                       // armour 2 is ignored, and life falls by 7 to 43, which sits in the HEAVILY
                       // band.
                       g.ChipLevels(chip::Xtcy501) = 3;
                       g.ChipLevels(chip::Xtcy502) = 2;
                       g.Defence(1) = 99;
                       g.Armour(1) = 2;
                   },
                   {Roll(4, 100), 0.0, 0.0, 0.99, 0.99},
                   {"msg  ~  " + Tackle, Msg("  " + Fists), Sound(44), Sound(3),
                    Msg("    Fantastic! You HEAVILY clout the entity a bloody blow!")},
                   43},
        StrikeCase{"NoTackleAtTheChance",
                   [](Game& g) {
                       // Same chips as the tackle row, but a draw of 5 in 100 is past the tackle
                       // chance, so the strike falls back to an ordinary roll that misses at 10.
                       g.ChipLevels(chip::Xtcy501) = 3;
                       g.ChipLevels(chip::Xtcy502) = 2;
                   },
                   {Roll(5, 100), Roll(10, 100)},
                   {Msg(Fists), Msg(Laughing)},
                   50},
        StrikeCase{"TackleAndThrob",
                   [](Game& g) {
                       // Tackle and THROB together: the THROB line replaces the Fists line after
                       // the tackle line, and the strike takes 9 off, from 50 to 41, which reads
                       // in the HUGE band.
                       g.ChipLevels(chip::Xtcy501) = 3;
                       g.ChipLevels(chip::Xtcy502) = 2;
                       g.Flags(fl::Throb) = 100;
                   },
                   {Roll(4, 100), 0.0, 0.0, 0.99, 0.0, Roll(2, 3)},
                   {"msg  ~  " + Tackle, Msg("  Your Death Beam starts to THROB manically ..."), Sound(44), Sound(11),
                    Sound(3), Msg("    Smashing Pumpkins! A unbelievably HUGE hit rocks the entity!")},
                   41},
        StrikeCase{"Throb",
                   [](Game& g) { g.Flags(fl::Throb) = 100; },
                   {0.99, 0.99, Roll(2, 3), 0.0, Roll(99, 100), Roll(2, 3)},
                   {Msg("Your Death Beam starts to THROB manically ..."), Sound(11), Sound(3),
                    Msg("    Fantastic! You HEAVILY clout the entity a bloody blow!")},
                   46},
        StrikeCase{"NoThrobAtTheChance",
                   [](Game& g) { g.Flags(fl::Throb) = 40; },
                   {0.99, 0.99, Roll(2, 3), 0.0, Roll(40, 100)},
                   {Msg(Fists), Sound(3), Msg("    You have drawn blood! A MINOR injury to this hostile stranger!")},
                   48},
        StrikeCase{"Xtcy303LevelTwoTellsTheNumber",
                   [](Game& g) {
                       // Xtcy303 at level 2 already turns the right hand's damage words into a
                       // number; the left hand needs level 3 for this, as its table shows.
                       g.Flags(fl::RightHandDamage) = 10;
                       g.ChipLevels(chip::Xtcy303) = 2;
                   },
                   {0.99, 0.99, Roll(7, 10), 0.0, 0.99},
                   {Msg(Beam), Sound(3), Msg("    303xtcy (Drs) L2: You have INFLICTED 7 damage ...")},
                   43}),
    [](const auto& info) { return std::string(info.param.name); });

// The left hand at entity (0, 1). Draws: hit, damage, armour, CRACKLE (and its second
// damage).
class LeftHandTable : public ::testing::TestWithParam<StrikeCase> {};

// Mirrors the right-hand test, with no tackle draw at the front of the queue.
TEST_P(LeftHandTable, StrikesAsTheRollsSay) {
    const StrikeCase& k = GetParam();
    CombatWorld w;
    w.Bring(0, 1, 50);
    k.prepare(w.g);
    w.Draws(k.draws);
    w.Run([&] { LeftHand(w.g, 0, 1); });
    EXPECT_EQ(w.Timeline(), k.timeline);
    EXPECT_EQ(w.g.EntityLife(0, 1), k.lifeAfter);
    EXPECT_EQ(w.g.rnd.Queued(), 0u);
}

// With accuracy 4 the threshold drops from 10 to 6, so 7 hits. In the Crackle row the 0.0 CRACKLE
// draw fires and a second Roll(2, 3) adds 2, so 2 + 2 = 4 takes life from 50 to 46 and reads
// MODERATE.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeftHandTable,
    ::testing::Values(
        StrikeCase{"MissOnTheThreshold", Nothing, {Roll(10, 100)}, {Msg(Lunge), Msg(Laughing)}, 50},
        StrikeCase{"AccuracyLowersTheThreshold",
                   [](Game& g) { g.Flags(fl::LeftHandAccuracy) = 4; },
                   {Roll(7, 100), Roll(2, 3), 0.0, 0.99},
                   {Msg(Lunge), Sound(4), Msg("    Good on Ya! You draw a SMALL amount of BLOOD from da bozo!")},
                   48},
        StrikeCase{"Crackle",
                   [](Game& g) { g.Flags(fl::Crackle) = 100; },
                   {0.99, Roll(2, 3), 0.0, 0.0, Roll(2, 3)},
                   {Msg("Your Electric Prod starts to CRACKLE, sparks flying ..."), Sound(12), Sound(4),
                    Msg("   Lovely! You cause MODERATE damage to its flesh ...")},
                   46},
        StrikeCase{"ArmourTurnsTheBlow",
                   [](Game& g) { g.Armour(1) = 4; },
                   {0.99, Roll(2, 3), 0.99, 0.99},
                   {Msg(Lunge), Msg("    You breach its defence but with NO power to damage ...")},
                   50},
        StrikeCase{"Xtcy303LevelTwoStillUsesWords",
                   [](Game& g) { g.ChipLevels(chip::Xtcy303) = 2; },
                   {0.99, Roll(2, 3), 0.0, 0.99},
                   {Msg(Lunge), Sound(4), Msg("    Good on Ya! You draw a SMALL amount of BLOOD from da bozo!")},
                   48},
        StrikeCase{"Xtcy303LevelThreeTellsTheNumber",
                   [](Game& g) { g.ChipLevels(chip::Xtcy303) = 3; },
                   {0.99, Roll(2, 3), 0.0, 0.99},
                   {Msg(Lunge), Sound(4), Msg("    303xtcy (Drs) L3: You have CAUSED 2 damage points ...")},
                   48}),
    [](const auto& info) { return std::string(info.param.name); });

// The dingo at entity (0, 1), its power 0 + 5. Draws: hit, damage, armour, RABID (and
// its second damage).
class DingoTable : public ::testing::TestWithParam<StrikeCase> {};

// The same harness as the hands, striking with the dingo instead.
TEST_P(DingoTable, BitesAsTheRollsSay) {
    const StrikeCase& k = GetParam();
    CombatWorld w;
    w.Bring(0, 1, 50);
    k.prepare(w.g);
    w.Draws(k.draws);
    w.Run([&] { AttackDingo(w.g, 0, 1); });
    EXPECT_EQ(w.Timeline(), k.timeline);
    EXPECT_EQ(w.g.EntityLife(0, 1), k.lifeAfter);
    EXPECT_EQ(w.g.rnd.Queued(), 0u);
}

// The first row sets right-hand accuracy to 50 and a roll of 10 still misses, so the dingo's
// threshold ignores that flag. RABID fires on a draw of 9 in 100 and not on 10, adding Roll(1, 5)
// = 1 to the bite of 3, so life falls from 50 to 46.
INSTANTIATE_TEST_SUITE_P(
    Cases, DingoTable,
    ::testing::Values(StrikeCase{"MissOnTheThresholdWithNoAccuracy",
                                 [](Game& g) { g.Flags(fl::RightHandAccuracy) = 50; },
                                 {Roll(10, 100)},
                                 {Msg(Canine), Msg(Laughing)},
                                 50},
                      StrikeCase{"PlainBite",
                                 Nothing,
                                 {0.99, Roll(3, 5), 0.0, Roll(10, 100)},
                                 {Msg(Canine), Sound(52), Msg("    The dog rips a SMALL wound into the creature!")},
                                 47},
                      StrikeCase{"Rabid",
                                 Nothing,
                                 {0.99, Roll(3, 5), 0.0, Roll(9, 100), Roll(1, 5)},
                                 {Msg("Your furry feral friend goes absolutely RABID ..."), Sound(52), Sound(52),
                                  Msg("    Rabidly, the hound chews a MEDIUM chunk out of the enemy!")},
                                 46},
                      StrikeCase{"WooferAtNoDamage",
                                 [](Game& g) { g.Armour(1) = 5; },
                                 {0.99, Roll(3, 5), 0.99, 0.99},
                                 {Msg(Canine), Msg("    The woofer pierces its defence but does NOT cause damage ...")},
                                 50},
                      StrikeCase{
                          "Xtcy303LevelSixTellsTheNumber",
                          [](Game& g) { g.ChipLevels(chip::Xtcy303) = 6; },
                          {0.99, Roll(4, 5), 0.0, 0.99},
                          {Msg(Canine), Sound(52), Msg("    303xtcy (Drs) L6: The Dingo RIPS 4 damage points ...")},
                          46}),
    [](const auto& info) { return std::string(info.param.name); });

// Each band row strikes once with each of the three members for the same damage, so one row checks
// all three word tables at one boundary.
TEST(HeroStrikes, DamageWordBands) {
    struct Band {
        int damage;
        const char* right;
        const char* left;
        const char* dingo;
    };
    const char* R1 = "    You have drawn blood! A MINOR injury to this hostile stranger!";
    const char* R2 = "    Fantastic! You HEAVILY clout the entity a bloody blow!";
    const char* R3 = "    Smashing Pumpkins! A unbelievably HUGE hit rocks the entity!";
    const char* R4 = "    Brumwell Tacklow! This RIGHT hander is OFF the damage SCALE!";
    const char* L1 = "    Good on Ya! You draw a SMALL amount of BLOOD from da bozo!";
    const char* L2 = "   Lovely! You cause MODERATE damage to its flesh ...";
    const char* L3 = "   Marvellous! EXCELLENT damage achieved with the LEFT ...";
    const char* L4 = "   Velisse Grendix! You ELECTROCUTE the BEZARQUIL outta IT!";
    const char* D1 = "    The dog rips a SMALL wound into the creature!";
    const char* D2 = "    Rabidly, the hound chews a MEDIUM chunk out of the enemy!";
    // Boundaries read from these rows: right hand 1-3, 4-7, 8-11, then 12 and up; left hand 1-3,
    // 4-6, 7-10, then 11 and up; dingo 1-3, then 4 and up.
    const Band bands[] = {{1, R1, L1, D1}, {3, R1, L1, D1},  {4, R2, L2, D2},  {6, R2, L2, D2},  {7, R2, L3, D2},
                          {8, R3, L3, D2}, {10, R3, L3, D2}, {11, R3, L4, D2}, {12, R4, L4, D2}, {30, R4, L4, D2}};
    // Life is 100 and the worst row deals 30 three times, 90 in all, so the entity never dies
    // mid-row and every member gets to strike.
    for (const Band& b : bands) {
        SCOPED_TRACE("damage " + std::to_string(b.damage));
        CombatWorld w;
        w.Bring(0, 1, 100);
        // Each maximum is set to 40 (the dingo as 35 plus its fixed 5), so Roll(b.damage, 40)
        // gives exactly b.damage.
        w.g.Flags(fl::RightHandDamage) = 40;
        w.g.Flags(fl::LeftHandDamage) = 40;
        w.g.Flags(fl::DingoPower) = 35;
        // Right: tackle, hit, damage, armour, THROB. Left: hit, damage, armour, CRACKLE.
        // Dingo: hit, damage, armour, RABID.
        w.Draws({0.99, 0.99, Roll(b.damage, 40), 0.0, 0.99});
        w.Draws({0.99, Roll(b.damage, 40), 0.0, 0.99});
        w.Draws({0.99, Roll(b.damage, 40), 0.0, 0.99});
        w.Run([&] {
            RightHand(w.g, 0, 1);
            LeftHand(w.g, 0, 1);
            AttackDingo(w.g, 0, 1);
        });
        const auto& m = w.g.form.messages;
        std::vector<std::string> words;
        // Only the damage-word lines carry colour 10, so this filter leaves one line per strike
        // and ignores strike lines and sounds.
        for (const auto& line : m)
            if (line.colour == ColourOf(10)) words.push_back(line.text);
        EXPECT_EQ(words, (std::vector<std::string>{std::string(" ~  ") + b.right, std::string(" ~  ") + b.left,
                                                   std::string(" ~  ") + b.dingo}));
    }
}

// For a honcho the defence comes from a shared table entry chosen by X, not from a per-entity
// defence, and its threshold is that entry plus 10.
TEST(HeroStrikes, HonchosUseTheirDefenceEntryPlusTen) {
    struct Row {
        int X, entry;
    };
    // Entry (X / 3 to the nearest whole number): 33 reads the hero's own, 35 the twelfth.
    for (Row r : {Row{0, 0}, Row{1, 0}, Row{2, 1}, Row{4, 1}, Row{5, 2}, Row{31, 10}, Row{33, 11}, Row{35, 12}}) {
        SCOPED_TRACE("honcho " + std::to_string(r.X));
        CombatWorld w;
        w.g.Defence(11) = 20;
        // The honcho's life lives in a flag indexed by X, set high so neither strike kills it.
        w.g.Flags(fl::HonchoLife + r.X) = 500;
        const int D = w.g.Defence(r.entry) + 10;
        // A roll equal to the threshold is the miss case; the last message is then the laughing
        // line.
        w.Draws({0.99, Roll(D, 100)});
        w.Run([&] { RightHand(w.g, HonchoCopy, r.X); });
        EXPECT_EQ(w.g.form.messages.back().text, " ~  " + Laughing);
        // Clears what was recorded before the second strike, so the next run starts from an empty
        // record.
        w.Clear();
        // One point more hits; the honcho's armour roll is Int(Rnd * X / 2).
        w.Draws({0.99, Roll(D + 1, 100), Roll(2, 3), 0.0, 0.99});
        w.Run([&] { RightHand(w.g, HonchoCopy, r.X); });
        EXPECT_EQ(w.g.Flags(fl::HonchoLife + r.X), 498);
    }
}

TEST(HeroStrikes, HonchoArmourAndTheDingosFixedShare) {
    CombatWorld w;
    w.g.Flags(fl::HonchoLife + 20) = 500;
    w.g.Flags(fl::RightHandDamage) = 20;
    // Right hand: damage 10 less Int(0.99 * 20 / 2) = 9.
    w.Draws({0.99, 0.99, Roll(10, 20), 0.99, 0.99});
    w.Run([&] { RightHand(w.g, HonchoCopy, 20); });
    EXPECT_EQ(w.g.Flags(fl::HonchoLife + 20), 499);

    // The dingo against honcho 7: always 3 off, and no armour draw is made.
    w.g.Flags(fl::HonchoLife + 7) = 500;
    // Draws: hit, bite of 4, then the RABID draw; 4 less the fixed 3 leaves 1, and no armour draw
    // sits between the bite and RABID.
    w.Draws({0.99, Roll(4, 5), Roll(50, 100)});
    w.Run([&] { AttackDingo(w.g, HonchoCopy, 7); });
    EXPECT_EQ(w.g.Flags(fl::HonchoLife + 7), 499);
    // Three draws queued and none left proves the dingo skips the armour roll against a honcho.
    EXPECT_EQ(w.g.rnd.Queued(), 0u);
}

TEST(HeroStrikes, ANeverMetHonchoFightsWithItsMeetingLife) {
    CombatWorld w;
    // A zero life flag marks a honcho not yet met.
    ASSERT_EQ(w.g.Flags(fl::HonchoLife + 5), 0);
    // A hit that does no damage kills nothing.
    w.Draws({0.99, 0.99, 0.0, 0.0, 0.99});
    w.Run([&] { RightHand(w.g, HonchoCopy, 5); });
    // The first strike sets the honcho's life to its meeting life, twice its stamina, before
    // damage; with 0 damage it stays there, and no head-honcho kill is counted.
    EXPECT_EQ(w.g.Flags(fl::HonchoLife + 5), 2 * w.g.Stamina(5));
    EXPECT_EQ(w.g.Flags(fl::HeadHonchoKills), 0);

    // Its own strike comes first in the honchos' exchange: it is met by then too.
    w.Draws({0.0});
    // SlashMe is the honcho striking the hero; honcho 21 starts at 0 and ends at 689, its meeting
    // life, so meeting happens on this path as well.
    w.Run([&] { SlashMe(w.g, HonchoCopy, 21); });
    EXPECT_EQ(w.g.Flags(fl::HonchoLife + 21), 689);

    // The meeting life for entries 0, 10, 21 and 35 is checked directly, so the table behind
    // HonchoMeetingLife is pinned at its ends and in the middle.
    EXPECT_EQ(HonchoMeetingLife(w.g, 0), 2 * w.g.Stamina(0));
    EXPECT_EQ(HonchoMeetingLife(w.g, 10), 190);
    EXPECT_EQ(HonchoMeetingLife(w.g, 21), 689);
    EXPECT_EQ(HonchoMeetingLife(w.g, 35), 815);
}

// Both states set to -1 means the hero is hypnotised and the entity cloaked at once.
TEST(HeroStrikes, SlugSpoilsOnlyAStrikeThatGotThrough) {
    CombatWorld w;
    w.Bring(0, 1, 50);
    w.g.Flags(fl::Hypnotised) = -1;
    w.g.Flags(fl::EntityCloaked) = -1;
    // Tackle draw 0.99, hit draw 0.0: the miss path is taken before either state is looked at, so
    // both stay set.
    w.Draws({0.99, 0.0});  // a miss leaves both states
    w.Run([&] { RightHand(w.g, 0, 1); });
    EXPECT_EQ(w.g.Flags(fl::Hypnotised), -1);
    EXPECT_EQ(w.g.Flags(fl::EntityCloaked), -1);

    w.Clear();
    // Only tackle and hit are queued: a spoiled hit makes no damage, armour or THROB draws, and
    // the empty queue at the end proves it.
    w.Draws({0.99, 0.99});  // the right hand's hit is lost to the hypnosis
    w.Run([&] { RightHand(w.g, 0, 1); });
    // The right hand cleared only the hypnosis, so the cloak is still set and spoils this strike;
    // hypnosis is taken before the cloak and each spoils one strike.
    w.Draws({0.99});  // and the left hand's to the cloak
    w.Run([&] { LeftHand(w.g, 0, 1); });
    // The spoil line replaces the usual strike line, so neither Fists nor Lunge appears.
    EXPECT_EQ(w.Timeline(), (std::vector<std::string>{Msg("You strangely do NOTHING as if MESMERISED ..."),
                                                      Msg("You swing but the entity has CLOAKED itself ...")}));
    EXPECT_EQ(w.g.Flags(fl::Hypnotised), 0);
    EXPECT_EQ(w.g.Flags(fl::EntityCloaked), 0);
    EXPECT_EQ(w.g.EntityLife(0, 1), 50);
    EXPECT_EQ(w.g.rnd.Queued(), 0u);
}

// The right-hand record is announced only when a hit's damage exceeds the stored best.
TEST(HeroStrikes, ARecordIsAnnouncedOncePerNewRecord) {
    CombatWorld w;
    w.Bring(0, 1, 100);
    w.g.Flags(fl::BestShotRecord) = 0;
    w.g.Flags(fl::RightHandDamage) = 10;
    // Draws: tackle, hit, damage exactly as given, no armour, no THROB.
    auto hit = [&](int damage) {
        w.Draws({0.99, 0.99, Roll(damage, 10), 0.0, 0.99});
        w.Run([&] { RightHand(w.g, 0, 1); });
    };
    // 5 beats 0, then 5 ties and 0 is below, so neither shows a window; 6 beats 5. That gives two
    // windows, and 16 damage leaves the entity alive at 84.
    hit(5);
    hit(5);
    hit(0);
    hit(6);
    ASSERT_EQ(w.ui.windows.size(), 2u);
    for (const auto& d : w.ui.windows) {
        EXPECT_EQ(d.caption, "Best Shots Update");
        EXPECT_EQ(d.header, " Check your Best Shots under the Advanced pull-down menu ...");
    }
    EXPECT_EQ(w.ui.windows[0].lines, std::vector<std::string>{" Tower Right Hand:   5"});
    EXPECT_EQ(w.ui.windows[1].lines, std::vector<std::string>{" Tower Right Hand:   6"});
    EXPECT_EQ(w.g.Flags(fl::BestShotRecord), 6);
    // The dialog comes after the sounds and before the damage words.
    const auto t = w.Timeline();
    // Returns the index of the first matching timeline entry, or the timeline's size if none
    // matches, which makes the ordering checks fail.
    const auto at = [&](const std::string& s) { return std::find(t.begin(), t.end(), s) - t.begin(); };
    EXPECT_LT(at(Sound(3)), at(Dialog("Best Shots Update", w.ui.windows[0].header)));
    EXPECT_LT(at(Dialog("Best Shots Update", w.ui.windows[0].header)),
              at(Msg("    Fantastic! You HEAVILY clout the entity a bloody blow!")));
}

// Each strike kind writes its own record slot and label, and right-hand kinds use a different
// dialog header from the rest.
TEST(HeroStrikes, EachMemberKeepsItsOwnCategory) {
    struct Row {
        const char* name;
        std::function<void(CombatWorld&)> strike;
        int element;
        std::string line;
        std::string header;
    };
    const std::string right = " Check your Best Shots under the Advanced pull-down menu ...";
    const std::string other = " Check Best Shots (Advanced menu), for a full list ...";
    const std::vector<Row> rows = {
        {"tackle",
         [](CombatWorld& w) {
             // Chip 501 at level 1 is enough for a 0.0 draw to tackle; the tackle record takes 3
             // and still uses the right-hand header.
             w.g.ChipLevels(chip::Xtcy501) = 1;
             w.Draws({0.0, 0.0, 0.0, 0.0, 0.99});
             RightHand(w.g, 0, 1);
         },
         fl::BestShotRecord + 9, " Tower Sliding Tackle:   3", right},
        {"throb",
         [](CombatWorld& w) {
             w.g.Flags(fl::Throb) = 100;
             // THROB records the whole strike under its own slot: a first roll of 1 plus a second
             // of 1 is 2, and the plain right-hand slot is left alone.
             w.Draws({0.99, 0.99, Roll(1, 3), 0.0, 0.0, Roll(1, 3)});
             RightHand(w.g, 0, 1);
         },
         fl::BestShotRecord + 2, " Tower Throb:   2", right},
        {"left",
         [](CombatWorld& w) {
             w.Draws({0.99, Roll(2, 3), 0.0, 0.99});
             LeftHand(w.g, 0, 1);
         },
         fl::BestShotRecord + 1, " Tower Left Hand:   2", other},
        {"crackle",
         [](CombatWorld& w) {
             w.g.Flags(fl::Crackle) = 100;
             // The CRACKLE record is the sum, 2 + 2 = 4.
             w.Draws({0.99, Roll(2, 3), 0.0, 0.0, Roll(2, 3)});
             LeftHand(w.g, 0, 1);
         },
         fl::BestShotRecord + 3, " Tower Crackle:   4", other},
        {"dingo",
         [](CombatWorld& w) {
             w.Draws({0.99, Roll(3, 5), 0.0, 0.99});
             AttackDingo(w.g, 0, 1);
         },
         fl::DingoShotRecord, " Dingo:   3", other},
        {"rabid",
         [](CombatWorld& w) {
             // The rabid record counts the bite of 3 plus the extra 1, so 4.
             w.Draws({0.99, Roll(3, 5), 0.0, 0.0, Roll(1, 5)});
             AttackDingo(w.g, 0, 1);
         },
         fl::RabidDingoShotRecord, " Rabid Dingo:   4", other},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CombatWorld w;
        w.Bring(0, 1, 100);
        // Zeroing the row's slot makes any positive damage a new record, so exactly one window is
        // expected.
        w.g.Flags(r.element) = 0;
        w.Run([&] { r.strike(w); });
        ASSERT_EQ(w.ui.windows.size(), 1u);
        EXPECT_EQ(w.ui.windows[0].lines, std::vector<std::string>{r.line});
        EXPECT_EQ(w.ui.windows[0].header, r.header);
    }
}

TEST(HeroStrikes, TheBazookaAndThePitStrikeAnnounceTheirsTheSameWay) {
    CombatWorld w;
    // Slot 8 starts at 7, so 7 ties and must not announce, while 8 beats it.
    w.g.Flags(fl::BestShotRecord + 8) = 7;
    // Lines left in the dialog from earlier must not appear in the window that NewBestShot opens.
    w.g.Dlg().lines.push_back("half prepared");
    EXPECT_FALSE(NewBestShot(w.g, 8, 7, " Allright !!! Check Best Shots (Advanced menu), for a full list ..."));
    // Slot 12 with 50 also gives false, and no window is opened for it.
    EXPECT_FALSE(NewBestShot(w.g, 12, 50, "x"));
    EXPECT_TRUE(NewBestShot(w.g, 8, 8, " Allright !!! Check Best Shots (Advanced menu), for a full list ..."));
    ASSERT_EQ(w.ui.windows.size(), 1u);
    // The bazooka label comes from slot 8 with the damage right-aligned after the colon, as in the
    // other record lines.
    EXPECT_EQ(w.ui.windows[0].lines, std::vector<std::string>{" Bazooka:   8"}) << "the dialog starts empty";
}

TEST(HeroStrikes, KillsByTypeThenCopy) {
    CombatWorld w;
    // Life 2 means the Roll(2, 3) hit kills outright.
    w.Bring(2, 4, 2);
    w.g.EntityJewelKind(2, 4) = 3;
    // Hit for 2, then the kill's reward and the mould's chance.
    w.Draws({0.99, 0.99, Roll(2, 3), 0.0, 0.99, 0.0, 0.5});
    w.Run([&] { RightHand(w.g, 2, 4); });
    // The kill counts under 4, the second coordinate passed to Bring and RightHand, not under 2.
    EXPECT_EQ(w.g.KillsByType(4), 1);
    EXPECT_EQ(w.g.EntityLife(2, 4), 9993);
}

}  // namespace
}  // namespace zorv::test
