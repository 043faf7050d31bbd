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

// Menu commands reached from the letter hotkeys and the compass buttons.
void mnuCompActI_Click(Game& g);
void mnuAdvBrain_Click(Game& g);
void mnuCompActC_Click(Game& g);
void mnuCompExch_Click(Game& g);
void mnuEssPossess_Click(Game& g);
void mnuEssJewel_Click(Game& g);
void mnuAdvNight_Click(Game& g);
void mnuAdvOccult_Click(Game& g);
void mnuCompPut_Click(Game& g);
void mnuCompRead_Click(Game& g);
void mnuCompSpeak_Click(Game& g);
void mnuCompTake_Click(Game& g);
void mnuAdvVictims_Click(Game& g);
void mnuEssXtcy_Click(Game& g);
void mnuCompMap_Click(Game& g);
void mnuEssItems_Click(Game& g);

}  // namespace zorv
