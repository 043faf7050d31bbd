#pragma once
// The real window layer: the main window, its dialogs, sound and timers, on Qt.
#include <QObject>
#include <map>
#include <memory>
#include <string>

#include "core/ui.h"
#include "qt/qt_canvas.h"

class QScreen;
class QTimer;
class QWidget;

namespace zorv {

class Game;
class MainWindow;
class QtSound;
class QtTune;
class SplashWindow;

class QtUi : public QObject, public Ui {
    Q_OBJECT
public:
    QtUi();
    ~QtUi() override;

    // Connects the window to the game once the game exists: input, menus, timers.
    void attach(Game& game);
    MainWindow& mainWindow() { return *main_; }
    // The display settings of the window's screen changed (its resolution or its
    // fonts): the game fits the window to the screen again.
    void displayChanged();

    void runListDialog(ListDialogModel& dialog) override;
    void messageBox(const std::string& title, const std::string& text) override;
    void runLogin(LoginModel& login) override;
    void runAbout(AboutModel& about) override;
    void showSplash(const SplashModel& splash) override;
    void closeSplash() override;
    void showMainWindow() override;
    void endProgram() override;
    void playWave(const std::string& path, bool wait) override;
    void stopSounds() override;
    int mediaCommand(const std::string& command) override;
    int screenWidthTwips() override;
    int screenHeightTwips() override;
    int twipsPerPixel() override;
    std::string userName() override;
    bool startProgram(const std::string& path) override;
    Canvas& canvas(const std::string& name) override;
    void refresh() override;

    bool ended() const { return ended_; }

private:
    void timerChanged(const std::string& name);
    void watchScreen(QScreen* screen);

    Game* game_ = nullptr;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<SplashWindow> splash_;
    std::unique_ptr<QtSound> sound_;
    std::unique_ptr<QtTune> tune_;
    std::map<std::string, QTimer*> timers_;
    std::map<std::string, unsigned> restarts_;  // the restarts each real timer has followed
    bool ended_ = false;
};

}  // namespace zorv
