// Bocko's barter list: his two chips of the day with their price, then the jewels the
// hero can pay with. A double-click on a chip line barters it (the "Speak Bocko"
// caption leads there); the Flip button, once a day with a 601xtcy chip, changes one
// of the day's chips; Chip Help and Your Chips open the chip lists.
#include <string>

#include "characters/conversations.h"
#include "core/core.h"

namespace zorv {

namespace {

// What a barter reads of a chip line is its first four characters: the chip's name
// begins it, and no other line of the list has an "x" fourth.
std::string ChipLine(const Game& g, int c) {
    return g.ChipNames(c) + ": " + g.ChipTitles(c) + " costs 7 " + g.JewelNames(ChipJewel(c));
}

}  // namespace

void TalkBocko(Game& g) {
    SPrompt(g, " >>>>>>>> Bocko says, '101xtcy chips are best'.");
    ListDialogModel& d = g.Dlg();
    d.header = " DOUBLE CLICK on a chip type to barter it from Bocko.";
    d.cancel.visible = true;
    d.ok.visible = false;
    d.chipHelp.visible = true;
    d.yourChips.visible = true;
    if (g.ChipLevels(chip::Xtcy601) > 0 && g.Flags(fl::FlippedToday) == 0) {
        d.ok.visible = true;
        d.ok.caption = "Flip";
    }

    d.lines.push_back("");
    d.lines.push_back(ChipLine(g, g.Flags(fl::BockoChip1)));
    d.lines.push_back("");
    d.lines.push_back(ChipLine(g, g.Flags(fl::BockoChip2)));
    d.lines.push_back("");
    d.lines.push_back("");
    d.lines.push_back(" You have the following Jewels to trade with:");
    d.lines.push_back("");
    // The eight kinds that buy chips; quartz and crystal buy none.
    for (int k = 0; k < 8; ++k)
        if (g.JewelCount(k) > 0) d.lines.push_back("     " + Str(g.JewelCount(k)) + " " + g.JewelNames(k));
}

}  // namespace zorv
