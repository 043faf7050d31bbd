// The Real You under attack: the entities standing in its room strike it once per hero
// move. Its laser armour may fend a strike off or soften it; when its stamina runs out,
// the hero dies with it.
#include "combat/combat.h"
#include "combat/quest_stages.h"
#include "core/core.h"

namespace zorv {

namespace {

// The hero sees the attack when he stands in the room himself or wears the Alert Belt.
bool Watched(const Game& g) {
    const bool there =
        !InPitWorld(g) && g.CurrentFloor == RealYouFloor && g.HeroRow == RealYouRow && g.HeroCol == RealYouCol;
    return there || Carried(g, item::RealYouAlertBelt);
}

}  // namespace

void RealAttack(Game& g) {
    const bool watched = Watched(g);
    // Only the copies 0 march on the Real You (quest stage 23); the others are never
    // let near it.
    for (int t = 0; t <= 10; ++t) {
        if (g.EntityFloor(0, t) != RealYouFloor || g.EntityRow(0, t) != RealYouRow || g.EntityCol(0, t) != RealYouCol ||
            g.EntityLife(0, t) >= 9990)
            continue;
        const int armour = g.Flags(fl::RealYouArmour);
        if (g.Draw(100) <= 2 * armour) {
            if (watched) {
                SPrompt(g, "");
                CPrompt(g, 10, "The Real You Defends with its laser armour!");
            }
            continue;
        }
        const int strike = static_cast<int>(g.Rnd() * g.StrikePower(t));
        const int damage = strike - 2 * static_cast<int>((armour + 1) * g.Rnd());
        if (damage <= 0) {
            // Heard wherever the hero is.
            SPrompt(g, "");
            CPrompt(g, 10, "The Real You has been Saved by its laser armour.");
            continue;
        }
        if (watched) {
            SPrompt(g, "");
            CPrompt(g, 12, "The Real You has been Struck - Ouch.");
            PlaySound(g, 1, 9);
        }
        g.Flags(fl::RealYouStamina) = Sat16(g.Flags(fl::RealYouStamina) - damage);
        if (g.Flags(fl::RealYouStamina) <= 0) {
            g.Stamina(11) = -1;
            SPrompt(g, "");
            CPrompt(g, 13, " The Real You is Dead. You must protect it at all costs.");
            YouAreDead(g);
            return;
        }
    }
}

}  // namespace zorv
