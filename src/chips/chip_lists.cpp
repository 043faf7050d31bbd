// The two read-only chip lists: the chips the hero holds ("Auxilliary Ports", also
// shown after every barter) and the four chip types one jewel kind buys.
#include <string>

#include "chips/chips.h"
#include "core/core.h"

namespace zorv {

namespace {

constexpr const char* kPlainHeader = " Available chips. DOUBLE CLICK one for further information.";
// Read by the robot as the bartered chip goes in.
constexpr const char* kInstallHeader =
    " You Insert your arm into the Virtual Robot.  You feel a painful stab "
    "on your forearm.  The XTCY chip is now Online ...  The Robot remarks, "
    " 'A most excellent choice Sir, if I do say so myself!'.";

// Past twenty chips the list no longer fits the dialog's design size.
constexpr int kLongListTotal = 20;

}  // namespace

void CheckChips(Game& g, int a) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Auxilliary Ports";
    d.cancel.visible = true;
    d.ok.visible = false;
    d.header = a == 0 ? kPlainHeader : kInstallHeader;

    // Every line goes in at the top, so the list reads in the reverse order of
    // insertion: the held types from 101xtcy up, then a gap, then the total.
    auto insertTop = [&](std::string line) { d.lines.insert(d.lines.begin(), std::move(line)); };
    const int total = g.ChipLevels(chip::Total);
    if (total > 0) {
        insertTop("Total number of Xtcy chips: " + Str(total) + ".");
        insertTop("");
    }
    for (int c = chip::Types; c >= 1; --c) {
        const int level = g.ChipLevels(c);
        if (level > 0)
            insertTop(Str(level) + " " + g.ChipNames(chip::NameIndex(c)) +
                      " Chips: " + g.ChipTitles(chip::NameIndex(c)));
    }

    if (total > kLongListTotal) {
        d.top = 2100;
        d.height = 7800;
        d.listHeight = 6360;
    }
    g.ShowDlg();
}

void JewelChips(Game& g, const std::string& jstr) {
    g.UnloadDlg();
    // The jewel-type list's lines are a blank and the kind's name: the kind is found
    // by the three characters after the blank.
    const std::string key = jstr.size() > 1 ? jstr.substr(1, 3) : std::string();
    int k = 0;
    while (k < 8 && g.JewelNames(k).substr(0, 3) != key) ++k;
    // A line that names no jewel kind lists nothing: there are no chips to show.
    if (k == 8) return;

    ListDialogModel& d = g.Dlg();
    // The four chip types a kind buys lie eight apart in the chip table.
    for (int n = 0; n < 4; ++n) {
        const int i = k + 8 * n;
        d.lines.push_back(g.ChipNames(i) + ": " + g.ChipTitles(i) + ".");
    }
    d.caption = jstr;
    d.header = " Available chips.";
    g.ShowDlg();
}

}  // namespace zorv
