#pragma once
// The menu bar's commands by their control names, in menu order, for the window and
// the script driver.
#include <string>
#include <vector>

#include "shell/game.h"

namespace zorv {

struct MenuCommand {
    const char* menu;      // the menu title, e.g. "&File"
    const char* name;      // control name, e.g. "mnuFileSave"; "-" for a separator line
    const char* caption;   // what the menu shows
    const char* shortcut;  // e.g. "F4", "Ctrl+J", "" for none
    void (*run)(Game&);    // nullptr while the command is not built yet
};

// The menu titles, left to right.
const std::vector<std::string>& MenuTitles();
const std::vector<MenuCommand>& MenuCommands();
// Runs the command; false when there is no such command or it is not built yet.
bool RunMenuCommand(Game& g, const std::string& name);

}  // namespace zorv
