// Until this subsystem is built, its services do nothing the player can see.
#include "menus/menus.h"

namespace zorv {

void mnuEssXtcy_Click(Game&) {}
void mnuEssQuest_Click(Game&) {}
void mnuEssMedicine_Click(Game&) {}
void mnuEssPossess_Click(Game&) {}
void mnuEssItems_Click(Game&) {}
void mnuEssJewel_Click(Game&) {}
void mnuCompMap_Click(Game&) {}
void mnuCompActC_Click(Game&) {}
void mnuCompActI_Click(Game&) {}
void mnuCompObject_Click(Game&) {}
void mnuCompExch_Click(Game&) {}
void mnuCompPut_Click(Game&) {}
void mnuCompRead_Click(Game&) {}
void mnuCompSpeak_Click(Game&) {}
void mnuCompTake_Click(Game&) {}
void mnuStatGuns_Click(Game&) {}
void mnuStatAll_Click(Game&) {}
void mnuStatLogo_Click(Game&) {}

}  // namespace zorv
