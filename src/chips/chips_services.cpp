// Until this subsystem is built, its services do nothing the player can see.
#include "chips/chips.h"

namespace zorv {

void ActivateChips(Game& g, const std::string&) { g.UnloadDlg(); }
void ActivateItems(Game& g, const std::string&) { g.UnloadDlg(); }
void ActivateHardware(Game&) {}
void ActivateObject(Game&, const std::string&) {}
void DisplayItems(Game& g, const std::string&) { g.UnloadDlg(); }
void CheckZone(Game&, int) {}
void BarterChips(Game&, const std::string&) {}
void BuyChips(Game&, const std::string&) {}
void CastSpell(Game& g, const std::string&) { g.UnloadDlg(); }
void FlipChip(Game& g, const std::string&) { g.UnloadDlg(); }

}  // namespace zorv
