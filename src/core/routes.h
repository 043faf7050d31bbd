#pragma once
// How the ground and the rules reach the game's commands without knowing them. Every
// command (with its menu item, shortcut, hotkey letter and compass button) and every
// route of the list dialog's captions is listed once, in the tables at the top
// (app/commands.cpp, app/dialog_routes.cpp); the top registers these hooks into each
// Game (WireGame, app/app.h) and the ground and the rules call through them. A game
// that nobody wired has no routes: its hotkeys, command buttons and double-clicks then
// do nothing beyond closing what they close.
#include <string>

namespace zorv {

class Game;
struct ListDialogModel;

// A game procedure that takes nothing but the game: a command.
using Procedure = void (*)(Game&);
// A procedure that a double-click hands the chosen line to.
using LineProcedure = void (*)(Game&, const std::string& line);

struct Routes {
    // The command of a letter hotkey ('A'..'Z'); nullptr for a letter without one.
    Procedure (*hotkey)(char letter) = nullptr;
    // The command of a command button of the compass (row 1..3, column 0..5) pressed
    // with Button (2 the right button, any other the left); nullptr for a move button
    // or a gap.
    Procedure (*compass)(int row, int col, int Button) = nullptr;

    // The list dialog. The procedure a double-click on a line of a dialog with this
    // caption goes to; nullptr when the caption routes nowhere (the dialog only closes).
    LineProcedure (*dialogLine)(const std::string& caption) = nullptr;
    // OK, before the dialog closes.
    void (*dialogOk)(Game&, const ListDialogModel&) = nullptr;
    // Cancel or the close box, once the dialog is closed and before the answer is set.
    void (*dialogCancel)(Game&, const std::string& caption) = nullptr;
    // The "Chip Help" and "Your Chips" buttons, once the dialog is closed.
    Procedure dialogChipHelp = nullptr;
    Procedure dialogYourChips = nullptr;
};

}  // namespace zorv
