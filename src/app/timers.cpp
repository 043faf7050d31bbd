// The wiring of a Game: its twenty timers, one line each with the handler declared in
// its subsystem's public header, and the routes of the command table and the list
// dialog (core/routes.h).
#include "app/app.h"
#include "app/commands.h"
#include "app/dialog_routes.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/sound.h"
#include "menus/menus.h"
#include "movement/movement.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

// Pure animations run on while a modal window is open; the rest change the game and
// wait for it to close.
constexpr bool Animation = true, ChangesTheGame = false;

struct TimerLine {
    const char* name;
    bool animation;
    Procedure handler;
};

// clang-format off
constexpr TimerLine Timers[] = {
    // name          kind             handler
    {"VOLCANO_T",    Animation,       VOLCANO_T_Timer},
    {"WARP_T",       Animation,       WARP_T_Timer},
    {"YSMERALT_T",   Animation,       YSMERALT_T_Timer},
    {"ZOOM_T",       ChangesTheGame,  ZOOM_T_Timer},
    {"SCROLL_T",     ChangesTheGame,  SCROLL_T_Timer},
    {"AMBIENCE_T",   ChangesTheGame,  AMBIENCE_T_Timer},
    {"REGFIRE_T",    ChangesTheGame,  REGFIRE_T_Timer},
    {"REGMOVE_T",    ChangesTheGame,  REGMOVE_T_Timer},
    {"OXYGEN_T",     ChangesTheGame,  OXYGEN_T_Timer},
    {"RADIATION_T",  ChangesTheGame,  RADIATION_T_Timer},
    {"XTCY110_T",    ChangesTheGame,  XTCY110_T_Timer},
    {"ENTREGEN_T",   ChangesTheGame,  ENTREGEN_T_Timer},
    {"ENTMOVE_T",    ChangesTheGame,  ENTMOVE_T_Timer},
    {"ROUND_T",      ChangesTheGame,  ROUND_T_Timer},
    {"BAZOOKA_T",    ChangesTheGame,  BAZOOKA_T_Timer},
    {"CROW_T",       ChangesTheGame,  CROW_T_Timer},
    {"TRAP_T",       ChangesTheGame,  TRAP_T_Timer},
    {"STRIKE_T",     ChangesTheGame,  STRIKE_T_Timer},
    {"AUTOKILL_T",   ChangesTheGame,  AUTOKILL_T_Timer},
    {"SLASH_T",      ChangesTheGame,  SLASH_T_Timer},
};
// clang-format on

LineProcedure DialogLineRoute(const std::string& caption) {
    const DialogRoute* r = FindDialogRoute(caption);
    return r ? r->call : nullptr;
}

}  // namespace

void WireGame(Game& g) {
    for (const TimerLine& t : Timers) {
        const Procedure handler = t.handler;
        g.timers.add(t.name, t.animation, [&g, handler] { handler(g); });
    }
    // The volcanoes smoke for the whole life of the main window.
    g.timers.enable("VOLCANO_T", 800);

    g.routes.hotkey = HotkeyProcedure;
    g.routes.compass = CompassProcedure;
    g.routes.dialogLine = DialogLineRoute;
    g.routes.dialogOk = RouteDialogOk;
    g.routes.dialogCancel = RouteDialogCancel;
    g.routes.dialogChipHelp = ChipHelpFromConversation;
    g.routes.dialogYourChips = mnuEssAux_Click;
}

}  // namespace zorv
