// Bocko and Zandu's wire swap, counted in Zorvanne Days by the day's end (WireSwapDays:
// -1 ready, 0..5 the days since the last swap).
#include "characters/characters.h"
#include "characters/room_checks.h"
#include "chips/chips.h"
#include "core/core.h"

namespace zorv {

namespace {

// The chip won: one of the nineteen system upgrades, 201xtcy to 704xtcy.
constexpr int FirstPrize = 13, Prizes = 19;

}  // namespace

void WireSwap(Game& g, bool bockoMet) {
    if (!bockoMet) return;
    const int days = g.Flags(fl::WireSwapDays);
    if (days > -1) {
        SPrompt(g, "");
        SPrompt(g, " Bocko and Zandu will swap wires another day ...");
        return;
    }
    if (days != -1) return;

    g.Flags(fl::WireSwapDays) = 0;
    for (int n = 0; n < 10; ++n) {
        PlaySound(g, 1, 30);
        PlaySound(g, 1, 36);
    }
    // The bonus may lift him above his maximum; it lasts until it is spent.
    g.Stamina(11) += 4 * g.Flags(fl::WisdomLevel);
    const int c = FirstPrize + g.Draw(Prizes);
    Notice(g, "Attention!", " Zandu the Saucy and Bockus the Annoying swap wires. Temporary Bonus Stamina!",
           {" You have gained a " + g.ChipNames(c) + " chip !!!"});
    GrantChip(g, chip::FromNameIndex(c));
    SPrompt(g, "");
    SPrompt(g, " Bocko and Zandu swap wires ...");
}

}  // namespace zorv
