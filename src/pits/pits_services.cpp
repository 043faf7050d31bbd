// Until this subsystem is built, its services do nothing the player can see.
#include "pits/pits.h"

namespace zorv {

bool SulphurEnter(Game&) { return false; }
void SulphurMove(Game&) {}
bool SulphurOut(Game&) { return false; }
void Regenner501(Game&) {}
void Sulphur501(Game&) {}
void SulphurRegenner(Game&, int) {}
void CrystalRegenner(Game&, int) {}
void SulphurQuartz(Game&) {}
void SulphurEntities(Game&, int, int, int) {}
void REGFIRE_T_Timer(Game&) {}
void REGMOVE_T_Timer(Game&) {}
void OXYGEN_T_Timer(Game&) {}
void RADIATION_T_Timer(Game&) {}
void XTCY110_T_Timer(Game&) {}
void ENTREGEN_T_Timer(Game&) {}
void ENTMOVE_T_Timer(Game&) {}
void ROUND_T_Timer(Game&) {}
void BAZOOKA_T_Timer(Game&) {}
void Check501(Game&, int&) {}
// Leaving the pits stops every pit-only timer.
void SulphurExit(Game& g) {
    for (const char* t : {"ENTREGEN_T", "ENTMOVE_T", "XTCY110_T", "OXYGEN_T", "ROUND_T", "BAZOOKA_T", "RADIATION_T"})
        if (g.timers.has(t)) g.timers.disable(t);
}

}  // namespace zorv
