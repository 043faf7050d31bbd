// The 302xtcy personal monitoring report: eight sections of the hero's attributes,
// one more for each chip held. The chip activation shows the sections the chips
// reveal; the day's end lists all eight in its Dreaming dialog. Either way the
// message window echoes only what the chips reveal.
#include <string>

#include "chips/chips.h"
#include "core/core.h"

namespace zorv {

namespace {

constexpr int kSections = 8;

std::string Section(Game& g, int k) {
    switch (k) {
        case 1:
            return "302xtcy chip 1 ~  Xtcy Nano Chips: " + Str(g.ChipLevels(chip::Total)) + ",   Defence " +
                   Str(g.Defence(11));
        case 2:
            return "302xtcy chip 2 ~  Souls: " + Str(g.Flags(fl::Souls)) +
                   ",   Soulcast: " + Str(g.Flags(fl::Soulcast)) + ",   Soulsuckage: " + Str(g.Flags(fl::Soulsuckage));
        case 3:
            return "302xtcy chip 3 ~  Current Stamina: " + Str(g.Stamina(11)) +
                   ",   Maximum Stamina: " + Str(MaxStamina(g));
        case 4:
            return "302xtcy chip 4 ~  Right Hand Damage: " + Str(g.Flags(fl::RightHandDamage)) +
                   ",   Throb: " + Str(g.Flags(fl::Throb));
        case 5:
            return "302xtcy chip 5 ~  Left Hand Damage: " + Str(g.Flags(fl::LeftHandDamage)) +
                   ",   Crackle: " + Str(g.Flags(fl::Crackle));
        case 6:
            return "302xtcy chip 6 ~  Armour: " + Str(g.Armour(11)) +
                   ",   Intelligence: " + Str(g.Flags(fl::Intelligence)) + ",   Agility: " + Str(g.Flags(fl::Agility));
        case 7:
            return "302xtcy chip 7 ~  Accuracy:  Right " + Str(g.Flags(fl::RightHandAccuracy)) + ",   Left " +
                   Str(g.Flags(fl::LeftHandAccuracy)) + ",   Bazooka " + Str(g.Flags(fl::BazookaAccuracy));
        default: {
            std::string line =
                "302xtcy chip 8 ~  Initiative: " + Str(g.Initiative(11)) + ",   Strength: " + Str(g.Strength(11));
            // The Dingo's power is reported only while he walks with the hero.
            if (g.Flags(fl::DingoWithHero) == -1) line += ",   Dingo: " + Str(g.Flags(fl::DingoPower));
            return line;
        }
    }
}

}  // namespace

void Activate302(Game& g, int a) {
    const int level = g.ChipLevels(chip::Xtcy302);
    ListDialogModel& d = g.Dlg();
    for (int k = 1; k <= kSections; ++k) {
        const bool revealed = level >= k;
        if (!revealed && a != 0) continue;
        const std::string line = Section(g, k);
        d.lines.emplace_back("");
        d.lines.push_back(line);
        if (!revealed) continue;
        if (k == 1) SPrompt(g, "");
        CPrompt(g, k % 2 == 1 ? 12 : 14, line);
    }
    g.ShowDlg();
}

}  // namespace zorv
