// Until this subsystem is built, its services do nothing the player can see.
#include "chips/chips.h"

namespace zorv {

void ActivateChips(Game& g, const std::string&) { g.UnloadDlg(); }
void ActivateItems(Game& g, const std::string&) { g.UnloadDlg(); }
void ActivateHardware(Game&) {}
void ActivateObject(Game&, const std::string&) {}
void DisplayItems(Game& g, const std::string&) { g.UnloadDlg(); }
void CheckChips(Game&, int) {}
void CheckZone(Game&, int) {}
void BarterChips(Game&, const std::string&) {}
void BuyChips(Game&, const std::string&) {}
void ConvertFromJewel(Game& g, const std::string&) { g.UnloadDlg(); }
void ConvertToJewel(Game& g, const std::string&) { g.UnloadDlg(); }
void ConvertAmount(Game& g, const std::string&) { g.UnloadDlg(); }
void JewelChips(Game& g, const std::string&) { g.UnloadDlg(); }
void CastSpell(Game& g, const std::string&) { g.UnloadDlg(); }
void Activate402(Game& g, const std::string&) { g.UnloadDlg(); }
void FlipChip(Game& g, const std::string&) { g.UnloadDlg(); }
void ActivateBoS(Game&, int) {}

}  // namespace zorv
