// The items lying where the hero stands: each is drawn, recorded for the next redraw,
// announced with a chime and, until he has first taken an item, explained.
#include "characters/characters.h"
#include "core/core.h"
#include "world/world.h"

namespace zorv {

namespace {

// Items the game never kept on the map: a redraw loses them until the room is seen again.
bool Unrecorded(int i) {
    return i == item::FlyingCape || i == item::SoulExtractionDevice || i == item::UpAutomapCard ||
           i == item::DownAutomapCard || i == item::ScribeCard;
}

}  // namespace

void CheckItems(Game& g) {
    // Entries past the last item hold 77 (not in play) and never match; one that a bad
    // save left on a floor has no name and is passed over.
    for (int i = 0; i <= 200; ++i) {
        if (g.ItemLoc(i) != g.CurrentFloor || g.ItemRow(i) != g.HeroRow || g.ItemCol(i) != g.HeroCol) continue;
        if (i >= g.ItemNames.size()) continue;
        const int icon = tile::Item(i);
        PaintHere(g, mark::Item, icon);
        if (!Unrecorded(i)) RecordHere(g, mark::Item, icon);
        SPrompt(g, "");
        CPrompt(g, 14, " >>>>>>>>  " + g.ItemNames(i) + " here");
        PlaySound(g, 0, 0);
        // The tip comes with every item until one has been taken (TakeItems sets it).
        // Mended: it is a dialog of its own. When a conversation handed the item over,
        // the tip took over the conversation's dialog being filled (showing its lines
        // under the tip's caption) and the conversation then came up empty.
        if (g.Flags(fl::ItemTaken) == 0)
            g.ShowAside([&] {
                Notice(g, "Attention!", " There is an Item in this room !!!  Items are good to get !!!",
                       {"", " To pick up the Item, please click on the yellow 'Take' button next to", "",
                        "     the compass!"},
                       BlackOnYellow);
            });
    }
}

}  // namespace zorv
