// The movement gate: the one place where a tried step becomes a move, a special move
// or a refusal, judged by the exit code that way. After every step, refused ones
// too, the rest of the world takes its turn.
#include <string>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "movement/movement.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

void Authority(Game& g, const std::string& header, const std::string& line) {
    Notice(g, "Attention: respect my authoritae!", header, {line});
}

}  // namespace

void WallMonitor(Game& g) {
    const char* line;
    switch (g.Draw(3)) {
        case 0:
            if (g.Flags(fl::RightHandAccuracy) > 4)
                line = " Get a Maximum Stamina of 300+ with 101xtcy chips using COINS!";
            else if (MaxStamina(g) > 199)
                line = " Get a Right Hand Accuracy of 5+ with 702xtcy chips using RUBIES!";
            else
                line = " Get a Maximum Stamina of 200+ with 101xtcy chips using COINS!";
            break;
        case 1:
            if (g.Flags(fl::LeftHandAccuracy) > 4)
                line = " Get a Right Hand Damage of 20+ with 103xtcy chips using OPALS!";
            else if (g.Flags(fl::RightHandDamage) > 9)
                line = " Get a Left Hand Accuracy of 5+ with 703xtcy chips using EMERALDS!";
            else
                line = " Get a Right Hand Damage of 10+ with 103xtcy chips using OPALS!";
            break;
        default:
            if (g.Flags(fl::BazookaAccuracy) > 4)
                line = " Get a Left Hand Damage of 20+ with 104xtcy chips using PEARLS!";
            else if (g.Flags(fl::LeftHandDamage) > 9)
                line = " Get a Bazooka Accuracy of 5+ with 701xtcy chips using SAPPHIRES!";
            else
                line = " Get a Left Hand Damage of 10+ with 104xtcy chips using PEARLS!";
            break;
    }
    Notice(g, "Wall mounted Monitor Screen", " Instructions from the ZorvOp ...", {line}, BlackOnYellow);
}

