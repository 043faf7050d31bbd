// Fighting in the pit worlds. The tribes strike on their own, every round of the
// combat timer, at a hero who shares their square; the hero strikes back with his right
// hand, his left hand and his dingo when the player attacks (or automatic combat does).
// A kill leaves a deposit of black quartz or crystal, which a scooper takes at once.
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "pits/pit_rules.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

constexpr int Slots = 11;
const char* const BestShotsHeader = " Allright !!! Check Best Shots (Advanced menu), for a full list ...";

// Any floor other than the Crystal floor counts as the Sulphur world here, so Deposit,
// SulphurDefend, SulphurHit and DeathToSulphur use the Sulphur tables and layer there; only
// AutoScoop checks for the Sulphur floor itself.
bool Crystal(const Game& g) { return g.CurrentFloor == pit::CrystalFloor; }

// Entity (tribe, slot) lives and stands on the hero's square of his world.
bool FightsHero(const Game& g, int tribe, int slot) {
    // All four tests must pass: a slot with life 0 or less, or one on another floor, never fights,
    // even if its road square matches the hero's.
    return g.PitEntityLife(tribe, slot) > 0 && g.PitEntityFloor(tribe, slot) == g.CurrentFloor &&
           g.PitEntityRow(tribe, slot) == g.Flags(fl::HeroRoadRow) &&
           g.PitEntityCol(tribe, slot) == g.Flags(fl::HeroRoadCol);
}

// The tribe that fights the hero is the one numbered like his road. When the road flag holds no
// road, the result is -1, so SulphurAttack does nothing and SulphurHit reports that no one is
// there.
int HeroTribe(const Game& g) {
    const int road = g.Flags(fl::PitRoad);
    return pit::IsRoad(road) ? road : -1;
}

// The deposit of the hero's square in his world's layer.
i16& Deposit(Game& g) {
    // The hero's row and column are offset by the world's first row and column to index the pit
    // layer. The returned reference lets AutoScoop and DeathToSulphur read and write the same
    // cell.
    return g.PitExits(Crystal(g) ? pit::CrystalLayer : pit::SulphurLayer, g.HeroRow - pit::FirstRow,
                      g.HeroCol - pit::FirstCol, ex::Deposit);
}

// Creatures sit at spot (40, 60) of the hero's square, the same spot the 501xtcy display paints
// at. Deposits sit at (20, 40), so the two markers do not overlap.
int CreatureX(const Game& g) { return pit::SectionX(g.Flags(fl::HeroRoadCol), 40); }
int CreatureY(const Game& g) { return pit::SectionY(g.Flags(fl::HeroRoadRow), 60); }
int DepositX(const Game& g) { return pit::SectionX(g.Flags(fl::HeroRoadCol), 20); }
int DepositY(const Game& g) { return pit::SectionY(g.Flags(fl::HeroRoadRow), 40); }

// A strike's damage in words, unless enough 303xtcy chips report it as a number.
std::string BlowWord(int d, bool numbers) {
    // Bands: above 22 is Extreme, 16..22 Huge, 11..15 Big, 6..10 Moderate, and the rest Small. For
    // example, 12 reads "Big ", or "12 " once any 303xtcy chip is held.
    if (numbers) return Str(d) + " ";
    if (d > 22) return "Extreme ";
    if (d > 15) return "Huge ";
    if (d > 10) return "Big ";
    if (d > 5) return "Moderate ";
    return "Small ";
}

std::string StrikeWord(int g, bool numbers) {
    if (numbers) return Str(g) + " ";
    // Uses the same bands as BlowWord, except that Extreme starts above 25, so 23..25 still read
    // Huge here.
    if (g > 25) return "Extreme ";
    if (g > 15) return "Huge ";
    if (g > 10) return "Big ";
    if (g > 5) return "Moderate ";
    return "Small ";
}

// Called only when damage is below 1. 0 is a near miss, -1 and -2 are glancing, -3 and -4 cost
// weapon control, and anything lower is the worst. For example, a blow of 3 less an armour draw of
// 7 gives -4.
const char* HandMiss(int g) {
    if (g == 0) return "Very narrowly Missed!";
    if (g >= -2) return "A glancing Miss!";
    if (g >= -4) return "You loose weapon control!";
    return "Almost threw your Weapon!";
}

