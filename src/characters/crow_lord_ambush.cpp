// The Crow Lord's ambush: the deal struck over his nest is a trap. At the first entity
// pass with the deal standing and the hero on floor 17 or higher, a bolt of lightning
// costs him 150 stamina; if he lives, the Crow Lord takes back the nest with the
// hero's toadstool and sack, hides the grenade on floor 21 and goes into hiding.
#include "characters/characters.h"
#include "characters/room_checks.h"
#include "combat/combat.h"
#include "core/core.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

// Where the Crow Lord shows himself: right above the hero's marker.
constexpr RoomCell LordPoint{40, 20};

constexpr int AmbushFloor = 17;
constexpr int BoltCost = 150;
constexpr int NestFloor = 15, NestRow = 4, NestCol = 1;
constexpr int GrenadeFloor = 21;

// Mended: what he takes back from a room the hero has seen is wiped from that room's
// map too; the map went on showing it (and the floor map redrew it) where nothing lay.
// A cell that shows something else by now is left as it is.
void WipeWhereItLay(Game& g, int i) {
    const int floor = g.ItemLoc(i), row = g.ItemRow(i), col = g.ItemCol(i);
    const int icon = tile::Item(i);
    if (pit::IsWorldFloor(floor) && pit::IsRoadSquare(row, col)) {
        const int x = pit::MarkerX(col) - grid::Centre.x + mark::Item.dx;
        const int y = pit::MarkerY(row) - grid::Centre.y + mark::Item.dy;
        if (RecordedPitTile(g, pit::LayerOf(floor), x, y) == icon)
            RecordPitTile(g, pit::LayerOf(floor), x, y, tile::None);
        return;
    }
    if (RecordedInRoom(g, floor, row, col, mark::Item) != icon) return;
    RecordInRoom(g, floor, row, col, mark::Item, tile::None);
    if (floor == FloorOnScreen(g)) PaintInRoom(g, row, col, mark::Item, tile::Floor);
}

}  // namespace

void SubQuests(Game& g) {
    if (g.Flags(fl::CrowLordStage) != 1 || g.CurrentFloor < AmbushFloor) return;

    // Mended: he shows himself beside the hero in the view shown; in the zoom view he
    // was painted at the hero's floor-map place instead.
    PaintHere(g, LordPoint, tile::Crow);
    Notice(g, "Attention!", " Stone the Crows!",
           {"", "          The Crow Lord laughs. I am the eyes of the Dark One.", "",
            "      We have been expecting your return. I have a message for you.", "",
            "                 With a hiss the Crow Lord vanishes.", "",
            "                   A lightning BOLT strikes you ..."},
           DialogColours{0, 4});

    g.Stamina(11) -= BoltCost;
    SPrompt(g, "");
    SPrompt(g, " The room fills with intense white light ...");
    for (int i = 0; i < 6; ++i) PlaySound(g, 1, 1);

    if (g.Stamina(11) <= 0) {
        SPrompt(g, "");
        SPrompt(g, "   The Crow Lord strikes you dead ...");
        YouAreDead(g);
        return;
    }

    g.Flags(fl::CrowLordStage) = 2;
    for (int item : {item::BackpackOfInfinity, item::MetallicToadstool, item::CrowsNest}) {
        WipeWhereItLay(g, item);
        g.ItemLoc(item) = NestFloor;
        g.ItemRow(item) = NestRow;
        g.ItemCol(item) = NestCol;
    }
    WipeWhereItLay(g, item::Grenade);
    g.ItemLoc(item::Grenade) = GrenadeFloor;
    Rcole(g, 0, g.ItemRow(item::Grenade), g.ItemCol(item::Grenade));
    Notice(g, "Attention!", " Stone the Crows!",
           {"", "          The Oracle appears!   The Crow Lord has taken back his", "",
            "      NEST so he can call forth his female Crow minions. He has also", "",
            "     taken your TOADSTOOL to leave you blind and SACK to piss you off.", "",
            "          The Crow Lord is scared and is HIDING somewhere CLOSE.", "",
            "                   202xtcy chips will help LOCATE him."},
           DialogColours{0, 5});
}

}  // namespace zorv
