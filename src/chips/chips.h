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

// Activates the chip type a line names: its report, list or scan, the flip of Bocko's
// chips (only with him in the room), then the activation line.
void ActivateChips(Game& g, const std::string& jstr);
void ActivateItems(Game& g, const std::string& jstr);
void ActivateHardware(Game& g);
void ActivateObject(Game& g, const std::string& jstr);
// Opens the category of items a line of "Items by Type" names. The list comes back
// afterwards from its own command's loop (mnuEssItems_Click), not from here.
void DisplayItems(Game& g, const std::string& jstr);
// The chips the hero holds ("Auxilliary Ports"): a = 0 the plain header, any other
// value (a barter) the chip's installation.
void CheckChips(Game& g, int a);
void CheckZone(Game& g, int S);
// Bocko's barter of the chip a line of his list names: 7 jewels of its kind, at most 2
// of one type a day; the chip's effect, the held chips shown, the conversation again.
void BarterChips(Game& g, const std::string& jstr);
// The Gift Shoppe's sale of the good a line of its list names, for crystal.
void BuyChips(Game& g, const std::string& jstr);
void ConvertFromJewel(Game& g, const std::string& jstr);
void ConvertToJewel(Game& g, const std::string& jstr);
void ConvertAmount(Game& g, const std::string& jstr);
// The four chip types one jewel kind buys (a line of the jewel-type list).
void JewelChips(Game& g, const std::string& jstr);
void CastSpell(Game& g, const std::string& jstr);
// Starts the research topic named by a line of the Brainstormage list.
void Activate402(Game& g, const std::string& jstr);
// The research at a day's end: the reminder to start the next topic, then a day off
// the running research, completing it when none is left.
void DreamResearch(Game& g);
// The day's end for the cubes: the day's attempts cleared and every security cell
// rolled again (the more 602xtcy chips, the more cells open).
void RollCubeLocks(Game& g);
// The personal monitoring report, into the list dialog being prepared, and shows it:
// a = 0 (the day's end) lists all eight sections, any other value only those the
// 302xtcy chips reveal; the message window echoes only the revealed ones.
void Activate302(Game& g, int a);
// The entity scan: adds a line for each live honcho and entity in the hero's room to
// the list dialog being prepared; shows nothing.
void Activate502(Game& g);
// The day's flip of one of Bocko's chips, as a line of the flip list names it.
void FlipChip(Game& g, const std::string& jstr);
// Automatic combat: a = 0 offers and starts it (the strike command with one of its
// items), a = 1 runs one automatic exchange (each AUTOKILL_T tick).
void ActivateBoS(Game& g, int a);

}  // namespace zorv
