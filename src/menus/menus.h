#pragma once
// Menus, status screens, help and settings: what the rest of the game calls.
#include <string>

#include "shell/game.h"

namespace zorv {

void HelpAttributes(Game& g, const std::string& jstr);
void HelpChips(Game& g, const std::string& jstr);
void mnuHelpChips_Click(Game& g);
void mnuEssAux_Click(Game& g);
void mnuHelpGreet_Click(Game& g);
void mnuEssQuest_Click(Game& g);
void mnuEssWisdom_Click(Game& g);
void mnuSetChar_Click(Game& g);
void mnuSetKey_Click(Game& g);
void mnuSetResize_Click(Game& g);
void MoveVertical(Game& g, int n);
void MoveHorizontal(Game& g, int n);
void MoveLabels(Game& g, int n);

}  // namespace zorv
