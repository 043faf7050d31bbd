#include "shell/shell.h"

namespace zorv {

// Minimal handling until the dialog's own rules are in place.
void OnDialogAction(Game& g, ListDialogModel& d, DialogAction action, int) {
    d.closed = true;
    if (action == DialogAction::Ok) g.Cancel = 0;
    if (action == DialogAction::Cancel || action == DialogAction::Close) g.Cancel = 1;
}

}  // namespace zorv
