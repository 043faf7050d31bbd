// Carrying out a move: the marker, the passage remembered, the room or floor reached,
// the fall out of the tower, the regenner timers, the move count and the day's end,
// the area label, and the death that a fall ends in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chips/chips.h"
#include "combat/combat.h"
#include "core/colour.h"
#include "support/quiet_world.h"
#include "world/world.h"

namespace zorv::test {
namespace {

constexpr int NW = 1, E = 4, SE = 5, W = 8, Up = 9, Down = 10;

// A move the gate has accepted, carried out by itself.
void Move(QuietWorld& w, int dir) {
    SetMove(w.g, dir);
    w.g.RunEvent([&] { MoveHero(w.g); });
}

TEST(MoveHero, StepEastOnTheFloorMap) {
    QuietWorld w;
    Game& g = w.g;
    w.Place(2, 3, 0);
    w.Code(E, 47);
    Move(w, E);
    EXPECT_EQ(g.OldHeroX, 40);
    EXPECT_EQ(g.OldHeroY, 340);
    EXPECT_EQ(g.HeroX, 140);
    EXPECT_EQ(g.HeroY, 340);
    EXPECT_EQ(g.HeroRow, 3);
    EXPECT_EQ(g.HeroCol, 1);
    EXPECT_EQ(g.MapGrid(2, 17, 4), 13);
    EXPECT_EQ(w.PaintedAt(80, 340), "Zorv600 13");
    EXPECT_EQ(g.Exits(2, 3, 1, 0), 1);
    EXPECT_EQ(w.PaintedAt(140, 340), "Zorv600 73");
    EXPECT_EQ(w.PaintedAt(40, 340), "") << "the old marker is gone with the redraw";
    EXPECT_EQ(g.Flags(fl::MoveCount), 101);
    ASSERT_FALSE(g.form.messages.empty());
    EXPECT_EQ(g.form.messages.front().text, " ~  You move East");
    EXPECT_EQ(g.form.messages.front().colour, ColourOf(15));
    EXPECT_EQ(g.ZoomView, 0);
}

TEST(MoveHero, DiagonalStepsOfFloorsFiveAndSix) {
    QuietWorld w;
    w.Place(5, 1, 1);
    w.Code(SE, 49);
    Move(w, SE);
    EXPECT_EQ(w.g.MapGrid(5, 9, 9), 6);
    EXPECT_EQ(w.g.HeroRow, 2);
    EXPECT_EQ(w.g.HeroCol, 2);
}

TEST(PassageTile, ByCodeChipsAndFloor) {
    struct Row {
        int code, dir, floor, chips, tile;
    };
    // clang-format off
    const Row rows[] = {
        // ordinary passages, the Bowels and floors 2..6
        {0, E, 8, 0, 13}, {2, NW, 8, 0, 10}, {4, Up, 8, 0, 18}, {6, Down, 8, 0, 19},
        {7, E, 8, 0, 13}, {9, E, 8, 0, 13}, {25, E, 1, 0, 13}, {47, E, 3, 0, 13},
        // the House diagonals and the ways up into the House need five chips
        {21, NW, 34, 4, 0}, {21, NW, 34, 5, 10}, {62, Up, 32, 4, 0}, {62, Up, 32, 5, 48},
        // the caves, the guarded stairs and the stairs of floors 2..6
        {98, E, 28, 0, 283}, {20, Down, 2, 0, 49}, {23, Up, 5, 0, 48}, {28, Up, 25, 0, 48}, {48, E, 4, 0, 43},
        // the Abbey's secret stairs need two chips
        {17, Down, 18, 1, 0}, {17, Down, 18, 2, 49}, {29, Down, 21, 1, 0}, {29, Up, 15, 2, 48},
        {32, Down, 16, 2, 49},
        // the stairs around the caves, by depth
        {99, Up, 9, 0, 0}, {99, Up, 9, 1, 48}, {99, Down, 11, 1, 49}, {99, Down, 14, 1, 49},
        {99, Down, 15, 3, 0}, {99, Down, 15, 4, 49}, {99, Up, 28, 3, 0}, {99, Up, 28, 4, 48},
        {99, Up, 34, 4, 48}, {99, Up, 35, 40, 0}, {99, Up, 40, 6, 0}, {99, Up, 40, 7, 48},
        // diagonals of floors 5 and 6, trap rooms
        {49, NW, 5, 0, 2}, {49, SE, 6, 0, 6}, {36, E, 8, 0, 33}, {36, Up, 8, 0, 38},
        // no passage remembered: walls crossed under the spell, windows, unknown values
        {3, E, 8, 0, 0}, {26, Down, 0, 9, 0}, {35, E, 20, 9, 0}, {60, Up, 14, 9, 0}, {1, E, 8, 9, 0},
        {-1, E, 8, 9, 0},
    };
    // clang-format on
    for (const Row& r : rows)
        EXPECT_EQ(PassageTile(r.code, r.dir, r.floor, r.chips), r.tile)
            << "code " << r.code << " direction " << r.dir << " floor " << r.floor << " chips " << r.chips;
}

TEST(MoveHero, PassageNeedsTheChipsItAsksFor) {
    QuietWorld w;
    Game& g = w.g;
    w.Place(18, 2, 2);
    w.Code(Down, 17);
    g.ChipLevels(17) = 1;
    Move(w, Down);
    EXPECT_EQ(g.MapGrid(18, 13, 13), 0);
    w.Place(18, 2, 2);
    g.ChipLevels(17) = 2;
    Move(w, Down);
    EXPECT_EQ(g.MapGrid(18, 13, 13), 49);
    EXPECT_EQ(w.PaintedAt(260, 260), "") << "a passage on the floor left is not on the floor shown";
}

TEST(MoveHero, ScribeCardMarksTheRoomLeftOnTheFloorBelow) {
    QuietWorld w;
    Game& g = w.g;
    w.Place(8, 2, 2);
    w.Code(Up, 0);
    g.Flags(fl::ScribeCardOn) = 1;
    Move(w, Up);
    EXPECT_EQ(g.CurrentFloor, 9);
    EXPECT_EQ(g.MapGrid(8, 12, 12), 5);
    EXPECT_EQ(g.MapGrid(8, 11, 11), 18);
    EXPECT_EQ(g.MapGrid(9, 12, 12), 0);
    // Off, it leaves nothing.
    g.Flags(fl::ScribeCardOn) = 0;
    w.Code(E, 0);
    Move(w, E);
    EXPECT_EQ(g.MapGrid(9, 12, 12), 0);
}

TEST(MoveHero, FloorLabelsAfterUpAndDown) {
    struct Row {
        int from, dir;
        const char* floorLabel;
        const char* area;
    };
    // clang-format off
    const Row rows[] = {
        {2, Up, " 1 ", " Zorvanne Tower "}, {0, Up, " -1 ", " Bowels "},   {2, Down, " -1 ", " Bowels "},
        {17, Down, " 14 ", " Abbey of Saints "}, {32, Up, " 31 ", " House of Mirrors "}, {9, Up, " 8 ", " Caves "},
    };
    // clang-format on
    for (const Row& r : rows) {
        QuietWorld w;
        w.g.form["Label16"].visible = false;
        w.Place(r.from, 2, 2);
        w.Code(r.dir, 0);
        Move(w, r.dir);
        EXPECT_EQ(w.g.form["Label8"].caption, r.floorLabel) << r.from;
        EXPECT_EQ(w.g.form["Label16"].caption, r.area) << r.from;
        EXPECT_TRUE(w.g.form["Label16"].visible);
        EXPECT_EQ(w.g.TempText1, std::string(r.floorLabel).substr(1, std::string(r.floorLabel).size() - 2));
    }
}

TEST(MoveHero, ASideStepLeavesTheFloorLabelsAlone) {
    QuietWorld w;
    w.g.form["Label8"].caption = "unchanged";
    w.Place(8, 2, 2);
    w.Code(E, 0);
    Move(w, E);
    EXPECT_EQ(w.g.form["Label8"].caption, "unchanged");
}

TEST(MoveHero, EveryCompletedStepSpendsTrapEscape) {
    QuietWorld w;
    w.Place(8, 2, 2);
    w.Code(E, 36);
    w.g.Flags(fl::TrapEscape) = -1;
    Move(w, E);
    EXPECT_EQ(w.g.Flags(fl::TrapEscape), 0);
}

// --- The fall and the death ---

TEST(MoveHero, SteppingOffTheGridIsAFallToDeath) {
    QuietWorld w;
    Game& g = w.g;
    w.Place(20, 2, 0);
    w.Code(W, 35);
    bool after = false;
    SetMove(g, W);
    g.RunEvent([&] {
        MoveHero(g);
        after = true;
    });
    EXPECT_FALSE(after) << "the death ends the action";
    const auto t = w.Timeline();
    ASSERT_GE(t.size(), 5u);
    EXPECT_EQ(t[0], "msg  ~  You move West");
    EXPECT_EQ(t[1], "msg  ~  ");
    EXPECT_EQ(t[2], "msg  ~   You fall out of Zorvanne Tower to your DEATH!");
    EXPECT_EQ(t[3], "sound screamm1.wav");
    EXPECT_EQ(t[4].rfind("dialog Death Roll| Please don't go! Try again!! Yay!!!", 0), 0u);
    // The fall line is light red, printed with the stamina already at 0.
    bool found = false;
    for (const auto& m : g.form.messages)
        if (m.text == " ~   You fall out of Zorvanne Tower to your DEATH!") {
            EXPECT_EQ(m.colour, ColourOf(12));
            found = true;
        }
    EXPECT_TRUE(found);
    // Nothing of the room beyond the wall: it is not visited, nothing is counted.
    EXPECT_EQ(g.CurrentFloor, 2);
    EXPECT_EQ(g.Flags(fl::MoveCount), 0);
    EXPECT_EQ(g.Exits(20, 2, 0, 0), 0);
}

TEST(YouAreDead, StopsTheGameRecreatesTheWorldAndEndsTheAction) {
    QuietWorld w;
    Game& g = w.g;
    w.Place(20, 2, 2);
    g.Flags(fl::MoveCount) = 500;
    for (const char* t : {"TRAP_T", "AMBIENCE_T", "CROW_T", "REGFIRE_T", "REGMOVE_T", "ZOOM_T", "SLASH_T", "OXYGEN_T",
                          "RADIATION_T", "STRIKE_T"})
        g.timers.enable(t, 100);
    g.ZoomMovePending = 1;
    g.form["Label1"].caption = "old";
    g.Stamina(11) = 0;
    bool after = false;
    g.RunEvent([&] {
        YouAreDead(g);
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_EQ(g.HeroAlive, 0);
    for (const char* t : {"TRAP_T", "CROW_T", "REGFIRE_T", "REGMOVE_T", "ZOOM_T", "SLASH_T", "OXYGEN_T", "RADIATION_T"})
        EXPECT_FALSE(g.timers.enabled(t)) << t;
    EXPECT_TRUE(g.timers.enabled("STRIKE_T")) << "the strike cooldown is not the death's business";
    EXPECT_TRUE(g.timers.enabled("AMBIENCE_T")) << "the new game's set-up starts the ambience again";
    EXPECT_EQ(g.ZoomMovePending, 0) << "a glide cut short hands the turn back";

    ASSERT_EQ(w.ui.sounds.size(), 1u);
    EXPECT_EQ(w.ui.sounds[0].file, "screamm1.wav");
    EXPECT_TRUE(w.ui.sounds[0].wait);
    ASSERT_EQ(w.ui.windows.size(), 1u);
    EXPECT_EQ(w.ui.windows[0].caption, "Death Roll");
    EXPECT_EQ(w.ui.windows[0].header, " Please don't go! Try again!! Yay!!!");
    EXPECT_TRUE(w.ui.windows[0].lines.empty());
    EXPECT_EQ(w.ui.windows[0].buttons, (std::vector<std::string>{"Restart", "Load Game"}));

    // The world is new: the hero at the start, the count at 0.
    EXPECT_EQ(g.CurrentFloor, 2);
    EXPECT_EQ(g.HeroRow, 3);
    EXPECT_EQ(g.HeroCol, 0);
    EXPECT_EQ(g.Flags(fl::MoveCount), 0);

    const std::string banner = "$$!$@$%*&$_$@)$$($$_$$(*&_$$%$*_!&$&$(*$$@_&)$$!_$*&$%_@$$$*%_$@)$$&_$";
    ASSERT_EQ(banner.size(), 70u);
    ASSERT_GE(g.form.messages.size(), 8u);
    const std::vector<MessageLine> tail(g.form.messages.end() - 8, g.form.messages.end());
    const std::string texts[8] = {" ~  ",
                                  " ~  ",
                                  " ~  " + banner,
                                  " ~  " + banner,
                                  " ~  " + banner,
                                  " ~  ",
                                  " ~  >>>>>>>> You have been recreated by the gods ...",
                                  " ~  "};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(tail[i].text, texts[i]) << i;
    EXPECT_EQ(tail[2].colour, ColourOf(1));
    EXPECT_EQ(tail[3].colour, ColourOf(14));
    EXPECT_EQ(tail[4].colour, ColourOf(1));
    EXPECT_EQ(tail[6].colour, ColourOf(14)) << "the set-up has put the standard colour back";

    // Restart: the status labels of a fresh game.
    EXPECT_EQ(g.form["Label1"].caption, " Exits: This display requires 201xtcy chips from Bocko ...");
    EXPECT_EQ(g.form["Label2"].caption, " Vips: This display requires 202xtcy chips from Bocko ...");
    EXPECT_EQ(g.form["Label8"].caption, " 0 ");
    EXPECT_EQ(g.form["Label16"].caption, " Zorvanne Tower ");
}

TEST(YouAreDead, LoadGameLeavesTheLabelsToTheLoad) {
    QuietWorld w;
    Game& g = w.g;
    g.form["Label1"].caption = "old";
    g.form["Label8"].caption = "old";
    w.ui.dialogAnswers.push_back(DialogAnswer{DialogAnswer::Button, "Load Game"});
    g.RunEvent([&] { YouAreDead(g); });
    ASSERT_FALSE(w.ui.windows.empty());
    EXPECT_EQ(w.ui.windows.back().caption, "Dream information.") << "the list of the player's saves";
    // Nothing was loaded: the labels are the new world's, as after "Restart"; a load
    // that succeeds writes its own over them.
    EXPECT_EQ(g.form["Label1"].caption, " Exits: This display requires 201xtcy chips from Bocko ...");
    EXPECT_EQ(g.form["Label8"].caption, " 0 ");
    EXPECT_EQ(g.CurrentFloor, 2) << "the world is re-created before the choice is acted on";
}

// A death in the middle of preparing a list shows its own dialog, not the list.
TEST(YouAreDead, DeathRollStartsFromAFreshDialog) {
    QuietWorld w;
    Game& g = w.g;
    g.Dlg().caption = "Put Item";
    g.Dlg().lines.push_back("stale");
    g.Dlg().cancel.visible = false;
    g.RunEvent([&] { YouAreDead(g); });
    ASSERT_EQ(w.ui.windows.size(), 1u);
    EXPECT_EQ(w.ui.windows[0].caption, "Death Roll");
    EXPECT_TRUE(w.ui.windows[0].lines.empty());
    EXPECT_EQ(w.ui.windows[0].buttons, (std::vector<std::string>{"Restart", "Load Game"}));
}

// --- The zoom view ---

TEST(MoveHero, ZoomViewSideStepWaitsForTheGlide) {
    QuietWorld w;
    Game& g = w.g;
    w.Place(2, 2, 1);
    g.ZoomView = 1;
    g.Flags(fl::QuestNumber) = 8;
    g.Flags(fl::TrapEscape) = -1;
    w.Code(E, 47);
    const long painted = w.level().paintCount();
    Move(w, E);
    EXPECT_EQ(w.level().paintCount(), painted);
    EXPECT_TRUE(g.timers.enabled("ZOOM_T"));
    EXPECT_EQ(g.timers["ZOOM_T"].interval, 1);
    EXPECT_EQ(g.ZoomMovePending, 1);
    EXPECT_EQ(g.Flags(fl::MoveCount), 100);
    EXPECT_EQ(g.HeroCol, 2);
    EXPECT_EQ(g.Exits(2, 2, 2, 0), 1);
    EXPECT_EQ(g.MapGrid(2, 12, 9), 13);
    EXPECT_TRUE(g.timers.enabled("REGFIRE_T")) << "the regenner timers are settled at once";
    EXPECT_EQ(g.Flags(fl::TrapEscape), 0);
}

TEST(MoveHero, ZoomViewFloorChangeShowsTheStandingHero) {
    QuietWorld w;
    Game& g = w.g;
    w.Place(8, 2, 2);
    g.ZoomView = 1;
    g.Flags(fl::CharacterSprite) = 16;
    w.Code(Up, 0);
    Move(w, Up);
    EXPECT_EQ(g.CurrentFloor, 9);
    EXPECT_EQ(w.PaintedAt(284, 234), "CharClip1 18");
    EXPECT_EQ(g.ZoomView, 1);
    EXPECT_EQ(g.ZoomMovePending, 1);
    EXPECT_EQ(g.Flags(fl::MoveCount), 100);
}

// --- The regenner timers ---

TEST(MoveHero, RegennerTimersFollowTheFloorReached) {
    struct Row {
        int quest, floorReached;
        bool on;
    };
    const Row rows[] = {{8, 2, true}, {7, 2, false}, {16, 11, false}, {17, 11, true}, {24, 3, false}, {8, 11, false}};
    for (const Row& r : rows) {
        QuietWorld w;
        Game& g = w.g;
        g.Flags(fl::QuestNumber) = static_cast<i16>(r.quest);
        w.Place(r.floorReached - 1, 2, 2);
        w.Code(Up, 0);
        if (!r.on) {
            g.timers.enable("REGFIRE_T", 10000);
            g.timers.enable("REGMOVE_T", 20000);
        }
        Move(w, Up);
        EXPECT_EQ(g.timers.enabled("REGFIRE_T"), r.on) << r.quest << " " << r.floorReached;
        EXPECT_EQ(g.timers.enabled("REGMOVE_T"), r.on) << r.quest << " " << r.floorReached;
        if (r.on) {
            EXPECT_EQ(g.timers["REGFIRE_T"].interval, 10000);
            EXPECT_EQ(g.timers["REGMOVE_T"].interval, 20000);
        }
    }
}

// Restarting a running regenner timer on every step would keep it from ever firing.
TEST(MoveHero, RunningRegennerTimersAreLeftAlone) {
    QuietWorld w;
    Game& g = w.g;
    g.Flags(fl::QuestNumber) = 9;
    w.Place(2, 2, 2);
    w.Code(E, 47);
    g.timers.enable("REGFIRE_T", 7);
    Move(w, E);
    EXPECT_TRUE(g.timers.enabled("REGFIRE_T"));
    EXPECT_EQ(g.timers["REGFIRE_T"].interval, 7);
    EXPECT_TRUE(g.timers.enabled("REGMOVE_T"));
    EXPECT_EQ(g.timers["REGMOVE_T"].interval, 20000);
}

// --- The move count and the day's end ---

TEST(AfterHeroMoves, CountsAndEndsTheDay) {
    struct Row {
        int count, dayEnd, countAfter, dayEndAfter;
    };
    // clang-format off
    const Row rows[] = {
        {28, 30, 29, 30},       // an ordinary move
        {29, 30, 30, 60},       // the 30th move ends the day; the next ends 30 moves later
        {40, 30, 41, 71},       // a mark already passed still ends the day
        {32767, 32767, 32767, 32767},  // the count saturates instead of wrapping
    };
    // clang-format on
    for (const Row& r : rows) {
        QuietWorld w;
        w.g.Flags(fl::MoveCount) = static_cast<i16>(r.count);
        w.g.Flags(fl::DayEndMove) = static_cast<i16>(r.dayEnd);
        w.g.RunEvent([&] { AfterHeroMoves(w.g); });
        EXPECT_EQ(w.g.Flags(fl::MoveCount), r.countAfter) << r.count;
        EXPECT_EQ(w.g.Flags(fl::DayEndMove), r.dayEndAfter) << r.count;
    }
}

// --- The end of an automap card's view ---

// An Up or Down card shows its floor's map until something puts the hero's own floor
// back on the map box. Whatever does so ends the card's view, or the floor-2 animations
// and the Crow Lord go on taking the card's floor for the one on show.
TEST(MoveHero, WhatShowsTheHerosOwnFloorAgainEndsTheCardsView) {
    struct Case {
        const char* name;
        int floor, row, col;
        const char* card;
        std::function<void(QuietWorld&)> move;
    };
    const Case cases[] = {
        {"a step", 3, 3, 1, "Down Automap Card",
         [](QuietWorld& w) {
             w.Code(E, 47);
             Move(w, E);
         }},
        {"a cave passage", 28, 2, 2, "Up Automap Card",
         [](QuietWorld& w) {
             w.Code(E, 98);
             w.g.rnd.Queue(0.5);
             SetMove(w.g, E);
             w.g.RunEvent([&] { CaveMove(w.g); });
         }},
        {"the vortex", 3, 2, 2, "Down Automap Card",
         [](QuietWorld& w) {
             w.Code(W, 1);
             for (double f : {0.0, 0.5, 0.7, 0.9}) w.g.rnd.Queue(f);
             SetMove(w.g, W);
             w.g.RunEvent([&] { Vortex(w.g); });
         }},
        {"the window around the House", 35, 0, 0, "Down Automap Card",
         [](QuietWorld& w) {
             w.Code(W, 65);
             w.g.ItemLoc(item::FlyingCape) = 99;
             for (double f : {0.5, 0.7}) w.g.rnd.Queue(f);
             SetMove(w.g, W);
             w.g.RunEvent([&] { Window(w.g); });
         }},
        {"the elevator", 14, 2, 3, "Down Automap Card",
         [](QuietWorld& w) {
             w.g.VipFloor(vip::UpElevatorShaft) = 14;
             w.g.VipRow(vip::UpElevatorShaft) = 2;
             w.g.VipCol(vip::UpElevatorShaft) = 3;
             w.g.RunEvent([&] { ActivateObject(w.g, "Button"); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuietWorld w;
        Game& g = w.g;
        w.Place(c.floor, c.row, c.col);
        g.Stamina(11) = 100;
        const int item = std::string(c.card) == "Up Automap Card" ? item::UpAutomapCard : item::DownAutomapCard;
        g.ItemLoc(item) = 99;
        g.RunEvent([&] { ActivateItems(g, c.card); });
        ASSERT_EQ(g.MapCardFloor, c.floor + (item == item::UpAutomapCard ? 1 : -1));

        c.move(w);
        ASSERT_NE(g.CurrentFloor, g.MapCardFloor) << "the hero is still on his floor";
        EXPECT_EQ(g.MapCardFloor, 9999);
        // Down from floor 3 the card showed floor 2: Ysmeralt's workshop is not
        // painted over floor 3's map.
        if (c.floor == 3) {
            w.level().clear();
            YSMERALT_T_Timer(g);
            EXPECT_TRUE(w.level().cells().empty());
        }
    }
}

// --- The area label ---

TEST(SetTower, NamesTheArea) {
    struct Row {
        int L;
        const char* caption;
    };
    // clang-format off
    const Row rows[] = {
        {-1, " Sulphur Pits "},  {-2, " Crystal Platforms "}, {-3, " Bowels "},         {0, " Bowels "},
        {1, " Bowels "},         {2, " Zorvanne Tower "},     {11, " Zorvanne Tower "}, {15, " Zorvanne Tower "},
        {16, " Abbey of Saints "}, {20, " Abbey of Saints "}, {21, " Zorvanne Tower "}, {32, " Zorvanne Tower "},
        {33, " House of Mirrors "}, {37, " House of Mirrors "}, {38, " Zorvanne Tower "}, {10, " Caves "},
        {28, " Caves "},         {40, " Caves "},             {53, " Zorvanne Tower "},
    };
    // clang-format on
    for (const Row& r : rows) {
        QuietWorld w;
        w.g.form["Label16"].visible = false;
        w.g.form["Label16"].fore = 0x123456;
        SetTower(w.g, r.L);
        EXPECT_EQ(w.g.form["Label16"].caption, r.caption) << r.L;
        EXPECT_TRUE(w.g.form["Label16"].visible) << r.L;
        EXPECT_EQ(w.g.form["Label16"].fore, 0x123456u) << "the colours are zoning's and the map cards'";
    }
}

}  // namespace
}  // namespace zorv::test
