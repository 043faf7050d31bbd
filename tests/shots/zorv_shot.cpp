// zorv-shot: plays a script headless with the script driver, then shows the game it
// left in the real window, for screenshots of places the keys cannot reach in a few
// moves (the pit worlds at their quest stages). scripts/screenshots runs it under a
// virtual X server. Usage: zorv-shot SCRIPT, in the game folder.
#include <QApplication>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/app.h"
#include "combat/combat.h"
#include "core/core.h"
#include "movement/movement.h"
#include "pits/pits.h"
#include "qt/main_window.h"
#include "qt/qt_ui.h"
#include "support/script_driver.h"
#include "world/world.h"

int main(int argc, char** argv) {
    using namespace zorv;
    QApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: zorv-shot SCRIPT\n";
        return 2;
    }
    const auto scratch = std::filesystem::temp_directory_path() / "zorv-shot";
    std::filesystem::create_directories(scratch);
    test::ScriptDriver driver(scratch, 1u);
    std::ifstream script(argv[1]);
    std::ostringstream out;
    if (driver.Run(script, out, std::cerr) != 0) return 1;
    const Game& played = driver.game();

    // The real window, laid out for this screen, takes over the game the script left.
    QtUi ui;
    Game game(ui, std::filesystem::current_path());
    WireGame(game);
    ui.attach(game);
    CreateMainForm(game);
    game.RunEvent([&] { Form_Load(game); });
    static_cast<GameState&>(game) = static_cast<const GameState&>(played);
    for (const auto& [name, c] : played.form.controls()) {
        Control& mine = game.form[name];
        mine.caption = c.caption;
        mine.fore = c.fore;
        mine.back = c.back;
        mine.visible = c.visible;
    }
    game.RunEvent([&] {
        if (InPitWorld(game) && game.CurrentFloor == pit::CrystalFloor)
            ReDrawCrystalPlatform(game);
        else if (InPitWorld(game))
            ReDrawSulphurPit(game);
        else if (game.ZoomView == 1)
            SetZoomHero(game);
        else
            ReDrawCurrentFloor(game, game.CurrentFloor);
        // What the square shows besides the marker, as the last step showed it.
        if (InPitWorld(game)) {
            for (int slot = 0; slot <= 10; ++slot) SulphurEntities(game, 0, game.Flags(fl::PitRoad), slot);
            SulphurQuartz(game);
            // The 501xtcy display as the pit timers keep it (the platforms' redraw
            // brings its own).
            const int chips501 = game.ChipLevels(chip::Xtcy501);
            if (game.CurrentFloor == pit::SulphurFloor && chips501 >= 3) Sulphur501(game);
            if (game.CurrentFloor == pit::SulphurFloor && chips501 >= 4) Regenner501(game);
        } else {
            CheckEntity(game, 0);
            CheckHoncho(game, 0);
        }
        Check201(game);
    });
    // The message window as the script left it (the redraw above printed its own lines).
    game.form.messages = played.form.messages;
    game.form.shown = true;
    ui.showMainWindow();
    return QApplication::exec();
}