// The scooper carried in the hero's world takes the whole deposit of his square.
void AutoScoop(Game& g) {
    const bool crystal = Crystal(g);
    // The Crystal floor needs the crystal scooper. Elsewhere, scooping happens only on the Sulphur
    // floor and only with the quartz scooper.
    if (crystal ? !Carried(g, item::CrystalScooper)
                : g.CurrentFloor != pit::SulphurFloor || !Carried(g, item::QuartzScooper))
        return;
    const int k = g.Draw(8);
    PlaySound(g, 1, 26);
    SPrompt(g, "");
    i16& deposit = Deposit(g);
    // n is read before the deposit is zeroed, so the message and the added store show the same
    // amount.
    const int n = deposit;
    CPrompt(g, 14,
            "    You automatically Scoop " + Str(n) + (crystal ? " Crystal and " : " Quartz and ") + g.JewelNames(k) +
                "!!!");
    g.JewelCount(k) = Sat16(g.JewelCount(k) + 1);
    const int store = crystal ? fl::Crystal : fl::BlackQuartz;
    g.Flags(store) = Sat16(g.Flags(store) + n);
    deposit = 0;
    // Only the crystal world repaints the deposit spot as floor. In the Sulphur world, the gold
    // sack painted by DeathToSulphur stays until the map is redrawn.
    if (crystal) PaintTile(g.ui.canvas("Level"), tile::Floor, DepositX(g), DepositY(g));
}

// The order of the hero's strikes in SulphurHit: the right hand, then the left hand, then the
// dingo, but only if it is with him.
enum class Phase { RightHand, LeftHand, Dingo };

}  // namespace

void SulphurName(Game& g, int tribe, int slot) {
    const int level = g.PitEntityLevel(tribe, slot);
    g.MessageText = "The ";
    // The kind is named only when the hero's initiative exceeds the rank of the entity's level; an
    // equal rank still reads "Entity".
    if (g.SulphurNameRank(level) >= g.Initiative(11))
        g.MessageText += "Entity ";  // the hero cannot yet tell what strikes him
    else
        g.MessageText += Crystal(g) ? g.CrystalKindNames(level) : g.SulphurKindNames(level);
    g.MessageText += " Strikes ... ";
}

void SulphurDefend(Game& g, int tribe, int slot) {
    const int level = g.PitEntityLevel(tribe, slot);
    const int defence = g.Defence(11);
    // The roll's range grows from 100 to 125 once defence exceeds 75. A roll below the defence
    // blocks the whole strike.
    const int roll = g.Draw(defence > 75 ? 125 : 100);
    SulphurName(g, tribe, slot);
    if (roll < defence) {
        CPrompt(g, 9, g.MessageText + "Defended!");
        return;
    }
    const bool crystal = Crystal(g);
    const int strike = crystal ? g.CrystalStrike(level) : g.SulphurStrike(level);
    int d = g.Draw(strike);
    d -= ArmourRoll(g);
    // The spit chance grows with level. For example, a level-4 entity spits when the draw is 12 or
    // less.
    if (g.Draw(100) <= 3 * level) {
        // The spit: no armour holds it back, and it replaces the blow.
        SPrompt(g, "");
        const int s = g.Draw(strike);
        CPrompt(g, 12,
                crystal ? "The entity Spits a Crystal Pulse at You! And then stares Cruelly! Oooo!!!"
                        : "The entity Spits a Quartz Bolt at You! And then stares Cruelly! Oooo!!!");
        PlaySound(g, 1, 23);
        g.Stamina(11) -= s;
        // A spit of 0 plays only the spit sound and skips the stamina check.
        if (s > 0) {
            PlaySound(g, 1, 1);
            CheckStamina(g, 0);
        }
        return;
    }
    // Armour can push d to zero or below. Then no stamina is lost, no hit sound plays, and the
    // strike reads as a miss.
    if (d > 0) {
        g.Stamina(11) -= d;
        PlaySound(g, 1, 1);
    }
    if (d < 1) {
        SPrompt(g, g.MessageText + "Missed!");
        return;
    }
    g.MessageText += BlowWord(d, g.ChipLevels(chip::Xtcy303) > 0);
    CPrompt(g, 12, g.MessageText + "Damage!");
    CheckStamina(g, 0);
}

