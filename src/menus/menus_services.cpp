// Until this subsystem is built, its services do nothing the player can see.
#include "menus/menus.h"

namespace zorv {

void HelpAttributes(Game& g, const std::string&) { g.UnloadDlg(); }
void mnuHelpGreet_Click(Game&) {}
void mnuEssQuest_Click(Game&) {}
void mnuSetKey_Click(Game&) {}
void mnuCompActI_Click(Game&) {}
void mnuAdvBrain_Click(Game&) {}
void mnuCompActC_Click(Game&) {}
void mnuCompExch_Click(Game&) {}
void mnuEssPossess_Click(Game&) {}
void mnuEssJewel_Click(Game&) {}
void mnuAdvNight_Click(Game&) {}
void mnuAdvOccult_Click(Game&) {}
void mnuCompPut_Click(Game&) {}
void mnuCompRead_Click(Game&) {}
void mnuCompSpeak_Click(Game&) {}
void mnuCompTake_Click(Game&) {}
void mnuAdvVictims_Click(Game&) {}
void mnuEssXtcy_Click(Game&) {}
void mnuCompMap_Click(Game&) {}
void mnuEssItems_Click(Game&) {}

}  // namespace zorv
