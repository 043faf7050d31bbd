// What the hero's room shows of its entities, after every move and whenever the view
// is put back together: bones, corpses (drained of their souls or not), jewels and the
// live entities, painted in that order on the one corpse spot so the liveliest thing
// stays on top; the lines for jewels and live entities, the souls tip and the first
// fighting tip; and the spots of the 501xtcy creature display.
#include <string>
#include <vector>

#include "combat/combat.h"
#include "combat/strikes.h"
#include "core/core.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

bool OtherFloorShown(const Game& g) {
    return g.ZoomView == 0 && g.MapCardFloor >= 0 && g.MapCardFloor <= 53 && g.MapCardFloor != g.CurrentFloor;
}

namespace {

// Paints cell n at the corpse spot of room (r, c) of the current floor in the view
// shown. Nothing painted here is remembered in the drawing grid.
void PaintRoomSpot(Game& g, int n, int r, int c) {
    Canvas& level = g.ui.canvas("Level");
    if (g.ZoomView == 1)
        PaintTile(level, n, zoom::RoomPixels * c + zoom::CentreX - g.Flags(fl::ZoomCameraX),
                  zoom::RoomPixels * r + zoom::CentreY + grid::ZoomCellPixels - g.Flags(fl::ZoomCameraY), true);
    else
        PaintTile(level, n, grid::RoomPixels * c + grid::Occupant.x, grid::RoomPixels * r + grid::Occupant.y);
}

// The same at the hero's own corpse spot, just below his marker or sprite.
void PaintHeroSpot(Game& g, int n) {
    if (OtherFloorShown(g)) return;
    Canvas& level = g.ui.canvas("Level");
    if (g.ZoomView == 1)
        PaintTile(level, n, g.ZoomHeroX, g.ZoomHeroY + grid::ZoomCellPixels, true);
    else
        PaintTile(level, n, g.HeroX, g.HeroY + grid::CellPixels);
}

// A live entity of type t: one figure for all in the zoom view; on the floor map the
// birds, the white figures and the demons.
void PaintLiveEntity(Game& g, int t) {
    if (OtherFloorShown(g)) return;
    Canvas& level = g.ui.canvas("Level");
    if (g.ZoomView == 1) {
        level.drawCell("ZoomEntity", 0, g.ZoomHeroX, g.ZoomHeroY + grid::ZoomCellPixels);
        return;
    }
    const int cell = t == 8 || t == 9 ? tile::BlackBird : t == 10 ? tile::WhiteFigure : tile::Entity;
    PaintTile(level, cell, g.HeroX, g.HeroY + grid::CellPixels);
}

// The name of a live entity of copy c and type t in the wave in force.
std::string EntityLine(const Game& g, int c, int t) {
    const int wave = g.Flags(fl::EntityWave);
    const int name = 11 * wave + t;
    // Mended: a wave the name table does not hold leaves the creature unnamed instead
    // of reading past the names.
    const std::string named = name >= 0 && name < g.EntityNames.size() ? g.EntityNames(name) : "";
    if (wave == 2 && c == 0) return " >>>>>>>> Assassin " + named + " here";
    return " >>>>>>>> " + g.EntityAdjectives(c) + named + " here";
}

// The corpses' own cells: one that still holds its souls, one drained of them.
constexpr int SoulfulCorpse = 74, DrainedCorpse = 288;

const char* const AttentionCaption = "Attention!";

// clang-format off
const std::vector<std::string> FightingTip = {
    "",
    " To attack the Entity, please click on the yellow 'Swords' button which",
    "",
    "     is in the centre of the compass!",
    "",
    "         Remember, watch your Current Stamina (zero = dead) and that",
    "",
    "             Floor zero is a Safe Haven !!!",
};
// clang-format on

template <class F>
void ForEachInRoom(const Game& g, F&& act) {
    for (int c = 0; c <= 6; ++c)
        for (int t = 0; t <= 10; ++t)
            if (EntityInHeroRoom(g, c, t)) act(c, t);
}

}  // namespace

void CheckEntity(Game& g, int a) {
    // Mended: the pit sections show their own creatures; a re-centring there used to
    // paint the tower floor's spots over the section.
    if (InPitWorld(g) || g.CurrentFloor < 0 || g.CurrentFloor > 53) return;
    // Mended: while an automap card shows another floor's map, the room is told but
    // nothing of it (nor the 501xtcy spots) is painted over that floor's rooms.
    const bool detection = g.Flags(fl::ZoneMode) == 0 && g.ChipLevels(chip::Xtcy501) > 0 && !OtherFloorShown(g);

    // The last creature display is wiped: every room's spot back to floor, or black
    // where the hero has not been.
    if (detection)
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 5; ++c)
                PaintRoomSpot(g, g.Exits(g.CurrentFloor, r, c, 0) == 0 ? tile::BlackCell : tile::Floor, r, c);

    ForEachInRoom(g, [&](int c, int t) {
        if (g.EntityJewels(c, t) == -1) PaintHeroSpot(g, tile::Corpse);
    });
    ForEachInRoom(g, [&](int c, int t) {
        if (g.EntityLife(c, t) > 10000 && g.EntityJewels(c, t) == 0) PaintHeroSpot(g, DrainedCorpse);
    });
    ForEachInRoom(g, [&](int c, int t) {
        const int life = g.EntityLife(c, t);
        if (g.EntityJewels(c, t) != 0 || life < 9990 || life >= 10000) return;
        PaintHeroSpot(g, SoulfulCorpse);
        if (g.Flags(fl::SoulExtracted) == 0 && Carried(g, item::SoulExtractionDevice))
            Notice(g, AttentionCaption, " There are souls in this room !!!",
                   {" To suck up the souls, activate the Soul Extraction Device."}, BlackOnYellow);
    });
    ForEachInRoom(g, [&](int c, int t) {
        if (g.EntityJewels(c, t) < 1 || g.EntityLife(c, t) < 9990) return;
        // A kind that names no jewel shows and tells none.
        const int k = CorpseJewelKind(g, c, t);
        if (k < 0) return;
        PaintHeroSpot(g, tile::Jewel + k);
        SPrompt(g, "");
        CPrompt(g, 14, "There are " + g.JewelNames(k) + " here");
    });
    bool first = true;
    ForEachInRoom(g, [&](int c, int t) {
        if (g.EntityLife(c, t) >= 9990) return;
        PaintLiveEntity(g, t);
        if (a == 1 && first) {
            SPrompt(g, "");
            first = false;
        }
        if (a != 0) CPrompt(g, 14, EntityLine(g, c, t));
        if (g.Flags(fl::EntityAttacked) == 0 && a == 1)
            Notice(g, AttentionCaption, " There is an Entity in this room !!!  You must kill them !!!", FightingTip,
                   BlackOnYellow);
    });

    if (detection) {
        int floor = g.CurrentFloor;
        Check501(g, floor);
    }
}

}  // namespace zorv
