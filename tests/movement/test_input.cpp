// Keys, clicks on the map box and the compass: what each press reaches, the boxes
// around the hero's room, the compass's buttons and latches, edge scrolling.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/app.h"
#include "characters/characters.h"
#include "chips/chips.h"
#include "core/core.h"
#include "core/flags.h"
#include "menus/menus.h"
#include "movement/compass.h"
#include "movement/movement.h"
#include "newgame/newgame.h"
#include "saves/saves.h"
#include "support/game_fixture.h"
#include "world/world.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;

constexpr int Ordinary = 2;  // an ordinary passage
constexpr int Wall = 3;

// A game folder holding the two sounds these tests listen for.
fs::path SoundFolder() {
    static std::atomic<int> counter{0};
    fs::path folder =
        fs::temp_directory_path() / ("zorv-input-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(folder);
    for (int n : {0, 34}) std::ofstream(folder / SoundFileName(n)) << "RIFF";
    return folder;
}

class InputTest : public ::testing::Test {
protected:
    InputTest() : folder_(SoundFolder()), t(folder_) {
        WireGame(g());
        InitialSetup(g());
        t.ui.sounds.clear();
    }
    ~InputTest() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    Game& g() { return t.g(); }

    void KeyEvent(int code) {
        g().RunEvent([&] { Form_KeyDown(g(), code, 0); });
    }
    void CharEvent(int ascii) {
        g().RunEvent([&] { Form_KeyPress(g(), ascii); });
    }
    // A key as the window delivers it: key-down, then the character typed.
    void Key(int code, int ascii) {
        KeyEvent(code);
        CharEvent(ascii);
    }
    void MapDown(int button, int x, int y) {
        g().RunEvent([&] { Level_MouseDown(g(), button, 0, x, y); });
    }
    void MapMove(int button, int x, int y) {
        g().RunEvent([&] { Level_MouseMove(g(), button, 0, x, y); });
    }
    void MapUp(int button, int x, int y) {
        g().RunEvent([&] { Level_MouseUp(g(), button, 0, x, y); });
    }
    void CompassDown(int button, int x, int y) {
        g().RunEvent([&] { Compass4_MouseDown(g(), button, 0, x, y); });
    }
    void CompassUp(int button, int x, int y) {
        g().RunEvent([&] { Compass4_MouseUp(g(), button, 0, x, y); });
    }
    void CompassClick(int button, int x, int y) {
        CompassDown(button, x, y);
        CompassUp(button, x, y);
    }

    // The hero in a room of a tower floor, seen, in the zoom view at rest.
    void PutHero(int floor, int row, int col) {
        g().Flags(fl::InPits) = 0;
        g().CurrentFloor = static_cast<i16>(floor);
        g().HeroRow = static_cast<i16>(row);
        g().HeroCol = static_cast<i16>(col);
        g().Exits(floor, row, col, 0) = 1;
        SetHeroXandY(g());
        SetZoomHero(g());
    }
    void SetWays(int code) {
        for (int d = 1; d <= 10; ++d) g().Exits(g().CurrentFloor, g().HeroRow, g().HeroCol, d) = static_cast<i16>(code);
    }
    void ShowFloorMap() { ReDrawCurrentFloor(g(), g().CurrentFloor); }

    std::string LastMessage() {
        const auto& m = g().form.messages;
        return m.empty() ? std::string() : m.back().text;
    }
    std::size_t MessageCount() { return g().form.messages.size(); }
    struct ClickCase {
        int x, y;
        int direction;  // 0 nothing, -1 inside the room
    };
    // Right-clicks scan without moving, so the direction each point chooses can be
    // read from MoveDirection with the hero standing still.
    template <class Reset>
    void ExpectClicks(const std::vector<ClickCase>& cases, Reset reset) {
        for (const ClickCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
            reset();
            g().MoveDirection = 0;
            const auto before = MessageCount();
            MapDown(RightButton, c.x, c.y);
            if (c.direction == -1) {
                EXPECT_EQ(LastMessage(),
                          " ~  Click outside the current room and in the direction you wish to ZONE ...");
                EXPECT_EQ(g().MoveDirection, 0);
            } else {
                EXPECT_EQ(g().MoveDirection, c.direction);
                EXPECT_EQ(MessageCount(), before);
            }
        }
    }

    fs::path folder_;
    test::TestGame t;
};

// ---------------------------------------------------------------------------------
// Hotkeys

// What every letter does is played in tests/scripts/hotkeys.zs.

TEST_F(InputTest, GAndNOnlyPlayTheRefusalSoundAndWait) {
    for (char k : {'g', 'G', 'n', 'N'}) {
        t.ui.sounds.clear();
        const auto before = MessageCount();
        CharEvent(k);
        ASSERT_EQ(t.ui.sounds.size(), 1u) << k;
        EXPECT_EQ(t.ui.sounds[0].file, "horn.wav");
        EXPECT_TRUE(t.ui.sounds[0].wait);
        EXPECT_EQ(MessageCount(), before);
        EXPECT_EQ(g().TempText1, std::string(1, static_cast<char>(std::toupper(k))));
    }
}

TEST_F(InputTest, EscapePrintsAndClosesTheMusicEvenWhenNoneIsPlaying) {
    Key(KeyEscape, 27);
    EXPECT_EQ(LastMessage(), " ~  Stop sound ...");
    ASSERT_EQ(t.ui.mediaCommands.size(), 1u);
    EXPECT_EQ(t.ui.mediaCommands[0], "Close MM");
    EXPECT_TRUE(t.ui.sounds.empty());
}

TEST_F(InputTest, OtherKeysOnlySetHeroAlive) {
    const int floor = g().CurrentFloor, row = g().HeroRow, col = g().HeroCol;
    const auto before = MessageCount();
    for (int code : {112, 16, 13, 48}) {  // F1, Shift, Enter, the digit 0
        g().HeroAlive = 0;
        KeyEvent(code);
        EXPECT_EQ(g().HeroAlive, -1) << code;
    }
    for (int ascii : std::initializer_list<int>{'1', ' ', 13, '?'}) CharEvent(ascii);
    EXPECT_EQ(MessageCount(), before);
    EXPECT_TRUE(t.ui.sounds.empty());
    EXPECT_TRUE(t.ui.mediaCommands.empty());
    EXPECT_EQ(g().MoveDirection, 0);
    EXPECT_EQ(std::tuple(int{g().CurrentFloor}, int{g().HeroRow}, int{g().HeroCol}), std::tuple(floor, row, col));
}

// The automap keys activate their card only when it is carried and the floor it would
// show exists. The activation closes the list dialog first (a card beyond the tower is
// refused before that), so a dialog being prepared shows whether a card was activated.
TEST_F(InputTest, AutomapKeysNeedTheirCardAndAFloorToShow) {
    struct Case {
        char key;
        int floor;
        bool card;
        bool reached;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {'u', 5, false, false}, {'u', 5, true, true},  {'u', 52, true, true},  {'u', 53, true, false},
        {'d', 5, false, false}, {'d', 5, true, true},  {'d', 1, true, true},   {'d', 0, true, false},
        {'U', 53, true, false}, {'D', 0, true, false}, {'D', 53, true, true},  {'U', 0, true, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.key) + " floor " + std::to_string(c.floor) + (c.card ? " card" : ""));
        PutHero(c.floor, 2, 2);
        const int item = (c.key == 'u' || c.key == 'U') ? 42 : 43;
        g().ItemLoc(42) = 77;
        g().ItemLoc(43) = 77;
        if (c.card) g().ItemLoc(item) = 99;
        g().Dlg();
        CharEvent(c.key);
        EXPECT_EQ(!g().hasPreparedDialog(), c.reached);
        g().UnloadDlg();
    }
}

