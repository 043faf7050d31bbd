// Occultism: every refusal before the roll (souls, flags and targets untouched, no
// draw taken), the roll's boundary at Soulcast, the dud that shows the spells again,
// each spell's effect and its closing line, and the burns' targets in the tower and in
// a pit world.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "characters/characters.h"
#include "chips/chips.h"
#include "combat/combat.h"
#include "core/colour.h"
#include "pits/pits.h"
#include "support/quiet_world.h"
#include "world/world.h"

namespace zorv::test {
namespace {

using Lines = std::vector<std::string>;

// Keeps a copy of each list dialog shown, so tests can check which spell list was offered again
// after a dud.
struct SpellUi : TimelineUi {
    std::vector<ListDialogModel> shown;
    void runListDialog(ListDialogModel& d) override {
        shown.push_back(d);
        TimelineUi::runListDialog(d);
    }
};

// Gives the timeline form of a message line; Closing and every expected message below are built
// with it.
std::string Msg(const std::string& text) { return "msg  ~  " + text; }
// A draw of 0..99 that comes out as r exactly.
double Roll(int r) { return (r + 0.5) / 100.0; }

// Public so that the table rows' lambdas, which take a Spells&, can call the helpers and write to
// g and w. The constructor sets up a caster who can afford every spell: level 12 in the 401xtcy
// chip, 500 souls, a Soulcast of 40 and 100 stamina. Research topic 3 is done.
class Spells : public ::testing::Test {
public:  // the table rows' set-ups reach in
    Spells() {
        w.Place(5, 1, 1);
        g.ChipLevels(chip::Xtcy401) = 12;
        g.Flags(fl::Souls) = 500;
        g.Flags(fl::Soulcast) = 40;
        g.Stamina(11) = 100;
        g.Flags(fl::ResearchTopicDone + 3) = 999;  // Warfare Tactics
        Reset();
    }
    // Called after each set-up, so the timeline, the dialogs and the draws checked afterwards come
    // only from the cast.
    void Reset() {
        w.Clear();
        w.ui.shown.clear();
        g.rnd.ClearQueue();
    }
    // Casts spell L as a double-click on its line would.
    void Cast(int L) { CastLine(g.SpellNames(L - 1)); }
    void CastLine(const std::string& line) {
        g.RunEvent([&] { CastSpell(g, line); });
    }
    Lines Timeline() { return w.Timeline(); }
    // Puts the hero on square (row, col) of a pit world's road, as a step there does.
    void InPits(int floor, int row, int col) {
        const pit::RoadPlace p = pit::PlaceOf(row, col);
        g.CurrentFloor = static_cast<i16>(floor);
        g.HeroRow = static_cast<i16>(row);
        g.HeroCol = static_cast<i16>(col);
        g.HeroX = static_cast<i16>(pit::MarkerX(col));
        g.HeroY = static_cast<i16>(pit::MarkerY(row));
        g.Flags(fl::InPits) = -1;
        g.Flags(fl::PitRoad) = static_cast<i16>(p.road);
        g.Flags(fl::HeroRoadRow) = static_cast<i16>(p.row);
        g.Flags(fl::HeroRoadCol) = static_cast<i16>(p.col);
    }
    // Jewels are set to 0 so that a burn that kills the entity is not stopped or changed by jewels
    // it carries.
    void Entity(int c, int t, int life) {
        g.EntityFloor(c, t) = g.CurrentFloor;
        g.EntityRow(c, t) = g.HeroRow;
        g.EntityCol(c, t) = g.HeroCol;
        g.EntityLife(c, t) = static_cast<i16>(life);
        g.EntityJewels(c, t) = 0;
    }
    // A honcho's life is kept in its own flag. These tests use 0 for a honcho the hero has never
    // met and 9990 or more for a dead one.
    void Honcho(int h, int life) {
        g.VipFloor(h) = g.CurrentFloor;
        g.VipRow(h) = g.HeroRow;
        g.VipCol(h) = g.HeroCol;
        g.Flags(h) = static_cast<i16>(life);
    }
    // A creature of the hero's road's tribe on road square (row, col).
    void PitEntity(int slot, int row, int col, int life) {
        const int tribe = g.Flags(fl::PitRoad);
        g.PitEntityFloor(tribe, slot) = g.CurrentFloor;
        g.PitEntityRow(tribe, slot) = static_cast<i16>(row);
        g.PitEntityCol(tribe, slot) = static_cast<i16>(col);
        g.PitEntityLife(tribe, slot) = static_cast<i16>(life);
    }
    // The regenner's hit count is stored in its VipFloor slot; at 0 it counts as spent.
    void Regenner(int row, int col, int hits) {
        const int v = vip::Regenner(g.Flags(fl::PitRoad));
        g.VipFloor(v) = static_cast<i16>(hits);
        g.VipRow(v) = static_cast<i16>(row);
        g.VipCol(v) = static_cast<i16>(col);
    }
    // The cost follows 15 + 9 × (L − 1): level 5 costs 15 + 36 = 51.
    std::string Closing(int L, int cost) {
        return Msg(" This has Invoked a Level " + std::to_string(L) + " Spell at a cost of " + std::to_string(cost) +
                   " Souls.");
    }