namespace {

void PitRules(Game& g) {
    const int dir = g.MoveDirection;
    const int floor = g.CurrentFloor;
    // Only the layer of the hero's pit world counts; the other is ignored.
    const int layer = GatePitLayer(floor);
    const int code = layer < 0 ? ex::Outside : PitExit(g, layer, g.HeroRow, g.HeroCol, dir);

    if (layer >= 0 && IsPitGatewayExit(layer, code)) {
        if (SulphurOut(g)) {
            SulphurExit(g);
            MoveVips(g);
            CheckToadstool(g);
            Check201(g);
            ReDrawTrapRoom(g, g.CurrentFloor);
            WallMonitor(g);
        } else {
            SulphurBlock(g);
        }
    } else if (layer >= 0 && (IsPitPathExit(layer, code) || IsPitSecretExit(layer, code))) {
        if (IsPitSecretExit(layer, code)) MoveSecret(g);
        MoveVips(g);
        SulphurMove(g);
        CheckToadstool(g);
        Check201(g);
    } else {
        SulphurBlock(g);
    }
}

// The ordinary, secret and trap-escape steps share their tail.
void MoveOn(Game& g) {
    MoveHero(g);
    CheckToadstool(g);
    Check201(g);
    Check202(g);
}

void TowerRules(Game& g) {
    const int dir = g.MoveDirection;
    const int floor = g.CurrentFloor;
    const int E = g.Exits(floor, g.HeroRow, g.HeroCol, dir);

    if (IsGatewayExit(E)) {  // T1: before either spell
        if (SulphurEnter(g)) {
            SulphurMove(g);
            CheckToadstool(g);
            Check201(g);
        } else {
            SPrompt(g, "The way to outside Zorvanne Tower is closed.");
        }
        return;
    }
    if (g.Flags(fl::TrapEscape) == -1 && dir == 9) {  // T2
        SPrompt(g, "You may Walk through Walls but not the Roof! Trap Escape still active.");
        return;
    }
    if (g.Flags(fl::WalkThroughWalls) == -1 && dir == 9) {  // T3, Up: refused anyway
        SPrompt(g, "You may Walk through Walls but not the Roof! Walk still active.");
        return;
    }
    // Mended: there is no floor above the top of the tower nor below the Bowels; such
    // a step is a wall, whatever the code or the spell says, where it used to lead
    // past the end of the tables.
    if ((dir == 9 && floor >= 53) || (dir == 10 && floor <= 0)) {
        Blocked(g);
        return;
    }
    if (g.Flags(fl::WalkThroughWalls) == -1) {  // T3
        MoveVips(g);
        MoveOn(g);
        Authority(g, " You walk out of the room!", " Amazing!");
        g.Flags(fl::WalkThroughWalls) = 0;
        return;
    }
    if (IsTrapExit(E) && g.Flags(fl::TrapEscape) == -1) {  // T4
        MoveVips(g);
        MoveOn(g);
        Authority(g, " You walk out of the trap!", " Amazing!");
        g.Flags(fl::TrapEscape) = 0;
        return;
    }
    if (IsElevatorExit(E)) {  // T5
        Authority(g, " You are stopped from going Up!", " You need to locate the elevator Shaft!");
        return;
    }
    if (E == ex::BowelsStairs && !Carried(g, item::FlamingTorch)) {  // T6
        Authority(g, " You are stopped from going down to the Bowels!", " You need the torch!");
        return;
    }
    if (E == ex::OrbStairs && !Carried(g, item::OrbOfCreation)) {  // T7
        Authority(g, " You are stopped from going up to floor 4!", " You need the Orb!");
        return;
    }
    if (E == ex::MedallionStairs && !Carried(g, item::CrystalMedallion)) {  // T8
        Authority(g, " You are stopped from going up to floor 24!", " You need the Medallion!");
        return;
    }
    if (IsCaveExit(E)) {  // T9
        MoveVips(g);
        CaveMove(g);
        CheckToadstool(g);
        Check201(g);
        Check202(g);
        return;
    }
    if (IsVortexExit(E)) {  // T10
        Vortex(g);
        return;
    }
    if (IsOpenWindowExit(E)) {  // T11
        Window(g);
        return;
    }
    if (IsSecretExit(E)) {  // T12
        MoveVips(g);
        MoveSecret(g);
        MoveOn(g);
        ReDrawTrapRoom(g, g.CurrentFloor);
        return;
    }
    if (IsOrdinaryExit(E)) {  // T13
        MoveVips(g);
        if ((floor == 32 && dir == 9) || (floor == 38 && dir == 10))
            Notice(g, "Secret Passage", " You have entered the House of Mirrors!", {" Groovy !!!"});
        if ((floor == 33 && dir == 10) || (floor == 37 && dir == 9))
            Notice(g, "Secret Passage", " You have left the House of Mirrors!", {" Groovy !!!"});
        MoveOn(g);
        ReDrawTrapRoom(g, g.CurrentFloor);
        return;
    }
    Blocked(g);  // T14: walls, closed windows, trap rooms without the spell, the rest
}

// After every rule, refusals included: the entities take their turn and the hero's
// checks run, unless a zoom glide has taken that work over.
void ClosingWork(Game& g) {
    if (g.ZoomMovePending != 1 && !InPitWorld(g)) EntitiesTurn(g);
    if (g.ZoomMovePending != 1) CheckHero(g);
    // Mended: a step that started no glide leaves the camera's target on the camera,
    // so the next glide does not carry an offset aimed at a room the hero never entered.
    if (!g.timers.enabled("ZOOM_T")) {
        g.ZoomTargetX = g.Flags(fl::ZoomCameraX);
        g.ZoomTargetY = g.Flags(fl::ZoomCameraY);
    }
}

}  // namespace

void CanHeroMove(Game& g) {
    // Mended: only a step in one of the ten directions can be judged; any other
    // number would read past the room's exits.
    if (g.MoveDirection < 1 || g.MoveDirection > 10) return;
    const int floor = g.CurrentFloor;
    if (floor != 10 && floor != 28 && floor != 40) CheckAgility(g);
    if (g.HeroAlive == 0) return;
    if (InPitWorld(g))
        PitRules(g);
    else
        TowerRules(g);
    ClosingWork(g);
}

void MoveSecret(Game& g) {
    PlaySound(g, 0, g.Draw(2) == 0 ? 14 : 15);
    const int floor = g.CurrentFloor;
    const int dir = g.MoveDirection;
    if (floor == 15 || floor == 21)
        Notice(g, "Secret Passage", " You have entered the Abbey of Saints!", {" Groovy !!!"});
    if ((floor == 16 && dir == 10) || (floor == 20 && dir == 9))
        Notice(g, "Secret Passage", " You have left the Abbey of Saints!", {" Groovy !!!"});
    if ((floor < 15 || floor > 21) && (floor < 32 || floor > 38) && !InPitWorld(g))
        Notice(g, "Secret Passage", " Excellent!", {" Groovy !!!"});
}

void EntitiesTurn(Game& g) {
    // Mended: the turn stops at the first step after which the hero is dead. A death
    // ends the action besides; this keeps the turn to it wherever it is run from.
    const bool alive = g.HeroAlive != 0;
    using Step = void (*)(Game&);
    const Step steps[] = {
        [](Game& h) { CheckHoncho(h, 1); }, MoveHoncho, MoveEntity, [](Game& h) { CheckEntity(h, 1); },
        [](Game& h) { CheckHoncho(h, 0); }, RealAttack};
    for (Step step : steps) {
        step(g);
        if (alive && g.HeroAlive == 0) return;
    }
}

}  // namespace zorv