TEST_F(InputTest, HotkeysWorkWhileTheGlideRuns) {
    g().timers.enable("ZOOM_T", 1);
    CharEvent('g');
    EXPECT_EQ(t.ui.sounds.size(), 1u);
}

// The Z key and the compass's zone button both describe the room as Zone(0) does.
TEST_F(InputTest, TheZoneKeyAndTheZoneButtonDescribeTheRoom) {
    auto linesOf = [&](const std::function<void()>& act) {
        PutHero(5, 2, 2);
        const auto from = MessageCount();
        act();
        std::vector<std::string> lines;
        for (auto i = from; i < MessageCount(); ++i) lines.push_back(g().form.messages[i].text);
        return lines;
    };
    const auto direct = linesOf([&] { g().RunEvent([&] { Zone(g(), 0); }); });
    ASSERT_FALSE(direct.empty());
    EXPECT_EQ(linesOf([&] { CharEvent('z'); }), direct);
    EXPECT_EQ(linesOf([&] { CompassClick(LeftButton, 110, 48); }), direct);
    // The right button on the same place opens the map cards instead.
    EXPECT_NE(linesOf([&] { CompassClick(RightButton, 110, 48); }), direct);
}

// ---------------------------------------------------------------------------------
// Arrow keys

TEST_F(InputTest, ArrowKeysFillTheMoveRecordAndCallTheGate) {
    struct Case {
        int code, direction;
        const char* text;
        int frame;
    };
    const std::vector<Case> cases = {
        {KeyUp, 2, "You move North", 0},
        {zorv::KeyDown, 6, "You move South", 2},
        {KeyRight, 4, "You move East", 4},
        {KeyLeft, 8, "You move West", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PutHero(5, 2, 2);
        SetWays(Wall);
        g().MoveDirection = 0;
        g().Direction.clear();
        KeyEvent(c.code);
        EXPECT_EQ(g().MoveDirection, c.direction);
        EXPECT_EQ(g().Direction, c.text);
        EXPECT_EQ(g().WalkFrame, c.frame);
        // The wall refuses the step: the hero stays and no glide starts.
        EXPECT_EQ(g().HeroRow, 2);
        EXPECT_EQ(g().HeroCol, 2);
        EXPECT_FALSE(Gliding(g()));
    }
}

TEST_F(InputTest, AnOpenWayMovesAndKeysAreDroppedUntilTheGlideEnds) {
    PutHero(5, 2, 2);
    SetWays(Ordinary);
    KeyEvent(KeyRight);
    EXPECT_EQ(g().HeroCol, 3);
    EXPECT_TRUE(Gliding(g()));
    EXPECT_EQ(g().ZoomTargetX, 480);

    g().HeroAlive = 0;
    g().MoveDirection = 0;
    KeyEvent(zorv::KeyDown);
    EXPECT_EQ(g().HeroAlive, 0);
    EXPECT_EQ(g().MoveDirection, 0);
    EXPECT_EQ(g().HeroRow, 2);

    for (int i = 0; i < 8; ++i) g().TimerTick("ZOOM_T");
    EXPECT_FALSE(Gliding(g()));
    SetWays(Ordinary);
    KeyEvent(zorv::KeyDown);
    EXPECT_EQ(g().HeroRow, 3);
}

TEST_F(InputTest, ScrollCheckBoundsTurnAPressIntoAReset) {
    struct Case {
        int zoomView, x, y;
        bool fires;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {1, -4, 234, false},  {1, -5, 234, true},   {0, -500, 234, false}, {1, 732, 234, false},
        {1, 733, 234, true},  {0, 733, 234, true},  {1, 284, -22, false},  {1, 284, -23, true},
        {0, 284, -23, true},  {1, 284, 650, false}, {1, 284, 651, true},   {0, 284, 700, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.zoomView) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
        PutHero(5, 2, 2);
        SetWays(Wall);
        if (c.zoomView == 0) ShowFloorMap();
        g().ZoomHeroX = static_cast<i16>(c.x);
        g().ZoomHeroY = static_cast<i16>(c.y);
        g().MoveDirection = 0;
        KeyEvent(KeyUp);
        if (c.fires) {
            EXPECT_EQ(LastMessage(), " ~  Reset default scroll position ...");
            EXPECT_EQ(g().MoveDirection, 0);
            EXPECT_EQ(g().ZoomHeroX, 284);
            EXPECT_EQ(g().ZoomHeroY, 234);
            EXPECT_EQ(g().ZoomView, 1);
        } else {
            EXPECT_EQ(g().MoveDirection, 2);
        }
    }
}

TEST_F(InputTest, AStaleSpriteInTheFloorMapResetsOnceThenMoves) {
    PutHero(5, 2, 2);
    SetWays(Ordinary);
    ShowFloorMap();
    g().ZoomHeroY = 700;
    g().HeroAlive = 0;
    KeyEvent(KeyUp);
    EXPECT_EQ(g().HeroAlive, -1);
    EXPECT_EQ(LastMessage(), " ~  Reset default scroll position ...");
    EXPECT_EQ(g().HeroRow, 2);
    // The re-centring draws the zoom view; back in the floor map the next key moves.
    ShowFloorMap();
    KeyEvent(KeyUp);
    EXPECT_EQ(g().HeroRow, 1);
}

// A refused step in the zoom view leaves the glide's target on the camera, so a
// later step Up or Down (which sets no target of its own) does not glide the camera
// toward the room of the refused step.
TEST_F(InputTest, ARefusedStepLeavesNoStaleGlideTarget) {
    PutHero(5, 2, 2);
    SetWays(Wall);
    g().Exits(5, 2, 2, 9) = Ordinary;  // only Up is open
    KeyEvent(KeyRight);
    EXPECT_EQ(g().ZoomTargetX, g().Flags(fl::ZoomCameraX));
    EXPECT_EQ(g().ZoomTargetY, g().Flags(fl::ZoomCameraY));

    CompassClick(LeftButton, 110, 10);  // Up
    ASSERT_EQ(g().CurrentFloor, 6);
    for (int i = 0; i < 10 && Gliding(g()); ++i) g().TimerTick("ZOOM_T");
    EXPECT_FALSE(Gliding(g()));
    EXPECT_EQ(g().Flags(fl::ZoomCameraX), 160 * g().HeroCol);
    EXPECT_EQ(g().Flags(fl::ZoomCameraY), 160 * g().HeroRow);

    // And a refused Up leaves none either.
    SetWays(Wall);
    KeyEvent(KeyLeft);
    CompassClick(LeftButton, 110, 10);
    EXPECT_EQ(g().CurrentFloor, 6);
    EXPECT_FALSE(Gliding(g()));
    EXPECT_EQ(g().ZoomTargetX, g().Flags(fl::ZoomCameraX));
    EXPECT_EQ(g().ZoomTargetY, g().Flags(fl::ZoomCameraY));
}

// ---------------------------------------------------------------------------------
// The map box

TEST_F(InputTest, FloorMapClickBoxes) {
    // The start room: row 3, column 0, the marker at (40, 340); the room spans
    // x 0..100 and y 300..400, its border lines included in neither side.
    // clang-format off
    const std::vector<ClickCase> cases = {
        {150, 300, 4},  {150, 250, 3}, {90, 330, -1}, {60, 300, 0},  {150, 350, 4},  {150, 401, 5},
        {101, 299, 3},  {100, 299, 2}, {50, 299, 2},  {50, 401, 6},  {-1, 350, 8},   {-1, 299, 1},
        {-1, 401, 7},   {100, 350, 0}, {0, 350, 0},   {50, 400, 0},  {1, 301, -1},   {99, 399, -1},
        {100, 400, 0},  {101, 400, 4}, {580, 20, 3},
    };
    // clang-format on
    auto reset = [&] {
        PutHero(2, 3, 0);
        ShowFloorMap();
    };
    ExpectClicks(cases, reset);
}

TEST_F(InputTest, ZoomViewClickBoxes) {
    // The sprite at (284, 234): the room spans x 220..380 and y 170..330.
    // clang-format off
    const std::vector<ClickCase> cases = {
        {400, 400, 5}, {300, 340, 6}, {300, 300, -1}, {381, 100, 3}, {219, 100, 1}, {219, 331, 7},
        {381, 250, 4}, {219, 250, 8}, {300, 169, 2},  {380, 250, 0}, {220, 250, 0}, {300, 330, 0},
        {221, 171, -1},
    };
    // clang-format on
    ExpectClicks(cases, [&] { PutHero(5, 2, 2); });

    // The box follows the sprite where an edge scroll has left it (x 92..252).
    const std::vector<ClickCase> shifted = {{80, 250, 8}, {200, 250, -1}, {253, 250, 4}, {252, 250, 0}};
    ExpectClicks(shifted, [&] {
        PutHero(5, 2, 2);
        g().ZoomHeroX = 156;
    });
}

TEST_F(InputTest, PitSectionClickBoxes) {
    // In a pit road the room is the hero's square of the section: row 1, column 4.
    // clang-format off
    const std::vector<ClickCase> cases = {
        {450, 150, -1}, {550, 150, 4}, {350, 150, 8}, {450, 50, 2}, {450, 250, 6},
        {550, 50, 3},   {350, 250, 7}, {400, 150, 0}, {450, 200, 0},
    };
    // clang-format on
    auto reset = [&] {
        PutHero(2, 3, 0);
        ShowFloorMap();
        g().Flags(fl::InPits) = -1;
        g().Flags(fl::HeroRoadRow) = 1;
        g().Flags(fl::HeroRoadCol) = 4;
    };
    ExpectClicks(cases, reset);
}

TEST_F(InputTest, LeftAndOtherButtonsMoveRightScans) {
    for (int button : {LeftButton, 4}) {
        SCOPED_TRACE(button);
        PutHero(5, 2, 2);
        SetWays(Ordinary);
        MapDown(button, 300, 300);  // inside
        EXPECT_EQ(LastMessage(), " ~  Click outside the current room and in the direction you wish to MOVE ...");
        MapDown(button, 300, 340);  // south
        EXPECT_EQ(g().HeroRow, 3);
        EXPECT_EQ(g().Direction, "You move South");
        for (int i = 0; i < 8; ++i) g().TimerTick("ZOOM_T");
    }
    PutHero(5, 2, 2);
    SetWays(Ordinary);
    MapDown(RightButton, 300, 340);
    EXPECT_EQ(g().MoveDirection, 6);
    EXPECT_EQ(g().HeroRow, 2);
    EXPECT_FALSE(Gliding(g()));
}

TEST_F(InputTest, MapPressesAreDroppedWhileGliding) {
    PutHero(5, 2, 2);
    g().timers.enable("ZOOM_T", 1);
    g().HeroAlive = 0;
    const auto before = MessageCount();
    MapDown(RightButton, 400, 400);
    MapDown(LeftButton, 300, 300);
    EXPECT_EQ(g().MoveDirection, 0);
    EXPECT_EQ(g().HeroAlive, 0);
    EXPECT_EQ(MessageCount(), before);
}

// ---------------------------------------------------------------------------------
// Edge scrolling from the mouse

TEST_F(InputTest, MouseNearAnEdgeArmsTheScrollAndTheLeftButtonRunsIt) {
    PutHero(5, 2, 2);  // camera (320, 320)
    MapMove(0, 590, 250);
    EXPECT_EQ(g().EdgeScroll, 1);
    EXPECT_EQ(g().form.pointer, Pointer::SizeAll);
    EXPECT_EQ(g().EdgeMouseX, 590);
    EXPECT_EQ(g().EdgeMouseY, 250);
    EXPECT_FALSE(g().timers.enabled("SCROLL_T"));
    MapMove(RightButton, 590, 250);
    EXPECT_FALSE(g().timers.enabled("SCROLL_T"));
    MapMove(LeftButton, 590, 250);
    EXPECT_TRUE(g().timers.enabled("SCROLL_T"));

    g().TimerTick("SCROLL_T");
    g().TimerTick("SCROLL_T");
    EXPECT_EQ(g().Flags(fl::ZoomCameraX), 384);
    EXPECT_EQ(g().ScrollShiftX, -64);
    // Leaving the margin commits the scroll: the sprite moves with its room.
    MapMove(LeftButton, 300, 250);
    EXPECT_FALSE(g().timers.enabled("SCROLL_T"));
    EXPECT_EQ(g().EdgeScroll, 0);
    EXPECT_EQ(g().form.pointer, Pointer::Default);
    EXPECT_EQ(g().ZoomHeroX, 284 - 64);
    EXPECT_EQ(g().ScrollShiftX, 0);
}

TEST_F(InputTest, MarginsAndCameraLimitsOfTheMouse) {
    struct Case {
        int camX, camY, x, y;
        bool scrolls;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {320, 320, 575, 250, false}, {320, 320, 576, 250, true}, {320, 320, 25, 250, false},
        {320, 320, 24, 250, true},   {320, 320, 300, 24, true},  {320, 320, 300, 476, true},
        {320, 320, 300, 475, false}, {800, 320, 590, 250, false}, {768, 320, 590, 250, true},
        {-100, 320, 10, 250, false}, {-96, 320, 10, 250, true},  {320, -100, 300, 10, false},
        {320, 600, 300, 490, false}, {320, 576, 300, 490, true}, {800, 600, 590, 490, false},
        {800, 320, 590, 490, true},  // the bottom edge still scrolls
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.camX) + "," + std::to_string(c.camY) + " @ " + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        PutHero(5, 2, 2);
        g().Flags(fl::ZoomCameraX) = static_cast<i16>(c.camX);
        g().Flags(fl::ZoomCameraY) = static_cast<i16>(c.camY);
        MapMove(LeftButton, 300, 250);
        MapMove(LeftButton, c.x, c.y);
        EXPECT_EQ(g().EdgeScroll, c.scrolls ? 1 : 0);
        EXPECT_EQ(g().timers.enabled("SCROLL_T"), c.scrolls);
        EXPECT_EQ(g().form.pointer, c.scrolls ? Pointer::SizeAll : Pointer::Default);
    }
}

