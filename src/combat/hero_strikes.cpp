// The hero's strikes: the right hand, the left hand (the Electric Prod) and the dingo.
// Each rolls against the target's defence, rolls its damage less the target's armour,
// may double its blow, tells the hero how it went, keeps its best-shot record and may
// kill. A hypnotised hero or a cloaked entity spoils a hand's strike (Slug).
#include <cmath>

#include "combat/combat.h"
#include "combat/strikes.h"
#include "core/core.h"

namespace zorv {

namespace {

// The integer part, as the game's rolls take it (towards minus infinity).
int IntOf(double v) { return static_cast<int>(std::floor(v)); }

i16& LifeOf(Game& g, int i, int X) { return i == HonchoCopy ? g.Flags(fl::HonchoLife + X) : g.EntityLife(i, X); }

const char* const Laughing = "    Shit! The creature is laughing as it easily defends ...";
const char* const BeamLine = "You strike magestically! Your Death Beam a blazing fury ...";
const char* const FistsLine = "You strike courageously! Your Fists your only weapons ...";
const char* const LungeLine = "You lunge with your Left Hand weapon at your opponent ...";
const char* const CanineLine = "The Canine jumps, teeth a nashing and a slobbering ...";

const char* RightHandWords(int damage) {
    if (damage < 4) return "    You have drawn blood! A MINOR injury to this hostile stranger!";
    if (damage < 8) return "    Fantastic! You HEAVILY clout the entity a bloody blow!";
    if (damage < 12) return "    Smashing Pumpkins! A unbelievably HUGE hit rocks the entity!";
    return "    Brumwell Tacklow! This RIGHT hander is OFF the damage SCALE!";
}

const char* LeftHandWords(int damage) {
    if (damage < 4) return "    Good on Ya! You draw a SMALL amount of BLOOD from da bozo!";
    if (damage < 7) return "   Lovely! You cause MODERATE damage to its flesh ...";
    if (damage < 11) return "   Marvellous! EXCELLENT damage achieved with the LEFT ...";
    return "   Velisse Grendix! You ELECTROCUTE the BEZARQUIL outta IT!";
}

const char* DingoWords(int damage) {
    if (damage > 3) return "    Rabidly, the hound chews a MEDIUM chunk out of the enemy!";
    return "    The dog rips a SMALL wound into the creature!";
}

// The kill test after a blow. Mended: only a life that this blow brought to 0 or
// below dies; a blow that did no damage used to kill a honcho never met (life 0).
void KillTest(Game& g, int i, int X, bool struck) {
    if (!struck || LifeOf(g, i, X) > 0) return;
    if (i == HonchoCopy)
        DeathToHonchos(g, X);
    else
        DeathToMonsters(g, X, i);
}

}  // namespace

int HonchoMeetingLife(const GameState& s, int n) {
    if (n <= 9) return 2 * s.Stamina(n);
    if (n <= 20) return 100 + 9 * n;
    return 500 + 9 * n;
}

void MeetHoncho(Game& g, int n) {
    // Mended: a honcho never met (life 0) gets its life before it fights; it used to
    // fight with none and die of any blow that got through.
    i16& life = g.Flags(fl::HonchoLife + n);
    if (life == 0) life = Sat16(HonchoMeetingLife(g, n));
}

bool Slug(Game& g) {
    if (g.Flags(fl::Hypnotised) == -1) {
        CPrompt(g, 13, "You strangely do NOTHING as if MESMERISED ...");
        g.Flags(fl::Hypnotised) = 0;
        return true;
    }
    if (g.Flags(fl::EntityCloaked) == -1) {
        CPrompt(g, 13, "You swing but the entity has CLOAKED itself ...");
        g.Flags(fl::EntityCloaked) = 0;
        return true;
    }
    return false;
}

void RightHand(Game& g, int i, int X) {
    const bool honcho = i == HonchoCopy;
    if (honcho) MeetHoncho(g, X);
    const int accuracy = g.Flags(fl::RightHandAccuracy);
    const int D = honcho ? g.Defence(HonchoDefenceEntry(X)) + 10 - accuracy : g.Defence(X) - accuracy;
    const int bonus = g.ChipLevels(chip::Xtcy501) + g.ChipLevels(chip::Xtcy502);
    const bool tackle = g.Draw(100) < bonus;
    const bool beam = g.Flags(fl::RightHandDamage) >= 5;

    // A tackle always gets through, but the roll is made all the same.
    const bool hit = g.Draw(100) > D;
    if (!hit && !tackle) {
        SPrompt(g, beam ? BeamLine : FistsLine);
        CPrompt(g, 6, Laughing);
        return;
    }
    if (Slug(g)) return;

    long long damage = IntOf(g.Flags(fl::RightHandDamage) * g.Rnd());
    const int A = honcho ? IntOf(g.Rnd() * X / 2) : IntOf(g.Rnd() * (g.Armour(X) + 1));
    int category;
    if (tackle) {
        CPrompt(g, 11, "You execute a SLIDING TACKLE and knock the entity arseways ... ");
        // The tackle's weight makes up for the armour.
        damage += bonus + 2;
        category = 9;
    } else {
        damage -= A;
        category = 0;
    }
    if (g.Draw(100) < g.Flags(fl::Throb)) {
        if (tackle) {
            CPrompt(g, 7, "  Your Death Beam starts to THROB manically ...");
            category = 10;
        } else {
            CPrompt(g, 7, "Your Death Beam starts to THROB manically ...");
            category = 2;
        }
        damage += IntOf(g.Flags(fl::RightHandDamage) * g.Rnd());
    } else if (beam) {
        if (tackle)
            CPrompt(g, 8, std::string("  ") + BeamLine);
        else
            SPrompt(g, BeamLine);
    } else {
        if (tackle)
            CPrompt(g, 8, std::string("  ") + FistsLine);
        else
            SPrompt(g, FistsLine);
    }

    if (damage > 0) {
        if (category == 9 || category == 10) PlaySound(g, 1, 44);
        if (category == 2 || category == 10) PlaySound(g, 1, 11);
        PlaySound(g, 1, 3);
    }
    const int dealt = Sat16(damage);
    NewBestShot(g, category, dealt, " Check your Best Shots under the Advanced pull-down menu ...");

    if (dealt < 1) {
        CPrompt(g, 6, "    You breach its defence but with no power to damage ...");
    } else {
        i16& life = LifeOf(g, i, X);
        life = Sat16(life - dealt);
        if (g.ChipLevels(chip::Xtcy303) >= 2) {
            g.TempText1 = Str(dealt);
            CPrompt(g, 10, "    303xtcy (Drs) L2: You have INFLICTED " + g.TempText1 + " damage ...");
        } else {
            CPrompt(g, 10, RightHandWords(dealt));
        }
    }
    KillTest(g, i, X, dealt >= 1);
}

void LeftHand(Game& g, int X, int Z) {
    const int D = g.Defence(Z) - g.Flags(fl::LeftHandAccuracy);
    if (g.Draw(100) <= D) {
        SPrompt(g, LungeLine);
        CPrompt(g, 6, Laughing);
        return;
    }
    if (Slug(g)) return;

    long long damage = IntOf(g.Flags(fl::LeftHandDamage) * g.Rnd());
    damage -= IntOf(g.Rnd() * (g.Armour(Z) + 1));
    int category = 1;
    if (g.Draw(100) < g.Flags(fl::Crackle)) {
        CPrompt(g, 7, "Your Electric Prod starts to CRACKLE, sparks flying ...");
        damage += IntOf(g.Flags(fl::LeftHandDamage) * g.Rnd());
        category = 3;
    } else {
        SPrompt(g, LungeLine);
    }
    const int dealt = Sat16(damage);
    if (dealt < 1) {
        CPrompt(g, 6, "    You breach its defence but with NO power to damage ...");
        return;
    }
    if (category == 3) PlaySound(g, 1, 12);
    PlaySound(g, 1, 4);
    NewBestShot(g, category, dealt, " Check Best Shots (Advanced menu), for a full list ...");

    i16& life = g.EntityLife(X, Z);
    life = Sat16(life - dealt);
    if (g.ChipLevels(chip::Xtcy303) >= 3) {
        g.TempText1 = Str(dealt);
        CPrompt(g, 10, "    303xtcy (Drs) L3: You have CAUSED " + g.TempText1 + " damage points ...");
    } else {
        CPrompt(g, 10, LeftHandWords(dealt));
    }
    KillTest(g, X, Z, true);
}

void AttackDingo(Game& g, int i, int X) {
    const bool honcho = i == HonchoCopy;
    if (honcho) MeetHoncho(g, X);
    const int D = honcho ? g.Defence(HonchoDefenceEntry(X)) + 10 : static_cast<int>(g.Defence(X));
    if (g.Draw(100) <= D) {
        SPrompt(g, CanineLine);
        CPrompt(g, 6, Laughing);
        return;
    }
    const int power = g.Flags(fl::DingoPower) + 5;
    long long damage = IntOf(power * g.Rnd());
    // A honcho's hide turns a fixed share of the bite; an entity's armour is rolled.
    damage -= honcho ? X / 2 : IntOf(g.Rnd() * (g.Armour(X) + 1));
    const bool rabid = g.Draw(100) < power * 2;
    if (rabid) {
        CPrompt(g, 7, "Your furry feral friend goes absolutely RABID ...");
        damage += IntOf(power * g.Rnd());
    } else {
        SPrompt(g, CanineLine);
    }
    const int dealt = Sat16(damage);
    if (dealt < 1) {
        CPrompt(g, 6, "    The woofer pierces its defence but does NOT cause damage ...");
        KillTest(g, i, X, false);
        return;
    }
    i16& life = LifeOf(g, i, X);
    life = Sat16(life - dealt);
    PlaySound(g, 1, 52);
    if (rabid) PlaySound(g, 1, 52);
    NewBestShot(g, rabid ? 15 : 11, dealt, " Check Best Shots (Advanced menu), for a full list ...");
    if (g.ChipLevels(chip::Xtcy303) >= 6) {
        g.TempText1 = Str(dealt);
        CPrompt(g, 10, "    303xtcy (Drs) L6: The Dingo RIPS " + g.TempText1 + " damage points ...");
    } else {
        CPrompt(g, 10, DingoWords(dealt));
    }
    KillTest(g, i, X, true);
}

}  // namespace zorv
