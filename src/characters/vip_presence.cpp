// The VIPs where the hero stands: each is announced, heard and drawn (recorded for the
// next redraw), the warps and Ysmeralt start their animations, Bocko and Zandu together
// swap wires, and the first meetings bring their help pages and tips. Then the three
// roaming VIPs' markers: Bocko, Zandu and Glebb, seen from afar with their Autotrack
// Cards.
#include "characters/characters.h"
#include "characters/room_checks.h"
#include "core/core.h"
#include "menus/menus.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

constexpr int Scanned = 100;         // VIP numbers 0..99; the head honchos are not met here
constexpr int EmptyCubeFloor = 100;  // a hacked cube keeps its floor plus this
constexpr int AnimationInterval = 800;

bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool IsStairs(int v) { return Between(v, vip::StairsLeadingUp0, vip::StairsLeadingDown4); }

bool Present(const Game& g, int v) {
    return g.VipFloor(v) == g.CurrentFloor && g.VipRow(v) == g.HeroRow && g.VipCol(v) == g.HeroCol;
}

bool EmptyCubeHere(const Game& g, int v) {
    return Between(v, vip::FirstCube, vip::LastCube) && !InPitWorld(g) &&
           g.VipFloor(v) - EmptyCubeFloor == g.CurrentFloor && g.VipRow(v) == g.HeroRow && g.VipCol(v) == g.HeroCol;
}

void StartAnimation(Game& g, const char* name) {
    if (g.timers.has(name) && !g.timers.enabled(name)) g.timers.enable(name, AnimationInterval);
}

// A warp met in its turn opens the next; one met out of turn changes nothing.
void WarpChain(Game& g, int v) {
    const int stage = g.Flags(fl::WarpStage);
    if (stage >= 0 && stage <= 4 && v == vip::Warp1 + stage) g.Flags(fl::WarpStage) = Sat16(stage + 1);
}

// The sound of a VIP met in a tower room; -1 none. Waiting unless said otherwise.
struct Voice {
    int wait, sound;
};
Voice TowerVoice(int v) {
    switch (v) {
        case vip::Ysmeralt: return {1, 42};
        case vip::Gnome: return {1, 38};
        case vip::VirtualDude: return {1, 43};
        case vip::GayDogSparky: return {1, 45};
        case vip::Sethric: return {1, 41};
        case vip::OzzoTheDarkElf: return {1, 47};
        case vip::TheRealYou: return {1, 45};
        case vip::DarkHempPiper: return {1, 51};
        case vip::CrowLord: return {0, -1};
        default: break;
    }
    if (Between(v, vip::FirstCube, vip::LastCube)) return {0, 53};
    if (IsStairs(v)) return {0, -1};
    return {1, 7};
}

// What meeting VIP v does beyond its announcement: its mark, its sound and its turn.
void Meet(Game& g, int v, bool& bockoMet) {
    const int icon = tile::Vip(v);
    if (Between(v, vip::FirstWarp, vip::LastWarp)) {
        MarkHere(g, mark::Vip, icon);
        PlaySound(g, 0, 53);
        StartAnimation(g, "WARP_T");
        WarpChain(g, v);
    } else if (Between(v, vip::FirstObelisk, vip::LastObelisk)) {
        MarkHere(g, mark::Vip, icon);
        PlaySound(g, 0, 18);
    } else if (v == vip::Badger || v == vip::Dougal) {
        MarkHere(g, mark::Vip, icon);
        PlaySound(g, 0, 45);
    } else if (v == vip::Incubator || v == vip::CrystallineGoblin) {
        MarkHere(g, mark::Vip, icon);
        PlaySound(g, 0, 42);
    } else if (v != vip::Glebb && InPitWorld(g)) {
        MarkHere(g, mark::Vip, icon);
        PlaySound(g, 0, 7);
    } else if (v == vip::Glebb) {
        PlaySound(g, 0, 36);  // drawn with the roaming markers
    } else if (v == vip::Zandu) {
        PlaySound(g, 1, 21);
        WireSwap(g, bockoMet);
    } else if (v == vip::Bocko) {
        bockoMet = true;
        PlaySound(g, 1, 22);
    } else {
        // The Crow Lord is announced but never drawn.
        if (v != vip::CrowLord) MarkHere(g, mark::Vip, icon);
        const Voice voice = TowerVoice(v);
        if (voice.sound >= 0) PlaySound(g, voice.wait, voice.sound);
        if (v == vip::Ysmeralt) {
            StartAnimation(g, "YSMERALT_T");
            g.Flags(fl::YsmeraltTimerOn) = 1;
        }
    }
}

