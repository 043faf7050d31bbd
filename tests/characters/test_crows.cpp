// The crows: their scattering over floors 7 to 9, the peck that never kills, the theft
// of the lowest-numbered things carried, the first crow's feather and nest, and the
// crows a world made anew brings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/room_world.h"
#include "combat/combat.h"
#include "newgame/newgame.h"

namespace zorv::test {
namespace {

inline double Roll(int k, int n) { return (k + 0.5) / n; }

const std::string CrowLine = "msg  ~   >>>>>>>>  Crow here";
const std::string Peck = "msg  ~  Zorvop Warning! You have been Hurt. You lost some Stamina.";
const std::string Perched = "Crow Speaks|A female Crow sits perched high on a fabulous diamond pillar.";
const std::string Taken = "Crow Speaks|The Crow has taken these Items ...";

// The hero on floor 8 in room (2, 3): his marker at (340, 240).
struct CrowWorld : RoomWorld {
    CrowWorld() {
        Place(8, 2, 3);
        g.Stamina(11) = 50;
        g.Flags(fl::FirstCrowMet) = 1;
        Forget();
    }
    void PutCrow(int c, int floor, int row, int col) {
        g.CrowFloor(c) = static_cast<i16>(floor);
        g.CrowRow(c) = static_cast<i16>(row);
        g.CrowCol(c) = static_cast<i16>(col);
    }
    void CrowHere(int c) { PutCrow(c, g.CurrentFloor, g.HeroRow, g.HeroCol); }
    void Carry(std::initializer_list<int> items) {
        for (int i : items) g.ItemLoc(i) = 99;
    }
    void Draws(std::initializer_list<double> fractions) {
        for (double f : fractions) g.rnd.Queue(f);
    }
    std::vector<std::string> TakenLines(std::size_t dialog) const { return ui.windows.at(dialog).lines; }
};

TEST(CrowShit, ScattersTheLivingCrowsOverFloorsSevenToNineAwayFromTheHero) {
    CrowWorld w;
    w.PutCrow(0, 7, 0, 0);
    w.PutCrow(1, 99, 4, 4);  // gone for good
    w.PutCrow(2, 9, 1, 1);
    w.PutCrow(3, 99, 0, 0);
    w.PutCrow(4, 99, 0, 0);
    // Crow 0 draws the hero's floor 8, then 9; crow 2 draws floor 7 at once.
    w.Draws({Roll(1, 3), Roll(2, 3), Roll(4, 5), Roll(5, 6), Roll(0, 3), Roll(3, 5), Roll(2, 6)});
    CrowShit(w.g);
    EXPECT_EQ(w.g.CrowFloor(0), 9);
    EXPECT_EQ(w.g.CrowRow(0), 4);
    EXPECT_EQ(w.g.CrowCol(0), 5);
    EXPECT_EQ(w.g.CrowFloor(1), 99);
    EXPECT_EQ(w.g.CrowRow(1), 4);
    EXPECT_EQ(w.g.CrowFloor(2), 7);
    EXPECT_EQ(w.g.CrowRow(2), 3);
    EXPECT_EQ(w.g.CrowCol(2), 2);
    EXPECT_EQ(w.g.CrowFloor(3), 99);
    EXPECT_EQ(w.g.rnd.Queued(), 0u);
}

TEST(CheckCrows, TheFirstCrowPecksStealsLeavesItsFeatherAndHidesTheNest) {
    CrowWorld w;
    w.g.Flags(fl::FirstCrowMet) = 0;
    w.CrowHere(1);
    w.Carry({2, item::BackpackOfInfinity, 8, 40, 41, 120});
    // The nest goes to room (4, 5) of the Bowels; of the three things crow 1 takes, item
    // 2 lands in the hero's own room, items 8 and 40 in rooms (0, 0) and (4, 0).
    w.Draws({Roll(4, 5), Roll(5, 6), Roll(2, 5), Roll(3, 6), Roll(0, 5), Roll(0, 6), Roll(4, 5), Roll(0, 6)});
    w.Run(CheckCrows);

    const Game& g = w.g;
    const std::string at = " @8,2,3";
    EXPECT_EQ(w.Timeline(),
              (std::vector<std::string>{Peck, "sound grunt.wav", CrowLine, "sound tada.wav", "dialog " + Perched + at,
                                        "sound grunt.wav", "dialog " + Taken + at, "msg  ~  ",
                                        "msg  ~   >>>>>>>>  " + g.ItemNames(2) + " here", "sound tada.wav", "msg  ~  ",
                                        "msg  ~   >>>>>>>>  " + g.ItemNames(136) + " here", "sound tada.wav"}));
    EXPECT_EQ(w.Sounds(), (std::vector<std::string>{Sound(1, true), Sound(0, true), Sound(1, true), Sound(0, false),
                                                    Sound(0, false)}));
    EXPECT_EQ(w.ui.windows.at(0).lines,
              (std::vector<std::string>{" Laughingly, the blood eyed Crow says, 'I have taken some of your items and",
                                        "    hidden them in this area'. She promptly bursts into rich red flame and",
                                        "       disappears ..."}));
    EXPECT_EQ(w.TakenLines(1), (std::vector<std::string>{g.ItemNames(2), g.ItemNames(8), g.ItemNames(40)}));
    EXPECT_EQ(g.Stamina(11), 46);
    EXPECT_EQ(g.CrowFloor(1), 99);
    EXPECT_EQ(g.Flags(fl::FirstCrowMet), 1);

    // The crow is drawn, never recorded; the feather is both.
    EXPECT_EQ(w.Painted().at(0), "Zorv600 72 @340,220");
    EXPECT_EQ(w.Painted().at(1), "Zorv600 216 @360,220");
    EXPECT_EQ(g.MapGrid(8, 11, 18), 216);
    EXPECT_EQ(g.MapGrid(8, 11, 17), 0);
    EXPECT_EQ(std::vector<int>({g.ItemLoc(136), g.ItemRow(136), g.ItemCol(136)}), std::vector<int>({8, 2, 3}));
    EXPECT_EQ(std::vector<int>({g.ItemLoc(0), g.ItemRow(0), g.ItemCol(0)}), std::vector<int>({0, 4, 5}));

    // What the crow took lies on its floor; the rest stays carried.
    EXPECT_EQ(std::vector<int>({g.ItemLoc(2), g.ItemRow(2), g.ItemCol(2)}), std::vector<int>({8, 2, 3}));
    EXPECT_EQ(std::vector<int>({g.ItemLoc(8), g.ItemRow(8), g.ItemCol(8)}), std::vector<int>({8, 0, 0}));
    EXPECT_EQ(std::vector<int>({g.ItemLoc(40), g.ItemRow(40), g.ItemCol(40)}), std::vector<int>({8, 4, 0}));
    for (int i : {int(item::BackpackOfInfinity), 41, 120}) EXPECT_EQ(g.ItemLoc(i), 99) << i;
}

TEST(CheckCrows, EachCrowTakesAtMostItsNumberPlusTwoOfItemsBelowAHundred) {
    struct Case {
        int crow;
        std::vector<int> carried;
        std::vector<int> taken;
    };
    for (const Case& c :
         {Case{0, {1, 2, 3}, {1, 2}}, Case{0, {2, 6, 8, 40}, {2, 8}}, Case{1, {2, 6, 8, 40}, {2, 8, 40}},
          Case{4, {3, 5, 6, 7, 9, 10, 11, 99, 100}, {3, 5, 7, 9, 10, 11}}, Case{4, {99, 100, 151}, {99}},
          Case{2, {}, {}}}) {
        SCOPED_TRACE(c.crow);
        CrowWorld w;
        w.CrowHere(c.crow);
        for (int i : c.carried) w.g.ItemLoc(i) = 99;
        w.Run(CheckCrows);
        std::vector<std::string> names;
        for (int i : c.taken) names.push_back(w.g.ItemNames(i));
        ASSERT_EQ(w.Dialogs(), (std::vector<std::string>{Perched, Taken}));
        EXPECT_EQ(w.TakenLines(1), names);
        for (int i : c.carried) {
            const bool stolen = std::find(c.taken.begin(), c.taken.end(), i) != c.taken.end();
            EXPECT_EQ(w.g.ItemLoc(i), stolen ? 8 : 99) << i;
        }
        EXPECT_EQ(w.g.CrowFloor(c.crow), 99);
    }
}

TEST(CheckCrows, ACrowNeverKills) {
    for (int stamina : {5, 4, 1, -3}) {
        SCOPED_TRACE(stamina);
        CrowWorld w;
        w.CrowHere(0);
        w.g.Stamina(11) = stamina;
        w.Run(CheckCrows);
        const auto t = w.Timeline();
        EXPECT_EQ(t.front(), stamina > 4 ? Peck : CrowLine);
        EXPECT_EQ(w.g.Stamina(11), stamina > 4 ? stamina - 4 : stamina);
        EXPECT_EQ(w.Dialogs(), (std::vector<std::string>{Perched, Taken}));
        EXPECT_EQ(w.g.CrowFloor(0), 99);
    }
}

TEST(CheckCrows, TheCrowsNestKeepsThemAway) {
    CrowWorld w;
    w.CrowHere(2);
    w.Carry({item::CrowsNest, 5});
    w.Run(CheckCrows);
    EXPECT_TRUE(w.Timeline().empty());
    EXPECT_TRUE(w.Painted().empty());
    EXPECT_EQ(w.g.CrowFloor(2), 8);
    EXPECT_EQ(w.g.ItemLoc(5), 99);
    EXPECT_EQ(w.g.Stamina(11), 50);
}

TEST(CheckCrows, TwoCrowsInOneRoomActInTurnAndOnlyTheFirstOfTheGameLeavesTheFeather) {
    CrowWorld w;
    w.g.Flags(fl::FirstCrowMet) = 0;
    w.CrowHere(3);
    w.CrowHere(0);
    w.PutCrow(1, 8, 2, 4);  // next door: left alone
    w.Carry({1, 2, 3});
    w.Run(CheckCrows);
    EXPECT_EQ(w.Dialogs(), (std::vector<std::string>{Perched, Taken, Perched, Taken}));
    EXPECT_EQ(w.TakenLines(1), (std::vector<std::string>{w.g.ItemNames(1), w.g.ItemNames(2)}));
    EXPECT_EQ(w.TakenLines(3), (std::vector<std::string>{w.g.ItemNames(3)}));
    EXPECT_EQ(w.g.Stamina(11), 42);
    // One fanfare: only the first crow of the game leaves the feather and moves the nest.
    const auto sounds = w.Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Sound(0, true)), 1);
    EXPECT_EQ(w.g.CrowFloor(0), 99);
    EXPECT_EQ(w.g.CrowFloor(3), 99);
    EXPECT_EQ(w.g.CrowFloor(1), 8);
}

