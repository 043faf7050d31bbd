// Until this subsystem is built, its services do nothing the player can see.
#include "combat/combat.h"

namespace zorv {

void CheckAgility(Game&) {}
void AttackEntity(Game&, int) {}
void CheckHoncho(Game&, int) {}
void MoveHoncho(Game&) {}
void MoveEntity(Game&) {}
void CheckEntity(Game&, int) {}
void RealAttack(Game&) {}
void STRIKE_T_Timer(Game&) {}
void AUTOKILL_T_Timer(Game&) {}
void SLASH_T_Timer(Game&) {}

}  // namespace zorv
