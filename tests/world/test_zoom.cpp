// The zoom view: what its redraw paints and in which order, the camera's glide after
// a move (ticks, walking frames, arrival), and the edge scroll's steps and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "core/core.h"
#include "core/flags.h"
#include "core/game.h"
#include "core/headless/scripted_ui.h"
#include "movement/movement.h"
#include "newgame/newgame.h"
#include "support/game_fixture.h"
#include "world/world.h"

namespace zorv {
namespace {

constexpr int Ordinary = 2;

// Everything painted on the map box, in order.
struct Op {
    char kind;  // 'X' clear, 'P' picture, 'C' cell
    std::string name;
    int cell, x, y;
    bool operator==(const Op&) const = default;
};

class LogCanvas : public Canvas {
public:
    void drawCell(const std::string& sheet, int cell, int x, int y) override {
        ops.push_back({'C', sheet, cell, x, y});
    }
    void drawPicture(const std::string& picture, int x, int y) override { ops.push_back({'P', picture, 0, x, y}); }
    void fillRect(int, int, int, int, Rgb) override {}
    void drawLine(int, int, int, int, Rgb) override {}
    void drawText(int, int, const std::string&, Rgb) override {}
    void clear() override { ops.push_back({'X', "", 0, 0, 0}); }
    int width() const override { return w; }
    int height() const override { return h; }

    std::vector<Op> Of(const std::string& name) const {
        std::vector<Op> r;
        for (const Op& o : ops)
            if (o.name == name) r.push_back(o);
        return r;
    }
    // Index of the first op matching, or -1.
    int IndexOf(const Op& op) const {
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (ops[i] == op) return static_cast<int>(i);
        return -1;
    }
    std::vector<Op> ops;
    int w = 600, h = 500;
};

class LogUi : public ScriptedUi {
public:
    Canvas& canvas(const std::string& name) override {
        if (name == "Level") return level;
        return ScriptedUi::canvas(name);
    }
    LogCanvas level;
};

class ZoomRedraw : public ::testing::Test {
protected:
    ZoomRedraw() : game(std::make_unique<Game>(ui, std::filesystem::temp_directory_path())) {
        WireGame(g());
        InitialSetup(g());
        ui.level.ops.clear();
    }
    Game& g() { return *game; }
    LogCanvas& level() { return ui.level; }

    // The hero in a seen room of a tower floor, every way open, the view at rest.
    void PutHero(int floor, int row, int col) {
        g().Flags(fl::InPits) = 0;
        g().CurrentFloor = static_cast<i16>(floor);
        g().HeroRow = static_cast<i16>(row);
        g().HeroCol = static_cast<i16>(col);
        g().Exits(floor, row, col, 0) = 1;
        for (int d = 1; d <= 10; ++d) g().Exits(floor, row, col, d) = Ordinary;
        SetHeroXandY(g());
        SetZoomHero(g());
        level().ops.clear();
    }
    void Camera(int x, int y) {
        g().Flags(fl::ZoomCameraX) = static_cast<i16>(x);
        g().Flags(fl::ZoomCameraY) = static_cast<i16>(y);
        g().ZoomTargetX = static_cast<i16>(x);
        g().ZoomTargetY = static_cast<i16>(y);
    }
    std::pair<int, int> CameraNow() { return {g().Flags(fl::ZoomCameraX), g().Flags(fl::ZoomCameraY)}; }
    void Tick(const char* timer) { g().TimerTick(timer); }
    void Redraw() {
        level().ops.clear();
        ReDrawZoomFloor(g(), g().CurrentFloor);
    }

