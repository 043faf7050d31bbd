// The Scribe Card: while it is on, every room the hero walks out of gets a mark in its
// centre cell (laid by the move itself); switching it off wipes the marks.
#include <string>

#include "chips/item_handlers.h"
#include "core/core.h"

namespace zorv {

namespace {

constexpr int kMark = 5;  // the white figure tile

void Announce(Game& g, const std::string& state, const std::string& hint) {
    ListDialogModel& d = g.Dlg();
    d.header = state;
    d.lines.push_back(hint);
    CPrompt(g, 14, state);
}

}  // namespace

void ToggleScribeCard(Game& g) {
    if (g.Flags(fl::ScribeCardOn) == 0) {
        g.Flags(fl::ScribeCardOn) = 1;
        Announce(g, " The Scribe card is now Activated!", " To deactivate the Scribe card, just activate it again.");
    } else {
        g.Flags(fl::ScribeCardOn) = 0;
        Announce(g, " The Scribe card is now Deactivated!", " To activate the Scribe card, just activate it again.");
        // Mended: the wipe reaches every floor of the tower, the top two included, and
        // clears only the card's own marks; it used to stop at floor 51 and clear the
        // centre cell of every room whatever it held.
        for (int f = 0; f <= 53; ++f)
            for (int r = 0; r <= 4; ++r)
                for (int c = 0; c <= 5; ++c) {
                    i16& cell = g.MapGrid(f, 5 * r + 2, 5 * c + 2);
                    if (cell == kMark) cell = 0;
                }
    }
    // The floor map shows the change at its next redraw.
    g.ShowDlg();
}

}  // namespace zorv
