// Small rules that many parts of the game share: the hero's maximum stamina, the
// jewel that pays for a chip, the Wisdom still to earn and the draw of a room.
#include "core/rules.h"

#include "core/flags.h"
#include "core/game.h"
#include "core/vocabulary.h"

namespace zorv {

int MaxStamina(Game& g) {
    // Long games wear the hero down: from day 40 he loses a point every two days,
    // from day 91 a point a day (the two rules meet at 25 and 26).
    const int d = g.Flags(fl::DayNumber);
    int penalty = 0;
    if (d >= 91)
        penalty = d - 65;
    else if (d >= 40)
        penalty = (d - 40) / 2;
    return 10 * g.Initiative(11) + 15 + 5 * g.ChipLevels(chip::Xtcy106) + g.Flags(fl::WisdomLevel) - penalty;
}

int ChipJewel(int S) {
    // The 32 chip types cycle through the first eight jewel kinds.
    if (S > 23) return S - 24;
    if (S > 15) return S - 16;
    if (S > 7) return S - 8;
    return S;
}

double Wazzo(Game& g) {
    // Level k costs 250 + 15 (k - 1) points. Pay for the levels held as far as the
    // points go; what is left short of the next level is what he still needs.
    double p = g.WisdomPoints(0);
    int k = 0;
    int s = 0;
    const int level = g.Flags(fl::WisdomLevel);
    while (k < level && 250 + s <= p) {
        p -= 250 + s;
        s += 15;
        ++k;
    }
    return (250 + s) - p;
}

void Rcole(Game& g, int /*n: every caller passes 0*/, i16& row, i16& col) {
    // Row first, then column: callers that replay a seed rely on the order.
    row = static_cast<i16>(g.Draw(5));
    col = static_cast<i16>(g.Draw(6));
}

}  // namespace zorv