void SulphurAttack(Game& g) {
    const int tribe = HeroTribe(g);
    if (tribe < 0) return;
    // first makes the marker blink once per round, not once per entity striking.
    bool first = true;
    for (int slot = 0; slot < Slots; ++slot) {
        if (!FightsHero(g, tribe, slot)) continue;
        if (first) {
            first = false;
            // The fight marker blinks once a round while anything fights the hero.
            g.FightBlink = g.FightBlink == 0 ? 1 : 0;
            PaintTile(g.ui.canvas("Level"), g.FightBlink == 1 ? tile::Entity : tile::Demon, CreatureX(g), CreatureY(g));
        }
        SulphurDefend(g, tribe, slot);
        // Stamina is checked after each striker, so later slots never strike a dead hero.
        if (g.Stamina(11) < 1) {
            CPrompt(g, 13, " You die a shocking DEATH.");
            // Mended: the death ends the round and the event that ran it; no entity of
            // the old world strikes the hero of the new one.
            YouAreDead(g);
            return;
        }
    }
}

void SulphurHit(Game& g) {
    const int tribe = HeroTribe(g);
    int slot = -1;
    // Only the lowest-numbered slot on the hero's square is fought in this attack.
    if (tribe >= 0)
        for (int s = 0; s < Slots && slot < 0; ++s)
            if (FightsHero(g, tribe, s)) slot = s;
    if (slot < 0) {
        SPrompt(g, "");
        SPrompt(g, " Hey! There's no one here to Attack, Dude!");
        // With no one to fight, both combat timers stop, which ends automatic combat.
        g.timers.disable("AUTOKILL_T");
        g.timers.disable("SLASH_T");
        return;
    }

    const bool crystal = Crystal(g);
    const int level = g.PitEntityLevel(tribe, slot);
    const int worldDefence = crystal ? g.CrystalDefence(level) : g.SulphurDefence(level);
    const int worldArmour = crystal ? g.CrystalArmour(level) : g.SulphurArmour(level);
    const int chips303 = g.ChipLevels(chip::Xtcy303);

    Phase phase = Phase::RightHand;
    for (;;) {
        int threshold = 0;
        switch (phase) {
            // Accuracy lowers the threshold, and a draw below it means the entity defends. For
            // example, world defence 40 and right-hand accuracy 15 give a threshold of 25.
            case Phase::RightHand: threshold = worldDefence - g.Flags(fl::RightHandAccuracy); break;
            case Phase::LeftHand: threshold = worldDefence - g.Flags(fl::LeftHandAccuracy); break;
            // The dingo always faces the crystal defence table, with no accuracy taken off.
            case Phase::Dingo: threshold = g.CrystalDefence(level); break;  // in both worlds
        }
        if (g.Draw(100) < threshold) {
            CPrompt(g, 8, "The entity defends with a flowing grace!");
        } else {
            int category = 0, damage = 0;
            bool doubled = false;
            const int right = g.Flags(fl::RightHandDamage), left = g.Flags(fl::LeftHandDamage);
            // The dingo's power is raised by 5. For example, power 10 gives draws from 15 and a
            // rabid chance when the draw is below 30.
            const int dingo = g.Flags(fl::DingoPower) + 5;
            switch (phase) {
                case Phase::RightHand:
                    category = 4;
                    damage = g.Draw(right);
                    g.MessageText = "You strike with your Right Hand weapon! ";
                    // Throb adds a second right-hand draw and moves the best-shot category from 4
                    // to 6. Crackle moves 5 to 7, and Rabid moves 11 to 15.
                    if (g.Draw(100) < g.Flags(fl::Throb)) {
                        category = 6;
                        doubled = true;
                        g.MessageText += "THROB, ";
                        damage += g.Draw(right);
                        PlaySound(g, 1, 11);
                    }
                    break;
                case Phase::LeftHand:
                    category = 5;
                    damage = g.Draw(left);
                    g.MessageText = "You thrust with your Left Hand weapon! ";
                    if (g.Draw(100) < g.Flags(fl::Crackle)) {
                        category = 7;
                        doubled = true;
                        g.MessageText += "CRACKLE, ";
                        damage += g.Draw(left);
                        PlaySound(g, 1, 12);
                    }
                    break;
                case Phase::Dingo:
                    category = 11;
                    damage = g.Draw(dingo);
                    g.MessageText = "The Dingo leaps viciously! ";
                    if (g.Draw(100) < 2 * dingo) {
                        doubled = true;
                        g.MessageText += "RABID, ";
                        damage += g.Draw(dingo);
                        category = 15;
                    }
                    break;
            }
            // The entity's armour draw comes off every strike, doubled or not.
            damage -= g.Draw(worldArmour);

            if (damage < 1) {
                // A dingo miss ends the attack. A hand miss still lets the next phase strike.
                if (phase == Phase::Dingo) {
                    CPrompt(g, 11, g.MessageText + "The hound Misses!");
                    return;
                }
                CPrompt(g, 11, g.MessageText + HandMiss(damage));
            } else {
                // The number of 303xtcy chips needed to show damage as a number: 2 for the right
                // hand, 3 for the left, and 6 for the dingo.
                const int numbersFrom = phase == Phase::RightHand ? 2 : phase == Phase::LeftHand ? 3 : 6;
                g.MessageText += StrikeWord(damage, chips303 >= numbersFrom);
                CPrompt(g, doubled ? 15 : 10, g.MessageText + "Damage!");
                switch (phase) {
                    case Phase::RightHand: PlaySound(g, 1, 3); break;
                    case Phase::LeftHand: PlaySound(g, 1, 4); break;
                    case Phase::Dingo:
                        PlaySound(g, 1, 52);
                        if (category == 15) PlaySound(g, 1, 52);
                        break;
                }
                // The difference is taken in long long, so it cannot overflow before Sat16 narrows
                // it.
                g.PitEntityLife(tribe, slot) = Sat16(g.PitEntityLife(tribe, slot) - static_cast<long long>(damage));
                const bool killed = g.PitEntityLife(tribe, slot) < 1;
                if (killed) {
                    DeathToSulphur(g, tribe, slot);
                    AutoScoop(g);
                }
                // Only a harder blow than the record is a new one (the record stays at
                // the counter's top once there).
                NewBestShot(g, category, damage, BestShotsHeader);
                // A kill stops the later phases, so they never strike an empty slot.
                if (killed) return;  // a kill ends the attack
            }
        }
        // After the left hand, the dingo strikes only when the DingoWithHero flag is -1; otherwise
        // the attack ends.
        if (phase == Phase::RightHand)
            phase = Phase::LeftHand;
        else if (phase == Phase::LeftHand && g.Flags(fl::DingoWithHero) == -1)
            phase = Phase::Dingo;
        else
            return;
    }
}

