#pragma once
// VIPs, items, crows, traps, virus and tableaus: what the rest of the game calls.
#include <string>

#include "shell/game.h"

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

}  // namespace zorv
