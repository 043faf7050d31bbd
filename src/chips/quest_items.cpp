// The small handlers of the quest items: the Puzzle Board's instructions, the Xtcy Chip
// Viewer, and the four items that move a side quest on when used in the right place
// (the Surgical Instruments, the Dog Collar, the Hammer Of Harmony, the Levitation Of
// Lightness). Each adds its lines to the "Activating ..." dialog and shows it; none
// uses its item up.
#include <string>

#include "characters/characters.h"
#include "chips/chips.h"
#include "chips/item_handlers.h"
#include "core/core.h"
#include "world/world.h"

namespace zorv {

namespace {

bool VipHere(const Game& g, int v) {
    return g.VipFloor(v) == g.CurrentFloor && g.VipRow(v) == g.HeroRow && g.VipCol(v) == g.HeroCol;
}

void Line(Game& g, const std::string& text) { g.Dlg().lines.push_back(text); }

// The research topic whose knowledge the surgery needs (topic 3).
constexpr int kSurgicalKnowledge = fl::ResearchTopicDone + 2;

}  // namespace

void UsePuzzleBoard(Game& g) {
    // The board only explains the puzzle; nothing draws its numbers or judges a guess.
    if (VipHere(g, vip::PR)) {
        SPrompt(g, " You have activated the ancient puzzle board ...");
        Line(g, "  Three numbers have now been randomised between 000 and 999 ...");
        Line(g, "   Enter your guess in the form: 'SOLVE 1 2 3' or 'SO 6 7 6' ...");
        Line(g, "    A yellow light indicates a correct number in the correct order ...");
        Line(g, "     A red light indicates a correct number in incorrect order ...");
    } else {
        Line(g, " You need to find the puzzle room ...");
    }
    g.ShowDlg();
}

void UseChipViewer(Game& g) {
    Line(g, " You can see that Bocko has for sale :");
    Line(g, "");
    for (int c : {g.Flags(fl::BockoChip1), g.Flags(fl::BockoChip2)})
        Line(g, g.ChipNames(c) + ": " + g.ChipTitles(c) + " costs 7 " + g.JewelNames(ChipJewel(c)));
    g.ShowDlg();
}

void UseSurgicalInstruments(Game& g) {
    int parts = 0;
    for (int i = item::MorvosLiver; i <= item::MorvosTongue; ++i) parts += Carried(g, i) ? 1 : 0;
    if (g.Flags(kSurgicalKnowledge) != 999) {
        Line(g, " You are not qualified! Research Surgical Knowledge ...");
        PlaySound(g, 1, 34);
    } else if (parts != 9) {
        Line(g, " You do not have enough body parts to operate on ...");
        PlaySound(g, 1, 34);
    } else if (g.VipFloor(vip::Surgery) != g.CurrentFloor) {
        // Any room of the Surgery's floor will do.
        Line(g, " You need to find the Surgery ...");
    } else {
        // No guard: the operation succeeds again each time, and Morvo's parts stay carried.
        Line(g, " Your hands are performing like Gods gifts !!!");
        g.Flags(fl::MorvoStage) = 2;
    }
    g.ShowDlg();
}

void UseDogCollar(Game& g) {
    if (!Carried(g, item::GayDogsLeash)) {
        Line(g, " You require the leash to activate the dog collar ...");
        PlaySound(g, 1, 34);
    } else if (VipHere(g, vip::GayDogSparky) && g.Flags(fl::DogCollared) == 0) {
        g.Flags(fl::DogCollared) = 1;
        // The dog is led off the tower's floors; his row and column stay.
        g.VipFloor(vip::GayDogSparky) = 100;
        Line(g, " The dog collar snaps itself around the dogs neck!");
        PlaySound(g, 0, 0);
    } else {
        Line(g, " The collar opens and closes ...");
    }
    g.ShowDlg();
}

void UseHammerOfHarmony(Game& g) {
    if (VipHere(g, vip::VirtualDude) && g.Flags(fl::VirtualDudeStage) == 0) {
        g.Flags(fl::VirtualDudeStage) = 1;
        SPrompt(g, " Thanks! By the way, I gave Glebb something to keep. You might as well have it ...");
        PlaySound(g, 0, 0);
    } else {
        SPrompt(g, " No effect in this room ...");
    }
    g.ShowDlg();
}

void UseLevitation(Game& g) {
    SPrompt(g, "");
    if (VipHere(g, vip::MrNobody) && g.Flags(fl::HammerLevitated) == 0) {
        g.Flags(fl::HammerLevitated) = -1;
        SPrompt(g, " You levitate the Hammer of Harmony up the well shaft!");
        g.ItemLoc(item::HammerOfHarmony) = g.CurrentFloor;
        g.ItemRow(item::HammerOfHarmony) = g.HeroRow;
        g.ItemCol(item::HammerOfHarmony) = g.HeroCol;
        PlaySound(g, 0, 0);
        // Mended: the Hammer's icon goes where the hero is shown (beside his sprite in
        // the zoom view); it was painted at floor-map pixels, a stray tile over the zoom.
        MarkHere(g, mark::Item, tile::Item(item::HammerOfHarmony));
        CheckItems(g);
    } else {
        SPrompt(g, " Things start to levitate all around you!");
    }
    g.ShowDlg();
}

}  // namespace zorv
