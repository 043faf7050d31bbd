// The Real You under attack: the defence of its armour, the damage and the lines the
// hero sees (in its room or wearing the Alert Belt), its death and the hero's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/combat_world.h"
#include "combat/quest_stages.h"
#include "newgame/newgame.h"

namespace zorv::test {
namespace {

const std::string Defends = "The Real You Defends with its laser armour!";
const std::string Saved = "The Real You has been Saved by its laser armour.";
const std::string Struck = "The Real You has been Struck - Ouch.";
const std::string Dead = " The Real You is Dead. You must protect it at all costs.";

struct RealYouWorld : CombatWorld {
    RealYouWorld() { g.Flags(fl::RealYouStamina) = 100; }
    // Entity (c, t) stands alive in the Real You's room.
    void AtRealYou(int c, int t, int strikePower = 20) {
        g.EntityFloor(c, t) = RealYouFloor;
        g.EntityRow(c, t) = RealYouRow;
        g.EntityCol(c, t) = RealYouCol;
        g.EntityLife(c, t) = 50;
        g.StrikePower(t) = strikePower;
    }
    void Attack() {
        Run([&] { RealAttack(g); });
    }
};

TEST(RealYou, TheArmourDefendsStrikesOrSoftensThem) {
    struct Case {
        const char* name;
        int armour;
        std::vector<double> draws;  // defence roll; strike, softening
        int stamina;                // the Real You's after the attack
        std::vector<std::string> timeline;
    };
    // The hero stands in the Real You's room, so he sees it all; strike power 20.
    const std::vector<Case> cases = {
        {"no armour: only a roll of 0 defends", 0, {Roll(0, 100)}, 100, {Msg(""), Msg(Defends)}},
        {"no armour: a strike is never softened",
         0,
         {Roll(1, 100), Roll(7, 20), 0.99},
         93,
         {Msg(""), Msg(Struck), Sound(9)}},
        {"3 layers defend up to a roll of 6", 3, {Roll(6, 100)}, 100, {Msg(""), Msg(Defends)}},
        {"3 layers: a strike of 7 softened by 6",
         3,
         {Roll(7, 100), Roll(7, 20), Roll(3, 4)},
         99,
         {Msg(""), Msg(Struck), Sound(9)}},
        {"3 layers: a strike softened to nothing",
         3,
         {Roll(7, 100), Roll(6, 20), Roll(3, 4)},
         100,
         {Msg(""), Msg(Saved)}},
    };
    for (const Case& c : cases) {
        RealYouWorld w;
        w.Place(RealYouFloor, RealYouRow, RealYouCol);
        w.g.Flags(fl::RealYouArmour) = static_cast<i16>(c.armour);
        w.AtRealYou(0, 4);
        w.Draws(c.draws);
        w.Attack();
        EXPECT_EQ(w.g.Flags(fl::RealYouStamina), c.stamina) << c.name;
        EXPECT_EQ(w.Timeline(), c.timeline) << c.name;
    }
}

TEST(RealYou, UnwatchedItSuffersSilentlyButItsSavingIsHeard) {
    struct Case {
        const char* name;
        bool belt;
        std::vector<double> draws;
        int stamina;
        std::vector<std::string> timeline;
    };
    const std::vector<Case> cases = {
        {"struck, away", false, {0.5, Roll(7, 20), 0.0}, 93, {}},
        {"defended, away", false, {0.0}, 100, {}},
        {"saved, away", false, {0.5, 0.0, 0.0}, 100, {Msg(""), Msg(Saved)}},
        {"struck, with the belt", true, {0.5, Roll(7, 20), 0.0}, 93, {Msg(""), Msg(Struck), Sound(9)}},
        {"defended, with the belt", true, {0.0}, 100, {Msg(""), Msg(Defends)}},
    };
    for (const Case& c : cases) {
        RealYouWorld w;  // the hero on floor 5
        if (c.belt) w.g.ItemLoc(item::RealYouAlertBelt) = 99;
        w.AtRealYou(0, 9);
        w.Draws(c.draws);
        w.Attack();
        EXPECT_EQ(w.g.Flags(fl::RealYouStamina), c.stamina) << c.name;
        EXPECT_EQ(w.Timeline(), c.timeline) << c.name;
    }
}

TEST(RealYou, OnlyTheLiveCopiesZeroAttack) {
    RealYouWorld w;
    w.Place(RealYouFloor, RealYouRow, RealYouCol);
    for (int c = 1; c <= 6; ++c) w.AtRealYou(c, 3);
    w.AtRealYou(0, 5);
    w.g.EntityLife(0, 5) = 9990;
    w.AtRealYou(0, 7);
    w.g.EntityRow(0, 7) = 1;  // next door
    w.Draws({0.99});          // would be a strike, were anyone to draw
    w.Attack();
    EXPECT_TRUE(w.Timeline().empty());
    EXPECT_EQ(w.g.rnd.Rnd(), 0.99) << "nobody drew";
}

// A window layer that notes the stamina label as the Death Roll shows.
class DeathUi : public TimelineUi {
public:
    std::string labelAtDeath;
    void runListDialog(ListDialogModel& d) override {
        if (game && d.caption == "Death Roll") labelAtDeath = game->form["Label6"].caption;
        TimelineUi::runListDialog(d);
    }
};

// Strike power 20 each; the Real You has 10 left. Type 2 strikes for 6, type 4 for 7
// and kills it; type 8 never strikes.
TEST(RealYou, ItsDeathIsTheHerosAndEndsTheAttack) {
    CombatWorldOn<DeathUi> w;
    w.g.Flags(fl::RealYouStamina) = 10;
    for (int t : {2, 4, 8}) {
        w.g.EntityFloor(0, t) = RealYouFloor;
        w.g.EntityRow(0, t) = RealYouRow;
        w.g.EntityCol(0, t) = RealYouCol;
        w.g.EntityLife(0, t) = 50;
        w.g.StrikePower(t) = 20;
    }
    w.g.Stamina(11) = 80;
    w.Draws({0.5, Roll(6, 20), 0.0, 0.5, Roll(7, 20), 0.0});
    w.Run([&] { RealAttack(w.g); });
    EXPECT_EQ(w.ui.labelAtDeath, " -1 ") << "the label shows -1 with the death line";
    const auto t = w.Timeline();
    const std::vector<std::string> start = {Msg(""), Msg(Dead), Sound(2),
                                            "dialog Death Roll| Please don't go! Try again!! Yay!!! @5,2,2"};
    ASSERT_GE(t.size(), start.size());
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 4), start) << "unwatched: only the death is told";
    EXPECT_EQ(std::count(t.begin(), t.end(), Msg(Dead)), 1);
    EXPECT_EQ(w.g.CurrentFloor, 2) << "the world is made anew";
    EXPECT_EQ(w.g.HeroRow, 3);
}

TEST(RealYou, ANewGameGivesItAFullStamina) {
    CombatWorld w;
    InitialSetup(w.g);
    EXPECT_EQ(w.g.Flags(fl::RealYouStamina), MaxStamina(w.g));
    EXPECT_GT(w.g.Flags(fl::RealYouStamina), 0);
}

}  // namespace
}  // namespace zorv::test
