// The five crows of floors 7 to 9: a crow met in a room pecks the hero, steals some of
// what he carries, hides it on that floor and is gone for good. The first crow of a
// game also leaves a feather and sends the Crows Nest down to the Bowels; while he
// carries the nest, the crows leave him alone.
#include "characters/characters.h"
#include "characters/room_checks.h"
#include "core/core.h"
#include "world/world.h"

namespace zorv {

namespace {

// The crow perches above the hero's marker, where the Crow Lord strikes from too.
constexpr RoomCell CrowPerch{40, 20};

// How many items crow c takes at most: crow 0 two, crow 4 six.
int Takes(int c) { return c + 2; }

void CrowDialog(Game& g, const std::string& header, const std::vector<std::string>& lines) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Crow Speaks";
    d.header = header;
    d.lines.insert(d.lines.end(), lines.begin(), lines.end());
    g.ShowDlg();
}

}  // namespace

// Scatters the crows still flying over the three crow floors 7..9, never onto the
// hero's own floor; a crow that is gone (99) stays gone.
void CrowShit(Game& g) {
    for (int c = 0; c <= 4; ++c) {
        if (g.CrowFloor(c) == 99) continue;
        i16 floor = static_cast<i16>(7 + g.Draw(3));
        while (floor == g.CurrentFloor) floor = static_cast<i16>(7 + g.Draw(3));
        g.CrowFloor(c) = floor;
        Rcole(g, 0, g.CrowRow(c), g.CrowCol(c));
    }
}

void CrowsForANewWorld(GameState& s) {
    for (int c = 0; c <= 4; ++c)
        if (s.CrowFloor(c) != 99) return;
    // Mended: with every crow gone, a world made anew would never meet its first crow,
    // so its Crows Nest would never come into play; the five crows come back. Fewer
    // crows met stay gone, as they always did.
    for (int c = 0; c <= 4; ++c) s.CrowFloor(c) = 0;
}

void CheckCrows(Game& g) {
    if (Carried(g, item::CrowsNest)) return;
    for (int c = 0; c <= 4; ++c) {
        if (g.CrowFloor(c) != g.CurrentFloor || g.CrowRow(c) != g.HeroRow || g.CrowCol(c) != g.HeroCol) continue;
        // Drawn, not recorded: the next redraw of the floor has no crow.
        PaintHere(g, CrowPerch, tile::Crow);
        // A crow hurts but never kills.
        if (g.Stamina(11) > 4) {
            SPrompt(g, "Zorvop Warning! You have been Hurt. You lost some Stamina.");
            g.Stamina(11) -= 4;
            PlaySound(g, 1, 1);
        }
        CPrompt(g, 12, " >>>>>>>>  Crow here");

        if (g.Flags(fl::FirstCrowMet) == 0) {
            PlaySound(g, 1, 0);
            MarkHere(g, mark::Item, tile::Item(item::CrowsFeather));
            g.ItemLoc(item::CrowsFeather) = g.CurrentFloor;
            g.ItemRow(item::CrowsFeather) = g.HeroRow;
            g.ItemCol(item::CrowsFeather) = g.HeroCol;
            g.ItemLoc(item::CrowsNest) = 0;
            Rcole(g, 0, g.ItemRow(item::CrowsNest), g.ItemCol(item::CrowsNest));
            g.Flags(fl::FirstCrowMet) = 1;
        }

        CrowDialog(
            g, "A female Crow sits perched high on a fabulous diamond pillar.",
            {" Laughingly, the blood eyed Crow says, 'I have taken some of your items and",
             "    hidden them in this area'. She promptly bursts into rich red flame and", "       disappears ..."});
        g.CrowFloor(c) = 99;
        PlaySound(g, 1, 1);

        // The lowest-numbered things he carries, never the Backpack Of Infinity and
        // nothing numbered 100 or more, land in random rooms of this floor.
        std::vector<std::string> taken;
        for (int i = 0; i <= 99 && static_cast<int>(taken.size()) < Takes(c); ++i) {
            if (!Carried(g, i) || i == item::BackpackOfInfinity) continue;
            g.ItemLoc(i) = g.CurrentFloor;
            Rcole(g, 0, g.ItemRow(i), g.ItemCol(i));
            taken.push_back(g.ItemNames(i));
        }
        CrowDialog(g, "The Crow has taken these Items ...", taken);
        CheckItems(g);
    }
}

}  // namespace zorv
