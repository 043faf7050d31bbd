// The real window hands keys and clicks to the game exactly as the script driver does,
// fits its screen, and lets go of the mouse when another window takes it.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/core.h"
#include "core/game.h"
#include "movement/movement.h"
#include "newgame/newgame.h"
#include "qt/main_window.h"
#include "qt/qt_ui.h"
#include "support/script_driver.h"
#include "support/temp_folder.h"

namespace zorv {
namespace {

// A new game in the real window, without the splash and login.
struct WindowGame {
    WindowGame() : game(ui, folder) {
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
    test::TempFolder folder{"zorv-window-test"};
    QtUi ui;
    Game game;
    QTimer closer;
};

// The same moves through the script driver.
struct DriverGame {
    DriverGame() : driver(folder, 7u) {
        driver.game().rnd.SetFixedClockSeed(7u);
        driver.game().RunEvent([&] { InitialSetup(driver.game()); });
    }
    void run(const std::string& line) {
        std::ostringstream out;
        driver.Execute(line, out);
    }
    test::TempFolder folder{"zorv-driver-game"};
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

QScreen* ScreenNamed(const char* name) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == name) return s;
    return nullptr;
}

// A new game loaded and shown as the program shows it, on the screen named: the
// window's load chooses its layout by that screen.
struct ShownGame {
    explicit ShownGame(const char* screenName) : game(ui, folder) {
        screen = ScreenNamed(screenName);
        if (!screen) throw std::runtime_error(std::string("no screen ") + screenName);
        window().setScreen(screen);
        game.rnd.SetFixedClockSeed(7u);
        WireGame(game);
        ui.attach(game);
        CreateMainForm(game);
        game.RunEvent([&] { Form_Load(game); });
        ui.showMainWindow();
        if (!QTest::qWaitForWindowExposed(&window())) throw std::runtime_error("the window is not shown");
    }
    MainWindow& window() { return ui.mainWindow(); }
    QScrollArea* scroll() { return qobject_cast<QScrollArea*>(window().centralWidget()); }
    test::TempFolder folder{"zorv-shown-game"};
    QtUi ui;
    Game game;
    QScreen* screen = nullptr;
};

// The whole window and every control the game shows lie on the screen, and the window
// is as big as its content: no scroll bar, no empty band beyond the content.
void ExpectWholeOnItsScreen(ShownGame& s) {
    MainWindow& w = s.window();
    QScrollArea* scroll = s.scroll();
    ASSERT_TRUE(scroll);
    QWidget* area = scroll->widget();
    const QRect screen = s.screen->availableGeometry();
    EXPECT_TRUE(screen.contains(w.frameGeometry()))
        << "window at " << w.frameGeometry().x() << "," << w.frameGeometry().y() << " size "
        << w.frameGeometry().width() << "x" << w.frameGeometry().height();
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(scroll->viewport()->size(), area->size()) << "the window follows its content";
    EXPECT_EQ(area->size(), w.contentSize());
    int shown = 0;
    for (QWidget* c : area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (c->isHidden()) continue;
        ++shown;
        const QRect global(c->mapToGlobal(QPoint(0, 0)), c->size());
        EXPECT_TRUE(area->rect().contains(c->geometry())) << c->objectName().toStdString();
        EXPECT_TRUE(screen.contains(global))
            << c->objectName().toStdString() << " ends at x " << global.right() << ", y " << global.bottom();
    }
    EXPECT_GE(shown, 12);
}

TEST(MainWindow, FitsA1024ScreenWhole) {
    ShownGame s("Screen1024");
    EXPECT_EQ(s.game.LayoutWidth, 1024);
    ExpectWholeOnItsScreen(s);
    // The mini map covers the message window; it too is on the screen.
    s.game.form["OverallMap"].visible = true;
    s.game.form["Rtb1"].visible = false;
    s.window().sync();
    ExpectWholeOnItsScreen(s);
}

TEST(MainWindow, FitsA1280ScreenWholeAndFollowsALayoutChange) {
    ShownGame s("Screen1280");
    EXPECT_EQ(s.game.LayoutWidth, 1280);
    ExpectWholeOnItsScreen(s);
    const QSize at1280 = s.window().contentSize();
    s.game.RunEvent([&] { Set1152(s.game); });
    s.window().sync();
    EXPECT_LT(s.window().contentSize().height(), at1280.height());
    ExpectWholeOnItsScreen(s);
}

// Under a title bar a 768-pixel screen is shorter than the layout: the window still
// fits without scroll bars of its own, and the newest message line is in sight.
TEST(MainWindow, FitsA1024ScreenUnderATitleBarWithTheNewestLineInSight) {
    ShownGame s("Screen1024Titled");
    EXPECT_EQ(s.game.LayoutWidth, 1024);
    for (int i = 0; i < 60; ++i) s.game.RunEvent([&] { SPrompt(s.game, "line " + std::to_string(i)); });
    // Every display line under the map box shown too.
    for (const char* name :
         {"Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label17", "Label18"})
        s.game.form[name].visible = true;
    s.window().sync();
    ExpectWholeOnItsScreen(s);
    auto* log = s.window().findChild<QTextEdit*>("Rtb1");
    ASSERT_TRUE(log);
    const QTextBlock last = log->document()->lastBlock();
    EXPECT_EQ(last.text().toStdString(), " ~  line 59");
    const QRectF at = log->document()->documentLayout()->blockBoundingRect(last);
    const int shownFrom = log->verticalScrollBar()->value();
    EXPECT_LE(at.bottom() - shownFrom, log->viewport()->height()) << "the newest line is below the window's edge";
    for (const char* name : {"Label1", "Label18"}) {
        auto* label = s.window().findChild<QLabel*>(name);
        ASSERT_TRUE(label);
        EXPECT_GE(label->height(), label->fontMetrics().height()) << name << " cuts its text";
    }
}

// A status label grows with its caption only within the window: the window's size
// does not depend on the player's name.
TEST(MainWindow, ALongNameLeavesTheWindowsSizeAlone) {
    for (const char* screen : {"Screen1280", "Screen1024"}) {
        ShownGame s(screen);
        auto* name = s.window().findChild<QLabel*>("Label5");
        ASSERT_TRUE(name);
        s.game.form["Label5"].caption = " Ann ";
        s.window().sync();
        const QSize window = s.window().size();
        EXPECT_GE(name->width(), name->sizeHint().width()) << "an ordinary name shows whole";
        s.game.form["Label5"].caption = " " + std::string(300, 'W') + " ";
        s.window().sync();
        EXPECT_EQ(s.window().size(), window) << screen;
        EXPECT_LE(name->geometry().right(), s.window().contentSize().width()) << screen;
        ExpectWholeOnItsScreen(s);
    }
}

// A change of the display settings reaches the game only from the screen the window
// stands on, and the game then fits the window to that screen again.
TEST(MainWindow, AChangeOfItsScreensSettingsFitsTheWindowAgain) {
    ShownGame s("Screen1280");
    s.game.RunEvent([&] { Set1024(s.game); });
    const std::size_t before = s.game.form.messages.size();
    QScreen* other = ScreenNamed("Screen1024");
    ASSERT_TRUE(other);
    emit other->geometryChanged(other->geometry());
    EXPECT_EQ(s.game.form.messages.size(), before);
    EXPECT_EQ(s.game.LayoutWidth, 1024);

    emit s.screen->geometryChanged(s.screen->geometry());
    ASSERT_EQ(s.game.form.messages.size(), before + 3);
    EXPECT_EQ(s.game.form.messages[before].text, " ~  ");
    EXPECT_EQ(s.game.form.messages[before + 1].text,
              " ~  Resolution setting: 1280.  Twips: 15.  Total screen width: 19200 - Change made.");
    EXPECT_EQ(s.game.form.messages[before + 2].text, " ~  ");
    EXPECT_EQ(s.game.LayoutWidth, 1280);
    ExpectWholeOnItsScreen(s);
}

TEST(MainWindow, AMaximisedWindowShowsItsContentInTheMiddle) {
    ShownGame s("Screen1280");
    s.window().showMaximized();
    QTest::qWait(50);
    QWidget* viewport = s.scroll()->viewport();
    QWidget* area = s.scroll()->widget();
    ASSERT_GT(viewport->width(), area->width());
    const QPoint gap = area->geometry().topLeft();
    EXPECT_NEAR(gap.x(), (viewport->width() - area->width()) / 2, 1);
    EXPECT_NEAR(gap.y(), (viewport->height() - area->height()) / 2, 1);
}

// A compass button that opens a modal window (Your Wisdom) loses its release to that
// window; the right button must still work afterwards.
TEST(MainWindow, AModalWindowLetsGoOfTheCompassButton) {
    ShownGame s("Screen1024");
    PictureBox* compass = s.window().pictureBox("Compass4");
    ASSERT_TRUE(compass);
    // Every modal window that opens is closed by its close box.
    std::vector<std::string> closed;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            closed.push_back(d->windowTitle().toStdString());
            d->reject();
        }
    });
    closer.start();
    QTest::mousePress(compass, Qt::LeftButton, {}, QPoint(140, 10));  // Your Wisdom; no release comes
    ASSERT_EQ(closed, std::vector<std::string>{"Wisdom"});
    EXPECT_EQ(s.game.CompassLeftDown, 0);
    s.game.MoveDirection = 0;
    QTest::mouseClick(compass, Qt::RightButton, {}, QPoint(48, 16));  // scan north
    EXPECT_EQ(s.game.MoveDirection, 2);
    closer.stop();
    QTest::mouseRelease(compass, Qt::LeftButton, {}, QPoint(140, 10));
}

