// The animation timers: when each paints, where, and the frames it shows in turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core.h"
#include "support/game_fixture.h"
#include "support/quiet_world.h"
#include "world/animations.h"
#include "world/world.h"

namespace zorv::test {
namespace {

// Divides rounding down rather than toward zero when b is positive. FloorDiv(-1, 20) is -((1 + 19)
// / 20) = -1, while -1 / 20 is 0. So a pixel just left of or above the view lands in cell -1
// instead of sharing cell 0 with the view's first pixels.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Each test gets a fresh TestGame, and SetUp then fixes the floor and view, so every paint test
// starts from the same known camera.
class Animations : public ::testing::Test {
protected:
    TestGame t;
    // Bound after t is built, since members start in declaration order; declaring g above t would
    // bind it to a game not yet made.
    Game& g = t.g();

    void SetUp() override {
        // On the ground floor in the zoom view, camera at rest on room (0, 2).
        g.CurrentFloor = 2;
        // 9999 is the card value under which the tables below expect painting; the values 5 and -1
        // in those tables stop it.
        g.MapCardFloor = 9999;
        g.Flags(fl::InPits) = 0;
        g.ZoomView = 1;
        // The tests derive pixel offsets from the hero's room at 160 pixels a room, so room (0, 2)
        // puts the view's left edge at x 320 and its top at y 0.
        Room(0, 2);
        // Ysmeralt in her workshop, room (4, 4).
        g.VipFloor(vip::Ysmeralt) = 2;
        g.VipRow(vip::Ysmeralt) = 4;
        g.VipCol(vip::Ysmeralt) = 4;
    }
    // Uses the floor current at the call; the case loops call it before they change CurrentFloor.
    void Room(int row, int col) { PlaceHero(g, g.CurrentFloor, row, col); }
    // What was painted last with its top-left corner at pixel (x, y): "sheet cell".
    std::string At(int x, int y) {
        // Pixels map to 20-pixel cells, the row from y and the column from x, so (572, 426) falls
        // in row 21, column 28. The empty string means nothing was painted there, which the warp
        // tests use to show a tick drew nothing.
        const PaintedCell* p = t.level().cellAt(FloorDiv(y, 20), FloorDiv(x, 20));
        return p ? p->sheet + " " + std::to_string(p->cell) : "";
    }
    // A running total over the level's life, so tests read it before and after a tick and compare
    // the difference.
    long Paints() { return t.level().paintCount(); }
    // Enabling ZOOM_T with interval 1 is how the case tables mark a glide under way; cases without
    // one disable it so that an earlier case's glide does not carry over.
    void Glide() { g.timers.enable("ZOOM_T", 1); }
};

// The picture points of the eight volcanoes, in their painting order.
const int VolcanoX[8] = {110, 590, 1070, 1230, 1230, 750, 270, 110};
// Absolute picture coordinates; tests subtract the camera offset of the hero's room before calling
// At.
const int VolcanoY[8] = {870, 1020, 1030, 710, 230, 50, 70, 390};

// Eleven ticks run through the nine frames once and then two more, so the wrap from 8 back to 0 is
// checked.
TEST_F(Animations, VolcanoesSmokeThroughNineFramesAtTheirEightPoints) {
    Room(2, 1);
    // Room (2, 1) at 160 pixels a room: column 1 gives x 160, row 2 gives y 320.
    const int cx = 160, cy = 320;
    for (int tick = 0; tick < 11; ++tick) {
        const int frame = tick % 9;
        SCOPED_TRACE(tick);
        // Read before the tick, because the tick paints the current frame and only then advances
        // the counter.
        EXPECT_EQ(g.VolcanoFrame, frame);
        const long before = Paints();
        VOLCANO_T_Timer(g);
        // All eight points are repainted on every tick, not one per tick.
        EXPECT_EQ(Paints() - before, 8);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(At(VolcanoX[i] - cx, VolcanoY[i] - cy), "VolcanoClip " + std::to_string(frame));
    }
    // After 11 ticks the counter stands at 11 mod 9 = 2.
    EXPECT_EQ(g.VolcanoFrame, 2);
}

// Each case changes one condition from the SetUp view. Centre rooms, the floor map, a card of
// another floor or -1, the pits or another floor stop the volcanoes; a glide does not.
TEST_F(Animations, VolcanoesOnlyInTheZoomViewOfTheGroundFloorAwayFromItsCentre) {
    struct Case {
        const char* what;
        int row, col;
        int zoomView;
        int floor;
        int mapCard;
        int inPits;
        bool glide;
        bool paints;
    };
    const Case cases[] = {
        {"room (0, 2)", 0, 2, 1, 2, 9999, 0, false, true},
        {"room (2, 1)", 2, 1, 1, 2, 9999, 0, false, true},
        {"room (4, 3)", 4, 3, 1, 2, 9999, 0, false, true},
        {"room (1, 4)", 1, 4, 1, 2, 9999, 0, false, true},
        {"centre room (2, 2)", 2, 2, 1, 2, 9999, 0, false, false},
        {"centre room (1, 2)", 1, 2, 1, 2, 9999, 0, false, false},
        {"centre room (3, 3)", 3, 3, 1, 2, 9999, 0, false, false},
        {"the floor map", 0, 2, 0, 2, 9999, 0, false, false},
        {"an automap card of floor 5", 0, 2, 1, 2, 5, 0, false, false},
        {"another item activation", 0, 2, 1, 2, -1, 0, false, false},
        {"the Sulphur Pits beside floor 2", 0, 2, 1, 2, 9999, -1, false, false},
        {"another floor", 0, 2, 1, 3, 9999, 0, false, false},
        {"during a glide", 0, 2, 1, 2, 9999, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Room(c.row, c.col);
        g.ZoomView = static_cast<i16>(c.zoomView);
        g.CurrentFloor = static_cast<i16>(c.floor);
        g.MapCardFloor = static_cast<i16>(c.mapCard);
        g.Flags(fl::InPits) = static_cast<i16>(c.inPits);
        if (c.glide)
            Glide();
        else
            g.timers.disable("ZOOM_T");
        // Starting from 4 makes an advance show as 5: a case that paints must advance, and one
        // that does not must leave 4.
        g.VolcanoFrame = 4;
        const long before = Paints();
        VOLCANO_T_Timer(g);
        EXPECT_EQ(Paints() - before, c.paints ? 8 : 0);
        EXPECT_EQ(g.VolcanoFrame, c.paints ? 5 : 4) << "a tick that paints nothing keeps the frame";
    }
}

// Frames cycle 75, 76, 77 on both sheets, so four ticks from 0 leave the counter at 4 mod 3 = 1.
TEST_F(Animations, YsmeraltTurnsThroughHerThreeFrames) {
    // On the floor map she is at the fixed point of room (4, 4).
    g.ZoomView = 0;
    Room(0, 2);
    for (int tick = 0; tick < 4; ++tick) {
        SCOPED_TRACE(tick);
        YSMERALT_T_Timer(g);
        EXPECT_EQ(At(420, 460), "Zorv600 " + std::to_string(75 + tick % 3));
    }
    EXPECT_EQ(g.YsmeraltFrame, 1);

    // In the zoom view she stands on the zoom cell of row 3, column 1 of her room.
    g.ZoomView = 1;
    Room(3, 2);
    // Reset so the zoom-view sequence starts again at 75.
    g.YsmeraltFrame = 0;
    // Her room is column 4, row 4, and the camera sits on room (3, 2): x = 640 + 252 - 320 = 572
    // and y = 640 + 266 - 480 = 426.
    const int x = 160 * 4 + 252 - 320, y = 160 * 4 + 266 - 480;
    for (int tick = 0; tick < 4; ++tick) {
        SCOPED_TRACE(tick);
        YSMERALT_T_Timer(g);
        EXPECT_EQ(At(x, y), "ZoomZorv " + std::to_string(75 + tick % 3));
    }
}

// On the floor map, column 1 hides her, row 0 does not matter, and a glide does not hide her. In
// the zoom view only row 3, column 2 of the rows tried shows her, and a glide hides her. A card of
// her floor 2 shows her even from floor 3.
TEST_F(Animations, YsmeraltOnlyWhereHerRoomCanBeSeen) {
    struct Case {
        const char* what;
        int row, col;
        int zoomView;
        int floor;
        int mapCard;
        int inPits;
        bool glide;
        bool paints;
    };
    const Case cases[] = {
        {"floor map, column 2", 0, 2, 0, 2, 9999, 0, false, true},
        {"floor map, row 0 does not matter", 0, 5, 0, 2, 9999, 0, false, true},
        {"floor map, column 1", 4, 1, 0, 2, 9999, 0, false, false},
        {"zoom view, row 3, column 2", 3, 2, 1, 2, 9999, 0, false, true},
        {"zoom view, row 2", 2, 4, 1, 2, 9999, 0, false, false},
        {"zoom view, column 1", 4, 1, 1, 2, 9999, 0, false, false},
        {"zoom view during a glide", 4, 4, 1, 2, 9999, 0, true, false},
        {"floor map during a glide", 4, 4, 0, 2, 9999, 0, true, true},
        {"an automap card of floor 5", 4, 4, 0, 2, 5, 0, false, false},
        {"an automap card of floor 2, seen from floor 3", 4, 4, 0, 3, 2, 0, false, true},
        {"another floor", 4, 4, 0, 3, 9999, 0, false, false},
        {"the Sulphur Pits beside floor 2", 4, 4, 0, 2, 9999, -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Room(c.row, c.col);
        g.ZoomView = static_cast<i16>(c.zoomView);
        g.CurrentFloor = static_cast<i16>(c.floor);
        g.MapCardFloor = static_cast<i16>(c.mapCard);
        g.Flags(fl::InPits) = static_cast<i16>(c.inPits);
        if (c.glide)
            Glide();
        else
            g.timers.disable("ZOOM_T");
        // Same before-and-after scheme as the volcano cases: 1 becomes 2 only on a tick that
        // paints.
        g.YsmeraltFrame = 1;
        const long before = Paints();
        YSMERALT_T_Timer(g);
        EXPECT_EQ(Paints() - before, c.paints ? 1 : 0);
        EXPECT_EQ(g.YsmeraltFrame, c.paints ? 2 : 1);
    }
}

// Road 6 at WarpStage 1 is the road the chain reaches first (see the next test). The icons 52 to
// 56 run in turn, and the sixth tick wraps back to 52.
TEST_F(Animations, WarpShowsTheFiveWarpIconsInTurn) {
    g.CurrentFloor = 11;
    g.Flags(fl::InPits) = -1;
    g.ZoomView = 0;
    g.heroPlatformShown = true;
    g.Flags(fl::PitRoad) = 6;
    g.Flags(fl::WarpStage) = 1;
    std::vector<std::string> shown;
    for (int tick = 0; tick < 7; ++tick) {
        WARP_T_Timer(g);
        shown.push_back(At(20, 60));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Vip616 52", "Vip616 53", "Vip616 54", "Vip616 55", "Vip616 56",
                                               "Vip616 52", "Vip616 53"}));
}

// Each road that shows a warp has its own point and the lowest WarpStage that reveals it; roads 1,
// 2, 4 and 7 show none at any stage.
TEST_F(Animations, WarpOnlyOnTheRoadsTheChainHasReached) {
    struct Case {
        int road;
        int x, y;   // where its warp shows; -1 for none
        int stage;  // the WarpStage it needs
    };
    const Case cases[] = {
        {6, 20, 60, 1}, {5, 120, 360, 2}, {3, 520, 460, 3}, {0, 20, 460, 4},
        {1, -1, -1, 0}, {2, -1, -1, 0},   {4, -1, -1, 0},   {7, -1, -1, 0},
    };
    g.CurrentFloor = 11;
    g.Flags(fl::InPits) = -1;
    g.heroPlatformShown = true;
    for (int stage = 0; stage <= 5; ++stage)
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "stage " << stage << ", road " << c.road);
            g.Flags(fl::WarpStage) = static_cast<i16>(stage);
            g.Flags(fl::PitRoad) = static_cast<i16>(c.road);
            g.WarpFrame = 2;
            // Clearing lets At see only this tick's paint, not one left at the same point by an
            // earlier case.
            t.level().clear();
            const long before = Paints();
            WARP_T_Timer(g);
            // Road 5 needs stage 2: at stage 1 nothing paints and WarpFrame stays 2. At stage 2 it
            // paints frame 2, icon 54, and the counter moves to 3.
            const bool paints = c.x >= 0 && stage >= c.stage;
            EXPECT_EQ(Paints() - before, paints ? 1 : 0);
            if (paints) {
                EXPECT_EQ(At(c.x, c.y), "Vip616 54");
            }
            EXPECT_EQ(g.WarpFrame, paints ? 3 : 2);
        }