    LogUi ui;
    std::unique_ptr<Game> game;
};

// ---------------------------------------------------------------------------------
// The redraw

TEST_F(ZoomRedraw, GroundFloorRedrawPaintsEveryLayerInOrder) {
    PutHero(2, 3, 0);  // camera (0, 480)
    g().Flags(fl::CharacterSprite) = 16;
    g().VolcanoFrame = 4;
    g().MapGrid(2, 17, 2) = 73;  // the centre cell of the hero's room
    g().Exits(2, 0, 0, 0) = 0;
    g().MapGrid(2, 0, 0) = 5;  // a tile in a room not yet seen
    g().ZoomView = 0;
    Redraw();

    const auto& ops = level().ops;
    EXPECT_EQ(g().ZoomView, 1);
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, 'X');
    EXPECT_EQ(ops[1], (Op{'P', "ZoomFloor", 0, 0, -480}));
    // The standing hero (frame 2), then the tile that covers him.
    const int hero = level().IndexOf({'C', "CharClip1", 18, 284, 234});
    const int tile = level().IndexOf({'C', "ZoomZorv", 73, 284, 234});
    ASSERT_GE(hero, 0);
    EXPECT_GT(tile, hero);
    // The unseen room's cover comes after its tile.
    const int unseenTile = level().IndexOf({'C', "ZoomZorv", 5, 220, -310});
    const int cover = level().IndexOf({'P', "ZoomBlack", 0, 220, -310});
    ASSERT_GE(cover, 0);
    EXPECT_TRUE(unseenTile == -1 || unseenTile < cover);
    // Eight volcanoes at the current frame, last.
    const auto volcanoes = level().Of("VolcanoClip");
    ASSERT_EQ(volcanoes.size(), 8u);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(volcanoes[k].cell, 4);
        EXPECT_EQ(volcanoes[k].x, zoom::VolcanoX[k]);
        EXPECT_EQ(volcanoes[k].y, zoom::VolcanoY[k] - 480);
    }
    EXPECT_EQ(ops.back().name, "VolcanoClip");
    EXPECT_EQ(g().VolcanoFrame, 4);
}

TEST_F(ZoomRedraw, OtherFloorsUseTheTowerPictureAndHaveNoVolcanoes) {
    PutHero(5, 2, 2);
    Redraw();
    EXPECT_EQ(level().ops[1], (Op{'P', "ZoomTower", 0, -320, -320}));
    EXPECT_TRUE(level().Of("VolcanoClip").empty());
    EXPECT_EQ(level().Of("ZoomFloor").size(), 0u);
}

TEST_F(ZoomRedraw, StandingHeroOnlyWhileNoGlideRuns) {
    PutHero(5, 2, 2);
    Camera(400, 100);  // wherever the camera is, the hero stands on his room
    Redraw();
    EXPECT_GE(level().IndexOf({'C', "CharClip1", g().Flags(fl::CharacterSprite) + 2, 320 + 284 - 400, 320 + 234 - 100}),
              0);
    g().timers.enable("ZOOM_T", 1);
    Redraw();
    EXPECT_TRUE(level().Of("CharClip1").empty());
}

TEST_F(ZoomRedraw, GridValuesPickTheirSheetCell) {
    PutHero(5, 2, 2);  // camera (320, 320): grid cell (j, i) shows at (32i - 100, 32j - 150)
    struct Case {
        int value;
        const char* sheet;  // nullptr: nothing painted
        int cell;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {1000, "ZoomVip", 0}, {1099, "ZoomVip", 99}, {73, "ZoomZorv", 73}, {1, "ZoomZorv", 1},
        {349, "ZoomZorv", 349}, {0, nullptr, 0},     {-5, nullptr, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        g().MapGrid(5, 10, 10) = static_cast<i16>(c.value);
        Redraw();
        int found = 0;
        for (const Op& o : level().ops)
            if (o.kind == 'C' && o.x == 220 && o.y == 170 && o.name != "CharClip1") {
                ++found;
                EXPECT_STREQ(o.name.c_str(), c.sheet);
                EXPECT_EQ(o.cell, c.cell);
            }
        EXPECT_EQ(found, c.sheet ? 1 : 0);
    }
}

TEST_F(ZoomRedraw, UnseenRoomsAreCoveredSeenOnesAreNot) {
    PutHero(5, 2, 2);
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 5; ++c) g().Exits(5, r, c, 0) = static_cast<i16>((r + c) % 2);
    Redraw();
    const auto covers = level().Of("ZoomBlack");
    ASSERT_EQ(covers.size(), 15u);
    for (const Op& o : covers) {
        const int c = (o.x + 320 - 220) / 160, r = (o.y + 320 - 170) / 160;
        EXPECT_EQ((r + c) % 2, 0) << r << "," << c;
        EXPECT_EQ(o.x, 220 + 160 * c - 320);
    }
}

