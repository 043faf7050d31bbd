// Kills and their rewards: the tower entity's kill with its remains, genocide, the
// Lucky Mould in the tower and in the pits, the head honcho's and the regenner's deaths.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "chips/chips.h"
#include "combat/combat_world.h"
#include "world/world.h"

namespace zorv::test {
namespace {

// Every kill in this file opens its timeline with this line, followed by the reward line below.
const std::string Falls = "        Yes! It FALLS and immediately starts decomposing!";
const std::string Extra = "            The Kill has given you extra Stamina!";

// The corpse spot of the hero's room (2, 2): drawing-grid cell (13, 12).
constexpr int SpotX = 240, SpotY = 260;

// DeathToMonsters takes the type, then the copy: 3, 0 is copy 0 of type 3, the copy that Bring set
// up here.
TEST(Kills, BonesWhenTheEntityHadNoJewels) {
    CombatWorld w;
    w.Bring(0, 3, 0);
    // Exactly two draws are queued, and the check on rnd.Queued() at the end shows that both are
    // used: one for the reward and one for the mould's chance. A 0.5 chance misses even when the
    // mould is carried, because TheLuckyMouldsGate shows that only a scaled result of 0 gives a
    // gift.
    w.Draws({0.0, 0.5});  // the reward, the mould's chance
    w.Run([&] { DeathToMonsters(w.g, 3, 0); });
    EXPECT_EQ(w.Timeline(), (std::vector<std::string>{Msg(Falls), Msg(Extra), Msg(""), Sound(5),
                                                      Msg(" Amongst the stench & rotting flesh are BONES."), Msg("")}));
    EXPECT_EQ(w.g.KillsByType(3), 1);
    // A corpse's life is set to 9990 plus its jewel kind: 9990 here with no jewels, 9995 for kind
    // 5 below, and 9994 for a honcho of kind 4.
    EXPECT_EQ(w.g.EntityLife(0, 3), 9990);
    // With no jewels the count becomes -1. With jewels (JewelsStayWithTheCorpse) the count is
    // kept.
    EXPECT_EQ(w.g.EntityJewels(0, 3), -1);
    EXPECT_EQ(w.PaintedAt(SpotX, SpotY), "Zorv600 79");
    // The remains mark sits on the floor grid at row 13, column 12: SpotY 260 / 20 = 13 and SpotX
    // 240 / 20 = 12. Tile 79 is bones; the jewel case below leaves 65.
    EXPECT_EQ(w.g.MapGrid(kFloor, 13, 12), 79);
    EXPECT_EQ(w.g.rnd.Queued(), 0u);
}

// While an automap card shows another floor's map, the remains are remembered on the
// hero's own floor and painted only when it is shown again.
TEST(Kills, TheRemainsWaitForTheHerosOwnFloorBehindACard) {
    CombatWorld w;
    w.Bring(0, 3, 0);
    // A location of 99 is the carried place, as for the Lucky Mould and the gum elsewhere.
    w.g.ItemLoc(item::UpAutomapCard) = 99;
    w.Run([&] { ActivateItems(w.g, "Up Automap Card"); });
    ASSERT_EQ(w.g.MapCardFloor, kFloor + 1);
    // Clear drops the card's own output, so the empty-cells check below sees only what the kill
    // painted.
    w.Clear();
    w.Draws({0.0, 0.5});
    w.Run([&] { DeathToMonsters(w.g, 3, 0); });
    EXPECT_TRUE(w.level().cells().empty()) << "painted over floor " << kFloor + 1 << "'s map";
    EXPECT_EQ(w.g.MapGrid(kFloor, 13, 12), 79);
    // Redrawing the hero's own floor paints the mark that the kill stored in MapGrid while the
    // card was up.
    w.Run([&] { ReDrawCurrentFloor(w.g, kFloor); });
    EXPECT_EQ(w.PaintedAt(SpotX, SpotY), "Zorv600 79");
}

TEST(Kills, JewelsStayWithTheCorpse) {
    CombatWorld w;
    w.Bring(4, 6, 0);
    w.g.EntityJewels(4, 6) = 3;
    w.g.EntityJewelKind(4, 6) = 5;
    w.g.ZoomView = 1;  // painted in the zoom view, remembered on the floor map
    w.Draws({0.0, 0.5});
    w.Run([&] { DeathToMonsters(w.g, 6, 4); });
    // The last message is the blank line that closes every kill, so the remains line is the second
    // from the end.
    const auto& last = w.g.form.messages[w.g.form.messages.size() - 2];
    EXPECT_EQ(last.text, " ~   Amongst the stench & rotting flesh are RUBIES");
    EXPECT_EQ(last.colour, ColourOf(14));
    EXPECT_EQ(w.g.EntityLife(4, 6), 9995);
    EXPECT_EQ(w.g.EntityJewels(4, 6), 3);
    // In the zoom view the remains are drawn 32 pixels below the zoomed hero, yet the floor grid
    // still gets the same mark.
    EXPECT_EQ(w.PaintedAt(w.g.ZoomHeroX, w.g.ZoomHeroY + 32), "ZoomZorv 65");
    EXPECT_EQ(w.g.MapGrid(kFloor, 13, 12), 65);
    EXPECT_EQ(CorpseJewelKind(w.g, 4, 6), 5);
}

TEST(Kills, AJewelKindOutsideTheEightNamesNoJewel) {
    CombatWorld w;
    w.Bring(4, 6, 0);
    w.g.EntityJewels(4, 6) = 3;
    w.g.EntityJewelKind(4, 6) = 12;
    w.Draws({0.0, 0.5});
    w.Run([&] { DeathToMonsters(w.g, 6, 4); });
    // Kind 12 gives no jewel name, so the life stays at the plain 9990 and no remains line or map
    // mark follows.
    EXPECT_EQ(w.g.EntityLife(4, 6), 9990) << "dead, and not taken for a drained corpse";
    EXPECT_EQ(w.Timeline(), (std::vector<std::string>{Msg(Falls), Msg(Extra), Msg(""), Sound(5), Msg("")}));
    EXPECT_EQ(w.g.MapGrid(kFloor, 13, 12), 0);
    // A corpse's kind read from the state: the dead mark's, else the kind given.
    w.g.EntityLife(4, 6) = 10003;
    // A life of 10003 names no kind of its own here, so CorpseJewelKind returns the stored kind,
    // even when that kind is -1.
    w.g.EntityJewelKind(4, 6) = 2;
    EXPECT_EQ(CorpseJewelKind(w.g, 4, 6), 2);
    w.g.EntityJewelKind(4, 6) = -1;
    EXPECT_EQ(CorpseJewelKind(w.g, 4, 6), -1);
}

TEST(Kills, TheRewardUsesTheHerosStrength) {
    // From a stamina of 100, a 0.0 reward draw gives 16 and a 0.99 draw gives 25.
    for (auto [fraction, gain] : {std::pair{0.0, 16}, {0.99, 25}}) {
        CombatWorld w;
        w.Bring(0, 3, 0);
        w.g.KillBonus(3) = 10;
        w.g.Strength(11) = 50;
        // The slain type's strength is set to 0, so the gain depends only on the hero's 50 and the
        // kill bonus.
        w.g.Strength(3) = 0;
        w.Draws({fraction, 0.5});
        w.Run([&] { DeathToMonsters(w.g, 3, 0); });
        EXPECT_EQ(w.g.Stamina(11), 100 + gain);
    }
}

// The hero's stamina and attributes are 32-bit numbers: a reward adds to a value past
// 16 bits as to any other, and only the combatants' bound stops it.
TEST(Kills, RewardsAddPastSixteenBits) {
    // The 32-bit counter's top: a reward that would pass it stops there. 40000 starts past the
    // 16-bit limit of 32767.
    constexpr int Top = Stat::Limit;
    struct Row {
        const char* name;
        void (*act)(CombatWorld&);
        // Returning a Stat& lets one accessor both write the value before the act and read the
        // value after it.
        Stat& (*field)(Game&);
        int before, after;
    };
    auto stamina = [](Game& g) -> Stat& { return g.Stamina(11); };
    auto initiative = [](Game& g) -> Stat& { return g.Initiative(11); };
    auto defence = [](Game& g) -> Stat& { return g.Defence(11); };
    // A 0.0 reward draw gives the least gain, 16, as in TheRewardUsesTheHerosStrength.
    auto kill = [](CombatWorld& w) {
        w.Bring(0, 3, 0);
        w.g.KillBonus(3) = 10;
        w.g.Strength(11) = 50;
        w.Draws({0.0, 0.5});  // the reward's least, no mould
        w.Run([&] { DeathToMonsters(w.g, 3, 0); });
    };
    auto genocide = [](CombatWorld& w) {
        // DieBabyScream is called directly here, with all seven copies of type 7 already marked
        // dead (9990).
        for (int c = 0; c <= 6; ++c) w.g.EntityLife(c, 7) = 9990;
        w.Run([&] { DieBabyScream(w.g, 7); });
    };
    auto regenner = [](CombatWorld& w) {
        // PitRoad picks which regenner dies, and that regenner's VipFloor holds its hit points. At
        // 0 it dies, as RegennerDeaths shows.
        w.g.Flags(fl::PitRoad) = 3;
        w.g.VipFloor(vip::Regenner(3)) = 0;
        w.Run([&] { DeathToRegenners(w.g); });
    };
    const Row rows[] = {
        {"kill reward", kill, stamina, 40000, 40016},
        {"kill reward at the top", kill, stamina, Top - 5, Top},
        {"mould STAMINA",
         [](CombatWorld& w) {
             w.g.ItemLoc(item::LuckyMould) = 99;
             // Roll(0, 13) takes the mould's chance; the second roll indexes the eight gifts in
             // TheLuckyMouldsGifts order: 3 is STAMINA (+49) and 2 is DEFENCE (+1).
             w.Draws({Roll(0, 13), Roll(3, 8)});
             w.Run([&] { CheckMould(w.g); });
         },
         stamina, 40000, 40049},
        {"mould DEFENCE",
         [](CombatWorld& w) {
             w.g.ItemLoc(item::LuckyMould) = 99;
             w.Draws({Roll(0, 13), Roll(2, 8)});
             w.Run([&] { CheckMould(w.g); });
         },
         defence, 40000, 40001},
        {"pit mould relief",
         [](CombatWorld& w) {
             w.g.ItemLoc(item::LuckyMould) = 99;
             // The pit relief seen is three times the wisdom level in each case in this file:
             // wisdom 0 gives 0, wisdom 4 gives 12 and wisdom 10 gives 30.
             w.g.Flags(fl::WisdomLevel) = 10;
             w.Draws({Roll(0, 25), 0.0});
             w.Run([&] { SulphurMould(w.g); });
         },
         stamina, 40000, 40030},
        {"genocide initiative", genocide, initiative, 40000, 40001},
        {"genocide defence", genocide, defence, 40000, 40002},
        {"regenner initiative", regenner, initiative, 40000, 40001},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CombatWorld w;
        r.field(w.g) = r.before;
        r.act(w);
        EXPECT_EQ(r.field(w.g), r.after);
    }
}

TEST(Kills, GenocideOnlyWhenAllSevenCopiesAreDead) {
    CombatWorld w;
    // The helper puts copy c into the hero's room with no jewels, so each kill leaves bones.
    auto intoTheRoom = [&](int c) {
        w.g.EntityFloor(c, 7) = kFloor;
        w.g.EntityRow(c, 7) = kRow;
        w.g.EntityCol(c, 7) = kCol;
        w.g.EntityJewels(c, 7) = 0;
    };
    for (int c = 0; c <= 6; ++c) w.g.EntityLife(c, 7) = 9990;
    // One copy still alive on floor 40 is enough to block genocide, whatever its room.
    w.g.EntityLife(2, 7) = 10;  // alive, on another floor
    w.g.EntityFloor(2, 7) = 40;
    intoTheRoom(6);
    w.g.EntityLife(6, 7) = 0;
    w.Draws({0.0, 0.5});
    // With copy 2 alive, the kill of copy 6 opens no window and leaves the hero's initiative at 0.
    w.Run([&] { DeathToMonsters(w.g, 7, 6); });
    EXPECT_TRUE(w.ui.windows.empty());
    EXPECT_EQ(w.g.Initiative(11), 0);

    // Defence starts at 7, so genocide's +2 shows as 9 in the window line.
    w.g.Defence(11) = 7;
    intoTheRoom(2);
    w.g.EntityLife(2, 7) = 0;
    w.Clear();
    w.Draws({0.0, 0.5});
    w.Run([&] { DeathToMonsters(w.g, 7, 2); });
    EXPECT_EQ(w.g.Initiative(11), 1);
    EXPECT_EQ(w.g.Defence(11), 9);
    EXPECT_EQ(w.g.Flags(fl::GenocideWisdom), 50);
    const std::string line = "Your Initiative is 1 and your Defence is 9";
    // The genocide sound, line and dialog come between the kill's sound and the remains line.
    EXPECT_EQ(w.Timeline(), (std::vector<std::string>{Msg(Falls), Msg(Extra), Msg(""), Sound(5), Sound(13), Msg(line),
                                                      Dialog("Genocide", " You Little pisser!!!"),
                                                      Msg(" Amongst the stench & rotting flesh are BONES."), Msg("")}));
    ASSERT_EQ(w.ui.windows.size(), 1u);
    EXPECT_EQ(w.ui.windows[0].lines, std::vector<std::string>{line});
    // The genocide window is styled (colour 0 on colour 10); the mould's window below is not.
    EXPECT_TRUE(w.ui.lastStyled);
    EXPECT_EQ(w.ui.lastListFore, ColourOf(0));
    EXPECT_EQ(w.ui.lastListBack, ColourOf(10));
}

TEST(Kills, TheLuckyMouldsGifts) {
    struct Gift {
        const char* word;
        int (*read)(Game&);
        int gain;
    };
    const Gift gifts[8] = {
        {"STRENGTH", [](Game& g) { return static_cast<int>(g.Strength(11)); }, 1},
        {"INTELLIGENCE", [](Game& g) { return static_cast<int>(g.Flags(fl::Intelligence)); }, 1},
        {"DEFENCE", [](Game& g) { return static_cast<int>(g.Defence(11)); }, 1},
        {"STAMINA", [](Game& g) { return static_cast<int>(g.Stamina(11)); }, 49},
        {"INITIATIVE", [](Game& g) { return static_cast<int>(g.Initiative(11)); }, 1},
        {"SOULS", [](Game& g) { return static_cast<int>(g.Flags(fl::Souls)); }, 68},
        {"THROB", [](Game& g) { return static_cast<int>(g.Flags(fl::Throb)); }, 1},
        {"CRACKLE", [](Game& g) { return static_cast<int>(g.Flags(fl::Crackle)); }, 1},
    };
    // The second roll's index k picks the gift, so gifts[k] lists them in draw order.
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(gifts[k].word);
        CombatWorld w;
        w.g.ItemLoc(item::LuckyMould) = 99;
        // Stamina starts at the maximum, so the +49 shows that the gift is not capped there.
        w.g.Stamina(11) = MaxStamina(w.g);  // the mould may lift it past the maximum
        const int before = gifts[k].read(w.g);
        w.Draws({Roll(0, 13), Roll(k, 8)});
        w.Run([&] { CheckMould(w.g); });
        EXPECT_EQ(gifts[k].read(w.g), before + gifts[k].gain);
        const std::string line = std::string(" Your Lucky Mould has a Positive effect on ") + gifts[k].word;
        EXPECT_EQ(w.Timeline(), (std::vector<std::string>{Sound(13), Msg(""), Msg(line),
                                                          Dialog("Lucky Mould", " You're the Best!")}));
        EXPECT_EQ(w.ui.windows[0].lines, std::vector<std::string>{line});
        EXPECT_FALSE(w.ui.lastStyled);
        // The mould's sound does not wait, unlike the regenner's sounds.
        EXPECT_FALSE(w.ui.sounds[0].wait);
    }
}

TEST(Kills, TheLuckyMouldsGate) {
    struct Row {
        bool carried;
        int luck;
        double chance;
        bool gift;
    };
    // 0.08 is Int(.. * 13) = 1, a miss, but Int(.. * 12) = 0 with the mould's luck.
    for (Row r : {Row{true, 0, 0.0, true}, Row{true, 0, 0.08, false}, Row{true, 1, 0.08, true},
                  Row{false, 0, 0.0, false}, Row{false, 1, 0.0, false}}) {
        CombatWorld w;
        w.Bring(0, 3, 0);
        // Without the mould the chance is still drawn, but no gift follows even on a 0.0 draw with
        // luck.
        if (r.carried) w.g.ItemLoc(item::LuckyMould) = 99;
        w.g.Flags(fl::MouldLuck) = static_cast<i16>(r.luck);
        // The kill's reward, the mould's chance, then the gift or the draw after.
        w.Draws({0.0, r.chance, Roll(6, 8)});
        w.Run([&] { DeathToMonsters(w.g, 3, 0); });
        EXPECT_EQ(w.ui.windows.size(), r.gift ? 1u : 0u);
        // On a gift the third draw, Roll(6, 8), picks THROB; on a miss that draw is left unused in
        // the queue.
        EXPECT_EQ(w.g.rnd.Queued(), r.gift ? 0u : 1u) << "the chance is drawn, carried or not";
        EXPECT_EQ(w.g.Flags(fl::Throb), r.gift ? 1 : 0);
    }
}

TEST(Kills, ThePitMouldGivesAChipAndRelief) {
    struct Row {
        int draw, wisdom;
        const char* chip;
        int element, stamina;
    };
    // The second roll picks the chip among 19: roll 0 gives 201xtcy and roll 18 gives 704xtcy.
    // Each raises its own level to 1 and the total by 1.
    for (Row r : {Row{0, 0, "201xtcy", chip::Xtcy201, 100}, Row{18, 4, "704xtcy", chip::Xtcy704, 112}}) {
        CombatWorld w;
        w.g.ItemLoc(item::LuckyMould) = 99;
        w.g.Flags(fl::WisdomLevel) = static_cast<i16>(r.wisdom);
        const int total = w.g.ChipLevels(chip::Total);
        w.Draws({Roll(0, 25), Roll(r.draw, 19)});
        w.Run([&] { SulphurMould(w.g); });
        EXPECT_EQ(w.g.Stamina(11), r.stamina);
        EXPECT_EQ(w.g.ChipLevels(r.element), 1);
        EXPECT_EQ(w.g.ChipLevels(chip::Total), total + 1);
        EXPECT_EQ(w.Timeline(),
                  (std::vector<std::string>{Sound(13), Msg(""),
                                            Msg(std::string(" Your Lucky Mould has a Positive effect on ") + r.chip),
                                            Dialog("Lucky Mould", " You're the Best ...  Temporary Stamina relief!")}));
        EXPECT_EQ(w.ui.windows[0].lines,
                  std::vector<std::string>{std::string(" You have gained a ") + r.chip + " chip !!!"});
    }
    // One in 25, one in 24 with the mould's luck; nothing without the mould.
    for (auto [carried, luck, chance, gift] :
         {std::tuple{true, 0, 0.04, false}, {true, 1, 0.04, true}, {false, 0, 0.0, false}}) {
        CombatWorld w;
        if (carried) w.g.ItemLoc(item::LuckyMould) = 99;
        w.g.Flags(fl::MouldLuck) = static_cast<i16>(luck);
        // With no luck, 0.04 * 25 = 1 is a miss; with luck, 0.04 * 24 = 0.96 truncates to 0, a
        // hit.
        w.Draws({chance, 0.0});
        w.Run([&] { SulphurMould(w.g); });
        EXPECT_EQ(w.ui.windows.size(), gift ? 1u : 0u);
    }
}

// The head honcho's death. Draws: the reward, then the bonus chances.
TEST(HonchoDeaths, RewardThenBonus) {
    struct Row {
        int n, reward;
        std::vector<double> bonus;
        int chips302, chips301;
        const char* gain;
        int element;
        std::string receive;
    };
    // The reward roll picks one of six gains. A bonus draw under 16/100 gives a 302xtcy chip;
    // otherwise one under 60/100 gives a 301xtcy chip; otherwise six jewels. So draws of 15, 16
    // with 59, and 16 with 60 give the three outcomes.
    const std::vector<Row> rows = {
        {0,
         0,
         {Roll(15, 100)},
         0,
         0,
         "BAZOOKA accuracy! This enhances your Accuracy ...",
         fl::BazookaAccuracyBonus,
         "a bonus 302xtcy Personal Monitoring Chip."},
        {35,
         1,
         {Roll(16, 100), Roll(59, 100)},
         0,
         0,
         "RIGHT HAND accuracy! This enhances your Accuracy ...",
         fl::RightHandAccuracyBonus,
         "a bonus 301xtcy Consciousness Reporting Chip."},
        {7,
         2,
         {Roll(16, 100), Roll(60, 100)},
         0,
         0,
         "LEFT HAND accuracy! This enhances your Accuracy ...",
         fl::LeftHandAccuracyBonus,
         "6 "},
        // With 8 302xtcy chips its chance is still drawn before the 301xtcy chance.
        {12,
         3,
         {0.0, 0.0},
         8,
         0,
         "THROB point! This enhances your Right Hand ...",
         fl::Throb,
         "a bonus 301xtcy Consciousness Reporting Chip."},
        {20, 4, {0.0, 0.0}, 8, 14, "SOULSUCKAGE point! This increases your Souls ...", fl::Soulsuckage, "6 "},
        {30, 5, {0.0, 0.0}, 9, 20, "CRACKLE point! This enhances your Left Hand ...", fl::Crackle, "6 "},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("honcho " + std::to_string(r.n));
        CombatWorld w;
        // Jewel kind 4 is named SAPPHIRES and sets the dead honcho's life to 9994.
        w.g.HonchoJewelKind(r.n) = 4;
        w.g.ChipLevels(chip::Xtcy302) = static_cast<i16>(r.chips302);
        w.g.ChipLevels(chip::Xtcy301) = static_cast<i16>(r.chips301);
        // The total chip level starts at 50 and goes to 51 only when a chip is given.
        w.g.ChipLevels(chip::Total) = 50;
        const int before = w.g.Flags(r.element);
        w.Draws({Roll(r.reward, 6)});
        w.Draws(r.bonus);
        w.Run([&] { DeathToHonchos(w.g, r.n); });
        EXPECT_EQ(w.g.rnd.Queued(), 0u);
        // The marker "6 " stands for the jewel reward and expands to the full text.
        const std::string receive = r.receive == "6 " ? "6 SAPPHIRES" : r.receive;
        const std::string gain = r.gain;
        EXPECT_EQ(w.Timeline(),
                  (std::vector<std::string>{
                      Msg("        The HONCHO spews forth its poisoness intestines as it splits in TWO."), Msg(""),
                      Msg(" You gain a " + gain), Sound(5), Dialog("The Head Honcho is dead.", " You Gain a " + gain),
                      Msg(""), Msg(" You Receive " + receive)}));
        EXPECT_EQ(w.ui.windows[0].lines, std::vector<std::string>{" You RECEIVE " + receive});
        EXPECT_TRUE(w.ui.lastStyled);
        EXPECT_EQ(w.ui.lastListBack, ColourOf(10));
        EXPECT_FALSE(w.ui.sounds[0].wait);
        EXPECT_EQ(w.g.Flags(r.element), before + 1);
        EXPECT_EQ(w.g.Flags(fl::HonchoLife + r.n), 9994);
        // HonchoWisdom is set to six times the honcho's number, so honcho 35 gives 210.
        EXPECT_EQ(w.g.Flags(fl::HonchoWisdom), 6 * r.n);
        EXPECT_EQ(w.g.Flags(fl::HeadHonchoKills), 1);
        EXPECT_EQ(w.g.ChipLevels(chip::Total), r.receive == "6 " ? 50 : 51);
        EXPECT_EQ(w.g.JewelCount(4), r.receive == "6 " ? 6 : 0);
        EXPECT_EQ(w.PaintedAt(SpotX, SpotY), "Zorv600 79");
        EXPECT_EQ(w.g.MapGrid(kFloor, 13, 12), 79);
    }
}

TEST(HonchoDeaths, AJewelKindOutsideTheEightGivesNoJewels) {
    CombatWorld w;
    w.g.HonchoJewelKind(3) = 40;
    // With both chip levels full, the two 0.0 bonus draws give no chip, and kind 40 gives no
    // jewels, so the window has no lines.
    w.g.ChipLevels(chip::Xtcy302) = 8;
    w.g.ChipLevels(chip::Xtcy301) = 14;
    w.Draws({0.0, 0.0, 0.0});
    w.Run([&] { DeathToHonchos(w.g, 3); });
    // Kind 40 adds nothing to the dead mark, so the life is the plain 9990.
    EXPECT_EQ(w.g.Flags(fl::HonchoLife + 3), 9990);
    ASSERT_EQ(w.ui.windows.size(), 1u);
    EXPECT_TRUE(w.ui.windows[0].lines.empty());
    for (int j = 0; j <= 8; ++j) EXPECT_EQ(w.g.JewelCount(j), 0);
}

TEST(RegennerDeaths, OnlyWhenItsHitPointsHaveRunOut) {
    CombatWorld w;
    w.g.Flags(fl::PitRoad) = 3;
    // Regenner 3 still has 1 hit point, so nothing is told.
    w.g.VipFloor(vip::Regenner(3)) = 1;
    w.Run([&] { DeathToRegenners(w.g); });
    EXPECT_TRUE(w.Timeline().empty());

    w.g.VipFloor(vip::Regenner(3)) = 0;
    w.Run([&] { DeathToRegenners(w.g); });
    EXPECT_EQ(w.Timeline(),
              (std::vector<std::string>{Msg(""), Msg(" The Regenner Explodes and crumples to the floor in a shroud of"),
                                        Msg("   Black Smoke and Blue Sparks...  You gain INITIATIVE !!!"), Sound(20),
                                        Msg(""), Sound(31), Sound(30), Sound(30), Sound(30)}));
    // Every sound of the regenner's death waits, unlike the mould's sound.
    for (const auto& s : w.ui.sounds) EXPECT_TRUE(s.wait);
    // The death sets RegennerWisdom to 35 and adds 1 to the hero's initiative.
    EXPECT_EQ(w.g.Flags(fl::RegennerWisdom), 35);
    EXPECT_EQ(w.g.Initiative(11), 1);

    // An area outside the eight picks no regenner.
    w.Clear();
    w.g.Flags(fl::PitRoad) = 8;
    w.Run([&] { DeathToRegenners(w.g); });
    EXPECT_TRUE(w.Timeline().empty());
}

}  // namespace
}  // namespace zorv::test
