// Placeholder until the start-up lands: shows the main window at once.
#include "shell/shell.h"

namespace zorv {

void Main(Game& g) { g.ui.showMainWindow(); }

}  // namespace zorv
