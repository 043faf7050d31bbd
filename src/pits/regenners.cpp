// The regenners: one to a tribe, a clanking missile launcher in the Sulphur Pits and a
// flying archangel on the Crystal Platforms (the same eight machines, VIPs 3 to 10,
// whose VipFloor holds their hit points). They show themselves when they meet the
// hero, fire salvoes at him and walk their roads.
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "pits/pit_rules.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

struct RegennerTexts {
    const char* arrival;   // it walked onto the hero
    const char* presence;  // the hero looks about him
    const char* stepped;   // the hero walked onto it
    const char* dead;
};

// clang-format off
constexpr RegennerTexts SulphurTexts = {
    "A Dalekian REGENERATION Machine! In Blunders a clanking Missile Laucher!",
    "A Dalekian REGENERATION Machine is here!",
    "You have stumbled on a Dalekian REGENERATION Machine!",
    "The Dalekian Regeneration Machine lies crumpled and lifeless !!!",
};
constexpr RegennerTexts CrystalTexts = {
    "A Flying Crystal ARCHANGEL! In Swoops a silent avenger of the Dark Lord!",
    "A Flying Crystal ARCHANGEL is here!",
    "You have stumbled on a Flying Crystal ARCHANGEL!",
    "The Flying Crystal Archangel Lies Pathetic and Soulless !!!",
};
// clang-format on

int HeroRoad(const Game& g) {
    const int road = g.Flags(fl::PitRoad);
    return pit::IsRoad(road) ? road : -1;
}

bool OnHeroSquare(const Game& g, int v) { return g.VipRow(v) == g.HeroRow && g.VipCol(v) == g.HeroCol; }

void ShowRegenner(Game& g, int a, const RegennerTexts& texts) {
    const int road = HeroRoad(g);
    if (road < 0) return;
    const int v = vip::Regenner(road);
    // Its spot is painted only on the road the map box shows (see PaintOnHeroSquare).
    if (!OnHeroSquare(g, v)) {
        PaintOnHeroSquare(g, tile::Floor, 60, 40);
        return;
    }
    SPrompt(g, "");
    if (g.VipFloor(v) >= 1)
        CPrompt(g, 12, a == 0 ? texts.arrival : a == 2 ? texts.presence : texts.stepped);
    else
        CPrompt(g, 13, texts.dead);
    PaintOnHeroSquare(g, tile::Vip(v), 60, 40);
    PlaySound(g, 1, 28);
    SPrompt(g, "");
    // Stepping onto a machine may draw its fire at once; the regular salvo then waits
    // a full interval again.
    if (g.Draw(3) == 0 && a == 1) {
        SulphurMissile(g);
        g.timers.disable("REGFIRE_T");
        g.timers.enable("REGFIRE_T");
    }
}

// The words a salvo's damage is told in, when the 303xtcy chips do not give numbers.
std::string SalvoWord(const Game& g, int m) {
    if (g.ChipLevels(chip::Xtcy303) >= 5) return Str(m) + " ";
    if (m > 45) return "STUPENDOUS ";
    if (m > 35) return "COLOSSAL ";
    if (m > 25) return "EXTREME ";
    if (m > 15) return "HUGE ";
    if (m > 10) return "BIG ";
    if (m > 5) return "MODERATE ";
    return "SMALL ";
}

}  // namespace

int ArmourRoll(Game& g) { return static_cast<int>(g.Rnd() * (g.Armour(11) / 2.0 + 1)); }

void SulphurRegenner(Game& g, int a) { ShowRegenner(g, a, SulphurTexts); }
void CrystalRegenner(Game& g, int a) { ShowRegenner(g, a, CrystalTexts); }

void SulphurMissile(Game& g) {
    const int road = HeroRoad(g);
    if (road < 0) return;
    const int v = vip::Regenner(road);
    if (g.VipFloor(v) < 1 || !OnHeroSquare(g, v)) return;

    const bool crystal = g.CurrentFloor == pit::CrystalFloor;
    const int missiles = crystal ? g.CrystalSalvoCount(road) : g.SulphurSalvoCount(road);
    const int damage = crystal ? g.CrystalSalvoDamage(road) : g.SulphurSalvoDamage(road);
    for (int k = 0; k < missiles; ++k) {
        SPrompt(g, "");
        g.MessageText = "The Regeneration Machines Salvo ";
        int m = g.Draw(damage);
        m -= ArmourRoll(g);
        const bool nearby = g.Draw(120) < g.Defence(11);
        if (nearby) {
            m = m >= 0 ? m / 2 : -((1 - m) / 2);  // rounded down: -3 halves to -2
            g.MessageText += "Explodes nearby! ";
        }
        if (m < 1) {
            SPrompt(g, g.MessageText + (nearby ? " NO Damage!" : "causes NO Damage!"));
        } else {
            if (!nearby) g.MessageText += "is a Direct Hit! ";
            g.MessageText += SalvoWord(g, m);
            g.Stamina(11) -= m;
            PlaySound(g, 1, 25);
            CPrompt(g, nearby ? 6 : 12, g.MessageText + "Damage!");
        }
        if (g.Stamina(11) < 1) {
            SPrompt(g, "");
            CPrompt(g, 13, " You have been blown to HELL.");
            YouAreDead(g);  // ends the salvo: no missile reaches the world made anew
            return;
        }
    }
    SPrompt(g, "");
    CheckStamina(g, 0);
}

void MoveRegenner(Game& g) {
    for (int t = 0; t < pit::Roads; ++t) {
        const int v = vip::Regenner(t);
        if (g.VipFloor(v) < 1) continue;
        int row = g.VipRow(v), col = g.VipCol(v);
        switch (g.Draw(4)) {
            case 0: ++row; break;
            case 1: ++col; break;
            case 2: --row; break;
            default: --col; break;
        }
        if (pit::RoadOfSquare(row, col) != t) continue;  // out of its road: it stands still
        g.VipRow(v) = Sat16(row);
        g.VipCol(v) = Sat16(col);
        // Mended: a walk is shown only to a hero in a pit world; on the tower floors 2
        // and 11, where the machines walk on, it painted a pit ground tile over the
        // floor map or the zoom view.
        if (t != g.Flags(fl::PitRoad) || !InPitWorld(g)) continue;
        if (g.CurrentFloor == pit::SulphurFloor) SulphurRegenner(g, 0);
        if (g.CurrentFloor == pit::CrystalFloor) CrystalRegenner(g, 0);
    }
}

}  // namespace zorv