TEST(CheckCrows, InTheZoomViewBesideTheSprite) {
    CrowWorld w;
    w.g.Flags(fl::FirstCrowMet) = 0;
    w.Zoom();
    w.CrowHere(0);
    w.Run(CheckCrows);
    EXPECT_EQ(w.Painted().at(0), "ZoomZorv 72 @284,202");
    EXPECT_EQ(w.Painted().at(1), "ZoomZorv 216 @316,202");
    EXPECT_EQ(w.g.MapGrid(8, 11, 18), 216);
}

// A look into the room next door lets its crow act in full, on that floor.
TEST(CheckCrows, ALookNextDoorMeetsTheCrowThere) {
    CrowWorld w;
    w.PutCrow(2, 8, 2, 4);
    w.Carry({4});
    w.Run([](Game& g) {
        // The look puts the hero's position into the neighbour room for its checks.
        g.HeroCol = 4;
        g.HeroX = 440;
        CheckCrows(g);
        g.HeroCol = 3;
        g.HeroX = 340;
    });
    EXPECT_EQ(w.Painted().at(0), "Zorv600 72 @440,220");
    EXPECT_EQ(w.g.CrowFloor(2), 99);
    EXPECT_EQ(w.g.ItemLoc(4), 8);
    EXPECT_EQ(w.g.Stamina(11), 46);
}

