// The real window hands keys and clicks to the game exactly as the script driver does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <sstream>

#include "app/app.h"
#include "core/core.h"
#include "core/game.h"
#include "newgame/newgame.h"
#include "qt/main_window.h"
#include "qt/qt_ui.h"
#include "support/script_driver.h"

namespace zorv {
namespace {

// A new game in the real window, without the splash and login.
struct WindowGame {
    WindowGame() : game(ui, std::filesystem::temp_directory_path()) {
        game.rnd.SetFixedClockSeed(7u);
        WireGame(game);
        ui.attach(game);
        CreateMainForm(game);
        game.RunEvent([&] { InitialSetup(game); });
        ui.mainWindow().sync();
        // The pages a move opens (the greeting on the first) are closed at once, as
        // the driver answers them.
        closer.callOnTimeout([] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        closer.start(10);
    }
    void settle() {
        for (int i = 0; i < 100 && game.timers.enabled("ZOOM_T"); ++i) game.TimerTick("ZOOM_T");
    }
    QtUi ui;
    Game game;
    QTimer closer;
};

// The same moves through the script driver.
struct DriverGame {
    DriverGame() : driver(std::filesystem::temp_directory_path(), 7u) {
        driver.game().rnd.SetFixedClockSeed(7u);
        driver.game().RunEvent([&] { InitialSetup(driver.game()); });
    }
    void run(const std::string& line) {
        std::ostringstream out;
        driver.Execute(line, out);
    }
    test::ScriptDriver driver;
};

void ExpectSamePlace(const Game& a, const Game& b) {
    EXPECT_EQ(a.CurrentFloor, b.CurrentFloor);
    EXPECT_EQ(a.HeroRow, b.HeroRow);
    EXPECT_EQ(a.HeroCol, b.HeroCol);
    EXPECT_EQ(a.Flags(17), b.Flags(17));
    ASSERT_FALSE(a.form.messages.empty());
    ASSERT_FALSE(b.form.messages.empty());
    EXPECT_EQ(a.form.messages.back().text, b.form.messages.back().text);
}

TEST(MainWindow, ArrowKeysMoveTheHeroAsTheDriversKeysDo) {
    WindowGame w;
    DriverGame d;
    for (auto [key, name] : {std::pair{Qt::Key_Right, "Right"}, {Qt::Key_Down, "Down"}, {Qt::Key_Right, "Right"}}) {
        QTest::keyClick(&w.ui.mainWindow(), key);
        w.settle();
        d.run(std::string("key ") + name);
        d.run("settle");
    }
    ExpectSamePlace(w.game, d.driver.game());
    EXPECT_EQ(w.game.HeroRow, 4);
    EXPECT_EQ(w.game.HeroCol, 1);
}

TEST(MainWindow, ClicksOnTheMapAndCompassMoveTheHeroAsTheDriversClicksDo) {
    WindowGame w;
    DriverGame d;
    PictureBox* level = w.ui.mainWindow().pictureBox("Level");
    PictureBox* compass = w.ui.mainWindow().pictureBox("Compass4");
    ASSERT_TRUE(level && compass);
    QTest::mouseClick(level, Qt::LeftButton, {}, QPoint(300, 410));  // the room south
    w.settle();
    d.run("click map 300 410");
    d.run("settle");
    QTest::mouseClick(compass, Qt::LeftButton, {}, QPoint(82, 49));  // East
    w.settle();
    d.run("click compass 82 49");
    d.run("settle");
    ExpectSamePlace(w.game, d.driver.game());
    EXPECT_EQ(w.game.HeroRow, 4);
    EXPECT_EQ(w.game.HeroCol, 1);
}

TEST(MainWindow, ShowsTheFormModel) {
    WindowGame w;
    w.game.form["Label16"].caption = " Somewhere ";
    w.game.form["Label16"].back = 0xFF0000;
    w.ui.mainWindow().sync();
    auto* label = w.ui.mainWindow().findChild<QLabel*>("Label16");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), " Somewhere ");
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 0, 0));
    // Places are twips at 15 to a pixel.
    PictureBox* level = w.ui.mainWindow().pictureBox("Level");
    EXPECT_EQ(level->width(), 9060 / 15);
}

}  // namespace
}  // namespace zorv
