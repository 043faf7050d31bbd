// The entities' and the head honchos' strikes at the hero, and the escape roll as he
// leaves a room. A strike must get past the hero's defence; some hits are special
// attacks (soul suck, poison, hypnosis, cloaking, steroids, health steal); the damage,
// less his armour, comes off his stamina, and at none left he dies.
#include <cmath>

#include "combat/combat.h"
#include "combat/strikes.h"
#include "core/core.h"

namespace zorv {

namespace {

int IntOf(double v) { return static_cast<int>(std::floor(v)); }

const char* const Venom = "Zarquil! The creature strikes with belligerent venom ...";

// The attacker's own damage roll: the great honchos strike by their number, the
// others by their type's strike power.
int DamageRoll(Game& g, int i, int X) {
    if (i == HonchoCopy && X > 20) return g.Draw(X + 50);
    if (i == HonchoCopy && X >= 10) return g.Draw(X);
    return g.Draw(g.StrikePower(X));
}

// The strike line of an attacker the hero is quick enough to recognise.
std::string StrikeLine(Game& g, int i, int X) {
    const int hero = g.Initiative(11);
    if (i == HonchoCopy) {
        bool named;
        if (X > 19)
            named = X + 50 <= hero;
        else if (X >= 10)
            named = g.Initiative(X - 10) * 2 + 5 <= hero;
        else
            named = g.Initiative(X) + 5 <= hero;
        if (named && X < g.EntityNames.size()) return "The " + g.EntityNames(X) + " Head Honcho STRIKES ...";
        return "Zarquil! The leader strikes with belligerent venom ...";
    }
    // Mended: a name outside the table (a wave the tables do not hold) leaves the
    // creature unnamed instead of reading past the names.
    const int name = X + 11 * g.Flags(fl::EntityWave);
    if (g.Initiative(X) <= hero && X < 10 && name >= 0 && name < g.EntityNames.size() && i < g.EntityAdjectives.size())
        return "The " + g.EntityAdjectives(i) + g.EntityNames(name) + " strikes ...";
    return Venom;
}

// A special attack; returns whether the damage roll follows.
bool SpecialAttack(Game& g, int i, int X) {
    if (g.Draw(100) < g.Flags(fl::Soulsuckage)) {
        g.TempText1 = "The entity groans as you SUCK SOULS from its essense ...";
        CPrompt(g, 2, g.TempText1);
        PlaySound(g, 1, 35);
        g.Flags(fl::Souls) = Sat16(g.Flags(fl::Souls) + 15 + X);
        return false;
    }
    switch (g.Draw(5)) {
        case 0: {
            constexpr long long Bile = 178 + 256 * 34 + 65536 * 34;  // red 178, green 34, blue 34
            // The first wave's small fry cannot make the poison.
            if (g.Flags(fl::EntityWave) == 0 && X >= 1 && X <= 3) {
                g.TempText1 = "The entity FAILS to hit you with a Viral Virus ...";
            } else if (g.Flags(fl::QuestNumber) > 14) {
                g.TempText1 = "The entity vomits a puss laden BACTERIAL INFECTION at you ...";
                g.Flags(fl::HasInfection) = -1;
            } else {
                g.TempText1 = "The entity spits a vile vomiting VIRAL VIRUS at you ...";
                g.Flags(fl::HasVirus) = -1;
            }
            CPrompt(g, Bile, g.TempText1);
            PlaySound(g, 1, 17);
            return false;
        }
        case 1:
            g.TempText1 = "The entity swings its weapon with menace and HYPNOTISES you ...";
            g.Flags(fl::Hypnotised) = -1;
            break;
        case 2:
            g.TempText1 = "The entity lunges wildly at you before it DISAPPEARS ...";
            g.Flags(fl::EntityCloaked) = -1;
            break;
        case 3:
            g.TempText1 = "The entity shakes and shudders as it STEROID STRIKES you ...";
            g.Flags(fl::SteroidBonus) = Sat16(DamageRoll(g, i, X));
            break;
        default: {
            g.TempText1 = "The entity glows with strange HEALTH as it strikes from the hip ...";
            i16& life = i == HonchoCopy ? g.Flags(fl::HonchoLife + X) : g.EntityLife(i, X);
            life = Sat16(life + g.Draw(X + 1) + 1);
            break;
        }
    }
    CPrompt(g, 13, g.TempText1);
    PlaySound(g, 1, 8);
    return true;
}

}  // namespace

void SlashMe(Game& g, int i, int X) {
    if (i == HonchoCopy) MeetHoncho(g, X);
    const int defence = g.Defence(11);
    // Past a defence of 75 the roll widens, so a strong defence still lets some through.
    const int R = defence > 75 ? g.Draw(125) : g.Draw(100);
    if (R <= defence) {
        SPrompt(g, Venom);
        CPrompt(g, 6, "    Streuth! You valiantly fend off this dark opponent!");
        return;
    }
    if (g.Draw(100) < X + 2) {
        if (!SpecialAttack(g, i, X)) return;
    } else {
        SPrompt(g, StrikeLine(g, i, X));
    }

    const int roll = DamageRoll(g, i, X);
    const long long damage =
        static_cast<long long>(roll) + g.Flags(fl::SteroidBonus) - IntOf(g.Rnd() * (g.Armour(11) / 2.0 + 1));
    g.Flags(fl::SteroidBonus) = 0;
    if (damage > 0) g.Stamina(11) -= damage;

    if (damage < 1) {
        CPrompt(g, 6, "    You chuckle raucously! Not a scratch me hearties!");
    } else {
        if (g.ChipLevels(chip::Xtcy303) >= 1) {
            g.TempText1 = Str(damage);
            CPrompt(g, 12, "    303xtcy (Drs) L1: Your stamina has been REDUCED by " + g.TempText1 + " ...");
        } else if (damage > 8) {
            CPrompt(g, 12, "    Heavy Man! The evil thing lands an ALMIGHTY assault ...       ");
        } else if (damage < 5) {
            CPrompt(g, 12, "    Crikey! You sustain a TINY WOUND through your armour ...");
        } else {
            CPrompt(g, 12, "    Thud! You take a MEDIUM shot to the body ...                  ");
        }
        PlaySound(g, 1, 1);
    }
    // Even a strike that did no harm finds a hero with nothing left.
    if (g.Stamina(11) <= 0) {
        CPrompt(g, 13, "        Feck! I'm collapsing into a POOL of dark RED blood ...");
        YouAreDead(g);
    }
}

void CheckAgility(Game& g) {
    bool met = false;
    for (int c = 0; c <= 6; ++c)
        for (int t = 0; t <= 10; ++t) {
            if (!EntityInHeroRoom(g, c, t) || g.EntityLife(c, t) >= 9990) continue;
            met = true;
            if (g.Draw(100) < g.Flags(fl::Agility)) {
                SPrompt(g, "");
                SPrompt(g, " Excellent! With astonishing AGILITY you evade the entities clutch ...");
            } else {
                SPrompt(g, "");
                SlashMe(g, c, t);
                if (g.HeroAlive == 0) return;
            }
        }
    if (met) SPrompt(g, "");
}

}  // namespace zorv
