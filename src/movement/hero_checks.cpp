// The checks after every step: the Wisdom score, the hints that guide a new player
// at his milestones, and the hero's values that follow from what he carries.
#include <initializer_list>
#include <string>
#include <vector>

#include "core/core.h"
#include "menus/menus.h"
#include "movement/movement.h"

namespace zorv {

namespace {

int CountCarried(const Game& g, std::initializer_list<int> items) {
    int n = 0;
    for (int i : items)
        if (Carried(g, i)) ++n;
    return n;
}

void Hint(Game& g, const std::string& header, const std::vector<std::string>& lines) {
    Notice(g, "Attention", header, lines, BlackOnYellow);
}

// At most one hint per call; the first milestone reached wins.
void Milestones(Game& g) {
    const int moves = g.Flags(fl::MoveCount);
    const int day = 30 * g.Flags(fl::DayNumber);
    const int floor = g.CurrentFloor;

    if (moves == 1) {
        mnuHelpGreet_Click(g);
    } else if (moves == day + 15 && g.Flags(fl::HotkeysSeen) == 0 && floor > 4) {
        Hint(g, " Take Notice !!!",
             {"", "", " Press 'H' on the KeyBoard for Help on KeyBoard Shortcuts !!!", "", "",
              " >>> This prompt will not repeat in the future if you press 'H'."});
    } else if (moves == day + 20 && moves > 30 && floor == 2 &&
               (g.Flags(fl::YsmeraltMet) == 0 || g.Flags(fl::VirtualDudeMet) == 0 || g.Flags(fl::GnomeMet) == 0)) {
        Hint(g, " Take Notice !!!", {"", " You have not SPOKEN with all the VIPs on this floor."});
    } else if (moves == day + 10 && floor > 2 && g.Flags(fl::QuickSaveMade) == 0) {
        Hint(g, "  You have not done a Quick SAVE yet.",
             {"", " You can do a Quick SAVE by selecting the File toolbar menu."});
    } else if (moves == day + 10 && floor > 3 && g.Flags(fl::AltSaveMade) == 0) {
        Hint(g, "  You have not done an Alternate SAVE yet.",
             {"", " You can do an Alternate SAVE by selecting the File toolbar menu."});
    } else if (moves == day + 25 && g.Flags(fl::LeftFloor2) == 0) {
        mnuEssQuest_Click(g);
        Hint(g, " Take Notice !!!", {" You can access the Quest information again from the Essential toolbar menu."});
    } else if (moves == day + 25 && g.Flags(fl::LeftFloor2) == 1 && floor == 4) {
        Hint(g, " Take Notice !!!", {" You must try going UP in every room."});
    } else if (g.Flags(fl::CharacterChosen) == 0 && floor == 2 && g.HeroRow == 2 && g.HeroCol == 5) {
        mnuSetChar_Click(g);
        Hint(g, " Take Notice !!!", {" Select Character can be accessed from the 'Settings' pull-down menu."});
    }
}

}  // namespace

void CheckHero(Game& g) {
    CheckWisdom(g, 0);
    if (g.CurrentFloor != 2) g.Flags(fl::LeftFloor2) = 1;

    Milestones(g);

    // Armour: one layer per piece worn, and the 109xtcy chips.
    int armour = CountCarried(g, {item::ArmouredLeathers, item::CricketPads, item::IronLegArmour, item::ForearmArmour,
                                  item::FibreOpticSinglet, item::BreastPlate, item::CosmicShield});
    if (g.ChipLevels(chip::Xtcy109) > 0) armour += g.ChipLevels(chip::Xtcy109);
    g.Armour(11) = armour;

    // Agility: every thing carried weighs him down, apart from the things from the
    // Endowed Bush to the Bronze Cone and Morvo's remains; the agility charms and the
    // dingo lighten him.
    int load = 0;
    for (int i = 0; i <= 200; ++i)
        if (Carried(g, i) && !(i >= item::EndowedBush && i <= item::BronzeCone) &&
            !(i >= item::MorvosLiver && i <= item::MorvosTongue))
            ++load;
    long long agility = static_cast<long long>(g.Strength(11)) + 50 - load;
    agility +=
        5 * CountCarried(g, {item::CrossOfAgility, item::StarOfAgility, item::CrescentOfAgility, item::IconOfAgility,
                             item::PendantOfAgility, item::BeltOfAgility, item::EarringOfAgility});
    if (g.Flags(fl::DingoWithHero) == -1) agility += 5;
    g.Flags(fl::Agility) = Sat16(agility);

    // The left hand: the prod and its upgrades.
    long long left = 0;
    if (Carried(g, item::LeftHandUpgrade))
        left = g.ChipLevels(chip::Xtcy104) + 3;
    else if (Carried(g, item::ElectricProd))
        left = g.ChipLevels(chip::Xtcy104) + 2;
    if (Carried(g, item::Level3ProdUpgrade)) left += 1;
    g.Flags(fl::LeftHandDamage) = Sat16(left);

    // The right hand: the Death Beam and its upgrades; the level 3 upgrade works alone.
    long long right = g.StrikePower(11);
    if (Carried(g, item::DeathBeam) && Carried(g, item::Level2BeamUpgrade))
        right += 4;
    else if (Carried(g, item::DeathBeam) && Carried(g, item::Level1BeamUpgrade))
        right += 3;
    else if (Carried(g, item::DeathBeam))
        right += 2;
    if (Carried(g, item::Level3BeamUpgrade)) right += 1;
    g.Flags(fl::RightHandDamage) = Sat16(right);

    g.Flags(fl::BazookaAccuracy) =
        Sat16(static_cast<long long>(g.ChipLevels(chip::Xtcy701)) + g.Flags(fl::BazookaAccuracyBonus) +
              CountCarried(g, {item::AimingMechanism, item::SightingMechanism}));
    g.Flags(fl::RightHandAccuracy) =
        Sat16(static_cast<long long>(g.ChipLevels(chip::Xtcy702)) + g.Flags(fl::RightHandAccuracyBonus) +
              CountCarried(g, {item::BeamAccuracyUpgrade}));
    g.Flags(fl::LeftHandAccuracy) =
        Sat16(static_cast<long long>(g.ChipLevels(chip::Xtcy703)) + g.Flags(fl::LeftHandAccuracyBonus) +
              CountCarried(g, {item::ProdAccuracyUpgrade}));

    g.Flags(fl::DingoPower) = static_cast<i16>(CountCarried(
        g, {item::SeratedClaws, item::QuartzCollar, item::IvoryFangs, item::RazorBracer, item::SpikedBracer}));

    // Shown floor numbers: the stored floor less two.
    if (g.Flags(fl::HighestFloor) < g.CurrentFloor - 2) g.Flags(fl::HighestFloor) = Sat16(g.CurrentFloor - 2);

    if (g.ChipLevels(chip::Xtcy301) >= 11 && g.Flags(fl::MouldLuck) == 0) g.Flags(fl::MouldLuck) = 1;
}

}  // namespace zorv