// Which cells a redraw paints: exactly those reaching into the window the camera
// shows, whatever room the hero stands in and whether a scroll is armed or not.
TEST_F(ZoomRedraw, CellsAreChosenByTheWindowTheCameraShows) {
    struct Case {
        int row, col;  // the hero's room
        int camX, camY;
        int width;  // of the window
        int edgeScroll;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {2, 2, 320, 320, 600, 0},
        {2, 2, 256, 224, 600, 1},
        {2, 2, 256, 224, 600, 0},
        {3, 0, 800, 480, 600, 0},    // scrolled far right of the hero's room
        {2, 3, 320, 320, 600, 0},    // the first tick of a glide east from column 2
        {4, 5, 660, 640, 600, 0},
        {0, 0, -128, -128, 600, 0},
        {2, 2, 320, 320, 760, 0},    // the wider map box of the largest layout
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col) + " camera " + std::to_string(c.camX) + "," +
                     std::to_string(c.camY) + " width " + std::to_string(c.width));
        PutHero(5, c.row, c.col);
        for (int j = 0; j < 25; ++j)
            for (int i = 0; i < 30; ++i) g().MapGrid(5, j, i) = 1;
        level().w = c.width;
        Camera(c.camX, c.camY);
        g().EdgeScroll = static_cast<i16>(c.edgeScroll);
        Redraw();
        std::vector<std::pair<int, int>> painted, expected;
        for (const Op& o : level().Of("ZoomZorv")) painted.emplace_back(o.x, o.y);
        for (int i = 0; i < 30; ++i)
            for (int j = 0; j < 25; ++j) {
                const int x = 220 + 32 * i - c.camX, y = 170 + 32 * j - c.camY;
                if (x > -32 && x < c.width && y > -32 && y < 500) expected.emplace_back(x, y);
            }
        EXPECT_EQ(painted, expected);
        level().w = 600;
    }
    // The example of the scroll margin: column 0 at x -36 is left out, column 1 at -4
    // is drawn; row 0 at y -54 is left out, row 1 at -22 drawn.
    PutHero(5, 2, 2);
    Camera(256, 224);
    g().EdgeScroll = 1;
    Redraw();
    EXPECT_EQ(level().IndexOf({'C', "ZoomZorv", 1, -36, 170 + 32 * 5 - 224}), -1);
    EXPECT_GE(level().IndexOf({'C', "ZoomZorv", 1, -4, 170 + 32 * 5 - 224}), 0);
    EXPECT_EQ(level().IndexOf({'C', "ZoomZorv", 1, 220 + 32 * 5 - 256, -54}), -1);
    EXPECT_GE(level().IndexOf({'C', "ZoomZorv", 1, 220 + 32 * 5 - 256, -22}), 0);
}

