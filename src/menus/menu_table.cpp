#include "menus/menu_table.h"

#include "menus/menus.h"

namespace zorv {

const std::vector<MenuCommand>& MenuCommands() {
    static const std::vector<MenuCommand> commands = {
        {"mnuHelpChips", nullptr},
        {"mnuEssAux", nullptr},
        {"mnuSetChar", nullptr},
    };
    return commands;
}

bool RunMenuCommand(Game& g, const std::string& name) {
    for (const auto& c : MenuCommands())
        if (name == c.name) {
            if (!c.run) return false;
            c.run(g);
            return true;
        }
    return false;
}

}  // namespace zorv
