// Chip activation: the five chip types that do something when activated (the lines of
// the "Activate Xtcy Chip" list, and the Flip button of Bocko's list). The personal
// monitoring report, the research list, the entity scan, the flip of Bocko's chips and
// the hint on hacking.
#include <string>

#include "chips/chip_trade.h"
#include "chips/chips.h"
#include "core/core.h"
#include "menus/menus.h"

namespace zorv {

namespace {

// ChipNames entries of the chips that can be activated.
constexpr int Report302 = chip::NameIndex(chip::Xtcy302);
constexpr int Research402 = chip::NameIndex(chip::Xtcy402);
constexpr int Scan502 = chip::NameIndex(chip::Xtcy502);
constexpr int Flip601 = chip::NameIndex(chip::Xtcy601);
constexpr int Hack602 = chip::NameIndex(chip::Xtcy602);

bool BockoHere(const Game& g) {
    return g.VipFloor(vip::Bocko) == g.CurrentFloor && g.VipRow(vip::Bocko) == g.HeroRow &&
           g.VipCol(vip::Bocko) == g.HeroCol;
}

}  // namespace

void ActivateChips(Game& g, const std::string& jstr) {
    g.UnloadDlg();
    const int i = ChipNameIndex(g, jstr);
    if (i == Report302) {
        ListDialogModel& d = g.Dlg();
        d.caption = "Personal Monitoring System";
        d.header = " OK then!";
        Activate302(g, 1);
    } else if (i == Research402) {
        mnuAdvBrain_Click(g);
    } else if (i == Scan502) {
        ListDialogModel& d = g.Dlg();
        d.caption = "Entity Recognition System";
        d.header = " Scanning Entity Database, Please Wait ...";
        Activate502(g);
        g.ShowDlg();
    } else if (i == Hack602) {
        ListDialogModel& d = g.Dlg();
        d.caption = "Hacking System";
        d.header = " OK then!";
        d.lines.push_back(" You need to activate the Hacker Cable ...");
        g.ShowDlg();
    } else if (i == Flip601) {
        if (!BockoHere(g)) {
            SPrompt(g, "");
            SPrompt(g, " >>>>>> Hey, Bockus must be in the room to flip chip ...");
            PlaySound(g, 1, 34);
            return;
        }
        ShowFlipList(g);
    }
    SPrompt(g, "");
    CPrompt(g, 13, " >>>>>>>>  You activate the " + jstr);
}

}  // namespace zorv
