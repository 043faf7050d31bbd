// The checks after every step: the Wisdom score, the hints that guide a new player
// at his milestones, and the hero's values that follow from what he carries.
#include <initializer_list>
#include <string>

#include "menus/menus.h"
#include "movement/movement.h"
#include "movement/wisdom.h"
#include "shell/flags.h"
#include "shell/shell.h"

namespace zorv {

namespace {

bool Carried(const Game& g, int item) { return g.ItemLoc(item) == 99; }

int CountCarried(const Game& g, std::initializer_list<int> items) {
    int n = 0;
    for (int i : items)
        if (Carried(g, i)) ++n;
    return n;
}

void Hint(Game& g, const std::string& header, std::initializer_list<const char*> lines) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Attention";
    d.header = header;
    for (const char* l : lines) d.lines.emplace_back(l);
    SetDialog(g, 0, 14);
    g.ShowDlg();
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
    int armour = CountCarried(g, {89, 90, 36, 38, 3, 19, 12});
    if (g.ChipLevels(9) > 0) armour += g.ChipLevels(9);
    g.Armour(11) = armour;

    // Agility: every thing carried weighs him down, apart from the keys (21..31) and
    // the small things 71..79; the agility charms and the dingo lighten him.
    int load = 0;
    for (int i = 0; i <= 200; ++i)
        if (Carried(g, i) && !(i >= 21 && i <= 31) && !(i >= 71 && i <= 79)) ++load;
    long long agility = static_cast<long long>(g.Strength(11)) + 50 - load;
    agility += 5 * CountCarried(g, {82, 81, 83, 93, 92, 103, 104});
    if (g.Flags(fl::DingoWithHero) == -1) agility += 5;
    g.Flags(fl::Agility) = Sat16(agility);

    // The left hand: the prod and its upgrades.
    long long left = 0;
    if (Carried(g, 33)) left = g.ChipLevels(4) + 3;
    else if (Carried(g, 2)) left = g.ChipLevels(4) + 2;
    if (Carried(g, 121)) left += 1;
    g.Flags(fl::LeftHandDamage) = Sat16(left);

    // The right hand: the Death Beam and its upgrades; the level 3 upgrade works alone.
    long long right = g.StrikePower(11);
    if (Carried(g, 4) && Carried(g, 37)) right += 4;
    else if (Carried(g, 4) && Carried(g, 15)) right += 3;
    else if (Carried(g, 4)) right += 2;
    if (Carried(g, 120)) right += 1;
    g.Flags(fl::RightHandDamage) = Sat16(right);

    g.Flags(fl::BazookaAccuracy) = Sat16(static_cast<long long>(g.ChipLevels(29)) + g.Flags(fl::BazookaAccuracyBonus) +
                                         CountCarried(g, {119, 118}));
    g.Flags(fl::RightHandAccuracy) =
        Sat16(static_cast<long long>(g.ChipLevels(30)) + g.Flags(fl::RightHandAccuracyBonus) + CountCarried(g, {122}));
    g.Flags(fl::LeftHandAccuracy) =
        Sat16(static_cast<long long>(g.ChipLevels(31)) + g.Flags(fl::LeftHandAccuracyBonus) + CountCarried(g, {123}));

    g.Flags(fl::DingoPower) = static_cast<i16>(CountCarried(g, {102, 65, 107, 134, 135}));

    // Shown floor numbers: the stored floor less two.
    if (g.Flags(fl::HighestFloor) < g.CurrentFloor - 2) g.Flags(fl::HighestFloor) = Sat16(g.CurrentFloor - 2);

    if (g.ChipLevels(20) >= 11 && g.Flags(fl::MouldLuck) == 0) g.Flags(fl::MouldLuck) = 1;
}

}  // namespace zorv
