#pragma once
// The one command table of the game: every command once, with its procedure, its menu
// item, its shortcut, its hotkey letters and its compass button. The menu bar, the
// keys, the compass (through the game's routes, core/routes.h) and the script driver
// all read it. To add a command, add its line to the table in commands.cpp and declare
// its procedure in its subsystem's public header.
#include <string>
#include <type_traits>
#include <vector>

#include "core/routes.h"

namespace zorv {

// The menus of the menu bar, left to right.
enum class Menu { None, File, Essential, Advanced, Interactions, Statistical, Settings, Help };

// The mouse button of a compass command: the left one (and any but the right), or the
// right one.
enum class Press { None, Left, Right };

// A command button of the compass: row 1..3 and column 0..5 (a..f), and the button.
struct CompassCell {
    int row = 0;
    int col = 0;
    Press press = Press::None;
};

// A command's procedure, and whether it is built. A procedure still waiting for its
// part of the game (a stub that does nothing) is written Soon(proc): its keys and its
// compass button call it as they always did, its menu item does nothing and the
// script driver answers it "not available". Built, the Soon( ) goes.
struct Proc {
    Procedure run = nullptr;
    bool built = false;
    constexpr Proc() = default;
    template <class F>
    requires std::is_convertible_v<F, Procedure>
    constexpr Proc(F f) : run(f), built(true) {}
};
constexpr Proc Soon(Procedure f) {
    Proc p = f;
    p.built = false;
    return p;
}

struct Command {
    Menu menu;             // Menu::None for a command of the keys and the compass only
    const char* name;      // the menu item's control name, "mnuEssWisdom"; "-" a separator line
    const char* caption;   // what the menu shows; without a menu item, the command's name
    const char* shortcut;  // "F1", "Ctrl+J"; "" for none
    const char* keys;      // the letter hotkeys, "W"; "" for none
    CompassCell compass;   // the compass button; row 0 for none
    Proc proc;             // nothing for a separator
};

// Every command: the menu items in menu order, then the commands of the keys and the
// compass alone.
const std::vector<Command>& Commands();
// The menu bar's titles.
const char* MenuTitle(Menu m);
const std::vector<Menu>& MenuBar();
// The menu items in menu order, separators included: what the menu bar shows.
const std::vector<const Command*>& MenuItems();
// The menu item of a control name, or nullptr.
const Command* FindMenuItem(const std::string& name);
// The menu item of a shortcut ("F1", "Ctrl+J"), or nullptr.
const Command* FindShortcut(const std::string& shortcut);
// Runs a menu item's procedure; false when there is no such item, it is a separator
// or its procedure is not built yet.
bool RunMenuCommand(Game& g, const std::string& name);

// The game's routes to the table (registered by WireGame).
Procedure HotkeyProcedure(char letter);
Procedure CompassProcedure(int row, int col, int Button);

}  // namespace zorv
