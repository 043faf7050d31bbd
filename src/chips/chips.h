#pragma once
// Xtcy chips, activation, jewels, spells and research: what the rest of the game may
// call of this folder.
#include <string>
#include <string_view>

#include "core/game.h"

namespace zorv {

// --- Chip types and levels ------------------------------------------------------------
// A chip type is named by chip:: (core/vocabulary.h): its element of ChipLevels (1..32),
// whose element 0 is the total held. Every chip the hero gains goes through GrantChip.

// What ChipNameIndex gives for a text that names no chip type.
inline constexpr int NoChipName = 32;
// The ChipNames entry (0..31) whose first three characters begin `text`; NoChipName if none.
int ChipNameIndex(const GameState& s, std::string_view text);
// Grants one chip of `type` (chip::): its level and the total rise together, the 204xtcy
// gateway opens at 6, the 202xtcy labels refresh. False (nothing changed) when out of range or full.
bool GrantChip(Game& g, int type);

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
// Automatic combat: a = 0 offers and starts it (the strike command with one of its
// items), a = 1 runs one automatic exchange (each AUTOKILL_T tick).
void ActivateBoS(Game& g, int a);

}  // namespace zorv