// Closes every modal window that opens by its close box, and keeps their captions.
struct PageCloser {
    PageCloser() {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                closed.push_back(d->windowTitle().toStdString());
                d->reject();
            }
        });
        timer.start();
    }
    std::vector<std::string> closed;
    QTimer timer;
};

// A key pressed as the desktop delivers it: to the main window, active again once a
// page over it has closed, and there to its focus widget, shortcuts first.
void PressKey(MainWindow& w, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QApplication::processEvents();
    if (QApplication::activeWindow() != &w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    QTest::keyClick(w.windowHandle(), key, mods);
    QApplication::processEvents();
}

QAction* MenuTitle(QMenuBar* bar, const char* title) {
    for (QAction* a : bar->actions())
        if (a->text() == title) return a;
    return nullptr;
}

// A menu opened with the mouse and left with Escape must not keep the keyboard: after
// a page has opened and closed, the letters are still the game's commands.
TEST(MainWindow, LettersStayTheGamesCommandsAfterTheMenusAndPages) {
    ShownGame s("Screen1280");
    MainWindow& w = s.window();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // A VIP in the hero's room, so that Speak opens its page.
    s.game.VipFloor(vip::Bocko) = s.game.CurrentFloor;
    s.game.VipRow(vip::Bocko) = s.game.HeroRow;
    s.game.VipCol(vip::Bocko) = s.game.HeroCol;
    PageCloser pages;
    QMenuBar* bar = w.menuBar();
    for (const char* title : {"Settings", "&File"}) {
        QAction* menu = MenuTitle(bar, title);
        ASSERT_TRUE(menu) << title;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu).center());
        QApplication::processEvents();
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_TRUE(popup) << title << " did not open";
        QTest::keyClick(popup, Qt::Key_Escape);
        QApplication::processEvents();
        ASSERT_FALSE(QApplication::activePopupWidget());
        pages.closed.clear();
        PressKey(w, Qt::Key_W);
        PressKey(w, Qt::Key_S);
        EXPECT_FALSE(QApplication::activePopupWidget()) << "S opened a menu after " << title;
        if (QWidget* p = QApplication::activePopupWidget()) p->close();
        PressKey(w, Qt::Key_I);
        EXPECT_FALSE(QApplication::activePopupWidget()) << "I opened a menu after " << title;
        if (QWidget* p = QApplication::activePopupWidget()) p->close();
        EXPECT_EQ(pages.closed, (std::vector<std::string>{"Wisdom", "Speak Bocko", "Precious Possessions"}))
            << "after " << title;
    }
    // Alt and a title's letter still open that menu.
    PressKey(w, Qt::Key_S, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_TRUE(popup);
    popup->close();
    QApplication::processEvents();
}

}  // namespace
}  // namespace zorv