TEST_F(InputTest, APressInTheMarginScrollsInsteadOfMoving) {
    PutHero(5, 2, 2);
    SetWays(Ordinary);
    MapMove(0, 590, 250);
    MapDown(LeftButton, 590, 250);
    EXPECT_EQ(LastMessage(), " ~  scrolling ...");
    EXPECT_TRUE(g().timers.enabled("SCROLL_T"));
    EXPECT_EQ(g().HeroCol, 2);
    g().TimerTick("SCROLL_T");
    MapUp(LeftButton, 590, 250);
    EXPECT_FALSE(g().timers.enabled("SCROLL_T"));
    EXPECT_EQ(g().ZoomHeroX, 284 - 32);
    // A release with no scroll running changes nothing.
    MapUp(LeftButton, 590, 250);
    EXPECT_EQ(g().ZoomHeroX, 284 - 32);
}

// A margin mark left over from the zoom view does nothing once the floor map or a pit
// section is shown: the press is an ordinary click and no scroll runs.
TEST_F(InputTest, AStaleMarginMarkNeverScrollsAnotherView) {
    for (bool pit : {false, true}) {
        SCOPED_TRACE(pit ? "pit section" : "floor map");
        PutHero(2, 3, 0);
        MapMove(0, 590, 250);
        ASSERT_EQ(g().EdgeScroll, 1);
        ShowFloorMap();
        if (pit) {
            g().Flags(fl::InPits) = -1;
            g().Flags(fl::HeroRoadRow) = 3;
            g().Flags(fl::HeroRoadCol) = 0;
        }
        g().MoveDirection = 0;
        MapDown(RightButton, 150, 350);
        EXPECT_EQ(g().EdgeScroll, 0);
        EXPECT_FALSE(g().timers.enabled("SCROLL_T"));
        EXPECT_EQ(g().MoveDirection, 4);
        EXPECT_NE(LastMessage(), " ~  scrolling ...");
        EXPECT_EQ(g().ZoomView, 0);
    }
    // The mouse moving over the floor map clears the mark too.
    PutHero(2, 3, 0);
    MapMove(LeftButton, 590, 250);
    ShowFloorMap();
    MapMove(LeftButton, 590, 250);
    EXPECT_EQ(g().EdgeScroll, 0);
    EXPECT_FALSE(g().timers.enabled("SCROLL_T"));
}

