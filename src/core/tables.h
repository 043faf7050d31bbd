#pragma once
// The game's fixed tables: fighting strengths, pit creature and regenner tuning, the
// vocabulary of names and the chip help lines. The new-game set-up builds each table
// whole from its literal list every time it runs, replacing what was there before.
#include "core/game_state.h"

namespace zorv {

// Per-combatant, per-pit-level and per-tribe number tables, and the cave floors.
// The two random kind tables (HonchoJewelKind, WisdomRewardKind) are drawn by the
// set-up itself and are not touched here.
void BuildNumberTables(GameState& s);
// The regenners' lives as the set-up gives them (the quest rewrites them later).
NumTable StartRegennerLife();

// Every name table: chips, entities, items, VIPs, jewels, ranks, tableau lines,
// spells, research topics, directions and pit creature kinds.
void BuildNameTables(GameState& s);

// The chip help lines: ChipHelp1xx and ChipHelp201 .. ChipHelp602.
void BuildChipHelp(GameState& s);

}  // namespace zorv
