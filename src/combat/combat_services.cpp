// Until the rest of this subsystem is built, these services do nothing the player can
// see: the entities' steps and the Real You's defence.
#include "combat/combat.h"

namespace zorv {

void MoveEntity(Game&) {}
void RealAttack(Game&) {}

}  // namespace zorv
