// Zorvanne: the program. The game folder is the current directory at start.
#include <QApplication>
#include <filesystem>

#include "app/app.h"
#include "core/game.h"
#include "qt/main_window.h"
#include "qt/qt_ui.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zorvanne");
    zorv::QtUi ui;
    zorv::Game game(ui, std::filesystem::current_path());
    zorv::WireGame(game);
    ui.attach(game);
    game.RunEvent([&] { zorv::Main(game); });
    if (ui.ended() || game.ended) return 0;
    ui.mainWindow().sync();
    return QApplication::exec();
}
