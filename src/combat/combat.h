#pragma once
// Entities, head honchos and combat: what the rest of the game calls.
#include "shell/game.h"

namespace zorv {

void YouAreDead(Game& g);
void CheckAgility(Game& g);
void AttackEntity(Game& g, int b);
void CheckHoncho(Game& g, int a);
void MoveHoncho(Game& g);
void MoveEntity(Game& g);
void CheckEntity(Game& g, int a);
void RealAttack(Game& g);

}  // namespace zorv