TEST_F(ZoomRedraw, SetHeroXandYRestsTheCameraAndKeepsTheSprite) {
    PutHero(5, 2, 2);
    g().HeroRow = 1;
    g().HeroCol = 4;
    g().ZoomHeroX = 100;
    g().ZoomHeroY = 90;
    g().ZoomView = 0;
    SetHeroXandY(g());
    EXPECT_EQ(std::pair(int{g().OldHeroX}, int{g().OldHeroY}), std::pair(240, 240));
    EXPECT_EQ(std::pair(int{g().HeroX}, int{g().HeroY}), std::pair(440, 140));
    EXPECT_EQ(CameraNow(), std::pair(640, 160));
    EXPECT_EQ(std::pair(int{g().ZoomTargetX}, int{g().ZoomTargetY}), std::pair(640, 160));
    EXPECT_EQ(std::pair(int{g().ZoomHeroX}, int{g().ZoomHeroY}), std::pair(100, 90));
    EXPECT_EQ(g().ZoomView, 1);
    EXPECT_FALSE(level().ops.empty());

    // In the pits it updates the marker and the camera but draws nothing.
    level().ops.clear();
    g().ZoomView = 0;
    g().Flags(fl::InPits) = -1;
    g().HeroRow = 3;
    g().HeroCol = 1;
    SetHeroXandY(g());
    EXPECT_EQ(std::pair(int{g().HeroX}, int{g().HeroY}), std::pair(140, 340));
    EXPECT_EQ(CameraNow(), std::pair(160, 480));
    EXPECT_TRUE(level().ops.empty());
    EXPECT_EQ(g().ZoomView, 0);
}

// The tower's zoom view is never painted over a pit section, whoever asks for it.
TEST_F(ZoomRedraw, SetZoomHeroRecentresAndNeverDrawsInThePits) {
    PutHero(5, 2, 2);
    g().ZoomHeroX = 900;
    g().ZoomHeroY = -50;
    g().ScrollShiftX = 64;
    Camera(100, 60);
    SetZoomHero(g());
    EXPECT_EQ(std::pair(int{g().ZoomHeroX}, int{g().ZoomHeroY}), std::pair(284, 234));
    EXPECT_EQ(CameraNow(), std::pair(320, 320));
    EXPECT_EQ(std::pair(int{g().ZoomTargetX}, int{g().ZoomTargetY}), std::pair(320, 320));
    EXPECT_EQ(g().ScrollShiftX, 64);  // left for the scroll's commit
    EXPECT_FALSE(level().ops.empty());

    level().ops.clear();
    g().ZoomView = 0;
    g().Flags(fl::InPits) = -1;
    SetZoomHero(g());
    ReDrawZoomFloor(g());
    ZoomPaint(g());
    EXPECT_EQ(std::pair(int{g().ZoomHeroX}, int{g().ZoomHeroY}), std::pair(284, 234));
    EXPECT_TRUE(level().ops.empty());
    EXPECT_EQ(g().ZoomView, 0);
}

// ---------------------------------------------------------------------------------
// The glide

struct GlideRecord {
    std::vector<std::pair<int, int>> cameras;
    std::vector<int> frames;  // walking frames painted at the sprite's point
    std::vector<int> moveCounts;
};

class ZoomGlide : public ZoomRedraw {
protected:
    // Ticks ZOOM_T while it runs (at most `limit` ticks) and records each tick.
    GlideRecord Glide(int limit = 20) {
        GlideRecord r;
        for (int i = 0; i < limit && Gliding(g()); ++i) {
            level().ops.clear();
            Tick("ZOOM_T");
            r.cameras.push_back(CameraNow());
            for (const Op& o : level().Of("CharClip1"))
                if (o.x == g().ZoomHeroX && o.y == g().ZoomHeroY)
                    r.frames.push_back(o.cell - g().Flags(fl::CharacterSprite));
            r.moveCounts.push_back(g().Flags(fl::MoveCount));
        }
        return r;
    }
    void Key(int code) {
        g().RunEvent([&] { Form_KeyDown(g(), code, 0); });
    }
    void Compass(int x, int y) {
        g().RunEvent([&] { Compass4_MouseDown(g(), LeftButton, 0, x, y); });
        g().RunEvent([&] { Compass4_MouseUp(g(), LeftButton, 0, x, y); });
    }
};

