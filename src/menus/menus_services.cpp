// Until this subsystem is built, its services do nothing the player can see.
#include "menus/menus.h"

namespace zorv {

void HelpAttributes(Game& g, const std::string&) { g.UnloadDlg(); }
void mnuHelpGreet_Click(Game&) {}
void mnuEssQuest_Click(Game&) {}
void mnuEssWisdom_Click(Game&) {}
void mnuSetKey_Click(Game&) {}
void mnuSetResize_Click(Game&) {}

}  // namespace zorv
