// The Settings menu's "Select Character": the list of the eight characters. A
// double-click on a line reaches the character choice through the caption's first
// eleven characters, "Select Char".
#include "menus/menus.h"
#include "world/world.h"

namespace zorv {

void mnuSetChar_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Select Character";
    d.header = " DOUBLE CLICK the character you prefer.";
    // The list is left by a double-click or by Cancel; OK would choose nothing.
    d.cancel.visible = true;
    d.ok.visible = false;
    d.lines = CharacterLines();
    g.ShowDlg();
}

}  // namespace zorv