TEST_F(ZoomGlide, AMoveEastGlidesInEightTicksAndArrivesOnce) {
    PutHero(5, 2, 1);  // camera (160, 320)
    g().Flags(fl::CharacterSprite) = 24;
    const int moves = g().Flags(fl::MoveCount);
    Key(KeyRight);
    ASSERT_TRUE(Gliding(g()));
    EXPECT_EQ(g().ZoomMovePending, 1);
    EXPECT_EQ(g().Flags(fl::MoveCount), moves);  // the move counts on arrival

    const GlideRecord r = Glide();
    ASSERT_EQ(r.cameras.size(), 8u);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(r.cameras[k], std::pair(160 + 20 * (k + 1), 320)) << k;
    EXPECT_EQ(r.frames, (std::vector<int>{4, 5, 4, 5, 4, 5, 4, 5}));
    // The arrival work runs once, in the eighth tick.
    EXPECT_EQ(r.moveCounts, (std::vector<int>{moves, moves, moves, moves, moves, moves, moves, moves + 1}));
    EXPECT_FALSE(Gliding(g()));
    EXPECT_EQ(g().ZoomMovePending, 0);

    // A tick of the stopped timer does nothing.
    level().ops.clear();
    Tick("ZOOM_T");
    EXPECT_EQ(g().Flags(fl::MoveCount), moves + 1);
    EXPECT_TRUE(level().ops.empty());
}

TEST_F(ZoomGlide, DiagonalsMoveBothAxesAndWalkEastOrWest) {
    struct Case {
        int x, y;  // the compass button
        int dx, dy;
        int frame;
    };
    const std::vector<Case> cases = {
        {81, 16, 20, -20, 4},   // north-east
        {81, 81, 20, 20, 4},    // south-east
        {16, 16, -20, -20, 6},  // north-west
        {16, 81, -20, 20, 6},   // south-west
        {48, 16, 0, -20, 0},    // north
        {48, 81, 0, 20, 2},     // south
        {16, 48, -20, 0, 6},    // west
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        PutHero(5, 2, 2);
        Compass(c.x, c.y);
        const GlideRecord r = Glide();
        ASSERT_EQ(r.cameras.size(), 8u);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(r.cameras[k], std::pair(320 + c.dx * (k + 1), 320 + c.dy * (k + 1))) << k;
        EXPECT_EQ(r.frames, (std::vector<int>{c.frame, c.frame + 1, c.frame, c.frame + 1, c.frame, c.frame + 1, c.frame,
                                              c.frame + 1}));
        EXPECT_EQ(CameraNow(), std::pair(160 * g().HeroCol, 160 * g().HeroRow));
    }
}

TEST_F(ZoomGlide, UpAndDownArriveOnTheFirstTickWithoutAStep) {
    for (int y : {10, 81}) {
        SCOPED_TRACE(y);
        PutHero(5, 2, 2);
        const int moves = g().Flags(fl::MoveCount);
        Compass(110, y);
        ASSERT_TRUE(Gliding(g()));
        const GlideRecord r = Glide();
        ASSERT_EQ(r.cameras.size(), 1u);
        EXPECT_EQ(r.cameras[0], std::pair(320, 320));
        EXPECT_TRUE(r.frames.empty());
        EXPECT_EQ(r.moveCounts[0], moves + 1);
        EXPECT_EQ(g().ZoomMovePending, 0);
        EXPECT_EQ(g().CurrentFloor, y == 10 ? 6 : 4);
    }
}

TEST_F(ZoomGlide, AWalkFrameOutsideTheSheetPaintsNoSprite) {
    PutHero(5, 2, 2);
    Key(KeyRight);
    g().WalkFrame = 9;
    const GlideRecord r = Glide();
    EXPECT_EQ(r.cameras.size(), 8u);
    EXPECT_TRUE(r.frames.empty());
    EXPECT_EQ(g().WalkFrame, 9);
}