TEST(CrowsForANewWorld, OnlyAWorldWithNoCrowLeftGetsAllFiveBack) {
    CrowWorld w;
    for (int c = 0; c <= 4; ++c) w.PutCrow(c, 99, 0, 0);
    w.PutCrow(2, 9, 1, 1);
    CrowsForANewWorld(w.g);
    EXPECT_EQ(w.g.CrowFloor(0), 99);
    EXPECT_EQ(w.g.CrowFloor(2), 9);

    w.PutCrow(2, 99, 1, 1);
    CrowsForANewWorld(w.g);
    for (int c = 0; c <= 4; ++c) EXPECT_EQ(w.g.CrowFloor(c), 0) << c;
}

// The hero met every crow and died: the world made anew has its five crows, so its
// first crow can still bring the Crows Nest into play. One crow met stays gone.
TEST(CrowsForANewWorld, TheDeathsNewWorldStillGetsItsNest) {
    CrowWorld w;
    for (int c = 0; c <= 4; ++c) w.PutCrow(c, 99, 0, 0);
    w.g.Stamina(11) = 1;
    w.Run([](Game& g) { YouAreDead(g); });
    for (int c = 0; c <= 4; ++c) {
        EXPECT_GE(w.g.CrowFloor(c), 7) << c;
        EXPECT_LE(w.g.CrowFloor(c), 9) << c;
    }
    EXPECT_EQ(w.g.Flags(fl::FirstCrowMet), 0);

    w.PutCrow(3, 99, 0, 0);
    w.Run([](Game& g) { YouAreDead(g); });
    EXPECT_EQ(w.g.CrowFloor(3), 99);
    EXPECT_NE(w.g.CrowFloor(0), 99);
}

}  // namespace
}  // namespace zorv::test