    // Only on the Crystal Platforms.
    g.Flags(fl::WarpStage) = 5;
    g.Flags(fl::PitRoad) = 6;
    // Stage and road are set to show a warp, yet both ticks below must paint nothing: one on floor
    // 2, one on floor 11 with InPits 0.
    const long before = Paints();
    g.CurrentFloor = 2;
    WARP_T_Timer(g);
    g.CurrentFloor = 11;
    g.Flags(fl::InPits) = 0;
    WARP_T_Timer(g);
    EXPECT_EQ(Paints(), before);
}

// The warp paints only while the hero's own platform section is what was drawn. A card view in
// between stops it without moving the frame on, and redrawing his section resumes at the next
// frame.
TEST_F(Animations, WarpOnlyOverTheHerosOwnPlatformSection) {
    // The hero on the warp square (0, -6), square (0, 0) of road 6, with its warp met.
    g.CurrentFloor = 11;
    g.Flags(fl::InPits) = -1;
    g.HeroRow = 0;
    g.HeroCol = -6;
    g.Flags(fl::PitRoad) = 6;
    g.Flags(fl::HeroRoadRow) = 0;
    g.Flags(fl::HeroRoadCol) = 0;
    g.Flags(fl::WarpStage) = 1;
    g.WarpFrame = 0;
    // Here the redraw, not a flag set by hand, is what makes the section count as shown.
    ReDrawCrystalPlatform(g);
    WARP_T_Timer(g);
    EXPECT_EQ(At(20, 60), "Vip616 52");

    // An automap card's view: the floor above, a road of the Sulphur Pits, another
    // platform road (the card puts the hero's road back after drawing).
    struct View {
        const char* what;
        void (*show)(Game&);
    };
    const View cards[] = {
        {"Up card", [](Game& game) { ReDrawCurrentFloor(game, 12); }},
        {"road card", [](Game& game) { ReDrawSulphurPit(game); }},
        {"crystal card",
         [](Game& game) {
             game.Flags(fl::PitRoad) = 5;
             ReDrawCrystalPlatform(game);
             game.Flags(fl::PitRoad) = 6;
         }},
    };
    for (const View& v : cards) {
        SCOPED_TRACE(v.what);
        v.show(g);
        const long before = Paints();
        WARP_T_Timer(g);
        EXPECT_EQ(Paints(), before);
        EXPECT_EQ(At(20, 60), "");
        // The first tick moved the counter from 0 to 1, and no card tick moves it further.
        EXPECT_EQ(g.WarpFrame, 1);
    }

    // His own section again: the warp goes on where it stopped.
    ReDrawCrystalPlatform(g);
    WARP_T_Timer(g);
    EXPECT_EQ(At(20, 60), "Vip616 53");

    // The gateway draws the road before the hero stands on it; the warp shows on it.
    ReDrawCurrentFloor(g, 12);
    // Drawing the road while InPits is still 0 and only then entering the pits still counts as his
    // section: the tick paints frame 2, icon 54.
    g.Flags(fl::InPits) = 0;
    ReDrawCrystalPlatform(g);
    g.Flags(fl::InPits) = -1;
    WARP_T_Timer(g);
    EXPECT_EQ(At(20, 60), "Vip616 54");
}

