// Zorvanne: the program. The game folder is the current directory at start.
#include <QApplication>
#include <filesystem>

#include "platform/qt/main_window.h"
#include "platform/qt/qt_ui.h"
#include "shell/game.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zorvanne");
    zorv::QtUi ui;
    zorv::Game game(ui, std::filesystem::current_path());
    zorv::RegisterTimers(game);
    ui.attach(game);
    game.RunEvent([&] { zorv::Main(game); });
    if (ui.ended() || game.ended) return 0;
    ui.mainWindow().sync();
    return QApplication::exec();
}
