#pragma once
// VIPs, items, crows, traps, virus and tableaus: what the rest of the game may call of
// this folder.
#include <string>

#include "core/game.h"

namespace zorv {

void MoveVips(Game& g);
void CheckVirus(Game& g);
void CheckItems(Game& g);
void CheckVips(Game& g);
void CheckTraps(Game& g);
void CheckCrows(Game& g);
void CheckTableaus(Game& g);
void CheckStamina(Game& g, int Q);
void CheckToadstool(Game& g);
void CrowShit(Game& g);
void SpeakVips(Game& g);
void TakeItems(Game& g);
void PutItem(Game& g, const std::string& jstr);
void ReadItems(Game& g, const std::string& jstr);
void LaunchItems(Game& g);

// The timers of the Crow Lord's chase and of the traps.
void CROW_T_Timer(Game& g);
void TRAP_T_Timer(Game& g);

}  // namespace zorv
