// The Soul Extraction Device: sucks the souls out of every corpse in the hero's room,
// the currency of the Occultism spells. A corpse gives its souls once: its life rises
// by 1000 past the dead mark, and it is drawn drained.
#include "chips/item_handlers.h"
#include "combat/combat.h"
#include "core/core.h"
#include "movement/movement.h"
#include "world/world.h"

namespace zorv {

namespace {

constexpr int kDrainedCorpse = 288;
constexpr int kDrained = 1000;

bool HoldsSouls(int life) { return life >= 9990 && life <= 9999; }

// The drained corpse on the corpse spot below the hero; painted only, as the room's
// redraw shows its corpses again from the entity tables.
void PaintDrained(Game& g) {
    Canvas& level = g.ui.canvas("Level");
    if (g.ZoomView == 1)
        PaintTile(level, kDrainedCorpse, g.ZoomHeroX, g.ZoomHeroY + grid::ZoomCellPixels, true);
    else
        PaintTile(level, kDrainedCorpse, g.HeroX, g.HeroY + grid::CellPixels);
}

}  // namespace

void ExtractSouls(Game& g) {
    CheckRoom(g);
    if (g.LiveEntities > 0 || g.LiveHonchos > 0) {
        SPrompt(g, "");
        SPrompt(g, " Not while entities are present!");
        PlaySound(g, 1, 34);
        return;
    }
    for (int c = 0; c <= 6; ++c)
        for (int t = 0; t <= 10; ++t) {
            if (!EntityInHeroRoom(g, c, t)) continue;
            i16& life = g.EntityLife(c, t);
            const int jewels = g.EntityJewels(c, t);
            if (jewels > 0) {
                // The jewels are taken first; what the corpses before gave stays given.
                SPrompt(g, "");
                SPrompt(g, " You must take your Jewels first!");
                PlaySound(g, 1, 34);
                return;
            }
            if (jewels == -1) {
                SPrompt(g, " Bones!");
                g.Dlg().lines.emplace_back(" Bones !!!");
            } else if (HoldsSouls(life)) {
                g.Flags(fl::SoulExtracted) = 1;
                life = Sat16(life + kDrained);
                g.Flags(fl::Souls) = Sat16(g.Flags(fl::Souls) + 2 * (t + 1));
                CPrompt(g, 14, " Slurp !!!");
                g.Dlg().lines.emplace_back(" Yum Yum !!!");
                Check202(g);
                PlaySound(g, 1, 35);
            } else if (life > 10000) {
                SPrompt(g, " Already sucked ...");
                g.Dlg().lines.emplace_back(" Cheapskate !!!");
            }
            if (life > 10000 && g.EntityJewels(c, t) == 0) PaintDrained(g);
        }
    g.ShowDlg();
}

}  // namespace zorv