TEST_F(InputTest, NoScrollIsArmedWhileTheGlideRuns) {
    PutHero(5, 2, 2);
    SetWays(Ordinary);
    KeyEvent(KeyRight);
    ASSERT_TRUE(Gliding(g()));
    MapMove(LeftButton, 590, 250);
    EXPECT_EQ(g().EdgeScroll, 0);
    EXPECT_FALSE(g().timers.enabled("SCROLL_T"));
    EXPECT_EQ(g().form.pointer, Pointer::Default);
}

// A key pressed while the mouse holds an edge scroll commits the scroll before the
// step, so the glide runs from a settled camera and lands on the hero's new room.
TEST_F(InputTest, AMoveDuringAnEdgeScrollCommitsItFirst) {
    PutHero(5, 2, 2);
    SetWays(Ordinary);
    MapMove(LeftButton, 590, 250);
    g().TimerTick("SCROLL_T");  // camera x 352, the sprite owes -32
    KeyEvent(KeyRight);
    EXPECT_FALSE(g().timers.enabled("SCROLL_T"));
    EXPECT_EQ(g().ZoomHeroX, 252);
    EXPECT_EQ(g().ZoomTargetX, 352 + 160);
    for (int i = 0; i < 8; ++i) g().TimerTick("ZOOM_T");
    EXPECT_FALSE(Gliding(g()));
    EXPECT_EQ(g().Flags(fl::ZoomCameraX), 512);
    // The sprite keeps its place over the hero's room: room x 220 + 160 * 3 - 512.
    EXPECT_EQ(g().ZoomHeroX - 64, 220 + 160 * 3 - 512);
}

