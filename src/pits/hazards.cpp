// The pit timers and the hazards of the worlds: the toxic fumes, the evolutionary
// refresh of the 110xtcy and 704xtcy chips, the bazooka's radiation and its reload
// lock. The other ticks hand the tribes, the regenners and pit combat their turn.
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "pits/pit_rules.h"
#include "pits/pits.h"

namespace zorv {

namespace {

// Mended: a tick of a pit-only timer does nothing unless the hero is in a pit world; a
// tick held over his way out (a dialog of the day's end, a death) used to breathe fumes
// or fight in the tower. Such a tick also stops its timer, which has no business there.
bool InTheWorlds(Game& g, const char* timer) {
    if (InPitWorld(g)) return true;
    if (g.timers.has(timer)) g.timers.disable(timer);
    return false;
}

}  // namespace

void SulphurOxygen(Game& g) {
    const int loss = 1 + g.Draw(2);
    g.Stamina(11) -= loss;
    SPrompt(g, "");
    CPrompt(g, 12, "Ewww! You Breathe the Toxic Sulphur fumes.");
    PlaySound(g, 1, 9);
    if (g.Stamina(11) <= 0)
        YouAreDead(g);
    else
        CheckStamina(g, 0);
}

void SulphurFumes(Game& g) {
    if (g.Stamina(11) > MaxStamina(g)) return;
    const std::string head = g.CurrentFloor == pit::SulphurFloor ? " 110XTCY Sulphur Evolutionary Refresh:"
                                                                 : " 704XTCY Crystal Evolutionary Refresh:";
    if (g.Draw(4) == 0) {
        CPrompt(g, 8, head + " Unsuccessful!");
    } else {
        g.Stamina(11) += 1;
        SPrompt(g, "");
        CPrompt(g, 2, head + " Successful!");
        PlaySound(g, 0, 20);
    }
    CheckStamina(g, 0);
}

void SulphurRadiation(Game& g) {
    if (!Carried(g, item::Bazooka) || Carried(g, item::RadiationGloves)) return;
    if (g.Stamina(11) < 41) {
        SPrompt(g, "");
        CPrompt(g, 13, "Your exposure to this Highly Radioactive weapon has been too Great!");
        SPrompt(g, "");
        // The death ends the tick here: its burning sound belongs to the world left behind.
        YouAreDead(g);
        return;
    }
    g.Stamina(11) -= 40;
    SPrompt(g, "");
    SPrompt(g, "Radiation is burning you big time !!!");
    PlaySound(g, 1, 9);
}

void OXYGEN_T_Timer(Game& g) {
    if (InTheWorlds(g, "OXYGEN_T")) SulphurOxygen(g);
}

void RADIATION_T_Timer(Game& g) {
    if (InTheWorlds(g, "RADIATION_T")) SulphurRadiation(g);
}

void XTCY110_T_Timer(Game& g) {
    if (InTheWorlds(g, "XTCY110_T")) SulphurFumes(g);
}

void ENTREGEN_T_Timer(Game& g) {
    if (InTheWorlds(g, "ENTREGEN_T")) SulphurEntity(g);
}

void ENTMOVE_T_Timer(Game& g) {
    if (!InTheWorlds(g, "ENTMOVE_T")) return;
    MoveQuartz(g);
    const int chips501 = g.ChipLevels(chip::Xtcy501);
    if ((g.CurrentFloor == pit::CrystalFloor && chips501 >= 7) ||
        (g.CurrentFloor == pit::SulphurFloor && chips501 >= 3))
        Sulphur501(g);
}

void ROUND_T_Timer(Game& g) {
    if (InTheWorlds(g, "ROUND_T")) SulphurAttack(g);
}

// The bazooka's reload lock: the tick lifts it.
void BAZOOKA_T_Timer(Game& g) {
    if (g.timers.has("BAZOOKA_T")) g.timers.disable("BAZOOKA_T");
}

// The regenners act on floors 2 and 11 of the tower as in the worlds beside them.
void REGFIRE_T_Timer(Game& g) { SulphurMissile(g); }

void REGMOVE_T_Timer(Game& g) {
    MoveRegenner(g);
    const int chips501 = g.ChipLevels(chip::Xtcy501);
    if ((g.CurrentFloor == pit::CrystalFloor && chips501 >= 8) ||
        (g.CurrentFloor == pit::SulphurFloor && chips501 >= 4))
        Regenner501(g);
}

}  // namespace zorv
