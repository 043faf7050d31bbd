// The head honchos: the room scan in its two modes (met, bound and struck; announced
// and drawn), their steps after the hero and the honchos' exchange of the strike
// command.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/combat_world.h"

namespace zorv::test {
namespace {

const std::string Venom = "Zarquil! The creature strikes with belligerent venom ...";
const std::string Fended = "    Streuth! You valiantly fend off this dark opponent!";
const std::string Fists = "You strike courageously! Your Fists your only weapons ...";
const std::string Laughing = "    Shit! The creature is laughing as it easily defends ...";
const std::string Canine = "The Canine jumps, teeth a nashing and a slobbering ...";
const std::string Bind = "The Head Honcho casts a Left Hand BIND SPELL!";

// The hero's corpse spot on the floor map (room (2, 2)).
constexpr int SpotX = 240, SpotY = 260;

// Honcho n stands in the hero's room with this life (0: never met).
void Honcho(CombatWorld& w, int n, int life) {
    const int h = vip::Honcho(n);
    w.g.VipFloor(h) = kFloor;
    w.g.VipRow(h) = kRow;
    w.g.VipCol(h) = kCol;
    w.g.Flags(fl::HonchoLife + n) = static_cast<i16>(life);
}

std::vector<std::string> BindAndFend() { return {Msg(""), Msg(Bind), Msg(""), Sound(23), Msg(Venom), Msg(Fended)}; }

long Count(const std::vector<std::string>& t, const std::string& s) { return std::count(t.begin(), t.end(), s); }

TEST(CheckHoncho, AfterAMoveTheDeadAreReportedAndEveryLiveHonchoBindsAndStrikes) {
    CombatWorld w;
    Honcho(w, 1, 9993);
    Honcho(w, 5, 0);      // never met
    Honcho(w, 21, 300);   // met before
    w.Draws({0.0, 0.0});  // both strikes fended
    w.Run([&] { CheckHoncho(w.g, 1); });

    std::vector<std::string> expected = {Msg(""), Msg("The HEAD of the Tribe of Assassin Goth lies Butchered!")};
    for (int k = 0; k < 2; ++k)
        for (const auto& e : BindAndFend()) expected.push_back(e);
    EXPECT_EQ(w.Timeline(), expected);
    EXPECT_EQ(w.g.Flags(fl::HonchoLife + 5), 2 * w.g.Stamina(5)) << "met now";
    EXPECT_EQ(w.g.Flags(fl::HonchoLife + 21), 300);
    EXPECT_EQ(w.PaintedAt(SpotX, SpotY), "Zorv600 79") << "the dead one's remains; the live ones are not drawn";
    EXPECT_EQ(w.g.MapGrid(kFloor, SpotY / 20, SpotX / 20), 79);
    EXPECT_EQ(w.g.rnd.Queued(), 0u);
    EXPECT_EQ(w.g.form.messages[1].colour, ColourOf(13));
    EXPECT_EQ(w.g.form.messages[3].colour, ColourOf(11));
}

TEST(CheckHoncho, AfterTheStepsTheLiveAreAnnouncedPastTheDead) {
    for (int zoom : {0, 1}) {
        SCOPED_TRACE(zoom);
        CombatWorld w;
        w.g.ZoomView = static_cast<i16>(zoom);
        Honcho(w, 1, 9993);
        Honcho(w, 5, 0);
        Honcho(w, 22, 300);
        // A honcho elsewhere on the floor is neither met nor announced.
        Honcho(w, 30, 0);
        w.g.VipCol(vip::Honcho(30)) = kCol + 1;
        w.Run([&] { CheckHoncho(w.g, 0); });
        // The dead honcho 1 comes first in the scan: the two live ones after it are
        // announced all the same.
        EXPECT_EQ(w.Timeline(), (std::vector<std::string>{Msg(" >>>>>>>>  Stalker Troll HEAD HONCHO here"),
                                                          Msg(" >>>>>>>>  Clone of St Ebbard HEAD HONCHO here")}));
        EXPECT_EQ(w.g.form.messages[0].colour, ColourOf(14));
        EXPECT_EQ(w.g.Flags(fl::HonchoLife + 5), 2 * w.g.Stamina(5));
        EXPECT_EQ(w.g.Flags(fl::HonchoLife + 30), 0);
        EXPECT_EQ(w.PaintedAt(zoom ? w.g.ZoomHeroX : SpotX, zoom ? w.g.ZoomHeroY + 32 : SpotY),
                  zoom ? "ZoomHoncho 4" : "Zorv600 71");
        EXPECT_EQ(w.g.MapGrid(kFloor, SpotY / 20, SpotX / 20), 0) << "a live honcho leaves no mark";
    }
}

TEST(CheckHoncho, TheScanEndsWithTheHerosDeath) {
    CombatWorld w;
    Honcho(w, 12, 300);
    Honcho(w, 13, 300);
    w.g.Stamina(11) = 1;
    // The first bind spell's strike hits for 1.
    w.Draws({0.99, 0.99, Roll(1, 12), 0.0});
    w.Run([&] { CheckHoncho(w.g, 1); });
    const auto t = w.Timeline();
    EXPECT_EQ(Count(t, Msg(Bind)), 1);
    EXPECT_EQ(Count(t, Sound(23)), 1);
    EXPECT_EQ(w.g.HeroAlive, 0);
}

TEST(MoveHoncho, OneStepTowardsTheHeroOnTheDrawnAxis) {
    struct Row {
        const char* name;
        int floor, row, col;  // the honcho's
        int heroFloor;        // the hero stands in room (2, 2)
        int axis;             // 0 floor, 1 row, 2 column
        int toFloor, toRow, toCol;
    };
    const std::vector<Row> rows = {
        {"down a floor", 20, 0, 5, 5, 0, 19, 0, 5},
        {"up a floor", 7, 4, 0, 9, 0, 8, 4, 0},
        {"a row towards him", 20, 0, 5, 5, 1, 20, 1, 5},
        {"a column towards him", 20, 0, 5, 5, 2, 20, 0, 4},
        {"no floor step on his floor", 5, 0, 5, 5, 0, 5, 0, 5},
        {"no row step on his row", 20, 2, 5, 5, 1, 20, 2, 5},
        {"never below floor 3", 3, 0, 0, 2, 0, 3, 0, 0},
        {"a step off the grid is undone whole", 20, 7, 2, 5, 1, 20, 7, 2},
        {"in his room it stays", 5, 2, 2, 5, 2, 5, 2, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CombatWorld w;
        w.Place(r.heroFloor, kRow, kCol);
        const int h = vip::Honcho(9);
        w.g.VipFloor(h) = static_cast<i16>(r.floor);
        w.g.VipRow(h) = static_cast<i16>(r.row);
        w.g.VipCol(h) = static_cast<i16>(r.col);
        w.g.Flags(fl::HonchoLife + 9) = 100;
        w.Draws({Roll(r.axis, 3)});
        MoveHoncho(w.g);
        EXPECT_EQ(w.g.VipFloor(h), r.toFloor);
        EXPECT_EQ(w.g.VipRow(h), r.toRow);
        EXPECT_EQ(w.g.VipCol(h), r.toCol);
        EXPECT_EQ(w.g.rnd.Queued(), 0u);
    }
}

TEST(MoveHoncho, OnlyTheMetAndLiveFollowOneFloorAtATime) {
    CombatWorld w;
    w.Place(5, kRow, kCol);
    // Honchos 0 (never met) and 1 (dead) stay put and draw nothing.
    for (int n : {0, 1, 2}) {
        w.g.VipFloor(vip::Honcho(n)) = 20;
        w.g.VipRow(vip::Honcho(n)) = 0;
        w.g.VipCol(vip::Honcho(n)) = 0;
    }
    w.g.Flags(fl::HonchoLife + 0) = 0;
    w.g.Flags(fl::HonchoLife + 1) = 9990;
    w.g.Flags(fl::HonchoLife + 2) = 40;
    int moves = 0;
    while (w.g.VipFloor(vip::Honcho(2)) != 5 && moves < 100) {
        w.Draws({Roll(0, 3)});
        MoveHoncho(w.g);
        ++moves;
        ASSERT_EQ(w.g.rnd.Queued(), 0u);
    }
    EXPECT_EQ(moves, 15);
    EXPECT_EQ(w.g.VipFloor(vip::Honcho(0)), 20);
    EXPECT_EQ(w.g.VipFloor(vip::Honcho(1)), 20);
}

TEST(AttackHoncho, TheHonchoStrikesFirstThenTheRightHandAndTheDingo) {
    CombatWorld w;
    Honcho(w, 4, 300);
    w.g.ItemLoc(item::ElectricProd) = 99;  // the left hand never strikes a honcho
    w.g.Flags(fl::DingoWithHero) = -1;
    w.g.Initiative(11) = 99;  // no initiative test either
    // Its strike is fended, the right hand and the dingo miss.
    w.Draws({0.0, 0.99, 0.0, 0.0});
    w.Run([&] { AttackHoncho(w.g); });
    EXPECT_EQ(w.Timeline(), (std::vector<std::string>{Msg(Venom), Msg(Fended), Msg(Fists), Msg(Laughing), Msg(Canine),
                                                      Msg(Laughing), Msg("")}));
    EXPECT_EQ(w.g.Flags(fl::HonchoFought), -1);
    EXPECT_EQ(w.g.rnd.Queued(), 0u);
    EXPECT_TRUE(w.level().cells().empty()) << "nothing is painted on the floor map";

    // In the zoom view the honcho's fight frames turn.
    w.g.ZoomView = 1;
    w.g.FightFrame = 7;
    w.Draws({0.0, 0.99, 0.0, 0.0});
    w.Run([&] { AttackHoncho(w.g); });
    EXPECT_EQ(w.PaintedAt(w.g.ZoomHeroX, w.g.ZoomHeroY + 32), "ZoomHoncho 0");
}

TEST(AttackHoncho, AHonchoThatKillsTheHeroTakesNoBlowAndTheDeadDoNotFight) {
    CombatWorld w;
    Honcho(w, 2, 9992);  // dead: no part in the exchange
    Honcho(w, 12, 300);
    Honcho(w, 13, 300);
    w.g.Stamina(11) = 1;
    w.Draws({0.99, 0.99, Roll(1, 12), 0.0});
    w.Run([&] { AttackHoncho(w.g); });
    const auto t = w.Timeline();
    EXPECT_EQ(Count(t, Msg(Fists)), 0);
    EXPECT_EQ(Count(t, Msg(Venom)), 0) << "one strike only, and it hit";
    EXPECT_EQ(w.g.Flags(fl::HonchoFought), 0);
    EXPECT_EQ(w.g.HeroAlive, 0);
}

// The strike command: the honchos' exchange before the entities'.
TEST(AttackHoncho, TheHonchosFightBeforeTheEntities) {
    CombatWorld w;
    Honcho(w, 4, 300);
    w.Bring(0, 1, 20);
    // The honcho: fended, right hand misses; the entity (quicker): fended, right hand
    // misses.
    w.Draws({0.0, 0.99, 0.0, 0.0, 0.99, 0.0});
    w.Run([&] { AttackEntity(w.g, 3); });
    EXPECT_EQ(w.Timeline(), (std::vector<std::string>{Msg(Venom), Msg(Fended), Msg(Fists), Msg(Laughing), Msg(""),
                                                      Msg(""), Msg(Venom), Msg(Fended), Msg(Fists), Msg(Laughing)}));
}

TEST(AttackHoncho, KillingTheLastHonchoLeavesNothingToAttack) {
    CombatWorld w;
    Honcho(w, 4, 1);
    w.g.HonchoJewelKind(4) = 3;
    // Fended; the right hand hits for 1 and kills it; the reward, the 302xtcy and
    // 301xtcy chances missed: six jewels.
    w.Draws({0.0, 0.99, 0.99, Roll(1, 3), 0.0, 0.99, 0.0, 0.99, 0.99});
    w.Run([&] { AttackEntity(w.g, 3); });
    EXPECT_GE(w.g.Flags(fl::HonchoLife + 4), 9990);
    EXPECT_EQ(w.Timeline().back(), Msg("There are no Entities to Attack!!!"));
    EXPECT_EQ(w.g.rnd.Queued(), 0u);
}

}  // namespace
}  // namespace zorv::test