// ---------------------------------------------------------------------------------
// The compass

TEST(CompassButtons, CellBoundsAndGaps) {
    struct Case {
        int x, y, row, col;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {0, 0, 1, 0},   {31, 31, 1, 0},  {-20, -20, 1, 0}, {32, 10, 0, 0},  {33, 10, 1, 1},  {64, 10, 1, 1},
        {65, 10, 0, 0}, {66, 10, 1, 2},  {97, 10, 1, 2},   {98, 10, 0, 0},  {99, 10, 1, 3},  {130, 10, 1, 3},
        {131, 10, 0, 0}, {132, 10, 1, 4}, {163, 10, 1, 4}, {164, 10, 0, 0}, {165, 10, 1, 5}, {196, 10, 1, 5},
        {197, 10, 0, 0}, {10, 32, 0, 0}, {10, 33, 2, 0},   {10, 64, 2, 0},  {10, 65, 0, 0},  {10, 66, 3, 0},
        {10, 97, 3, 0}, {10, 98, 0, 0},  {10, 120, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        const CompassButton b = CompassButtonAt(c.x, c.y);
        EXPECT_EQ(b.row, c.row) << c.x << "," << c.y;
        if (c.row != 0) {
            EXPECT_EQ(b.col, c.col) << c.x << "," << c.y;
        }
    }
}

// What every button does with either mouse button is played in
// tests/scripts/compass_buttons.zs.

TEST_F(InputTest, CompassMoveButtonsScanWithTheRightButtonAndMoveWithTheLeft) {
    struct Case {
        int x, y, direction;
    };
    // The centres of the eight compass buttons.
    const std::vector<Case> cases = {{16, 16, 1}, {48, 16, 2}, {81, 16, 3}, {16, 48, 8},
                                     {81, 48, 4}, {16, 81, 7}, {48, 81, 6}, {81, 81, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        PutHero(5, 2, 2);
        SetWays(Wall);
        g().MoveDirection = 0;
        g().Direction.clear();
        CompassClick(RightButton, c.x, c.y);
        EXPECT_EQ(g().MoveDirection, c.direction);
        EXPECT_EQ(g().Direction, "");  // a scan fills no move record
        CompassClick(LeftButton, c.x, c.y);
        EXPECT_EQ(g().MoveDirection, c.direction);
        EXPECT_NE(g().Direction, "");
    }
    // A left step on an open way moves the hero.
    PutHero(5, 2, 2);
    SetWays(Ordinary);
    CompassClick(LeftButton, 81, 81);
    EXPECT_EQ(std::pair(int{g().HeroRow}, int{g().HeroCol}), std::pair(3, 3));
}

TEST_F(InputTest, CompassUpAndDownWithAndWithoutTheirCards) {
    struct Case {
        int y, floor;  // 10 Up, 81 Down
        int button;
        bool card;
        int floorAfter;  // where the hero ends
        bool cardShown;  // ActivateItems was reached
    };
    // clang-format off
    const std::vector<Case> cases = {
        {10, 5, RightButton, false, 6, false},  // no card: climbs like a left click
        {10, 5, LeftButton, true, 6, false},    // the left button always climbs
        {10, 5, RightButton, true, 5, true},    // the card shows the floor above
        {10, 53, RightButton, true, 53, false}, // no floor above the top: refused
        {81, 5, RightButton, false, 4, false},
        {81, 5, RightButton, true, 5, true},
        {81, 0, RightButton, true, 0, false},   // no floor below the Bowels
        {81, 0, LeftButton, true, 0, false},    // and no way down either
    };
    // clang-format on
    // No entity may show its fighting tip in the room: the tip would take the dialog.
    for (auto& f : g().EntityFloor) f = 99;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + " floor " + std::to_string(c.floor) + " button " + std::to_string(c.button) +
                     (c.card ? " card" : ""));
        PutHero(c.floor, 2, 2);
        SetWays(Ordinary);
        g().ItemLoc(42) = 77;
        g().ItemLoc(43) = 77;
        if (c.card) g().ItemLoc(c.y == 10 ? 42 : 43) = 99;
        g().Dlg();
        g().MoveDirection = 0;
        CompassClick(c.button, 110, c.y);
        EXPECT_EQ(g().MoveDirection, c.y == 10 ? 9 : 10);
        EXPECT_EQ(g().CurrentFloor, c.floorAfter);
        EXPECT_EQ(!g().hasPreparedDialog(), c.cardShown);
        g().UnloadDlg();
        for (int i = 0; i < 3 && Gliding(g()); ++i) g().TimerTick("ZOOM_T");
    }
}

