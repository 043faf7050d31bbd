// The two menu pages that start from the jewel kinds: the chip types grouped by the
// jewel that buys them (Essential), and the first list of a jewel conversion
// (Interactions). A double-click carries on in the chips ("Nan", "Con").
#include <string>

#include "core/core.h"
#include "menus/menus.h"

namespace zorv {

namespace {

constexpr int kKinds = 8;

}  // namespace

void mnuEssType_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Nano Xtcy Chips by Jewel type";
    d.header = " DOUBLE CLICK on a jewel type ...";
    d.cancel.visible = true;
    d.ok.visible = false;
    for (int k = 0; k < kKinds; ++k) d.lines.push_back(" " + g.JewelNames(k));
    g.ShowDlg();
}

void mnuCompJewel_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Convert";
    d.header = " DOUBLE CLICK a jewel type to convert it to another jewel.";
    d.cancel.visible = true;
    d.ok.visible = false;
    // Alchemy and Super Alchemy are research topics 2 and 5.
    const bool alchemy = g.Flags(fl::ResearchTopicDone + 1) == 999;
    const bool superAlchemy = g.Flags(fl::ResearchTopicDone + 4) == 999;
    if (!alchemy) {
        d.lines.emplace_back(" You are required to Research Alchemy first ...");
    } else {
        // Only the kinds held in enough number for one unit of another kind.
        for (int k = 0; k < kKinds; ++k) {
            const int held = g.JewelCount(k);
            if ((superAlchemy && held >= 2) || held >= 3) d.lines.push_back(g.JewelNames(k) + " - " + Str(held));
        }
    }
    g.ShowDlg();
}

}  // namespace zorv
