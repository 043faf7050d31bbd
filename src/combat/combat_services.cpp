// Until the rest of this subsystem is built, these services do nothing the player can
// see: the head honchos' scan, steps and exchange, the entities' steps, the room's
// entity display and the Real You's defence.
#include "combat/combat.h"

namespace zorv {

void CheckHoncho(Game&, int) {}
void MoveHoncho(Game&) {}
void MoveEntity(Game&) {}
void CheckEntity(Game&, int) {}
void RealAttack(Game&) {}
void AttackHoncho(Game&) {}

}  // namespace zorv