TEST_F(InputTest, CompassLatchesHoldOneButtonAtATime) {
    PutHero(5, 2, 2);
    SetWays(Wall);
    CompassDown(LeftButton, 32, 10);  // a gap: nothing happens, but the button latches
    EXPECT_EQ(g().CompassLeftDown, 1);
    g().MoveDirection = 0;
    CompassDown(RightButton, 48, 16);
    EXPECT_EQ(g().MoveDirection, 0);
    EXPECT_EQ(g().CompassRightDown, 0);
    CompassUp(RightButton, 48, 16);  // releasing the other button frees nothing
    CompassDown(RightButton, 48, 16);
    EXPECT_EQ(g().MoveDirection, 0);
    CompassUp(LeftButton, 32, 10);
    EXPECT_EQ(g().CompassLeftDown, 0);
    CompassDown(RightButton, 48, 16);
    EXPECT_EQ(g().MoveDirection, 2);
    EXPECT_EQ(g().CompassRightDown, 1);
    g().MoveDirection = 0;
    CompassDown(LeftButton, 48, 16);
    EXPECT_EQ(g().MoveDirection, 0);
    CompassUp(RightButton, 48, 16);
    CompassDown(LeftButton, 48, 16);
    EXPECT_EQ(g().MoveDirection, 2);
    // Other buttons are not latched and pass the latches.
    CompassUp(LeftButton, 48, 16);
    CompassDown(RightButton, 0, 200);
    g().MoveDirection = 0;
    CompassDown(4, 48, 16);
    EXPECT_EQ(g().MoveDirection, 2);
}

