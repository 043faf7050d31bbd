#pragma once
// The Sulphur Pits and the Crystal Platforms: what the rest of the game may call of
// this folder.
#include "core/game.h"

namespace zorv {

bool SulphurEnter(Game& g);
void SulphurMove(Game& g);
bool SulphurOut(Game& g);
void SulphurExit(Game& g);
void Regenner501(Game& g);
void Sulphur501(Game& g);
void SulphurRegenner(Game& g, int a);
void CrystalRegenner(Game& g, int a);
void SulphurQuartz(Game& g);
void SulphurEntities(Game& g, int a, int Q, int W);
void Check501(Game& g, int& L);

// The pit timers: the regenners' fire and movement, and the timers that run while the
// hero is in a pit world.
void REGFIRE_T_Timer(Game& g);
void REGMOVE_T_Timer(Game& g);
void OXYGEN_T_Timer(Game& g);
void RADIATION_T_Timer(Game& g);
void XTCY110_T_Timer(Game& g);
void ENTREGEN_T_Timer(Game& g);
void ENTMOVE_T_Timer(Game& g);
void ROUND_T_Timer(Game& g);
void BAZOOKA_T_Timer(Game& g);

}  // namespace zorv