    QuietWorldOn<SpellUi> w;
    Game& g = w.g;
};

// --- Refusals ------------------------------------------------------------------------

TEST_F(Spells, EveryRefusalComesBeforeTheRollAndChangesNothing) {
    const std::string souls = " Sorry, unless you would like to sell Your Very Own Soul, No Deal!";
    const std::string walk = " This Floor has a Walk Suppression Spell tightly bound on it!";
    const std::string towerHeal = " You cannot cast Tower heal in the Sulphur Pits ...";
    const std::string sulphurHeal = " You cannot cast Sulphur heal in the Tower ...";
    const std::string teleport = " You cannot cast Teleport in the Sulphur Pits ...";
    const std::string warfare = " You must Reseach 401xtcy: Warfare first !!!";
    const std::string noEntity = " No entities here, jive bunny ...";
    const std::string noHigher = " No higher entities here, jive bunny ...";
    const struct {
        const char* name;
        int L;
        std::function<void(Spells&)> setup;
        std::string text;
    } rows[] = {
        {"one soul short", 3, [](Spells& t) { t.g.Flags(fl::Souls) = 32; }, souls},
        {"souls before the place", 4, [](Spells& t) { t.g.Flags(fl::Souls) = 41; }, souls},
        {"souls before the burn's target", 5, [](Spells& t) { t.g.Flags(fl::Souls) = 0; }, souls},
        {"walk on floor 2", 2, [](Spells& t) { t.w.Place(2, 0, 0); }, walk},
        {"walk on floor 11", 2, [](Spells& t) { t.w.Place(11, 4, 5); }, walk},
        {"walk in the pits", 2, [](Spells& t) { t.InPits(2, -2, 2); }, walk},
        {"tower heal in the pits", 3, [](Spells& t) { t.InPits(2, -2, 2); }, towerHeal},
        {"greater tower heal on the platforms", 7, [](Spells& t) { t.InPits(11, 6, 8); }, towerHeal},
        {"kinky tower heal in the pits", 9, [](Spells& t) { t.InPits(2, -2, 2); }, towerHeal},
        {"sulphur heal in the tower", 4, [](Spells&) {}, sulphurHeal},
        {"mega sulphur heal on floor 2", 8, [](Spells& t) { t.w.Place(2, 1, 1); }, sulphurHeal},
        {"sexy sulphur heal in the tower", 10, [](Spells&) {}, sulphurHeal},
        {"Zandu into the pits", 11, [](Spells& t) { t.InPits(2, -2, 2); }, teleport},
        {"Bocko onto the platforms", 12, [](Spells& t) { t.InPits(11, 6, 8); }, teleport},
        {"temporal burn unresearched", 5,
         [](Spells& t) {
             // A topic flag of 0 or 5 counts as not researched for the burns; the fixture's 999
             // counts as researched.
             t.g.Flags(fl::ResearchTopicDone + 3) = 0;
             t.Entity(0, 0, 100);
         },
         warfare},
        {"higher burn unresearched", 6,
         [](Spells& t) {
             t.g.Flags(fl::ResearchTopicDone + 3) = 5;
             t.Honcho(vip::Honcho(2), 300);
         },
         warfare},
        {"a corpse is no target", 5, [](Spells& t) { t.Entity(0, 3, 9993); }, noEntity},
        {"an entity next door is no target", 5,
         [](Spells& t) {
             t.Entity(0, 3, 100);
             // The entity is in column 2 and the hero in column 1, so it is in the next room and
             // cannot be a target.
             t.g.EntityCol(0, 3) = 2;
         },
         noEntity},
        {"a dead honcho is no target", 6, [](Spells& t) { t.Honcho(vip::Honcho(4), 9994); }, noHigher},
        {"a live entity is no honcho", 6, [](Spells& t) { t.Entity(0, 3, 100); }, noHigher},
        {"a pit creature on another square", 5,
         [](Spells& t) {
             t.InPits(2, -2, 2);
             t.PitEntity(0, 3, 3, 40);
         },
         noEntity},
        {"a dead pit creature on the hero's square", 5,
         [](Spells& t) {
             t.InPits(2, -2, 2);
             t.PitEntity(0, 3, 2, 0);
         },
         noEntity},
        {"a tower entity's numbers match the pit square", 5,
         [](Spells& t) {
             // On the pit floor, a tower entity whose floor, row and column equal the hero's still
             // cannot be a target.
             t.InPits(2, -2, 2);
             t.Entity(0, 0, 100);
         },
         noEntity},
        {"the regenner on another square", 6,
         [](Spells& t) {
             t.InPits(2, -2, 2);
             t.Regenner(-2, 3, 200);
         },
         noHigher},
        {"the regenner spent", 6,
         [](Spells& t) {
             t.InPits(2, -2, 2);
             t.Regenner(-2, 2, 0);
         },
         noHigher},
        {"no honcho counts in the pits", 6,
         [](Spells& t) {
             // The live honcho in the hero's room does not make up for a regenner on another
             // square, because in a pit world no honcho is a target.
             t.InPits(2, -2, 2);
             t.Regenner(-2, 3, 200);
             t.Honcho(vip::Honcho(1), 300);
         },
         noHigher},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from the tower room (1, 1) of floor 5 with 500 souls and the research
        // done, so one row's setup cannot leak into the next.
        g.Flags(fl::InPits) = 0;
        w.Quiet();
        w.Place(5, 1, 1);
        g.Flags(fl::Souls) = 500;
        g.Flags(fl::ResearchTopicDone + 3) = 999;
        row.setup(*this);
        CheckRoom(g);  // the census leaves its counts whatever comes of it
        Reset();
        // The single queued draw must still be there after the cast. This proves that each refusal
        // comes before the roll.
        g.rnd.Queue(0.0);
        const GameState before = g;
        Cast(row.L);
        EXPECT_EQ(Timeline(), (Lines{Msg(""), Msg(row.text), "sound horn.wav"}));
        // Refusals leave colour 15 on the last message; a cast that works leaves colour 14.
        EXPECT_EQ(g.form.messages.back().colour, ColourOf(15));
        EXPECT_TRUE(static_cast<const GameState&>(g) == before) << "the state changed";
        EXPECT_EQ(g.rnd.Queued(), 1u) << "a draw was taken";
        EXPECT_TRUE(w.ui.shown.empty());
    }
}

TEST_F(Spells, ALineThatNamesNoSpellIsAProblem) {
    // The list's notice, a blank line, the souls line and the heading do not name a spell. Each
    // one gives just the problem message and sound: no souls are spent and no draw is taken.
    for (const std::string& line :
         {std::string(" You have no 401 chips, use the Help 401xtcy pull-down menu for more information."),
          std::string(""), std::string(">>>>>> You have 500 souls to spend."), std::string(" 401xtcy - Occultism 1")}) {
        SCOPED_TRACE(line);
        Reset();
        g.rnd.Queue(0.0);
        CastLine(line);
        EXPECT_EQ(Timeline(), (Lines{Msg(" We have a problem here, Huston!"), "sound horn.wav"}));
        EXPECT_EQ(g.Flags(fl::Souls), 500);
        EXPECT_EQ(g.rnd.Queued(), 1u);
    }
}

// --- The roll -----------------------------------------------------------------------

TEST_F(Spells, ARollUpToSoulcastWorksAndOneAboveIsADudThatShowsTheSpellsAgain) {
    const struct {
        int soulcast, roll;
        bool works;
    } rows[] = {{40, 0, true},  {40, 40, true}, {40, 41, false}, {40, 99, false},
                {99, 99, true}, {0, 0, true},   {0, 1, false},   {-1, 0, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.soulcast) + " / " + std::to_string(row.roll));
        Reset();
        g.Flags(fl::Soulcast) = static_cast<i16>(row.soulcast);
        // With 15 souls a working cast leaves 0, and a dud leaves 10, so a dud still costs 5 souls
        // here.
        g.Flags(fl::Souls) = 15;  // exactly the cost of Trap Escape
        g.Flags(fl::TrapEscape) = 0;
        g.rnd.Queue(Roll(row.roll));
        // The Cancel answer closes the Occultism list that a dud shows again, so no second spell
        // is cast.
        w.ui.dialogAnswers.push_back({DialogAnswer::Cancel, ""});
        Cast(1);
        if (row.works) {
            EXPECT_EQ(g.Flags(fl::TrapEscape), -1);
            EXPECT_EQ(g.Flags(fl::Souls), 0);
            EXPECT_EQ(Timeline(), (Lines{"sound windows 98 program error.wav", Msg(""), Closing(1, 15)}));
            EXPECT_TRUE(w.ui.shown.empty());
        } else {
            EXPECT_EQ(g.Flags(fl::TrapEscape), 0);
            EXPECT_EQ(g.Flags(fl::Souls), 10);
            const Lines t = Timeline();
            ASSERT_EQ(t.size(), 3u);
            EXPECT_EQ(t[0], Msg(" Shit, Bugger, Bitch, Bum! The Spell is a Dud ..."));
            EXPECT_EQ(t[1], "sound horn.wav");
            ASSERT_EQ(w.ui.shown.size(), 1u);
            EXPECT_EQ(w.ui.shown[0].caption, "Occultism");
            // The dud shows the spell list again with 12 lines.
            EXPECT_EQ(w.ui.shown[0].lines.size(), 12u);
        }
    }
}

// --- What the spells do ---------------------------------------------------------------

TEST_F(Spells, EachSpellThatWorksDoesItsWorkAndPaysItsCost) {
    const struct {
        int L;
        bool pits;
        std::function<void(Spells&)> check;
    } rows[] = {
        {1, false, [](Spells& t) { EXPECT_EQ(t.g.Flags(fl::TrapEscape), -1); }},
        {2, false, [](Spells& t) { EXPECT_EQ(t.g.Flags(fl::WalkThroughWalls), -1); }},
        {3, false, [](Spells& t) { EXPECT_EQ(t.g.Stamina(11), 111); }},
        {4, true, [](Spells& t) { EXPECT_EQ(t.g.Stamina(11), 111); }},
        {7, false, [](Spells& t) { EXPECT_EQ(t.g.Stamina(11), 132); }},
        {8, true, [](Spells& t) { EXPECT_EQ(t.g.Stamina(11), 132); }},
        {9, false, [](Spells& t) { EXPECT_EQ(t.g.Stamina(11), 157); }},
        {10, true, [](Spells& t) { EXPECT_EQ(t.g.Stamina(11), 157); }},
        {11, false,
         [](Spells& t) {
             EXPECT_EQ(t.g.VipFloor(vip::Zandu), 5);
             EXPECT_EQ(t.g.VipRow(vip::Zandu), 1);
             EXPECT_EQ(t.g.VipCol(vip::Zandu), 1);
         }},
        {12, false,
         [](Spells& t) {
             EXPECT_EQ(t.g.VipFloor(vip::Bocko), 5);
             EXPECT_EQ(t.g.VipRow(vip::Bocko), 1);
             EXPECT_EQ(t.g.VipCol(vip::Bocko), 1);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.L);
        g.Flags(fl::InPits) = 0;
        w.Place(5, 1, 1);
        // The Sulphur heals, 4, 8 and 10, are cast from square (6, 8) of a pit world on floor 2.
        // All other spells are cast from room (1, 1) of floor 5.
        if (row.pits) InPits(2, 6, 8);
        g.Stamina(11) = 100;
        g.Flags(fl::Souls) = 500;
        Reset();
        // A roll of 40 equals the fixture's Soulcast, the highest roll that still works.
        g.rnd.Queue(Roll(40));
        Cast(row.L);
        row.check(*this);
        // For example, spell 9 costs 15 + 72 = 87 souls. The heals add 11, 32 and 57 stamina at
        // levels 3/4, 7/8 and 9/10.
        const int cost = 15 + 9 * (row.L - 1);
        EXPECT_EQ(g.Flags(fl::Souls), 500 - cost);
        EXPECT_EQ(Timeline(), (Lines{"sound windows 98 program error.wav", Msg(""), Closing(row.L, cost)}));
        EXPECT_EQ(g.form.messages.back().colour, ColourOf(14));
    }
}

TEST_F(Spells, ATeleportWipesTheVipsIconFromTheRoomHeLeaves) {
    g.VipFloor(vip::Bocko) = 7;
    g.VipRow(vip::Bocko) = 3;
    g.VipCol(vip::Bocko) = 4;
    // Bocko's icon is recorded in room (3, 4) of floor 7, the room he is teleported out of.
    RecordInRoom(g, 7, 3, 4, mark::Bocko, tile::Vip(vip::Bocko));
    g.VipFloor(vip::Zandu) = 60;  // wandered off the tower: no cell to wipe
    g.VipRow(vip::Zandu) = 0;
    g.VipCol(vip::Zandu) = 0;
    g.rnd.Queue(0.0);
    g.rnd.Queue(0.0);
    Cast(12);
    Cast(11);
    EXPECT_EQ(RecordedInRoom(g, 7, 3, 4, mark::Bocko), 0);
    EXPECT_EQ(g.VipFloor(vip::Zandu), 5);
    EXPECT_EQ(g.VipFloor(vip::Bocko), 5);
    // 114 and 105 are the costs of spells 12 and 11.
    EXPECT_EQ(g.Flags(fl::Souls), 500 - 114 - 105);
}

TEST_F(Spells, TheTemporalBurnStrikesTheFirstEntityInCopyThenTypeOrder) {
    // The corpse of type 7 is passed over. The live type 9 of copy 0 is struck before copy 1's
    // type 0, and the burn takes 50 life: 120 − 50 = 70.
    Entity(1, 0, 120);
    Entity(0, 7, 9995);  // a corpse is passed over
    Entity(0, 9, 120);
    Entity(2, 2, 120);
    g.rnd.Queue(Roll(40));
    Cast(5);
    EXPECT_EQ(g.EntityLife(0, 9), 70);
    EXPECT_EQ(g.EntityLife(1, 0), 120);
    EXPECT_EQ(g.EntityLife(2, 2), 120);
    EXPECT_EQ(Timeline(),
              (Lines{Msg(""), Msg("Lightning forks across the room and strikes the entity right on the forehead!"),
                     "sound windows 98 program error.wav", Msg(""), Closing(5, 51)}));
    EXPECT_EQ(g.Flags(fl::Souls), 500 - 51);
}

TEST_F(Spells, ABurnThatKillsKeepsTheClosingLineAndCost) {
    // 50 − 50 leaves nothing, so the entity dies and its kill is counted under type 4.
    Entity(3, 4, 50);
    g.EntityJewelKind(3, 4) = 2;
    g.rnd.Queue(Roll(40));
    Cast(5);
    EXPECT_EQ(g.EntityLife(3, 4), 9992);  // dead, with its jewel kind
    EXPECT_EQ(g.KillsByType(4), 1);
    const Lines t = Timeline();
    EXPECT_EQ(t.back(), Closing(5, 51));
    EXPECT_EQ(g.Flags(fl::Souls), 500 - 51);
}

TEST_F(Spells, TheHigherBurnStrikesTheFirstLiveHonchoOnceItHasMetIt) {
    const int first = vip::Honcho(25), second = vip::Honcho(30);
    // The dead honcho 1 is passed over. Honcho 25, never met, is met first and struck, and honcho
    // 30 is left untouched.
    Honcho(vip::Honcho(1), 9991);  // dead
    Honcho(first, 0);              // never met
    Honcho(second, 400);
    g.rnd.Queue(Roll(40));
    Cast(6);
    // Honcho 25 is met with 500 + 9 x 25, less the burn.
    EXPECT_EQ(g.Flags(first), 725 - 50);
    EXPECT_EQ(g.Flags(second), 400);
    const Lines t = Timeline();
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[1], Msg("Lightning forks across and strikes the Head Honcho right on the forehead!"));
    EXPECT_EQ(t.back(), Closing(6, 60));

    // With 50 or less it dies.
    Reset();
    g.Flags(first) = 50;
    g.rnd.Queue(Roll(40));
    // The OK answer closes the dialog that the honcho's death brings up. The souls show that both
    // casts were charged 60.
    w.ui.dialogAnswers.push_back({DialogAnswer::Ok, ""});
    Cast(6);
    EXPECT_GE(g.Flags(first), 9990);
    EXPECT_EQ(g.Flags(fl::Souls), 500 - 120);
}

TEST_F(Spells, InAPitWorldTheBurnsStrikeTheRoadsCreatureOrItsRegenner) {
    InPits(2, -2, 2);  // road 0, its square (3, 2)
    // The creature in slot 0 stands on square (3, 3), not the hero's (3, 2), so it is skipped.
    // Slot 4 is struck from 90 to 40, and slot 6 on the same square is left alone, because only
    // the first match is struck.
    PitEntity(0, 3, 3, 90);
    PitEntity(4, 3, 2, 90);
    PitEntity(6, 3, 2, 90);
    Reset();
    g.rnd.Queue(Roll(40));
    Cast(5);
    EXPECT_EQ(g.PitEntityLife(0, 0), 90);
    EXPECT_EQ(g.PitEntityLife(0, 4), 40);
    EXPECT_EQ(g.PitEntityLife(0, 6), 90);
    EXPECT_EQ(Timeline(),
              (Lines{Msg(""), Msg("Lightning forks across the pit and strikes the entity right on the forehead!"),
                     "sound windows 98 program error.wav", Msg(""), Closing(5, 51)}));

    // With 50 or less left the creature explodes, and its kill is counted.
    const int kills = g.Flags(fl::QuartzKills);
    g.rnd.Queue(Roll(0));
    Cast(5);
    EXPECT_LE(g.PitEntityLife(0, 4), 0);
    EXPECT_EQ(g.PitEntityLife(0, 6), 90);
    EXPECT_EQ(g.Flags(fl::QuartzKills), kills + 1);

    // The regenner: struck, then burnt out.
    Regenner(-2, 2, 80);
    Honcho(vip::Honcho(0), 300);  // no honcho is struck in a pit world
    Reset();
    g.rnd.Queue(Roll(0));
    Cast(6);
    // The regenner's 80 hits, less the burn of 50, leave 30. The live honcho in the room keeps its
    // 300.
    EXPECT_EQ(g.VipFloor(vip::Regenner(0)), 30);
    EXPECT_EQ(g.Flags(vip::Honcho(0)), 300);
    EXPECT_EQ(Timeline(), (Lines{Msg(""), Msg("Lightning forks across and strikes the Regenner on the forehead!"),
                                 "sound windows 98 program error.wav", Msg(""), Closing(6, 60)}));
    const int wisdom = g.Flags(fl::RegennerWisdom);
    g.rnd.Queue(Roll(0));
    Cast(6);
    EXPECT_LE(g.VipFloor(vip::Regenner(0)), 0);
    // Burning out the regenner adds 35 to RegennerWisdom. The souls total is two level-5 burns at
    // 51 each and two level-6 burns at 60 each.
    EXPECT_EQ(g.Flags(fl::RegennerWisdom), wisdom + 35);
    EXPECT_EQ(g.Flags(fl::Souls), 500 - 51 - 51 - 60 - 60);
}

}  // namespace
}  // namespace zorv::test