void DeathToSulphur(Game& g, int tribe, int slot) {
    const bool crystal = Crystal(g);
    const int level = g.PitEntityLevel(tribe, slot);
    SPrompt(g, "");
    CPrompt(g, 13,
            crystal ? "  The Translucent Crystal Entity Explodes into several shards of Crystal!"
                    : "The Black Quartz Entity Explodes into several chunks of Black Quartz!");
    i16& deposit = Deposit(g);
    // Each kill adds 1 plus a draw from 2 to the square's deposit, which AutoScoop then takes
    // whole if a scooper is carried.
    deposit = Sat16(deposit + 1LL + g.Draw(2));
    Canvas& map = g.ui.canvas("Level");
    // The gold sack marks the deposit, and the creature's spot is cleared to floor.
    PaintTile(map, tile::GoldSack, DepositX(g), DepositY(g));
    PaintTile(map, tile::Floor, CreatureX(g), CreatureY(g));
    const int wisdom = crystal ? fl::CrystalWisdom : fl::QuartzWisdom;
    const int kills = crystal ? fl::CrystalKills : fl::QuartzKills;
    const int byLevel = (crystal ? fl::CrystalKillsByLevel : fl::QuartzKillsByLevel) + level;
    // Wisdom grows by 1 plus a draw from the level's yield in the world's table.
    g.Flags(wisdom) = Sat16(g.Flags(wisdom) + 1LL + g.Draw(crystal ? g.CrystalYield(level) : g.SulphurYield(level)));
    g.Flags(kills) = Sat16(g.Flags(kills) + 1);
    // The tribes are given levels 0 to 8; the cells of any other level belong to
    // other counters.
    if (level >= 0 && level <= 8) g.Flags(byLevel) = Sat16(g.Flags(byLevel) + 1);
    PlaySound(g, 1, 5);
    // The mould needs 12 301xtcy chips in the crystal world but only 5 in the Sulphur world.
    if (g.ChipLevels(chip::Xtcy301) >= (crystal ? 12 : 5)) SulphurMould(g);
}

}  // namespace zorv
