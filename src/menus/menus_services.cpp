// Until this subsystem is built, its services do nothing the player can see.
#include "menus/menus.h"

namespace zorv {

void mnuEssXtcy_Click(Game&) {}
void mnuEssType_Click(Game&) {}
void mnuEssQuest_Click(Game&) {}
void mnuEssMedicine_Click(Game&) {}
void mnuEssPossess_Click(Game&) {}
void mnuEssItems_Click(Game&) {}
void mnuEssJewel_Click(Game&) {}
void mnuAdvVictims_Click(Game&) {}
void mnuAdvQuartz_Click(Game&) {}
void mnuAdvCrystal_Click(Game&) {}
void mnuAdvBest_Click(Game&) {}
void mnuAdvNight_Click(Game&) {}
void mnuAdvBrain_Click(Game&) {}
void mnuAdvOccult_Click(Game&) {}
void mnuCompMap_Click(Game&) {}
void mnuCompActC_Click(Game&) {}
void mnuCompActI_Click(Game&) {}
void mnuCompObject_Click(Game&) {}
void mnuCompJewel_Click(Game&) {}
void mnuCompExch_Click(Game&) {}
void mnuCompPut_Click(Game&) {}
void mnuCompRead_Click(Game&) {}
void mnuCompSpeak_Click(Game&) {}
void mnuCompTake_Click(Game&) {}
void mnuStatGuns_Click(Game&) {}
void mnuStatAll_Click(Game&) {}
void mnuStatLogo_Click(Game&) {}
void mnuSetDung_Click(Game&) {}
void mnuSetMp3_Click(Game&) {}
void mnuSetStop_Click(Game&) {}
void mnuSetShrink_Click(Game&) {}
void mnuSetStretch_Click(Game&) {}
void mnuSetScroll_Click(Game&) {}
void mnuSetKey_Click(Game&) {}
void mnuSetRes_Click(Game&) {}
void mnuSetDebug_Click(Game&) {}
void mnuSetPath_Click(Game&) {}
void mnuHelpDay_Click(Game&) {}
void mnuHelpStory_Click(Game&) {}
void mnuHelpGreet_Click(Game&) {}
void mnuHelpBocko_Click(Game&) {}
void mnuHelpZandu_Click(Game&) {}
void mnuHelpChar_Click(Game&) {}
void mnuHelpItems_Click(Game&) {}
void mnuHelpEntities_Click(Game&) {}
void mnuHelpTime_Click(Game&) {}
void mnuHelpRelease_Click(Game&) {}
void HelpAttributes(Game& g, const std::string&) { g.UnloadDlg(); }

}  // namespace zorv
