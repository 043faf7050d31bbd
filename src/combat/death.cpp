// The hero's death: the running game stops, the player chooses between loading a
// game and starting again, and the world is always re-created first.
#include "combat/combat.h"
#include "core/core.h"
#include "movement/movement.h"
#include "newgame/newgame.h"
#include "pits/pits.h"
#include "saves/saves.h"

namespace zorv {

namespace {

const char* const Banner = "$$!$@$%*&$_$@)$$($$_$$(*&_$$%$*_!&$&$(*$$@_&)$$!_$*&$%_@$$$*%_$@)$$&_$";

}  // namespace

void YouAreDead(Game& g) {
    // Mended: the death's own dialog is fresh; nothing half-prepared by the action that
    // killed the hero may show in it.
    g.Dlg() = ListDialogModel{};
    g.HeroAlive = 0;
    for (const char* t : {"TRAP_T", "AMBIENCE_T", "CROW_T", "REGFIRE_T", "REGMOVE_T", "ZOOM_T", "SLASH_T"})
        if (g.timers.has(t)) g.timers.disable(t);
    // Mended: automatic combat dies with the hero; its timer used to run on and fight
    // in the world made anew.
    if (g.timers.has("AUTOKILL_T")) g.timers.disable("AUTOKILL_T");
    // Mended: a glide cut short never arrives, so nothing would hand the entities their
    // turn back; the pending mark goes with it.
    g.ZoomMovePending = 0;
    SulphurExit(g);
    PlaySound(g, 1, 2);

    const bool restart = Ask(g, "Death Roll", " Please don't go! Try again!! Yay!!!", {}, "Restart", "Load Game");

    // Whatever the answer, the old world is gone: a load that the player abandons
    // leaves a fresh game, not the one the hero died in.
    InitialSetup(g);

    SPrompt(g, "");
    SPrompt(g, "");
    CPrompt(g, 1, Banner);
    CPrompt(g, 14, Banner);
    CPrompt(g, 1, Banner);
    SPrompt(g, "");
    SPrompt(g, ">>>>>>>> You have been recreated by the gods ...");
    SPrompt(g, "");

    // Mended: the labels name the world made anew before the save list opens too; they
    // were restored only after "Restart", so a list left with Cancel (or a loaded game,
    // which writes only its floor, area and exits) kept the dead world's floor and lines.
    g.form["Label1"].caption = " Exits: This display requires 201xtcy chips from Bocko ...";
    g.form["Label2"].caption = " Vips: This display requires 202xtcy chips from Bocko ...";
    g.TempText1 = Str(g.CurrentFloor - 2);
    g.form["Label8"].caption = " " + g.TempText1 + " ";
    SetTower(g, g.CurrentFloor);
    if (!restart) mnuFileDream_Click(g);

    // Mended: nothing of the action that killed the hero may go on in the new world;
    // it used to run on and change the world just made.
    g.EndAction();
}

}  // namespace zorv
