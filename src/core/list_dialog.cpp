// The shared list dialog's own part: its style, its answer and its closing. Where a
// double-click or a button leads is the routes' business (core/routes.h).
#include "core/list_dialog.h"

#include "core/game.h"
#include "core/messages.h"

namespace zorv {

namespace {

// Cancel and the close box.
void CancelDialog(Game& g, ListDialogModel& d) {
    const std::string caption = d.caption;
    d.closed = true;
    if (g.routes.dialogCancel) g.routes.dialogCancel(g, caption);
    g.Cancel = 1;
}

}  // namespace

void SetDialog(Game& g, int i, int ii) {
    ListDialogModel& d = g.Dlg();
    d.styled = true;
    d.listFontSize = 12;
    d.listBold = true;
    d.left = 500;
    d.top = 500;
    d.width = 10200;
    d.height = 8300;
    d.listWidth = 9500;
    d.listHeight = 6360;
    d.listFore = ColourOf(i);
    d.listBack = ColourOf(ii);
}

void OnDialogAction(Game& g, ListDialogModel& d, DialogAction action, int line) {
    // A double-click beside the lines changes nothing, not even how the dialog closes.
    const bool onALine = line >= 0 && line < static_cast<int>(d.lines.size());
    if (action != DialogAction::DoubleClick || onALine) d.closedBy = action;
    switch (action) {
        case DialogAction::Ok:
            if (g.routes.dialogOk) g.routes.dialogOk(g, d);
            d.closed = true;
            g.Cancel = 0;
            break;
        case DialogAction::Cancel:
        case DialogAction::Close:
            // Mended: the close box (and Escape) counts as Cancel everywhere, the
            // return to a conversation included; it used to leave the answer as it was.
            CancelDialog(g, d);
            break;
        case DialogAction::ChipHelp:
            d.closed = true;
            if (g.routes.dialogChipHelp) g.routes.dialogChipHelp(g);
            break;
        case DialogAction::YourChips:
            d.closed = true;
            if (g.routes.dialogYourChips) g.routes.dialogYourChips(g);
            break;
        case DialogAction::DoubleClick: {
            // Mended: a double-click that chooses no line does nothing; every procedure
            // of the routes expects a line of its own list.
            if (!onALine) return;
            const std::string chosen = d.lines[static_cast<std::size_t>(line)];
            if (g.routes.dialogLine)
                if (LineProcedure call = g.routes.dialogLine(d.caption)) call(g, chosen);
            d.closed = true;
            break;
        }
    }
}

void Help(Game& g, const std::string& jstr) { SPrompt(g, "Help: " + jstr); }

void Notice(Game& g, const std::string& caption, const std::string& header, const std::vector<std::string>& lines,
            std::optional<DialogColours> colours) {
    ListDialogModel& d = g.Dlg();
    d.caption = caption;
    d.header = header;
    d.lines.insert(d.lines.end(), lines.begin(), lines.end());
    if (colours) SetDialog(g, colours->fore, colours->back);
    g.ShowDlg();
}

bool Ask(Game& g, const std::string& caption, const std::string& header, const std::vector<std::string>& lines,
         const std::string& yes, const std::string& no, std::optional<DialogColours> colours) {
    ListDialogModel& d = g.Dlg();
    d.ok.caption = yes;
    d.cancel.visible = true;
    d.cancel.caption = no;
    Notice(g, caption, header, lines, colours);
    return g.Cancel == 0;
}

}  // namespace zorv