// The help page at the first meeting of Zandu or Bocko, else the VIP tip until the
// hero has spoken with a VIP; the Object tip at the Up Elevator Shaft.
void Tips(Game& g, int v) {
    // Each help page styles itself, so the page is all that needs calling here.
    if (v == vip::Zandu && g.Flags(fl::ZanduHelpShown) == 0) {
        mnuHelpZandu_Click(g);
        g.Flags(fl::ZanduHelpShown) = 1;
    } else if (v == vip::Bocko && g.Flags(fl::BockoHelpShown) == 0) {
        mnuHelpBocko_Click(g);
        g.Flags(fl::BockoHelpShown) = 1;
    } else if (g.Flags(fl::VipSpoken) == 0 && v < vip::StairsLeadingUp0) {
        Notice(g, "Attention!", " There is a Very Important Person (Vip) in this room !!!",
               {"", " To talk to the Vip, please click on the yellow 'Speak' button next to", "", "     the compass!"},
               BlackOnYellow);
    }
    if (v == vip::UpElevatorShaft && g.Flags(fl::ObjectUsed) == 0)
        Notice(g, "Attention!", " There is an Object in this room !!!",
               {" To activate the Object, click on the Interactions pull down menu."}, BlackOnYellow);
}

// Bocko or Zandu: drawn when on the hero's floor, in his room or tracked by the card,
// and in a room he has seen; recorded on his own floor whenever it is one of the tower's.
void RoamingMarker(Game& g, int v, int card, RoomCell at) {
    const int floor = g.VipFloor(v), row = g.VipRow(v), col = g.VipCol(v);
    const bool seen = g.Exits.inBounds(floor, row, col, 0) && g.Exits(floor, row, col, 0) != 0;
    if (floor == g.CurrentFloor && (Present(g, v) || Carried(g, card)) && seen)
        PaintInRoom(g, row, col, at, tile::Vip(v));
    // Mended: only floors 0..53 have a drawing grid; a walker above or below them is
    // recorded nowhere.
    RecordInRoom(g, floor, row, col, at, tile::Vip(v));
}

void RoamingMarkers(Game& g) {
    if (InPitWorld(g)) {
        if (g.CurrentFloor == pit::CrystalFloor) return;
        // In the Sulphur Pits the cell above the hero shows Glebb or nothing.
        if (Present(g, vip::Glebb)) {
            MarkHere(g, mark::Glebb, tile::Vip(vip::Glebb));
        } else {
            PaintHere(g, mark::Glebb, tile::Floor);
            RecordHere(g, mark::Glebb, tile::None);
        }
        return;
    }
    RoamingMarker(g, vip::Bocko, item::RobotAutotrackCard, mark::Bocko);
    RoamingMarker(g, vip::Zandu, item::DroidAutotrackCard, mark::Zandu);
    // Glebb shows on the tower floor he shares with the pits while he walks its rooms'
    // squares: in the hero's room, or anywhere there with his card, seen or not.
    const int row = g.VipRow(vip::Glebb), col = g.VipCol(vip::Glebb);
    if (g.VipFloor(vip::Glebb) == g.CurrentFloor && Between(row, 0, 4) && Between(col, 0, 5) &&
        (Present(g, vip::Glebb) || Carried(g, item::BiotAutotrackCard))) {
        PaintInRoom(g, row, col, mark::Glebb, tile::Vip(vip::Glebb));
        RecordInRoom(g, g.CurrentFloor, row, col, mark::Glebb, tile::Vip(vip::Glebb));
    }
}

}  // namespace

void CheckVips(Game& g) {
    bool bockoMet = false;
    for (int v = 0; v < Scanned; ++v) {
        // Mended: the regenners' VipFloor holds their hit points, not a floor; they are
        // announced by the pit worlds, never taken for a VIP standing in a room.
        if (Between(v, vip::FirstRegenner, vip::LastRegenner)) continue;
        if (EmptyCubeHere(g, v)) {
            SPrompt(g, "");
            SPrompt(g, " >>>>>>>>  Empty Cube here");
            MarkHere(g, mark::Vip, tile::Cube);
            continue;
        }
        // Only placed VIPs are found, and all of them have names; a number a bad save
        // placed beyond the names is passed over.
        if (!Present(g, v) || v >= g.VipNames.size()) continue;
        SPrompt(g, "");
        CPrompt(g, 14, " >>>>>>>>  " + g.VipNames(v) + " here");
        Meet(g, v, bockoMet);
        Tips(g, v);
    }
    RoamingMarkers(g);
}

}  // namespace zorv
