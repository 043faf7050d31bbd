// The chip flip: once a Zorvanne Day, with Bocko in the room, a 601xtcy chip turns
// one of his two chips of the day into a neighbouring type. Each 601xtcy chip held
// offers one more flip, up to twelve.
#include <string>

#include "chips/chip_trade.h"
#include "chips/chips.h"
#include "core/core.h"

namespace zorv {

namespace {

struct FlipOption {
    int chipFlag;  // the chip of the day it moves
    int step;
};
// In list order; option k needs k 601xtcy chips.
constexpr FlipOption Options[] = {
    {fl::BockoChip2, +1}, {fl::BockoChip2, -1}, {fl::BockoChip1, +1}, {fl::BockoChip1, -1},
    {fl::BockoChip2, +2}, {fl::BockoChip2, -2}, {fl::BockoChip1, +2}, {fl::BockoChip1, -2},
    {fl::BockoChip2, +3}, {fl::BockoChip2, -3}, {fl::BockoChip1, +3}, {fl::BockoChip1, -3},
};
constexpr int Types = 32;
bool IsType(int c) { return c >= 0 && c < Types; }

// Where the chip names stand in a flip line (" Flip the 101xtcy to a 102xtcy chip.").
constexpr std::size_t FromAt = 10, ToAt = 23, NameLength = 8;

std::string NameAt(const std::string& line, std::size_t at) {
    return line.size() > at ? line.substr(at, NameLength) : std::string();
}

void Refuse(Game& g, const char* text) {
    SPrompt(g, "");
    SPrompt(g, text);
    PlaySound(g, 1, 34);
}

constexpr const char* WrongItem = " >>>>>> Hey, you DOUBLE CLICKED the wrong item ...";

}  // namespace

void ShowFlipList(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Flip Chip System";
    d.header = " DOUBLE CLICK on an action type.";
    d.cancel.visible = true;
    d.ok.visible = false;

    const int level = g.ChipLevels(chip::Xtcy601);
    for (int k = 1; k <= 12 && k <= level; ++k) {
        const FlipOption& o = Options[k - 1];
        const int from = g.Flags(o.chipFlag);
        const int to = from + o.step;
        // A step that would carry the chip past the first or the last type is not offered.
        if (!IsType(from) || !IsType(to)) continue;
        const int kind = ChipJewel(to);
        d.lines.push_back(" Flip the " + g.ChipNames(from) + " to a " + g.ChipNames(to) + " chip.");
        d.lines.push_back(" >> " + g.ChipNames(to) + " - " + g.ChipTitles(to) + " - " + g.JewelNames(kind) + " - " +
                          Str(g.JewelCount(kind)));
        d.lines.push_back("");
        if (k == 6) {
            d.height += 200;
            d.listHeight += 200;
        } else if (k == 7) {
            d.top = 500;
            d.height = 9800;
            d.listHeight = 8360;
        }
    }
    g.ShowDlg();
}

void FlipChip(Game& g, const std::string& jstr) {
    g.UnloadDlg();
    if (jstr.empty() || jstr.rfind(" >>", 0) == 0) {
        Refuse(g, WrongItem);
        return;
    }
    if (g.Flags(fl::FlippedToday) == 1) {
        Refuse(g, " >>>>>> Hey, I can only Flip once a day. Bockus visibly sags ...");
        return;
    }
    const int from = ChipNameIndex(g, NameAt(jstr, FromAt));
    const int to = ChipNameIndex(g, NameAt(jstr, ToAt));
    // Mended: a line that names no two chips flips nothing; the chip of the day was
    // moved by whatever the missing names counted for, out of the chip table.
    if (from == NoChipName || to == NoChipName) {
        Refuse(g, WrongItem);
        return;
    }
    // Mended: the chip of the day that the line names is the one moved. Told apart by
    // the number alone (the first below 16), a chip of the day that an edited save put
    // in the other half was moved by the other's step, out of the chip table.
    int flag = from < 16 ? fl::BockoChip1 : fl::BockoChip2;
    if (g.Flags(flag) != from) flag = flag == fl::BockoChip1 ? fl::BockoChip2 : fl::BockoChip1;
    if (g.Flags(flag) != from) {
        Refuse(g, WrongItem);
        return;
    }
    g.Flags(flag) = static_cast<i16>(to);
    CPrompt(g, 11, "You " + jstr);
    g.Flags(fl::FlippedToday) = 1;
    PlaySound(g, 1, 37);
}

}  // namespace zorv