// A window that takes the mouse takes the release too: what the release would have
// let go is let go when the mouse is lost.
TEST_F(InputTest, LosingTheMouseLetsGoOfTheCompassAndTheMapScroll) {
    PutHero(5, 2, 2);
    SetWays(Wall);
    CompassDown(LeftButton, 140, 10);  // Your Wisdom: its dialog takes the mouse
    ASSERT_EQ(t.ui.windows.size(), 1u);
    EXPECT_EQ(t.ui.windows[0].caption, "Wisdom");
    g().RunEvent([&] { MouseLost(g()); });
    EXPECT_EQ(g().CompassLeftDown, 0);
    g().MoveDirection = 0;
    CompassDown(RightButton, 48, 16);  // the right button scans again
    EXPECT_EQ(g().MoveDirection, 2);
    g().RunEvent([&] { MouseLost(g()); });
    EXPECT_EQ(g().CompassRightDown, 0);

    MapMove(LeftButton, 590, 250);
    g().TimerTick("SCROLL_T");
    ASSERT_EQ(g().form.pointer, Pointer::SizeAll);
    g().RunEvent([&] { MouseLost(g()); });
    EXPECT_FALSE(g().timers.enabled("SCROLL_T"));
    EXPECT_EQ(g().EdgeScroll, 0);
    EXPECT_EQ(g().form.pointer, Pointer::Default);
    EXPECT_EQ(g().ZoomHeroX, 284 - 32) << "the scroll is committed";
    g().TimerTick("SCROLL_T");
    EXPECT_EQ(g().Flags(fl::ZoomCameraX), 352);
}

