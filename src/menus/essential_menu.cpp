// The Essential menu's status pages: the chip catalogue, the stamina report, the items
// held (all of them, and by type) and the jewels held. The chip types by jewel are in
// jewel_pages.cpp, the chips held in chip_help.cpp, the Wisdom in wisdom_menu.cpp and
// the quest in quest_text.cpp.
#include <string>

#include "characters/characters.h"
#include "core/core.h"
#include "menus/menus.h"

namespace zorv {

namespace {

constexpr int kChipTypes = 32;
constexpr int kJewelKinds = 8;

// clang-format off
// The categories of items a double-click on "Items by Type" opens (the chips' DisplayItems
// reads a line's first four characters).
const char* const kItemTypes[] = {
    "All Items",
    "",
    "Maps",
    "Keys",
    "Readable",
    "Exchangeable",
    "Activateable",
    "Self Activated",
    "Weapons and Armour",
};
// clang-format on

DialogAction ShowItemsByType(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Items by Type";
    d.header = " DOUBLE CLICK on an Item type.";
    for (const char* line : kItemTypes) d.lines.emplace_back(line);
    return g.ShowDlg();
}

}  // namespace

void mnuEssXtcy_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Xtcy Chips";
    d.header =
        " You can barter chips from Bocko. (u) = no limit on this chip type. "
        "(9) = only 9 levels of chip. DOUBLE CLICK on a chip for further detail.";
    d.cancel.visible = true;
    d.ok.visible = false;
    // The dearest types first; every chip costs 7 jewels of the kind that pays for it.
    for (int i = kChipTypes - 1; i >= 0; --i)
        d.lines.push_back(g.ChipNames(i) + ": " + g.ChipTitles(i) + ", costs 7 " + g.JewelNames(ChipJewel(i)));
    d.top = 2100;
    d.height = 7800;
    d.listHeight = 6360;
    g.ShowDlg();
}

void mnuEssMedicine_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Medicine Junky";
    d.header = " The status of your Stamina. If stamina equals zero, you die.";
    CheckStamina(g, 99);
    g.ShowDlg();
}

void mnuEssPossess_Click(Game& g) { CheckPossessions(g, 0); }

// Mended: the page comes back after each category the player opens, as a loop here;
// it used to be opened again from inside the category's own handling, one modal level
// deeper per choice.
void mnuEssItems_Click(Game& g) {
    while (ShowItemsByType(g) == DialogAction::DoubleClick) {
    }
}

void mnuEssJewel_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Jewels and Booty";
    d.header = " Jewels can be traded with Bocko for Xtcy chips ...";
    for (int k = 0; k < kJewelKinds; ++k)
        if (g.JewelCount(k) > 0) d.lines.push_back(" " + Str(g.JewelCount(k)) + " " + g.JewelNames(k));
    if (g.Flags(fl::BlackQuartz) > 0) {
        d.lines.emplace_back("");
        d.lines.push_back(" " + Str(g.Flags(fl::BlackQuartz)) + " BLACK QUARTZ");
    }
    if (g.Flags(fl::Crystal) > 0) {
        d.lines.emplace_back("");
        d.lines.push_back(" " + Str(g.Flags(fl::Crystal)) + " CRYSTAL");
    }
    g.ShowDlg();
}

}  // namespace zorv
