// The tableaus: story panels fixed in rooms of floors 3 to 16, shown and announced when
// the hero stands before one; read with the Interactions menu.
#include "characters/characters.h"
#include "core/core.h"
#include "world/world.h"

namespace zorv {

void CheckTableaus(Game& g) {
    for (int t = 0; t <= 9; ++t) {
        if (g.TableauFloor(t) != g.CurrentFloor || g.TableauRow(t) != g.HeroRow || g.TableauCol(t) != g.HeroCol)
            continue;
        // Recorded in either view, so the floor map shows it after a switch of views.
        MarkHere(g, mark::Tableau, tile::Tableau);
        CPrompt(g, 14, " >>>>>>>>  Tableau here");
        PlaySound(g, 0, 18);
        // The tip comes at every tableau until one has been read (ReadItems sets it).
        if (g.Flags(fl::FirstTableauRead) == 0)
            Notice(
                g, "Attention!", " There is an Tableau in this room !!!  Tableaus are good to read !!!",
                {" To read the Tableau, please click on 'Interactions' pull-down menu", "     on the toolbar, above!"},
                BlackOnYellow);
    }
}

}  // namespace zorv
