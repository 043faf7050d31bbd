#include "pits/pits.h"
#include "shell/shell.h"
#include "world/animations.h"
#include "world/zoom.h"

namespace zorv {

void RegisterTimers(Game& g) {
    auto none = [] {};
    // Pure animations run on while a modal window is open; the rest change the game.
    g.timers.add("VOLCANO_T", true, [&g] { VOLCANO_T_Timer(g); });
    g.timers.add("WARP_T", true, [&g] { WARP_T_Timer(g); });
    g.timers.add("YSMERALT_T", true, [&g] { YSMERALT_T_Timer(g); });
    // The volcanoes smoke for the whole life of the main window.
    g.timers.enable("VOLCANO_T", 800);

    g.timers.add("ZOOM_T", false, [&g] { ZOOM_T_Timer(g); });
    g.timers.add("SCROLL_T", false, [&g] { SCROLL_T_Timer(g); });
    g.timers.add("AMBIENCE_T", false, [&g] { AMBIENCE_T_Timer(g); });
    g.timers.add("REGFIRE_T", false, [&g] { REGFIRE_T_Timer(g); });
    g.timers.add("REGMOVE_T", false, [&g] { REGMOVE_T_Timer(g); });

    for (const char* name : {"OXYGEN_T", "RADIATION_T", "XTCY110_T", "ENTREGEN_T", "ENTMOVE_T", "ROUND_T",
                             "BAZOOKA_T", "CROW_T", "TRAP_T", "STRIKE_T", "AUTOKILL_T", "SLASH_T"})
        g.timers.add(name, false, none);
}

}  // namespace zorv
