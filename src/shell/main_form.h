#pragma once
#include "shell/game.h"

namespace zorv {

// Gives every control of the main window its design state.
void CreateMainForm(Game& g);

}  // namespace zorv
