// Until this subsystem is built, its services do nothing the player can see.
#include "characters/characters.h"

namespace zorv {

void CheckVirus(Game&) {}
void CheckTraps(Game&) {}
void CheckCrows(Game&) {}
void SpeakVips(Game&) {}
void TakeItems(Game&) {}
void PutItem(Game&, const std::string&) {}
void ReadItems(Game&, const std::string&) {}
void LaunchItems(Game&) {}
void CROW_T_Timer(Game&) {}
void TRAP_T_Timer(Game&) {}

}  // namespace zorv
