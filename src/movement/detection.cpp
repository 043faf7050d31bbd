// The exits line and the VIP detection lines. Both are rebuilt from the game state
// whenever the hero's room may have changed; they hold nothing of their own.
#include "movement/detection.h"

#include <string>

#include "core/core.h"
#include "movement/movement.h"
#include "pits/pits.h"

namespace zorv {

// Each test returns on its own, so the first one that matches decides. For example, 4 chips on
// floor 35 pass nothing until the House of Mirrors test (4 < 5), which returns true. With 0 chips
// on an ordinary tower floor, every test fails and the result is false.
bool DetectionOutOfRange(const GameState& s, int chips) {
    const int floor = s.CurrentFloor;
    const bool pits = InPitWorld(s);
    // Every place is tested by itself: the platforms pass the pit test with 4 or 5
    // chips and still fail their own.
    if (floor >= 16 && floor <= 20 && chips < 3) return true;
    if (pits && chips < 4) return true;
    if (floor >= 33 && floor <= 37 && chips < 5) return true;
    if (pits && floor == 11 && chips < 6) return true;
    return false;
}

int DetectedExitCode(const GameState& s, int d) {
    // The guard comes before either table lookup, so neither table is read with a direction it
    // does not hold.
    if (d < 1 || d > 10) return ex::Outside;
    if (InPitWorld(s)) return PitExit(s, pit::LayerOf(s.CurrentFloor), s.HeroRow, s.HeroCol, d);
    return TowerExit(s, s.CurrentFloor, s.HeroRow, s.HeroCol, d);
}

// The range test runs before the chip count. With 0 chips on floor 17, the label therefore reads
// "out of range" rather than "requires 201xtcy chips".
void Check201(Game& g) {
    const int n = g.ChipLevels(chip::Xtcy201);
    Control& label = g.form["Label1"];
    // Every call starts from the grey-and-white colours. Only a line that names at least one exit
    // switches to the colours set below, so an earlier call's colours never linger.
    label.back = ColourOf(8);
    label.fore = ColourOf(15);
    if (DetectionOutOfRange(g, n)) {
        label.caption = "Exits: You are out of range for your detection level.";
        return;
    }
    if (n <= 0) {
        label.caption = "Exits: This display requires 201xtcy chips from Bocko ...";
        return;
    }
    std::string text = "Exits:  ";
    bool any = false;
    // Visible exits are joined in direction order with ",  " between them. DirectionNames is
    // zero-based, hence d - 1. For example, visible exits at 1 and 9 give "Exits:  " + name 0 + ",
    // " + name 8.
    for (int d = 1; d <= 10; ++d) {
        if (!ExitVisible(DetectedExitCode(g, d), g.CurrentFloor, n)) continue;
        if (any) text += ",  ";
        text += g.DirectionNames(d - 1);
        any = true;
    }
    if (!any) {
        text += "There are no visible exits.";
    } else {
        label.back = ColourOf(9);
        label.fore = ColourOf(14);
    }
    label.caption = text;
}

namespace {

// Only the floor is compared, not the row or column, so a VIP anywhere on the hero's floor counts
// as present.
bool VipHere(const Game& g, int v) { return g.VipFloor(v) == g.CurrentFloor; }

bool CrowLordHere(const Game& g) {
    const int stage = g.Flags(fl::CrowLordStage);
    // At stage 2 the Lord is known by the Backpack he carries off.
    return (VipHere(g, vip::CrowLord) && stage == 3) ||
           (g.ItemLoc(item::BackpackOfInfinity) == g.CurrentFloor && stage == 2);
}

bool LiveHonchoHere(const Game& g) {
    // A honcho not met yet has life 0 and counts; only a dead one (9990 up) does not.
    for (int h = vip::FirstHoncho; h <= vip::LastHoncho; ++h)
        if (VipHere(g, h) && g.Flags(fl::HonchoLife + h - vip::FirstHoncho) < 9990) return true;
    return false;
}

// This scans every entity slot, columns 0..6 by rows 0..10. A slot counts as a soul when it is on
// this floor, its life is 9990..9999 and its jewels are not -1.
bool SoulsHere(const Game& g) {
    for (int t = 0; t <= 10; ++t)
        for (int c = 0; c <= 6; ++c) {
            const int life = g.EntityLife(c, t);
            if (g.EntityFloor(c, t) == g.CurrentFloor && life >= 9990 && life <= 9999 && g.EntityJewels(c, t) != -1)
                return true;
        }
    return false;
}

bool CubeHere(const Game& g) {
    for (int v = vip::FirstCube; v <= vip::LastCube; ++v)
        if (VipHere(g, v)) return true;
    return false;
}

// Each row of the table drives one label: the control to write, the foreground colour index, the
// presence test, and the captions shown when absent or found.
struct DetectionLine {
    const char* label;
    int colour;
    bool (*present)(const Game&);
    const char* absent;
    const char* found;
};

// Line L (1..10) needs at least L 202xtcy chips.
// clang-format off
const DetectionLine Lines[10] = {
    {"Label2", 5, CrowLordHere, " Vip chip 1: There is no Crow Lord on this floor ...",
     " Vip chip 1: The Crow Lord is on this floor ..."},
    {"Label9", 6, LiveHonchoHere, " Vip chip 2: There is no Head Honcho on this floor ...",
     " Vip chip 2: Head Honcho located on this Floor!"},
    {"Label10", 8, SoulsHere, " Vip chip 3: There are no souls on this floor ...",
     " Vip chip 3: Souls are located on this Floor!"},
    {"Label11", 3, [](const Game& g) { return VipHere(g, vip::EvenHarbek); }, " Vip chip 4: Even is not on this floor ...",
     " Vip chip 4: Even is on this floor ..."},
    {"Label12", 2, [](const Game& g) { return VipHere(g, vip::DarkHempPiper); },
     " Vip chip 5: The Dark Hemp Piper is not on this floor ...",
     " Vip chip 5: The Dark Hemp Piper is on this floor ..."},
    {"Label13", 4, [](const Game& g) { return VipHere(g, vip::EnigmaMaster) || VipHere(g, vip::MrNobody); },
     " Vip chip 6: Mr Nobody or the Enigma Master are not on this floor ...",
     " Vip chip 6: The Enigma Master or Mr Nobody are on this floor ..."},
    {"Label14", 1, [](const Game& g) { return VipHere(g, vip::WendoAndKurtax) || VipHere(g, vip::Morvo); },
     " Vip chip 7: Morvo or Wendo and Kurtax are not on this floor ...",
     " Vip chip 7: Morvo or Wendo and Kurtax are on this floor ..."},
    {"Label15", 9, [](const Game& g) { return VipHere(g, vip::BigGayBexor); }, " Vip chip 8: Big Gay Bexa is not on this floor ...",
     " Vip chip 8: Big Gay Bexa is on this floor ..."},
    {"Label17", 12, CubeHere, " Vip chip 9: There are no Cubes on this floor ...",
     " Vip chip 9: There is a Cube is on this floor ..."},
    {"Label18", 10, [](const Game& g) { return VipHere(g, vip::Surgery); },
     " Vip chip 10: The Surgery is not on this floor ...", " Vip chip 10: The Surgery is on this floor ..."},
};
// clang-format on

}  // namespace

// Lines are handled in order, and the loop breaks at the first line that needs more chips than the
// hero has. Labels past that point keep whatever they showed before.
void Check202(Game& g) {
    const int m = g.ChipLevels(chip::Xtcy202);
    for (int L = 1; L <= 10; ++L) {
        if (m < L) break;
        // Even Harbek's line says nothing in the pits and keeps what it showed.
        if (L == 4 && InPitWorld(g)) continue;
        const DetectionLine& line = Lines[L - 1];
        Control& label = g.form[line.label];
        if (L >= 2) label.visible = true;
        label.fore = ColourOf(line.colour);
        label.back = ColourOf(15);
        // The absent caption and white background are written first. A found VIP then overwrites
        // the caption and turns the background to colour 14, so a stale "found" never survives a
        // floor change.
        label.caption = line.absent;
        if (line.present(g)) {
            label.caption = line.found;
            label.back = ColourOf(14);
        }
    }
}

}  // namespace zorv
