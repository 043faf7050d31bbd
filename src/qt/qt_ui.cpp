/*
 * QtUi connects the game to Qt, owning the main window, the wave player and the tune. attach
 * mirrors every game timer with a QTimer; each tick runs the game's TimerTick and then syncs the
 * window. Dialogs, sounds and refreshes sync the window so it shows the game's current state.
 * Twips come from the DPI of the window's screen. A change to that screen recomputes them and runs
 * SysInfo1_DisplayChanged inside the game's RunEvent.
 */
#include "qt/qt_ui.h"

#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <cstdlib>

#include "app/app.h"
#include "core/game.h"
#include "qt/list_dialog_window.h"
#include "qt/main_window.h"
#include "qt/qt_sound.h"
#include "qt/qt_tune.h"
#include "qt/small_windows.h"

namespace zorv {

QtUi::QtUi()
    : main_(std::make_unique<MainWindow>()), sound_(std::make_unique<QtSound>()), tune_(std::make_unique<QtTune>()) {
    // main_ is built first, so twipsPerPixel can already read its screen.
    main_->setTwips(twipsPerPixel());
}

QtUi::~QtUi() = default;

void QtUi::attach(Game& game) {
    game_ = &game;
    main_->attach(game);
    // The hook is set before the loop, so timers made later are followed too, while the loop
    // covers the ones that exist now.
    game.timers.onChange = [this](const std::string& name) { timerChanged(name); };
    for (const auto& [name, t] : game.timers.all()) timerChanged(name);
    for (QScreen* s : QGuiApplication::screens()) watchScreen(s);
    // Screens plugged in later are watched as well.
    connect(qApp, &QGuiApplication::screenAdded, this, &QtUi::watchScreen);
}

void QtUi::timerChanged(const std::string& name) {
    if (!game_) return;
    const Timer* t = game_->timers.find(name);
    if (!t) return;
    // The first lookup makes a null entry. The QTimer is parented to this object, so Qt deletes it
    // along with QtUi.
    QTimer*& qt = timers_[name];
    if (!qt) {
        qt = new QTimer(this);
        qt->setObjectName(QString::fromStdString(name));
        connect(qt, &QTimer::timeout, this, [this, name] {
            game_->TimerTick(name);
            main_->sync();
        });
    }
    if (t->enabled && t->interval > 0) {
        // A 1 ms glide timer never really ticked that fast; at 25 ms a tick the eight
        // steps of a glide take a fifth of a second, which the eye can follow.
        const int interval = std::max(t->interval, 25);
        // A running timer enabled again keeps counting, unless the game restarted it.
        unsigned& followed = restarts_[name];
        // The timer restarts only when stopped, when its interval changed, or when the game's
        // restart count moved; otherwise it keeps its count.
        if (!qt->isActive() || qt->interval() != interval || followed != t->restarts) qt->start(interval);
        followed = t->restarts;
    } else {
        // A disabled timer, or one with no positive interval, stops.
        qt->stop();
    }
}

void QtUi::runListDialog(ListDialogModel& dialog) {
    // Syncing before shows the current state under the dialog, and syncing after shows what the
    // dialog changed.
    main_->sync();
    // The dialog gets the main window as parent only while that window is shown.
    ListDialogWindow::Run(dialog, main_->isVisible() ? main_.get() : nullptr);
    main_->sync();
}

void QtUi::messageBox(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void QtUi::runLogin(LoginModel& login) { LoginWindow::Run(login, nullptr); }

void QtUi::runAbout(AboutModel& about) { AboutWindow::Run(about, main_.get()); }

void QtUi::showSplash(const SplashModel& splash) {
    splash_ = std::make_unique<SplashWindow>(splash);
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        // Centres the splash on the primary screen's work area.
        splash_->move(r.center() - QPoint(splash_->width() / 2, splash_->height() / 2));
    }
    splash_->show();
    splash_->repaint();
    // Painting and handling events now makes the splash appear before the caller goes on.
    QApplication::processEvents();
}

void QtUi::closeSplash() { splash_.reset(); }

void QtUi::showMainWindow() {
    main_->sync();
    // As big as its content, within the screen, in the middle of its work area.
    main_->fitToContent();
    if (QScreen* s = main_->screen()) {
        const QRect work = s->availableGeometry();
        // std::max keeps the top-left corner inside the work area when the window is bigger than
        // it.
        main_->move(std::max(work.left(), work.center().x() - main_->width() / 2),
                    std::max(work.top(), work.center().y() - main_->height() / 2));
    }
    main_->show();
    main_->activateWindow();
    main_->setFocus();
}

void QtUi::endProgram() {
    ended_ = true;
    QCoreApplication::exit(0);
}

void QtUi::playWave(const std::string& path, bool wait) {
    // The screen is brought up to date first, so a waiting sound plays over the current picture.
    main_->sync();
    sound_->play(path, wait);
}

void QtUi::stopSounds() { sound_->stop(); }

int QtUi::mediaCommand(const std::string& command) { return tune_->command(command); }

// The screen the main window is on.
static QScreen* WindowScreen(const MainWindow& w) { return w.screen() ? w.screen() : QGuiApplication::primaryScreen(); }

int QtUi::twipsPerPixel() {
    QScreen* s = WindowScreen(*main_);
    if (!s) return 15;
    const double dpi = s->logicalDotsPerInchX();
    if (dpi <= 0) return 15;
    // There are 1440 twips to an inch: 96 dpi gives 15 and 144 dpi gives 10, never less than 1.
    // With no screen or no positive DPI it uses 15.
    return std::max(1, static_cast<int>(std::lround(1440.0 / dpi)));
}

void QtUi::watchScreen(QScreen* screen) {
    // Only the screen the window stands on decides its layout.
    auto changed = [this, screen] {
        // The window's screen is checked when the signal fires, since the window can move between
        // screens.
        if (game_ && WindowScreen(*main_) == screen) displayChanged();
    };
    connect(screen, &QScreen::geometryChanged, this, changed);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, changed);
}

void QtUi::displayChanged() {
    if (!game_) return;
    main_->setTwips(twipsPerPixel());
    game_->RunEvent([this] { SysInfo1_DisplayChanged(*game_); });
    main_->sync();
}

int QtUi::screenWidthTwips() {
    QScreen* s = WindowScreen(*main_);
    // With no screen, 1152 pixels are used: 17280 twips at 15.
    if (!s) return 1152 * twipsPerPixel();
    return s->availableGeometry().width() * twipsPerPixel();
}

int QtUi::screenHeightTwips() {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return 864 * twipsPerPixel();
    return s->availableGeometry().height() * twipsPerPixel();
}

std::string QtUi::userName() {
    // Takes the account name first, then USER, and an empty string when neither exists.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return pw->pw_name;
    if (const char* u = std::getenv("USER")) return u;
    return "";
}

// Started with no arguments and not waited for; the result tells whether it started.
bool QtUi::startProgram(const std::string& path) { return QProcess::startDetached(QString::fromStdString(path), {}); }

Canvas& QtUi::canvas(const std::string& name) { return main_->canvas(name); }

void QtUi::refresh() {
    main_->sync();
    // repaint paints at once instead of waiting for the event loop.
    main_->repaint();
}

}  // namespace zorv
