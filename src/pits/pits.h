#pragma once
// The Sulphur Pits and the Crystal Platforms: what the rest of the game calls.
#include "shell/game.h"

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
void REGFIRE_T_Timer(Game& g);
void REGMOVE_T_Timer(Game& g);
void Check501(Game& g, int& L);

}  // namespace zorv