// A counter outside its range is treated as 0: it paints the first frame and then becomes 1. This
// holds whether it is too high (volcano 12, warp 5) or negative (Ysmeralt -3).
TEST_F(Animations, FrameCounterOutOfItsRangeStartsAgain) {
    g.VolcanoFrame = 12;
    VOLCANO_T_Timer(g);
    // Room (0, 2) from SetUp puts the camera at x 320, y 0.
    EXPECT_EQ(At(VolcanoX[0] - 320, VolcanoY[0]), "VolcanoClip 0");
    EXPECT_EQ(g.VolcanoFrame, 1);

    g.ZoomView = 0;
    g.YsmeraltFrame = -3;
    YSMERALT_T_Timer(g);
    EXPECT_EQ(At(420, 460), "Zorv600 75");
    EXPECT_EQ(g.YsmeraltFrame, 1);

    g.CurrentFloor = 11;
    g.Flags(fl::InPits) = -1;
    g.heroPlatformShown = true;
    g.Flags(fl::PitRoad) = 6;
    g.Flags(fl::WarpStage) = 1;
    g.WarpFrame = 5;
    WARP_T_Timer(g);
    EXPECT_EQ(At(20, 60), "Vip616 52");
    EXPECT_EQ(g.WarpFrame, 1);
}