TEST_F(ZoomGlide, AnOddTargetStillEndsTheGlide) {
    PutHero(5, 2, 2);
    g().ZoomTargetX = 320 + 50;
    g().ZoomTargetY = 320 - 30;
    g().timers.enable("ZOOM_T", 1);
    const GlideRecord r = Glide();
    EXPECT_EQ(r.cameras, (std::vector<std::pair<int, int>>{{340, 300}, {360, 290}, {370, 290}}));
    EXPECT_FALSE(Gliding(g()));
}

// ---------------------------------------------------------------------------------
// The edge scroll

class ZoomScroll : public ZoomRedraw {
protected:
    // Ticks SCROLL_T n times with the mouse recorded at (x, y); the cameras reached.
    std::vector<std::pair<int, int>> Scroll(int x, int y, int n) {
        g().EdgeMouseX = static_cast<i16>(x);
        g().EdgeMouseY = static_cast<i16>(y);
        g().EdgeScroll = 1;
        g().timers.enable("SCROLL_T", 1);
        std::vector<std::pair<int, int>> r;
        for (int i = 0; i < n; ++i) {
            Tick("SCROLL_T");
            r.push_back(CameraNow());
        }
        return r;
    }
};

TEST_F(ZoomScroll, LeftFromTheCornerRoomStopsAfterFourSteps) {
    PutHero(5, 0, 0);
    const auto cams = Scroll(5, 250, 6);
    EXPECT_EQ(cams, (std::vector<std::pair<int, int>>{{-32, 0}, {-64, 0}, {-96, 0}, {-128, 0}, {-128, 0}, {-128, 0}}));
    EXPECT_EQ(g().ZoomTargetX, -128);
    EXPECT_EQ(g().ScrollShiftX, 128);
    EXPECT_TRUE(g().timers.enabled("SCROLL_T"));  // it does not stop by itself
    // At the limit a tick paints nothing.
    level().ops.clear();
    Tick("SCROLL_T");
    EXPECT_TRUE(level().ops.empty());
    SetScroll(g());
    EXPECT_EQ(g().ZoomHeroX, 284 + 128);
    EXPECT_EQ(g().ScrollShiftX, 0);
    EXPECT_FALSE(g().timers.enabled("SCROLL_T"));
}

TEST_F(ZoomScroll, TheCornerScrollsRightToItsLimitThenDown) {
    PutHero(5, 0, 0);
    const auto cams = Scroll(590, 490, 50);
    for (int k = 0; k < 25; ++k) EXPECT_EQ(cams[k], std::pair(32 * (k + 1), 0)) << k;
    for (int k = 25; k < 50; ++k) {
        const int down = std::min(k - 24, 19);  // 608 is the last row short of 600 + 32
        EXPECT_EQ(cams[k], std::pair(800, 32 * down)) << k;
    }
    EXPECT_EQ(g().ScrollShiftX, -800);
    EXPECT_EQ(g().ScrollShiftY, -608);
    EXPECT_EQ(g().ZoomTargetX, 800);
    EXPECT_EQ(g().ZoomTargetY, 608);
}

TEST_F(ZoomScroll, LimitsOfEachEdge) {
    struct Case {
        int row, col, x, y;
        std::pair<int, int> end;  // where the camera stops
        int steps;                // steps taken to get there
    };
    // clang-format off
    const std::vector<Case> cases = {
        {4, 2, 300, 490, {320, 640}, 0},    // the bottom row never scrolls down
        {0, 2, 300, 5, {320, -128}, 4},
        {2, 5, 590, 250, {800, 320}, 0},    // the east column is at the limit already
        {2, 4, 590, 250, {800, 320}, 5},
        {2, 0, 5, 250, {-128, 320}, 4},
        {3, 2, 300, 490, {320, 608}, 4},
        {2, 2, 300, 250, {320, 320}, 0},    // a mouse point away from the edges
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        PutHero(5, c.row, c.col);
        const auto cams = Scroll(c.x, c.y, 30);
        EXPECT_EQ(cams.back(), c.end);
        int steps = 0;
        std::pair<int, int> last{160 * c.col, 160 * c.row};
        for (const auto& cam : cams) {
            if (cam != last) ++steps;
            last = cam;
        }
        EXPECT_EQ(steps, c.steps);
    }
}

