#pragma once
// Xtcy chips, activation, jewels, spells and research: what the rest of the game may
// call of this folder.
#include <string>

#include "core/game.h"

namespace zorv {

void ActivateChips(Game& g, const std::string& jstr);
void ActivateItems(Game& g, const std::string& jstr);
void ActivateHardware(Game& g);
void ActivateObject(Game& g, const std::string& jstr);
void DisplayItems(Game& g, const std::string& jstr);
void CheckChips(Game& g, int a);
void CheckZone(Game& g, int S);
void BarterChips(Game& g, const std::string& jstr);
void BuyChips(Game& g, const std::string& jstr);
void ConvertFromJewel(Game& g, const std::string& jstr);
void ConvertToJewel(Game& g, const std::string& jstr);
void ConvertAmount(Game& g, const std::string& jstr);
void JewelChips(Game& g, const std::string& jstr);
void CastSpell(Game& g, const std::string& jstr);
void Activate402(Game& g, const std::string& jstr);
void FlipChip(Game& g, const std::string& jstr);

}  // namespace zorv