// Only VOLCANO_T runs from the start, every 800. Firing inside a modal window still returns true,
// and the counters moving from 0 to 1 show the handlers ran.
TEST_F(Animations, TimersRunTheirHandlersAndTheVolcanoesRunFromTheStart) {
    const Timer* volcano = g.timers.find("VOLCANO_T");
    ASSERT_NE(volcano, nullptr);
    EXPECT_TRUE(volcano->enabled);
    EXPECT_EQ(volcano->interval, 800);
    EXPECT_FALSE(g.timers.enabled("YSMERALT_T"));
    EXPECT_FALSE(g.timers.enabled("WARP_T"));

    g.timers.enable("YSMERALT_T", 800);
    g.timers.enable("WARP_T", 800);
    // The animations run on while a modal window is open.
    g.timers.enterModal();
    Room(4, 4);
    EXPECT_TRUE(g.timers.fire("VOLCANO_T"));
    EXPECT_TRUE(g.timers.fire("YSMERALT_T"));
    EXPECT_EQ(g.VolcanoFrame, 1);
    EXPECT_EQ(g.YsmeraltFrame, 1);
    g.CurrentFloor = 11;
    g.Flags(fl::InPits) = -1;
    g.Flags(fl::PitRoad) = 6;
    g.Flags(fl::WarpStage) = 1;
    g.heroPlatformShown = true;
    EXPECT_TRUE(g.timers.fire("WARP_T"));
    EXPECT_EQ(g.WarpFrame, 1);
    g.timers.leaveModal();
}

}  // namespace
}  // namespace zorv::test
