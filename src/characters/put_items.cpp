// Putting a carried item down where the hero stands: it is drawn in the view shown and
// recorded in the drawing grid of his floor or pit world, so the Take command and every
// redraw find it there again.
#include <string>

#include "characters/characters.h"
#include "core/core.h"
#include "movement/movement.h"
#include "world/world.h"

namespace zorv {

namespace {

// Items are told apart by the first nine letters of their names.
std::string Key(const std::string& name) { return name.substr(0, 9); }

}  // namespace

void PutItems(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Put Item";
    d.header = " DOUBLE CLICK on an item to leave it in this room.";
    for (int i = 0; i <= 200 && i < g.ItemNames.size(); ++i)
        if (Carried(g, i)) d.lines.push_back(g.ItemNames(i));
    d.cancel.visible = true;
    d.ok.visible = false;
    g.ShowDlg();
}

void PutItem(Game& g, const std::string& jstr) {
    int i = 0;
    while (i < g.ItemNames.size() && i <= 200 && Key(g.ItemNames(i)) != Key(jstr)) ++i;
    if (i >= g.ItemNames.size() || i > 200 || !Carried(g, i)) return;
    MarkHere(g, mark::Item, tile::Item(i));
    SPrompt(g, " >>>>>>>>  You put down the " + g.ItemNames(i) + " here");
    g.ItemLoc(i) = g.CurrentFloor;
    g.ItemRow(i) = g.HeroRow;
    g.ItemCol(i) = g.HeroCol;
    CheckHero(g);
}

}  // namespace zorv
