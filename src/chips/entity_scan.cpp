// The 502xtcy scan: the live head honchos and entities standing in the hero's room,
// each with its armour, for the "Entity Recognition System" list.
#include <string>

#include "chips/chips.h"
#include "combat/combat.h"
#include "core/core.h"

namespace zorv {

namespace {

// A honcho's armour is half its number: written as the shortest decimal ("0", "0.5",
// "17.5"), built from whole numbers so no locale can turn the point into a comma.
std::string HalfNumber(int n) { return Str(n / 2) + (n % 2 != 0 ? ".5" : ""); }

// Honchos are named only from two 502xtcy chips up.
constexpr int kHonchoScanLevel = 2;

}  // namespace

void Activate502(Game& g) {
    ListDialogModel& d = g.Dlg();
    for (int h = vip::FirstHoncho; h <= vip::LastHoncho; ++h) {
        if (g.VipFloor(h) != g.CurrentFloor || g.VipRow(h) != g.HeroRow || g.VipCol(h) != g.HeroCol) continue;
        // A honcho not yet met (life 0) is as alive as one that has fought.
        if (g.Flags(fl::HonchoLife + (h - vip::FirstHoncho)) >= 9990) continue;
        if (g.ChipLevels(chip::Xtcy502) < kHonchoScanLevel) continue;
        const int n = h - vip::FirstHoncho;
        d.lines.push_back(g.EntityNames(n) + ":  Armour " + HalfNumber(n));
    }
    const int wave = g.Flags(fl::EntityWave);
    for (int c = 0; c <= 6; ++c)
        for (int t = 0; t <= 10; ++t) {
            if (!EntityInHeroRoom(g, c, t) || g.EntityLife(c, t) >= 9990) continue;
            // Mended: a wave the name table does not hold lists the creature unnamed
            // instead of reading past the names.
            const int name = t + 11 * wave;
            const std::string named = name >= 0 && name < g.EntityNames.size() ? g.EntityNames(name) : "";
            d.lines.push_back(named + ":  Armour " + Str(g.Armour(t)));
        }
}

}  // namespace zorv
