// The traps of the upper tower: a trap room hurts the hero as he enters it, tells him
// so, and goes on hurting him every three seconds for as long as he stays in it.
#include "characters/characters.h"
#include "characters/room_checks.h"
#include "combat/combat.h"
#include "core/core.h"

namespace zorv {

namespace {

constexpr int TrapInterval = 3000;  // milliseconds between the repeated doses

bool TrapIn(const GameState& s, int t, int floor, int row, int col) {
    return s.TrapFloor(t) == floor && s.TrapRow(t) == row && s.TrapCol(t) == col;
}

void TrapTimerOff(Game& g) {
    if (g.timers.has("TRAP_T")) g.timers.disable("TRAP_T");
}

}  // namespace

int TrapDose(int floor) {
    if (floor > 41) return 10;
    if (floor > 31) return 7;
    if (floor > 21) return 4;
    return 2;
}

bool TrapInHeroRoom(const GameState& s) {
    // The traps lie in tower rooms; a pit square is never one of them.
    if (InPitWorld(s)) return false;
    for (int t = 0; t <= 54; ++t)
        if (TrapIn(s, t, s.CurrentFloor, s.HeroRow, s.HeroCol)) return true;
    return false;
}

void TrapDamage(Game& g) {
    g.Stamina(11) -= TrapDose(g.CurrentFloor);
    PlaySound(g, 1, 9);
}

void CheckTraps(Game& g) {
    bool found = false;
    // Every trap of the room acts: two traps in one room are two doses and two alerts.
    for (int t = 0; t <= 54; ++t) {
        if (!TrapIn(g, t, g.CurrentFloor, g.HeroRow, g.HeroCol)) continue;
        TrapDamage(g);
        CPrompt(g, 12, " >>>>>>>>  Trap here");
        ListDialogModel& d = g.Dlg();
        d.caption = "Trap Alert!";
        d.header = " You're in a Trap!";
        d.lines.push_back(" Ouch!!!");
        g.ShowDlg();
        if (g.Stamina(11) <= 0) {
            // The death stops the repeat timer and ends the move here.
            YouAreDead(g);
            return;
        }
        // Each trap met starts the three seconds again.
        if (g.timers.has("TRAP_T")) g.timers.restart("TRAP_T", TrapInterval);
        found = true;
    }
    if (!found) TrapTimerOff(g);
}

void TRAP_T_Timer(Game& g) {
    // Mended: the repeated dose belongs to a trap room the hero is still in. A tick held
    // over his way out (a look into a trap room next door, a load, a step into the pits,
    // a glide not yet arrived) used to hurt him wherever he was; it now stops the timer.
    if (!TrapInHeroRoom(g)) {
        TrapTimerOff(g);
        return;
    }
    TrapDamage(g);
    CPrompt(g, 12, " >>>>>>>>  Trap here");
    if (g.Stamina(11) <= 0) {
        CPrompt(g, 13, " You die an hideous DEATH.");
        YouAreDead(g);
    }
}

}  // namespace zorv
