#pragma once
// Entities, head honchos and combat: what the rest of the game may call of this folder.
#include "core/game.h"

namespace zorv {

// The hero's death: the Death Roll, the world re-created, the action ended.
void YouAreDead(Game& g);
void CheckAgility(Game& g);
// The strike command: b the mouse button (1 left, 2 right), or 3 from the K hotkey.
void AttackEntity(Game& g, int b);
void CheckHoncho(Game& g, int a);
void MoveHoncho(Game& g);
void MoveEntity(Game& g);
void CheckEntity(Game& g, int a);
void RealAttack(Game& g);

// The combat timers: the strike cooldown and automatic combat.
void STRIKE_T_Timer(Game& g);
void AUTOKILL_T_Timer(Game& g);
void SLASH_T_Timer(Game& g);

}  // namespace zorv
