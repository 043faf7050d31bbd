// The chip help pages: the list of every chip type, one page per type with the
// hero's own level marked, and the list of the chips he holds. The list and its
// pages are a loop: page after page, the windows never stack deeper than two.
#include "characters/characters.h"
#include "chips/chips.h"
#include "core/core.h"
#include "menus/menus.h"

namespace zorv {

namespace {

// Types 201xtcy .. 601xtcy (indexes 13 .. 26) have a header line and one line per
// level; the last five types share one table of header and body pairs.
const TextTable& LevelTable(Game& g, int i) {
    switch (i) {
        case 13: return g.ChipHelp201;
        case 14: return g.ChipHelp202;
        case 15: return g.ChipHelp203;
        case 16: return g.ChipHelp204;
        case 17: return g.ChipHelp205;
        case 18: return g.ChipHelp206;
        case 19: return g.ChipHelp301;
        case 20: return g.ChipHelp302;
        case 21: return g.ChipHelp303;
        case 22: return g.ChipHelp401;
        case 23: return g.ChipHelp402;
        case 24: return g.ChipHelp501;
        case 25: return g.ChipHelp502;
        case 26: return g.ChipHelp601;
        default: return g.ChipHelp602;
    }
}

// Lines of each type's page (header included), for indexes 13 .. 31.
constexpr int LineCounts[19] = {11, 11, 7, 9, 11, 8, 18, 9, 8, 13, 10, 11, 9, 13, 1, 1, 1, 1, 1};

constexpr const char* kChipHelp = "Chip Help";

// The list a double-click is being handled on: a chip page opened from the Chip Help
// list is followed by the list again from the list's own loop.
bool FromChipHelpList(const Game& g) {
    const auto& shown = g.shownDialogs();
    return !shown.empty() && shown.back()->caption == kChipHelp;
}

DialogAction ShowChipHelpList(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = kChipHelp;
    d.header = " DOUBLE CLICK on a chip type for help.";
    d.cancel.visible = true;
    d.ok.visible = false;
    for (int i = 31; i >= 0; --i)
        d.lines.push_back(g.ChipNames(i) + ": " + g.ChipTitles(i) + ", costs 7 " + g.JewelNames(ChipJewel(i)));
    d.top = 2100;
    d.height = 8400;
    d.listHeight = 6500;
    return g.ShowDlg();
}

// The list, page after page, until the player leaves it; back to the conversation
// then, when it was opened from one.
// Mended: the list comes back after each chip's page as a loop here; it used to be
// opened again from the end of the page, one modal level deeper per chip read.
void ChipHelpLoop(Game& g, bool fromConversation) {
    DialogAction left;
    do left = ShowChipHelpList(g);
    while (left == DialogAction::DoubleClick);
    if (fromConversation && (left == DialogAction::Cancel || left == DialogAction::Close)) {
        SpeakVips(g);
        g.Cancel = 1;
    }
}

}  // namespace

void HelpChips(Game& g, const std::string& jstr) {
    const bool fromList = FromChipHelpList(g);
    const int i = ChipNameIndex(g, jstr);
    SPrompt(g, "Help: " + jstr);
    g.UnloadDlg();
    // Mended: header lines and blank lines of the chip lists name no chip, and get no
    // page; the old search ran past the end of ChipNames.
    if (i == NoChipName) return;

    ListDialogModel& d = g.Dlg();
    d.caption = g.ChipNames(i);
    if (i < 13) {
        d.header = g.ChipHelp1xx(i);
        d.lines.push_back(" You have " + Str(g.ChipLevels(i + 1)) + " of these chips ...");
    } else {
        const TextTable& table = LevelTable(g, i);
        if (i <= 27) d.header = table(0);
        // The hero's own level stands out, four characters further left.
        const int level = g.ChipLevels(i + 1);
        for (int j = 1; j < LineCounts[i - 13]; ++j)
            d.lines.push_back((j == level ? "You >> " : std::string(11, ' ')) + table(j));
        if (i > 26) {
            const int m = i - 27;
            d.header = g.ChipHelp602(2 * m);
            d.lines.push_back(g.ChipHelp602(2 * m + 1));
        }
    }
    g.ShowDlg();
    // The page is gone once it has closed; back to the list for the next topic.
    if (!fromList) ChipHelpLoop(g, false);
}

void mnuHelpChips_Click(Game& g) { ChipHelpLoop(g, false); }

// Mended: only the conversation's own "Chip Help" button leads back to the
// conversation when the list is left; from the Help menu or a chip page, leaving the
// list used to start talking to whoever stood in the room.
void ChipHelpFromConversation(Game& g) { ChipHelpLoop(g, true); }

void mnuEssAux_Click(Game& g) { CheckChips(g, 0); }

}  // namespace zorv
