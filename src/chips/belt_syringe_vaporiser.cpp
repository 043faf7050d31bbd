// Three carried items with a story of their own: the Real You Alert Belt reports on the
// hero's body on floor 2; the Morphine Syringe eases Sethric twice (his blood, then the
// Forearm Armour); the Dirt Vaporiser digs up Morvo's remains once.
#include <string>

#include "characters/characters.h"
#include "chips/item_handlers.h"
#include "core/core.h"
#include "world/world.h"

namespace zorv {

namespace {

bool InRoomOf(const Game& g, int v) {
    return g.VipFloor(v) == g.CurrentFloor && g.VipRow(v) == g.HeroRow && g.VipCol(v) == g.HeroCol;
}

void Place(Game& g, int n, int floor, int row, int col) {
    g.ItemLoc(n) = Sat16(floor);
    g.ItemRow(n) = Sat16(row);
    g.ItemCol(n) = Sat16(col);
}

// The syringe hidden again on a floor from `first`, `floors` of them, in a random room
// (floor, row and column drawn in that order).
void HideSyringe(Game& g, int first, int floors) {
    const int floor = first + g.Draw(floors);
    const int row = g.Draw(5);
    const int col = g.Draw(6);
    Place(g, item::MorphineSyringe, floor, row, col);
}

void InjectSethric(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.lines.emplace_back(" You inject Sethric! Relief spreads through his body. Blood from");
    d.lines.emplace_back("  the wound spills down onto the floor and forms a rapidly spreading");
    d.lines.emplace_back("   puddle. It hardens. Sethric says, 'Take my blood, for it will");
    d.lines.emplace_back("    aid your worthy deeds in combat. ");
}

}  // namespace

void UseAlertBelt(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.lines.push_back(" You notice " + Str(g.Flags(fl::RealYouArmour)) +
                      " layers of laser armour surrounding the Real You!");
    d.lines.emplace_back("");
    d.lines.push_back("     The Real You has " + Str(g.Flags(fl::RealYouStamina)) + " stamina.");
    g.ShowDlg();
}

void UseMorphineSyringe(Game& g) {
    const bool withSethric = InRoomOf(g, vip::Sethric);
    const int stage = g.Flags(fl::SethricStage);
    if (withSethric && stage == 1) {
        InjectSethric(g);
        Place(g, item::BloodOfSethric, 2, 2, 2);
        HideSyringe(g, 17, 4);
        g.Flags(fl::SethricStage) = 2;
        // The puddle hardens where the blood's icon lies and stays through every redraw.
        // Mended: it is painted where the hero is shown (beside his sprite in the zoom
        // view); it was painted at floor-map pixels, a stray tile over the zoom view.
        MarkHere(g, mark::Item, tile::Item(item::BloodOfSethric));
        PlaySound(g, 0, 0);
        CheckItems(g);
    } else if (withSethric && stage == 2 && g.Flags(fl::QuestNumber) >= 15) {
        InjectSethric(g);
        Place(g, item::ForearmArmour, 2, 2, 2);
        HideSyringe(g, 41, 10);
        g.Flags(fl::SethricStage) = 3;
        PlaySound(g, 0, 0);
        CheckItems(g);
    } else {
        g.Dlg().lines.emplace_back(" Not now !!! Seek the agonised one.");
    }
    g.ShowDlg();
}

void UseDirtVaporiser(Game& g) {
    g.Dlg().lines.emplace_back(" The ground burns hot beneath your feet ...");
    if (InRoomOf(g, vip::Morvo) && g.Flags(fl::MorvoDugUp) == 0) {
        SPrompt(g, "");
        SPrompt(g, " The Earth burns brightly like molten lava revealing ...");
        g.ItemLoc(item::Journal) = g.CurrentFloor;
        Rcole(g, 0, g.ItemRow(item::Journal), g.ItemCol(item::Journal));
        for (int k = item::MorvosLiver; k <= item::MorvosTongue; ++k) {
            g.ItemLoc(k) = Sat16(g.Draw(40));
            Rcole(g, 0, g.ItemRow(k), g.ItemCol(k));
        }
        g.Flags(fl::MorvoDugUp) = -1;
        PlaySound(g, 1, 51);
    } else {
        SPrompt(g, "");
        SPrompt(g, " You scorch the ground below you revealing nothing ...");
        PlaySound(g, 1, 34);
    }
    g.ShowDlg();
}

}  // namespace zorv
