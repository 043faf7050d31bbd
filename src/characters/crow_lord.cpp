// The Crow Lord's chase, once the hero has broken their deal: every half second he
// comes a floor or a room closer, and once he stands in the hero's room he tears at
// him every half second until the hero flees the room, dies or drives him off with
// the Grenade.
#include "characters/characters.h"
#include "characters/room_checks.h"
#include "combat/combat.h"
#include "core/core.h"
#include "world/world.h"

namespace zorv {

namespace {

// The crow point of a room, where he strikes from and whose cell he wipes on leaving.
constexpr RoomCell CrowPoint{40, 20};

// One unit toward the target.
i16 Toward(i16 value, int target) {
    if (value > target) return static_cast<i16>(value - 1);
    if (value < target) return static_cast<i16>(value + 1);
    return value;
}

bool IsRoom(int row, int col) { return row >= 0 && row <= 4 && col >= 0 && col <= 5; }

}  // namespace

int FloorOnScreen(const Game& g) {
    if (InPitWorld(g)) return -1;
    // An Up or Down automap card shows its floor's map until the next zoning.
    if (g.ZoomView == 0 && g.MapCardFloor >= 0 && g.MapCardFloor <= 53) return g.MapCardFloor;
    return g.CurrentFloor;
}

void CROW_T_Timer(Game& g) {
    const int lord = vip::CrowLord;
    const int floor = g.VipFloor(lord);
    // Mended: he is painted only where the map box shows his floor: never on a pit
    // section or over another floor's map, and in the zoom view at its own place.
    const bool seen = floor == FloorOnScreen(g);

    if (floor == g.CurrentFloor && g.VipRow(lord) == g.HeroRow && g.VipCol(lord) == g.HeroCol) {
        if (seen) PaintInRoom(g, g.HeroRow, g.HeroCol, CrowPoint, tile::Crow);
        g.Stamina(11) -= 10;
        SPrompt(g, "");
        CPrompt(g, 12, " The Crow Lord tears at you viciously ... Hurry and find the Grenade ...");
        PlaySound(g, 0, 1);
        if (g.Stamina(11) <= 0) {
            SPrompt(g, "");
            CPrompt(g, 13, "  The Crow lands a FATAL blow to your temple ...");
            YouAreDead(g);
        }
        return;
    }

    const i16 r0 = g.VipRow(lord), c0 = g.VipCol(lord);
    if (g.CurrentFloor > floor) {
        g.VipFloor(lord) = static_cast<i16>(floor + 1);
    } else if (g.CurrentFloor < floor) {
        g.VipFloor(lord) = static_cast<i16>(floor - 1);
    } else {
        g.VipRow(lord) = Toward(g.VipRow(lord), g.HeroRow);
        g.VipCol(lord) = Toward(g.VipCol(lord), g.HeroCol);
    }
    // A step off the floor's rooms (toward a hero out on a pit road) is not taken.
    if (!IsRoom(g.VipRow(lord), g.VipCol(lord))) {
        g.VipRow(lord) = r0;
        g.VipCol(lord) = c0;
        return;
    }
    // He leaves the crow point of the room he stood in.
    if (!seen || !IsRoom(r0, c0)) return;
    // Mended: the wipe puts back what the room shows there (a tableau, Glebb) and
    // leaves a room not yet seen under its cover; it used to paint bare floor over both.
    if (g.Exits(floor, r0, c0, 0) == 0) return;
    const int kept = RecordedInRoom(g, floor, r0, c0, CrowPoint);
    PaintInRoom(g, r0, c0, CrowPoint, kept != 0 ? kept : tile::Floor);
}

}  // namespace zorv
