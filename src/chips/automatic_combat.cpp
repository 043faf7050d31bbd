// Automatic combat: the Blood of Sethric in the tower, the Autokill Card in the Sulphur
// Pits and the Rapid Kill Card on the Crystal Platforms fight on the hero's behalf,
// one exchange a tick, until the room or square is clear, his stamina runs low, he
// dies or a game is loaded.
#include "chips/chips.h"
#include "chips/item_handlers.h"
#include "combat/combat.h"
#include "core/core.h"
#include "movement/movement.h"
#include "pits/pits.h"

namespace zorv {

namespace {

// Fighting goes on only above this stamina ("35 Stamina" in the texts).
constexpr int LowStamina = 34;
constexpr int TowerInterval = 1000;  // milliseconds between exchanges in the tower
constexpr int PitInterval = 600;     // in the pit worlds, at full agility
constexpr int SlashInterval = 800;

void TimersOff(Game& g) {
    for (const char* t : {"AUTOKILL_T", "SLASH_T"})
        if (g.timers.has(t)) g.timers.disable(t);
}

void TimersOn(Game& g, int interval) {
    if (g.timers.has("AUTOKILL_T")) g.timers.enable("AUTOKILL_T", interval);
    if (g.timers.has("SLASH_T")) g.timers.enable("SLASH_T", SlashInterval);
}

void Refuse(Game& g, const std::string& why) {
    SPrompt(g, "");
    SPrompt(g, why);
    PlaySound(g, 1, 34);
}

bool InTheCaves(const Game& g) { return g.CurrentFloor == 10 || g.CurrentFloor == 28 || g.CurrentFloor == 40; }

// A slower hero (Agility below 50) fights the pits more slowly: 20 ms a point.
int PitExchangeInterval(const Game& g) {
    const int agility = g.Flags(fl::Agility);
    return agility < 50 ? PitInterval + 20 * (50 - agility) : PitInterval;
}

void PitExchange(Game& g) {
    const bool crystal = g.CurrentFloor == pit::CrystalFloor;
    const bool card = (crystal && Carried(g, item::RapidKillCard)) ||
                      (g.CurrentFloor == pit::SulphurFloor && Carried(g, item::AutokillCard));
    if (!card) {
        // Mended: combat stops with the refusal; with the card gone it used to run on,
        // refusing with a horn at every tick.
        TimersOff(g);
        Refuse(g,
               crystal ? " You need the Crystal Rapid Kill Card, Dood!" : " You need the Sulphur AutoKill Card, Dood!");
        return;
    }
    if (g.Stamina(11) > LowStamina) {
        TimersOn(g, PitExchangeInterval(g));
        SulphurHit(g);
        return;
    }
    TimersOff(g);
    Refuse(g, " Sulphur AutoKill Card has disengaged combat - LOW STAMINA ...");
}

void TowerExchange(Game& g) {
    // Mended: the tower's combat is the Blood of Sethric's. A pit world's combat that
    // the hero carried out into the tower (a step between two ticks) fought its rooms
    // without the Blood; it ends there without a word, as at low stamina.
    if (!Carried(g, item::BloodOfSethric)) {
        TimersOff(g);
        return;
    }
    if (InTheCaves(g)) {
        // Mended: the caves forbid fighting, automatic or not; a combat carried into
        // them used to fight on there.
        TimersOff(g);
        Refuse(g, " You cannot fight while mesmerised in the caves ...");
        return;
    }
    // Low stamina ends it without a word.
    if (g.Stamina(11) <= LowStamina) {
        TimersOff(g);
        return;
    }
    CheckRoom(g);
    if (g.LiveEntities == 0 && g.LiveHonchos == 0) {
        CPrompt(g, 8, "There are no Entities to Attack!!!");
        TimersOff(g);
        return;
    }
    const bool realYouRoom = g.CurrentFloor == 2 && g.HeroRow == 0 && g.HeroCol == 1;
    if (g.DeadEntities > 2 && !realYouRoom) {
        SPrompt(g, "");
        CPrompt(g, 12, " You stand ankle Deep in Intestines and all manner of internal organs!");
        CPrompt(g, 12, "  Blood gushes everywhere and you find it Impossible to Fight here ...");
        TimersOff(g);
        PlaySound(g, 1, 34);
        return;
    }
    TimersOn(g, TowerInterval);
    // Mended: the hero is alive as the exchange begins; a mark left by a death before a
    // load used to cut the exchange short and stop the combat after one strike.
    g.HeroAlive = -1;
    AttackHoncho(g);
    Attack(g);
    if (g.HeroAlive == 0) TimersOff(g);
}

}  // namespace

void ActivateBoS(Game& g, int a) {
    const bool pits = InPitWorld(g);
    if (a == 0) {
        if (g.timers.enabled("AUTOKILL_T")) {
            Refuse(g, " AutoKill already active ...");
            return;
        }
        // No restyling: the dialog keeps the style it has (the item activation's, when
        // the Blood of Sethric's activation prepared it).
        ListDialogModel& d = g.Dlg();
        if (!pits) {
            d.caption = " Activating BoS";
            d.lines.push_back(" BoS will disengage auto combat at 35 Stamina ...");
        } else {
            d.caption = g.CurrentFloor == pit::CrystalFloor ? " Crystal Rapid Kill" : " Sulphur Autokill";
            d.lines.push_back(" Autokill will disengage auto combat at 35 Stamina ...");
        }
        d.header = " Ok, then ...";
        d.cancel.visible = true;
        // Mended: the answer is Cancel unless OK was pressed; a double-click on the line
        // used to leave the answer of some earlier dialog, starting the combat unasked.
        g.Cancel = 1;
        g.ShowDlg();
        if (g.Cancel != 0) return;
    }
    // Mended: an exchange due while the zoom glide still runs (a start from a list, whose
    // ticks wait while it is open, or a tick just after a step) fought the new room
    // before the hero had arrived: its honchos not met, its entities not yet stepped.
    // The glide arrives first, as it does for a strike by hand.
    FinishGlide(g);
    // Mended: only the start reads the dialog's answer; a list closed with Cancel during
    // the fight used to hold every tick until another was closed with OK, the timers
    // running on all the while.
    if (pits)
        PitExchange(g);
    else
        TowerExchange(g);
}

}  // namespace zorv
