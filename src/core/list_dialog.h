#pragma once
// The shared list dialog: every list, conversation, help page and question of the
// game. A caller prepares it (g.Dlg(): caption, header, lines, buttons), may restyle
// it (SetDialog) and shows it (g.ShowDlg()); the answer is left in Cancel (0 for OK,
// 1 for Cancel and the close box). Its caption is both what the player reads and the
// key by which a double-clicked line reaches its procedure (the routes, core/routes.h).
#include <optional>
#include <string>
#include <vector>

#include "core/ui.h"

namespace zorv {

class Game;

// Restyles the dialog being prepared: a bold 12-point list in palette colours i on ii,
// at a fixed place and size.
void SetDialog(Game& g, int i, int ii);
// What the player did in a shown list dialog (buttons, close box, double-click): the
// dialog closes, Cancel takes the answer and the routes carry on.
void OnDialogAction(Game& g, ListDialogModel& d, DialogAction action, int line);
// The double-click of the item and entity information lists: prints the line.
void Help(Game& g, const std::string& jstr);

// The palette colours SetDialog takes: list text on list background.
struct DialogColours {
    int fore;
    int back;
};
inline constexpr DialogColours BlackOnYellow{0, 14};

// A notice: the list dialog with a caption, a header, its lines and OK, restyled in
// the given colours when there are any; returns once it has closed.
void Notice(Game& g, const std::string& caption, const std::string& header, const std::vector<std::string>& lines = {},
            std::optional<DialogColours> colours = std::nullopt);
// A question: the same with two buttons, OK captioned `yes` and Cancel captioned
// `no`. True when the answer in Cancel is 0 once it has closed: yes gives 0, no and
// the close box 1 (a double-click on one of its lines leaves the answer as it was).
bool Ask(Game& g, const std::string& caption, const std::string& header, const std::vector<std::string>& lines,
         const std::string& yes, const std::string& no, std::optional<DialogColours> colours = std::nullopt);

}  // namespace zorv
