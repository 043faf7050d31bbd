// The regenners, pit combat, the pit quest stages and the 501xtcy displays: until they
// are built, these services do nothing the player can see.
#include "pits/pits.h"

namespace zorv {

void SulphurRegenner(Game&, int) {}
void CrystalRegenner(Game&, int) {}
void SulphurMissile(Game&) {}
void MoveRegenner(Game&) {}
void SulphurAttack(Game&) {}
void SulphurQuest(Game&) {}
void Regenner501(Game&) {}
void Sulphur501(Game&) {}
void SulphurHit(Game&) {}
void DeathToSulphur(Game&, int, int) {}
void Check501(Game&, int&) {}

}  // namespace zorv
