// The Settings menu in the real window: the layout commands move the widgets, and the
// tune plays on Qt Multimedia without an audio device, never holding the game.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <map>
#include <string>

#include "app/app.h"
#include "core/core.h"
#include "newgame/newgame.h"
#include "qt/main_window.h"
#include "qt/qt_tune.h"
#include "qt/qt_ui.h"
#include "support/temp_folder.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;

// A new game in the real window; the pages the commands open close at once.
struct WindowGame {
    // With no folder given, the game's folder is one of the test's own.
    explicit WindowGame(fs::path folder = {}) : game(ui, folder.empty() ? own.path() : std::move(folder)) {
        game.rnd.SetFixedClockSeed(7u);
        WireGame(game);
        ui.attach(game);
        CreateMainForm(game);
        game.RunEvent([&] { InitialSetup(game); });
        ui.mainWindow().sync();
        closer.callOnTimeout([this] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                ++closed;
                w->close();
            }
        });
        closer.start(10);
    }
    void menu(const char* name) {
        auto* a = ui.mainWindow().findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    // Where the window shows each control, in pixels.
    std::map<std::string, QRect> places() {
        std::map<std::string, QRect> m;
        for (QWidget* w : ui.mainWindow().findChildren<QWidget*>())
            if (w->objectName().startsWith("Label") || w->objectName() == "Rtb1" || w->objectName() == "Compass4" ||
                w->objectName() == "OverallMap" || w->objectName() == "Level")
                m[w->objectName().toStdString()] = w->geometry();
        return m;
    }
    test::TempFolder own{"zorv-settings-window"};
    QtUi ui;
    Game game;
    QTimer closer;
    int closed = 0;
};

TEST(SettingsWindow, ResizeIsIdempotentAndCancelsShrinkAndStretch) {
    WindowGame w;
    w.menu("mnuSetResize");
    const auto laidOut = w.places();
    w.menu("mnuSetResize");
    EXPECT_EQ(w.places(), laidOut);

    // Shrink moves both panels 25 pixels up and left, already under its page.
    w.menu("mnuSetShrink");
    EXPECT_EQ(w.closed, 1);
    const auto shrunk = w.places();
    EXPECT_EQ(shrunk.at("Label1").top(), laidOut.at("Label1").top() - 25);
    EXPECT_EQ(shrunk.at("Rtb1").left(), laidOut.at("Rtb1").left() - 25);
    EXPECT_EQ(shrunk.at("Level"), laidOut.at("Level"));
    w.menu("mnuSetStretch");
    w.menu("mnuSetStretch");
    EXPECT_EQ(w.places().at("Compass4").left(), laidOut.at("Compass4").left() + 25);

    w.menu("mnuSetResize");
    EXPECT_EQ(w.places(), laidOut);
}

TEST(SettingsWindow, TheMessageWindowIsDraggedUntilScrollingIsSwitchedOn) {
    WindowGame w;
    QWidget* messages = w.ui.mainWindow().findChild<QWidget*>("Rtb1");
    ASSERT_NE(messages, nullptr);
    auto* page = messages->findChild<QWidget*>("qt_scrollarea_viewport");
    ASSERT_NE(page, nullptr);
    const QRect before = messages->geometry();
    QTest::mousePress(page, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(page, QPoint(60, 40));
    QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_NE(messages->geometry().topLeft(), before.topLeft());
    EXPECT_EQ(w.game.form["Rtb1"].left, messages->geometry().left() * 15);

    // Scrolling Text Box: the message window keeps its place under the mouse now,
    // and the exits line answers its double-click.
    w.menu("mnuSetScroll");
    const QRect settled = messages->geometry();
    QTest::mousePress(page, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(page, QPoint(80, 80));
    QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(80, 80));
    EXPECT_EQ(messages->geometry(), settled);
    const auto lines = w.game.form.messages.size();
    QTest::mouseDClick(w.ui.mainWindow().findChild<QLabel*>("Label1"), Qt::LeftButton);
    EXPECT_GT(w.game.form.messages.size(), lines);
}

// The build's own tune.
fs::path TuneFile() { return fs::path(ZORV_GAME_FOLDER) / "bet.mp3"; }

TEST(TuneOnQt, PlaysAndStopsWithoutADeviceAndNeverWaits) {
    if (!fs::exists(TuneFile())) GTEST_SKIP() << "no tune was made (lame missing)";
    if (!QtTune::CanDecodeMp3()) GTEST_SKIP() << "this system decodes no MP3";
    QtTune tune;
    EXPECT_EQ(tune.command("Play MM"), MediaNotOpen);
    EXPECT_EQ(tune.command("Open " + TuneFile().string() + " Alias MM"), 0);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(tune.command("Play MM"), 0);
    EXPECT_LT(clock.elapsed(), 2000);
    // It plays on while the game goes on.
    for (int i = 0; i < 50 && !tune.isPlaying(); ++i) QTest::qWait(20);
    EXPECT_TRUE(tune.isPlaying());
    EXPECT_EQ(tune.command("Close MM"), 0);
    EXPECT_FALSE(tune.isOpen());
    EXPECT_FALSE(tune.isPlaying());
    EXPECT_EQ(tune.command("Close MM"), 0);  // nothing to close: nothing happens
    EXPECT_EQ(tune.command("Open /no/such/folder/bet.mp3 Alias MM"), MediaFileNotFound);
    EXPECT_EQ(tune.command("Seek MM"), MediaUnknownCommand);
}

TEST(TuneOnQt, PlayMp3InTheWindowPlaysOrSaysTheFileIsMissing) {
    if (!fs::exists(TuneFile())) GTEST_SKIP() << "no tune was made (lame missing)";
    {
        // The game folder holds the tune: Play twice, then Stop; no message box.
        WindowGame w(TuneFile().parent_path());
        QElapsedTimer clock;
        clock.start();
        w.menu("mnuSetMp3");
        w.menu("mnuSetMp3");
        w.menu("mnuSetStop");
        EXPECT_LT(clock.elapsed(), 3000);
        EXPECT_EQ(w.closed, 0);
    }
    {
        // An empty folder: the message box, answered, and nothing plays.
        const test::TempFolder empty("zorv-no-tune");
        WindowGame w(empty);
        w.menu("mnuSetMp3");
        EXPECT_EQ(w.closed, 1);
    }
}

}  // namespace
}  // namespace zorv
