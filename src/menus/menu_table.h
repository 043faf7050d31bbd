#pragma once
// The menu bar's commands by their control names, for the window and the script driver.
#include <string>
#include <vector>

#include "shell/game.h"

namespace zorv {

struct MenuCommand {
    const char* name;     // control name, e.g. "mnuFileSave"
    void (*run)(Game&);   // nullptr while the command is not built yet
};

const std::vector<MenuCommand>& MenuCommands();
// Runs the command; false when there is no such command or it is not built yet.
bool RunMenuCommand(Game& g, const std::string& name);

}  // namespace zorv