TEST_F(InputTest, CompassCommandsWorkWithTheSpriteScrolledAwayMovesReset) {
    PutHero(5, 2, 2);
    SetWays(Wall);
    g().ZoomHeroX = 900;
    g().HeroAlive = 0;
    CompassClick(LeftButton, 48, 48);  // attack
    EXPECT_EQ(g().HeroAlive, -1);      // an accepted strike: he is alive as it begins
    g().HeroAlive = 0;
    CompassClick(RightButton, 140, 10);  // Your Quest
    CompassClick(LeftButton, 110, 48);   // Zone
    for (const auto& m : g().form.messages) EXPECT_NE(m.text, " ~  Reset default scroll position ...");
    EXPECT_EQ(g().ZoomHeroX, 900);
    EXPECT_EQ(g().HeroAlive, 0);  // commands leave it alone
    g().MoveDirection = 0;
    CompassClick(LeftButton, 48, 16);
    EXPECT_EQ(LastMessage(), " ~  Reset default scroll position ...");
    EXPECT_EQ(g().ZoomHeroX, 284);
    EXPECT_EQ(g().MoveDirection, 0);
    EXPECT_EQ(g().HeroAlive, 0);  // the re-centring comes before the move is prepared
}

TEST_F(InputTest, CompassPressesAreDroppedWhileGliding) {
    PutHero(5, 2, 2);
    g().timers.enable("ZOOM_T", 1);
    CompassDown(RightButton, 48, 16);
    EXPECT_EQ(g().CompassRightDown, 0);
    EXPECT_EQ(g().MoveDirection, 0);
}

// ---------------------------------------------------------------------------------
// Pointer resets and the display labels

TEST_F(InputTest, PointerResetsAndLabelDoubleClicks) {
    for (auto reset : {+[](Game& g) { Label1_MouseMove(g); }, +[](Game& g) { Form_MouseMove(g); },
                       +[](Game& g) { Compass4_MouseMove(g, 0, 0, 5, 5); }}) {
        g().form.pointer = Pointer::SizeAll;
        reset(g());
        EXPECT_EQ(g().form.pointer, Pointer::Default);
    }

    g().form["Level"].width = 9060;
    g().form["Level"].height = 7560;
    const auto before = MessageCount();
    g().RunEvent([&] { Label1_DblClick(g()); });
    ASSERT_EQ(MessageCount(), before + 3);
    EXPECT_EQ(g().form.messages[before].text, " ~  L width: 9060 L height: 7560");
    EXPECT_EQ(g().form.messages[before + 2].text,
              " ~  201xtcy chips increase the visible Exits displayed by this box.");
    g().RunEvent([&] { Label2_DblClick(g()); });
    EXPECT_EQ(LastMessage(), " ~  202xtcy chips increase the Vip detection displayed by this box.");
    ASSERT_EQ(t.ui.sounds.size(), 2u);
    EXPECT_EQ(t.ui.sounds[0].file, "tada.wav");
    EXPECT_TRUE(t.ui.sounds[1].wait);
}

TEST_F(InputTest, ADraggedControlFollowsTheMouseKeepingItsSize) {
    Control& c = g().form["Compass4"];
    c.left = 12000;
    c.top = 3000;
    c.width = 2985;
    c.height = 1485;
    Form_DragOver(g(), "Compass4", 450, 7200, 2);
    EXPECT_EQ(c.left, 450);
    EXPECT_EQ(c.top, 7200);
    EXPECT_EQ(c.width, 2985);
    EXPECT_EQ(c.height, 1485);
    Form_DragOver(g(), "NoSuchControl", 1, 1, 2);
    EXPECT_EQ(g().form.find("NoSuchControl"), nullptr);
}

}  // namespace
}  // namespace zorv
