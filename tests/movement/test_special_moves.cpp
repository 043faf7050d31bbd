// The cave passages, the dimensional vortex and the open windows: every draw forced
// with queued fractions, and what the player sees, where the hero ends up, whether
// the move counts, and the deaths.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/colour.h"
#include "core/core.h"
#include "newgame/newgame.h"
#include "support/quiet_world.h"

namespace zorv::test {
namespace {

// Direction numbers as SetMove, w.Code and w.Step take them; Up and Down are the two vertical
// directions, which the cave tests treat apart from the four compass ones.
constexpr int N = 2, E = 4, S = 6, W = 8, Up = 9, Down = 10;

// A printed message appears in the timeline as "msg " plus the stored line text, which begins " ~
// "; ColourOfLine matches the stored form with that same prefix.
std::string Msg(const std::string& text) { return "msg  ~  " + text; }

// One special move as the gate calls it, after the input has filled the move record.
void Special(QuietWorld& w, int dir, void (*move)(Game&)) {
    // The move record is filled first because the move procedures read the direction from it
    // rather than from a parameter.
    SetMove(w.g, dir);
    // The hero is marked alive (-1) before the move, since the window and vortex deaths below
    // depend on that state.
    w.g.HeroAlive = -1;
    w.g.RunEvent([&] { move(w.g); });
    // Flush runs after the event so that whatever the move printed and painted is in place before
    // the test reads Timeline or PaintedAt.
    w.ui.Flush();
}

void Queue(Game& g, std::initializer_list<double> fractions) {
    // Each fraction is handed to the game's random source in order; a test that ends with Queued()
    // at zero shows that every forced draw was consumed.
    for (double f : fractions) g.rnd.Queue(f);
}

// The colour the message with this text was printed in (the last such line).
Rgb ColourOfLine(const Game& g, const std::string& text) {
    // The search runs from the newest message backwards, so when a text was printed twice the
    // later line's colour is returned.
    for (auto it = g.form.messages.rbegin(); it != g.form.messages.rend(); ++it)
        if (it->text == " ~  " + text) return it->colour;
    // On no match it records a failure but returns 0, so the rest of the test still runs.
    ADD_FAILURE() << "no line " << text;
    return 0;
}

bool Contains(const std::vector<std::string>& t, const std::string& prefix) {
    // rfind from position 0 only matches at the start, so this is a starts-with test.
    return std::any_of(t.begin(), t.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
}

std::string Sound(int n) { return "sound " + SoundFileName(n); }

// The entries of the timeline up to the death's own dialog: what the procedure
// itself showed before the world was re-created.
std::vector<std::string> BeforeDeath(const std::vector<std::string>& t) {
    std::vector<std::string> out;
    for (const auto& s : t) {
        // Both the death sound and the death-roll dialog mark where the procedure's own output
        // ends; whichever comes first stops the copy.
        if (s == Sound(2) || s.rfind("dialog Death Roll|", 0) == 0) break;
        out.push_back(s);
    }
    return out;
}

// ---------------------------------------------------------------------------------
// Caves

TEST(CaveMove, CompassStepLeadsOnFromFiveUp) {
    QuietWorld w;
    Game& g = w.g;
    // Floor 28, row 2, column 2 puts the hero's point at (240, 240); the East passage cell is 40
    // pixels further east, at (280, 240).
    w.Place(28, 2, 2);
    w.Code(E, 98);
    // 0.5 is the smallest fraction used that leads on; the debris test below shows that 0.49 and
    // 0.0 are refused.
    Queue(g, {0.5});
    Special(w, E, CaveMove);
    EXPECT_EQ(g.rnd.Queued(), 0u);
    EXPECT_EQ(w.Timeline(),
              (std::vector<std::string>{Msg(" A winding darkened passageway Leads to ..."), Msg("You move East")}));
    EXPECT_EQ(g.HeroCol, 3);
    // The placed world starts at 100 moves, and the refusal tests leave it there, so 101 means the
    // step was counted exactly once.
    EXPECT_EQ(g.Flags(fl::MoveCount), 101);
    // Map cells are indexed by pixel over 20: (280, 240) gives row 12 and column 14.
    EXPECT_EQ(g.MapGrid(28, 12, 14), 283) << "the cave passage is remembered by the move";
}

TEST(CaveMove, CompassStepBelowFiveEndsInDebrisAndMarksNothing) {
    // Both fractions lie below 0.5: the bottom of the range and the last value before the
    // threshold.
    for (double f : {0.0, 0.49}) {
        QuietWorld w;
        Game& g = w.g;
        w.Place(28, 2, 2);
        w.Code(E, 98);
        Queue(g, {f});
        Special(w, E, CaveMove);
        EXPECT_EQ(w.Timeline(), std::vector<std::string>{Msg(" A short passageway Ends in a Mass Of Debris.")}) << f;
        EXPECT_EQ(g.HeroCol, 2);
        EXPECT_EQ(g.Flags(fl::MoveCount), 100);
        EXPECT_EQ(w.PaintedAt(240, 260), "Zorv600 1") << "the occupant cell is wiped";
        EXPECT_EQ(w.PaintedAt(280, 240), "") << "no tile in the passage cell";
        EXPECT_EQ(g.MapGrid(28, 12, 14), 0) << "nothing remembered";

        // The same passage may lead on at the next try.
        Queue(g, {0.95});
        // With 0.95 the same world's passage now leads on, so the refusal left nothing that blocks
        // a later try.
        Special(w, E, CaveMove);
        EXPECT_EQ(g.HeroCol, 3) << f;
    }
}

TEST(CaveMove, UpAndDownNeverLeadOnAndMarkTheLadder) {
    struct Row {
        int dir;
        // Up lies 20 pixels up-left of the hero's (240, 240) and Down 20 pixels down-right, giving
        // map cells (11, 11) and (13, 13).
        int x, y;  // the passage cell
        int tile;
    };
    for (const Row r : {Row{Up, 220, 220, 28}, Row{Down, 260, 260, 29}}) {
        // Both extremes of the fraction range are tried, so no draw lets a vertical passage lead
        // on.
        for (double f : {0.0, 0.99}) {
            QuietWorld w;
            Game& g = w.g;
            w.Place(10, 2, 2);
            w.Code(r.dir, 98);
            Queue(g, {f});
            Special(w, r.dir, CaveMove);
            EXPECT_EQ(g.rnd.Queued(), 0u) << "the draw is made for Up and Down too";
            EXPECT_EQ(w.Timeline(), std::vector<std::string>{Msg(" A short passageway Ends in a Mass Of Debris.")});
            EXPECT_EQ(w.PaintedAt(r.x, r.y), "Zorv600 " + std::to_string(r.tile));
            EXPECT_EQ(g.MapGrid(10, r.y / 20, r.x / 20), r.tile);
            EXPECT_EQ(w.PaintedAt(240, 260), "Zorv600 1");
            // The floor is unchanged, so the ladder tile is only marked and never climbed.
            EXPECT_EQ(g.CurrentFloor, 10);
            EXPECT_EQ(g.Flags(fl::MoveCount), 100);
        }
    }
}

TEST(CaveMove, ZoomViewRefusalPaintsZoomTilesAndStartsNoGlide) {
    QuietWorld w;
    Game& g = w.g;
    w.Place(40, 2, 2);
    g.ZoomView = 1;
    w.Code(Up, 98);
    Queue(g, {0.7});
    // SetMove and the move are called separately here, not through Special, so that the glide
    // target can be checked between them further down.
    SetMove(g, Up);
    g.RunEvent([&] { CaveMove(g); });
    // In the zoom view the hero is drawn at (284, 234); the Up tile goes 32 pixels up-left of that
    // and the wiped occupant cell 32 pixels below it.
    EXPECT_EQ(w.PaintedAt(284 - 32, 234 - 32), "ZoomZorv 28");
    EXPECT_EQ(w.PaintedAt(284, 234 + 32), "ZoomZorv 1");
    // The map cell is the same (11, 11) that the floor view uses, even though the painting
    // happened in zoom coordinates.
    EXPECT_EQ(g.MapGrid(40, 11, 11), 28) << "remembered by the floor-map position";
    EXPECT_EQ(g.ZoomTargetX, g.Flags(fl::ZoomCameraX));
    EXPECT_EQ(g.ZoomTargetY, g.Flags(fl::ZoomCameraY));

    // A compass refusal too puts the glide target back on the camera.
    w.Code(N, 98);
    Queue(g, {0.1});
    SetMove(g, N);
    // This guards the check after it: SetMove has moved the target off the camera, so putting it
    // back must be the refusal's doing.
    ASSERT_NE(g.ZoomTargetY, g.Flags(fl::ZoomCameraY));
    g.RunEvent([&] { CaveMove(g); });
    EXPECT_EQ(g.ZoomTargetY, g.Flags(fl::ZoomCameraY));
    // No zoom glide timer is left running after a refusal.
    EXPECT_FALSE(g.timers.enabled("ZOOM_T"));
}

// A refused cave step still ends in the hero's checks (his highest floor follows him).
TEST(CaveMove, ThroughTheGateARefusalStillRunsTheHeroChecks) {
    QuietWorld w;
    Game& g = w.g;
    w.Place(28, 2, 2);
    w.Code(E, 98);
    // HighestFloor starts at 3 so that a changed value can only come from the hero's checks run
    // after the refused step.
    g.Flags(fl::HighestFloor) = 3;
    // The walkers' draws (Even Harbek, Glebb, the Dark Hemp Piper) come before the cave's.
    Queue(g, {0.0, 0.0, 0.0, 0.2});
    // Step runs the whole move, including the walkers' draws and the checks afterwards, unlike
    // Special, which calls the procedure alone.
    w.Step(E);
    const auto t = w.Timeline();
    ASSERT_FALSE(t.empty());
    // Nothing is printed before the cave message, so the walkers' zero draws produce no output of
    // their own.
    EXPECT_EQ(t.front(), Msg(" A short passageway Ends in a Mass Of Debris."));
    EXPECT_EQ(g.HeroCol, 2);
    // The checks raise HighestFloor from 3 to 26 even though the hero stayed in column 2.
    EXPECT_EQ(g.Flags(fl::HighestFloor), 26);
}

// ---------------------------------------------------------------------------------
// The vortex

TEST(Vortex, TheAuraStopsTheHeroButTheVortexIsMarked) {
    // The first draw decides the aura: 0.2 goes through in the landing test below, while 0.34 and
    // 0.99 are both stopped.
    for (double f : {0.34, 0.99}) {
        QuietWorld w;
        Game& g = w.g;
        w.Place(8, 2, 2);
        w.Code(E, 1);
        Queue(g, {f});
        Special(w, E, Vortex);
        EXPECT_EQ(g.rnd.Queued(), 0u);
        EXPECT_EQ(w.Timeline(), std::vector<std::string>{
                                    Msg(" A magical electrical aura stops you. Masked is a Dimensional Vortex.")});
        // The vortex tile is 49 plus the direction in these tests: East 53, South 55, West 57.
        EXPECT_EQ(w.PaintedAt(280, 240), "Zorv600 53");
        EXPECT_EQ(w.PaintedAt(240, 260), "Zorv600 1");
        EXPECT_EQ(g.MapGrid(8, 12, 14), 53);
        EXPECT_EQ(g.HeroRow, 2);
        EXPECT_EQ(g.HeroCol, 2);
        EXPECT_EQ(g.Flags(fl::MoveCount), 100);
        // A stopped hero hears no sound and stays out of the zoom view, unlike the teleport.
        EXPECT_TRUE(w.ui.sounds.empty());
        EXPECT_EQ(g.ZoomView, 0);
    }
}

TEST(Vortex, TheAuraInTheZoomViewStartsNoGlide) {
    QuietWorld w;
    Game& g = w.g;
    w.Place(8, 2, 2);
    g.ZoomView = 1;
    w.Code(S, 1);
    Queue(g, {0.5});
    SetMove(g, S);
    // After SetMove to the South, the glide target is 480, one room below the camera at 320.
    ASSERT_EQ(g.ZoomTargetY, 480);
    g.RunEvent([&] { Vortex(g); });
    // The zoom tile goes 64 pixels below the zoom hero point, while the floor cell is (14, 12), 40
    // pixels below (240, 240).
    EXPECT_EQ(w.PaintedAt(284, 234 + 64), "ZoomZorv 55");
    EXPECT_EQ(g.MapGrid(8, 14, 12), 55);
    // The camera of room (2, 2) is at 160 × 2 = 320 on both axes, so the target is back on the
    // camera and no glide follows.
    EXPECT_EQ(g.ZoomTargetY, 320);
    EXPECT_EQ(g.ZoomTargetX, 320);
}

TEST(Vortex, TeleportToARandomRoomOfTheFloor) {
    QuietWorld w;
    Game& g = w.g;
    w.Place(8, 2, 2);
    w.Code(W, 1);
    // The landing room starts unseen, so the later check shows that the teleport itself marks it
    // seen.
    ASSERT_EQ(g.Exits(8, 3, 5, 0), 0);
    // Through, no failure, then row 3 and column 5.
    Queue(g, {0.0, 0.5, 0.7, 0.9});
    Special(w, W, Vortex);
    EXPECT_EQ(g.rnd.Queued(), 0u);
    EXPECT_EQ(g.CurrentFloor, 8);
    EXPECT_EQ(g.HeroRow, 3);
    EXPECT_EQ(g.HeroCol, 5);
    EXPECT_EQ(g.Exits(8, 3, 5, 0), 1) << "the landing room is seen";
    // The hero's point is 100 × column + 40 and 100 × row + 40, so (5, 3) gives (540, 340); Old
    // keeps the point he left.
    EXPECT_EQ(g.HeroX, 540);
    EXPECT_EQ(g.HeroY, 340);
    EXPECT_EQ(g.OldHeroX, 240);
    EXPECT_EQ(g.OldHeroY, 240);
    // The zoom hero point stays fixed on screen; only the camera moves, to 160 × 5 = 800 and 160 ×
    // 3 = 480.
    EXPECT_EQ(g.ZoomHeroX, 284);
    EXPECT_EQ(g.ZoomHeroY, 234);
    EXPECT_EQ(g.Flags(fl::ZoomCameraX), 800);
    EXPECT_EQ(g.Flags(fl::ZoomCameraY), 480);
    EXPECT_EQ(g.ZoomView, 1) << "the zoom view is redrawn and shown";
    EXPECT_EQ(g.Flags(fl::MoveCount), 101) << "the teleport counts as a move";
    // The West passage of the old room is at (200, 240), which is map cell (12, 10).
    EXPECT_EQ(g.MapGrid(8, 12, 10), 57) << "the vortex West stays marked in the room left";

    EXPECT_EQ(w.Timeline(),
              (std::vector<std::string>{Msg(""), Msg(" You have Vortexed ..."), Sound(16),
                                        "dialog Attention: Vortex Alert!| You have vortexed ... @8,3,5"}));
    EXPECT_EQ(ColourOfLine(g, " You have Vortexed ..."), ColourOf(13));
    ASSERT_EQ(w.ui.sounds.size(), 1u);
    EXPECT_TRUE(w.ui.sounds[0].wait);
    ASSERT_EQ(w.ui.windows.size(), 1u);
    EXPECT_EQ(w.ui.windows[0].lines, std::vector<std::string>{" Trippy !!!"});
    EXPECT_FALSE(w.ui.lastStyled) << "the alert keeps the dialog's own style";
}

TEST(Vortex, MayLandInTheVeryRoomHeStoodIn) {
    QuietWorld w;
    Game& g = w.g;
    w.Place(8, 2, 2);
    w.Code(E, 1);
    // 0.2 passes the aura and 0.99 passes the failure draw; then 0.5 gives row 2 and 0.4 gives
    // column 2, which is his own room, and it still counts as a move.
    Queue(g, {0.2, 0.99, 0.5, 0.4});
    Special(w, E, Vortex);
    EXPECT_EQ(g.HeroRow, 2);
    EXPECT_EQ(g.HeroCol, 2);
    EXPECT_EQ(g.Flags(fl::MoveCount), 101);
    EXPECT_TRUE(Contains(w.Timeline(), "dialog Attention: Vortex Alert!|"));
}

TEST(Vortex, AFailureKillsWithoutNineChipsOf301) {
    // Eight chips of kind 20 are no better than none; only the nine in the next test save him.
    for (int chips : {0, 8}) {
        QuietWorld w;
        Game& g = w.g;
        w.Place(8, 2, 2);
        w.Code(E, 1);
        g.ChipLevels(20) = static_cast<i16>(chips);
        // A second draw of 0.1 fails, where 0.5 and 0.99 in the tests above did not.
        Queue(g, {0.1, 0.1});
        Special(w, E, Vortex);
        const auto t = w.Timeline();
        EXPECT_EQ(BeforeDeath(t), (std::vector<std::string>{
                                      Msg(""), Msg(" This VORTEX becomes unstable and you FAIL to REMOLECULARISE!")}))
            << chips;
        EXPECT_TRUE(Contains(t, "dialog Death Roll|")) << "the death follows";
        EXPECT_EQ(ColourOfLine(g, " This VORTEX becomes unstable and you FAIL to REMOLECULARISE!"), ColourOf(12));
        EXPECT_FALSE(Contains(t, "dialog Attention: Vortex Alert!"));
        // The world was re-created: the hero is back in his start room.
        EXPECT_EQ(g.CurrentFloor, 2);
        EXPECT_EQ(g.HeroRow, 3);
        EXPECT_EQ(g.HeroCol, 0);
    }
}

// The floors chosen show that the override does not depend on the floor.
TEST(Vortex, NineChipsOf301OverrideTheFailureOnAnyFloor) {
    for (int floor : {8, 45}) {
        QuietWorld w;
        Game& g = w.g;
        w.Place(floor, 2, 2);
        w.Code(E, 1);
        g.ChipLevels(20) = 9;
        // The failing 0.1 pair is followed by two zero draws that land him in room (0, 0), which
        // the dialog's "@floor,0,0" confirms.
        Queue(g, {0.1, 0.1, 0.0, 0.0});
        Special(w, E, Vortex);
        EXPECT_EQ(w.Timeline(),
                  (std::vector<std::string>{
                      Msg(""), Msg(" Consciousness Reporting System chip 9: Vortex Failure Overrided!"), Msg(""),
                      Msg(" You have Vortexed ..."), Sound(16),
                      "dialog Attention: Vortex Alert!| You have vortexed ... @" + std::to_string(floor) + ",0,0"}));
        EXPECT_EQ(ColourOfLine(g, " Consciousness Reporting System chip 9: Vortex Failure Overrided!"), ColourOf(11));
        EXPECT_EQ(g.CurrentFloor, floor);
        EXPECT_EQ(g.Exits(floor, 0, 0, 0), 1);
    }
}

// The same teleport as above, but run through the full step to make sure the step does not add a
// second count.
TEST(Vortex, ThroughTheGateTheTeleportIsCountedOnce) {
    QuietWorld w;
    Game& g = w.g;
    w.Place(8, 2, 2);
    w.Code(E, 1);
    Queue(g, {0.0, 0.5, 0.0, 0.0});
    w.Step(E);
    // 101, not 102: the step does not add its own count on top of the teleport's.
    EXPECT_EQ(g.Flags(fl::MoveCount), 101);
    EXPECT_EQ(g.HeroRow, 0);
    EXPECT_EQ(g.HeroCol, 0);
    // No zoom move is left pending and no glide timer runs after the teleport.
    EXPECT_EQ(g.ZoomMovePending, 0);
    EXPECT_FALSE(g.timers.enabled("ZOOM_T"));
}

// ---------------------------------------------------------------------------------
// Windows

TEST(Window, WithoutTheFlyingCapeTheFallIsCertain) {
    // Two window codes, 35 and 65, are tried; with item 35 not set to 99 nothing is drawn and the
    // hero dies either way.
    for (int code : {35, 65}) {
        QuietWorld w;
        Game& g = w.g;
        w.Place(20, 2, 5);
        w.Code(E, code);
        Special(w, E, Window);
        const auto t = w.Timeline();
        EXPECT_EQ(BeforeDeath(t),
                  (std::vector<std::string>{Msg(""), Msg(" You climb out the Window and fall to your death ...")}))
            << code;
        EXPECT_EQ(ColourOfLine(g, " You climb out the Window and fall to your death ..."), ColourOf(13));
        EXPECT_TRUE(Contains(t, "dialog Death Roll|"));
        EXPECT_EQ(g.CurrentFloor, 2);
    }
}

TEST(Window, TheArchangelTakesOneInFive) {
    QuietWorld w;
    Game& g = w.g;
    w.Place(20, 2, 5);
    w.Code(E, 35);
    // Item 35 at location 99 is what every cape test sets; with it, the first draw decides between
    // the archangel and the glide.
    g.ItemLoc(35) = 99;
    // 0.19 is the last fraction before the 0.2 used by the glide test below, so fractions under
    // 0.2 kill.
    Queue(g, {0.19});
    Special(w, E, Window);
    const auto t = w.Timeline();
    EXPECT_EQ(BeforeDeath(t),
              (std::vector<std::string>{
                  Msg(""), Msg(" You climb out the Window but an ARCHANGEL flies down and rips you in two ...")}));
    EXPECT_EQ(ColourOfLine(g, " You climb out the Window but an ARCHANGEL flies down and rips you in two ..."),
              ColourOf(12));
    EXPECT_TRUE(Contains(t, "dialog Death Roll|"));
}

TEST(Window, OutsideTheHouseTheGlideLeavesEverythingAsItWas) {
    QuietWorld w;
    Game& g = w.g;
    w.Place(20, 2, 5);
    w.Code(E, 35);
    g.ItemLoc(35) = 99;
    Queue(g, {0.2});
    Special(w, E, Window);
    EXPECT_EQ(g.rnd.Queued(), 0u);
    EXPECT_EQ(
        w.Timeline(),
        (std::vector<std::string>{
            Msg(""), Msg(" You climb out the Window but manage to glide back in with your Flying Cape!"), Sound(16)}));
    EXPECT_EQ(ColourOfLine(g, " You climb out the Window but manage to glide back in with your Flying Cape!"),
              ColourOf(13));
    ASSERT_EQ(w.ui.sounds.size(), 1u);
    EXPECT_TRUE(w.ui.sounds[0].wait);
    // The window tile is 329 plus the direction, so East gives 333, drawn 40 pixels east of (540,
    // 240) at map cell (12, 29).
    EXPECT_EQ(w.PaintedAt(580, 240), "Zorv600 333");
    EXPECT_EQ(w.PaintedAt(540, 260), "Zorv600 1");
    EXPECT_EQ(g.MapGrid(20, 12, 29), 333);
    EXPECT_EQ(g.HeroRow, 2);
    EXPECT_EQ(g.HeroCol, 5);
    // Outside the House the hero stays put, the move is not counted and the zoom view stays off.
    EXPECT_EQ(g.Flags(fl::MoveCount), 100);
    EXPECT_EQ(g.ZoomView, 0);
}

TEST(Window, TheZoomViewMarkerAndNoGlide) {
    QuietWorld w;
    Game& g = w.g;
    w.Place(20, 0, 3);
    g.ZoomView = 1;
    w.Code(N, 35);
    g.ItemLoc(35) = 99;
    Queue(g, {0.9});
    SetMove(g, N);
    g.RunEvent([&] { Window(g); });
    // The North window of room (0, 3) is at floor pixel (340, 0), which is map cell (0, 17); in
    // the zoom view it is drawn 64 above the zoom hero point.
    EXPECT_EQ(w.PaintedAt(284, 234 - 64), "ZoomZorv 331");
    EXPECT_EQ(w.PaintedAt(284, 234 + 32), "ZoomZorv 1");
    EXPECT_EQ(g.MapGrid(20, 0, 17), 331);
    EXPECT_EQ(g.ZoomTargetY, g.Flags(fl::ZoomCameraY));
}

// In the House of Mirrors the hero glides along the side of the floor that the
// window is on; the row test comes first, so from a corner he glides along it.
TEST(Window, AroundTheHouseOfMirrors) {
    struct Row {
        int floor, row, col, dir;
        double place;  // the fraction that picks the new row or column
        int toRow, toCol;
    };
    const Row rows[] = {
        {35, 0, 0, W, 0.7, 0, 4},   // north-west corner, window West: along the north side
        {33, 4, 5, E, 0.0, 4, 0},   // south-east corner, window East: along the south side
        {37, 0, 2, N, 0.99, 0, 5},  // north side
        {34, 2, 5, E, 0.1, 0, 5},   // east side: a new row
        {36, 3, 0, W, 0.99, 4, 0},  // west side
    };
    for (const Row& r : rows) {
        QuietWorld w;
        Game& g = w.g;
        w.Place(r.floor, r.row, r.col);
        w.Code(r.dir, 65);
        g.ItemLoc(35) = 99;
        // Every room but the start is marked unseen before the glide.
        for (int row = 0; row <= 4; ++row)
            for (int col = 0; col <= 5; ++col)
                if (row != r.row || col != r.col) g.Exits(r.floor, row, col, 0) = 0;
        // The 0.5 passes the archangel draw; r.place then picks the row or column along the side,
        // as floor(f × 5) or floor(f × 6): 0.7 gives column 4.
        Queue(g, {0.5, r.place});
        Special(w, r.dir, Window);
        const std::string at = std::to_string(r.floor) + "," + std::to_string(r.toRow) + "," + std::to_string(r.toCol);
        EXPECT_EQ(g.rnd.Queued(), 0u) << at;
        EXPECT_EQ(g.CurrentFloor, r.floor);
        EXPECT_EQ(g.HeroRow, r.toRow) << at;
        EXPECT_EQ(g.HeroCol, r.toCol) << at;
        EXPECT_EQ(g.HeroX, 100 * r.toCol + 40);
        EXPECT_EQ(g.HeroY, 100 * r.toRow + 40);
        EXPECT_EQ(g.Flags(fl::MoveCount), 101) << "the glide counts as a move";
        EXPECT_EQ(g.ZoomView, 1);
        EXPECT_EQ(g.Flags(fl::ZoomCameraX), 160 * r.toCol);
        EXPECT_EQ(g.Flags(fl::ZoomCameraY), 160 * r.toRow);
        // The window cell is found from the start room's point plus the passage offsets, over 20.
        EXPECT_EQ(g.MapGrid(r.floor, (100 * r.row + 40 + g.PassageY) / 20, (100 * r.col + 40 + g.PassageX) / 20),
                  329 + r.dir)
            << "the window is remembered in the room left";
        EXPECT_EQ(
            w.Timeline(),
            (std::vector<std::string>{
                Msg(""), Msg(" You climb out the Window but manage to glide back in with your Flying Cape!"), Sound(16),
                "dialog Attention: Window Alert!| You have glided around with your Flying Cape ... @" + at}));
        ASSERT_FALSE(w.ui.windows.empty());
        EXPECT_EQ(w.ui.windows.back().lines, std::vector<std::string>{" Wild !!!"});
    }
}

// The room glided into is seen: the zoom view drawn on arrival shows the hero there
// rather than the black of an unknown room.
TEST(Window, TheHouseGlideMarksTheRoomReachedAsSeen) {
    QuietWorld w;
    Game& g = w.g;
    w.Place(35, 0, 0);
    w.Code(W, 65);
    g.ItemLoc(35) = 99;
    // Room (0, 4) is unseen before the glide, so the later check shows that the glide marks it.
    ASSERT_EQ(g.Exits(35, 0, 4, 0), 0);
    Queue(g, {0.5, 0.7});
    Special(w, W, Window);
    ASSERT_EQ(g.HeroCol, 4);
    EXPECT_EQ(g.Exits(35, 0, 4, 0), 1);
    // The camera rests on (0, 4) at (640, 0): that room's cover would be drawn at
    // picture point (220 + 640, 170) less the camera.
    for (const auto& p : w.level().pictures())
        EXPECT_FALSE(p.name == "ZoomBlack" && p.x == 220 && p.y == 170) << "the hero's room is covered";
}

TEST(Window, ThroughTheGateTheHouseGlideIsCountedOnce) {
    QuietWorld w;
    Game& g = w.g;
    // Row 2, column 0 lies on the west side, so the 0.0 draw picks row 0 and keeps column 0.
    w.Place(35, 2, 0);
    w.Code(W, 65);
    g.ItemLoc(35) = 99;
    Queue(g, {0.5, 0.0});
    w.Step(W);
    EXPECT_EQ(g.HeroRow, 0);
    EXPECT_EQ(g.HeroCol, 0);
    EXPECT_EQ(g.Flags(fl::MoveCount), 101);
    // The target equals the camera, so no glide is left to run after the step.
    EXPECT_EQ(g.ZoomTargetX, g.Flags(fl::ZoomCameraX));
    EXPECT_EQ(g.ZoomTargetY, g.Flags(fl::ZoomCameraY));
}

}  // namespace
}  // namespace zorv::test