TEST_F(ZoomScroll, EachStepRedrawsWithTheHeroStandingOnHisRoom) {
    PutHero(5, 2, 2);
    g().Flags(fl::CharacterSprite) = 8;
    g().MapGrid(5, 24, 29) = 7;  // the far corner: out of sight until scrolled to
    Scroll(590, 250, 1);
    EXPECT_GE(level().IndexOf({'P', "ZoomTower", 0, -352, -320}), 0);
    EXPECT_GE(level().IndexOf({'C', "CharClip1", 10, 284 - 32, 234}), 0);
    Scroll(590, 490, 30);
    EXPECT_GE(level().IndexOf({'C', "ZoomZorv", 7, 220 + 32 * 29 - 800, 170 + 32 * 24 - 608}), 0);
}

// A scroll left running when the view changed stops at its next tick without painting
// the zoom view over the floor map or a pit section; while a glide runs it waits.
TEST_F(ZoomScroll, AStaleScrollNeverPaintsOverAnotherViewAndWaitsForTheGlide) {
    for (bool pit : {false, true}) {
        SCOPED_TRACE(pit ? "pit section" : "floor map");
        PutHero(2, 3, 0);
        Scroll(590, 250, 2);
        ReDrawCurrentFloor(g(), g().CurrentFloor);
        if (pit) g().Flags(fl::InPits) = -1;
        const auto before = CameraNow();
        level().ops.clear();
        Tick("SCROLL_T");
        EXPECT_EQ(CameraNow(), before);
        EXPECT_TRUE(level().ops.empty());
        EXPECT_EQ(g().ZoomView, 0);
        EXPECT_FALSE(g().timers.enabled("SCROLL_T"));
        EXPECT_EQ(g().EdgeScroll, 0);
        EXPECT_EQ(g().ZoomHeroX, 284 - 64);  // the scroll so far is committed
    }

    PutHero(5, 2, 2);
    g().timers.enable("ZOOM_T", 1);
    const auto cams = Scroll(590, 250, 3);
    EXPECT_EQ(cams.back(), std::pair(320, 320));
    EXPECT_EQ(g().ScrollShiftX, 0);
}

}  // namespace
}  // namespace zorv

namespace zorv {
namespace {

// Switching to the floor map halfway through a glide: the remaining ticks paint no
// zoom view over it, and the arrival shows the hero in his new room on the floor map.
TEST(ZoomGlideAndFloorMap, TheFloorMapShownMidGlideIsNotPaintedOver) {
    test::TestGame t;
    Game& g = t.g();
    InitialSetup(g);
    g.Exits(2, 3, 0, 6) = 47;  // an ordinary way south
    SetMove(g, 6);
    g.HeroAlive = -1;
    g.RunEvent([&] { CanHeroMove(g); });
    ASSERT_TRUE(g.timers.enabled("ZOOM_T"));
    g.TimerTick("ZOOM_T");
    g.ZoomView = 0;  // what the Z key's view toggle leaves
    RecordingCanvas& level = t.level();
    level.clear();
    for (int i = 0; i < 20 && g.timers.enabled("ZOOM_T"); ++i) g.TimerTick("ZOOM_T");
    EXPECT_FALSE(g.timers.enabled("ZOOM_T"));
    EXPECT_EQ(g.ZoomView, 0);
    EXPECT_EQ(g.HeroRow, 4);
    for (const auto& [cell, painted] : level.cells()) EXPECT_NE(painted.sheet, "CharClip1");
    ASSERT_FALSE(level.pictures().empty());
    EXPECT_EQ(level.pictures().front().name, "TowerMap");
}

}  // namespace
}  // namespace zorv
