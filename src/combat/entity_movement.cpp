// The entities' steps: after every move on a tower floor each live entity takes one
// step, most often toward the hero; those that stray below the floors of their kind,
// or (in the last wave) into the Real You's room, are sent up the tower. The pass also
// counts the groups whose extermination ends a quest stage, and closes with the Crow
// Lord's ambush and the quest-stage checks.
#include "characters/characters.h"
#include "combat/combat.h"
#include "combat/quest_stages.h"
#include "core/core.h"

namespace zorv {

void MoveEntities(i16& value, int target) {
    if (value > target)
        --value;
    else if (value < target)
        ++value;
}

namespace {

// The floor at or below which an entity of type t is sent up the tower; type 0 never is.
int MinimumFloor(int t) {
    if (t == 10) return 20;
    if (t >= 8) return 14;
    if (t >= 6) return 9;
    if (t >= 4) return 5;
    if (t >= 1) return 2;
    return -1;
}

bool InRealYouRoom(const GameState& s, int c, int t) {
    return s.EntityFloor(c, t) == RealYouFloor && s.EntityRow(c, t) == RealYouRow && s.EntityCol(c, t) == RealYouCol;
}

// The step of one live entity: the march on the Real You during quest stage 23 for the
// copies 0, else the step die's roll.
void Step(Game& g, int c, int t) {
    i16& floor = g.EntityFloor(c, t);
    i16& row = g.EntityRow(c, t);
    i16& col = g.EntityCol(c, t);
    if (g.Flags(fl::QuestNumber) == 23 && c == 0) {
        switch (g.Draw(4)) {
            case 0: MoveEntities(floor, RealYouFloor); break;
            case 1: MoveEntities(row, RealYouRow); break;
            case 2: MoveEntities(col, RealYouCol); break;
            default: break;
        }
        return;
    }
    switch (static_cast<int>(g.Flags(fl::EntityStepDie) * g.Rnd())) {
        case 0: MoveEntities(floor, g.CurrentFloor); break;
        case 1: MoveEntities(row, g.HeroRow); break;
        case 2: MoveEntities(col, g.HeroCol); break;
        case 4:
            // Kept: the wandering step only ever adds, and may carry the entity past
            // the tower's top or a floor's edge; it then stands in no room until its
            // steps toward the hero bring it back (IsTowerRoom, EntityInHeroRoom).
            switch (g.Draw(3)) {
                case 0: floor = Sat16(floor + 1); break;
                case 1: row = Sat16(row + 1); break;
                default: col = Sat16(col + 1); break;
            }
            break;
        default: break;  // rests
    }
}

// Sends entity (c, t) up the tower by 0 .. spread - 1 floors plus `least`, to a random
// room, with the vanishing line when it stood in the hero's room.
void SendUp(Game& g, int c, int t, int least, int spread) {
    if (EntityInHeroRoom(g, c, t)) CPrompt(g, 13, "The Entity looks at You and Vanishes before You can react ...");
    g.EntityFloor(c, t) = Sat16(g.EntityFloor(c, t) + g.Draw(spread) + least);
    Rcole(g, 0, g.EntityRow(c, t), g.EntityCol(c, t));
}

void Relocate(Game& g, int c, int t) {
    const int wave = g.Flags(fl::EntityWave);
    if (wave == 2 && t >= 3) {
        // The Real You's armour repels the last wave from its room, all but the copies
        // 0, which march on it in the end.
        const int roll = g.Draw(100);
        if (roll <= 2 * g.Flags(fl::RealYouArmour) && c != 0 && InRealYouRoom(g, c, t)) SendUp(g, c, t, 1, 5);
        return;
    }
    if (wave == 1 && t >= 3) return;
    if (t != 0 && g.EntityFloor(c, t) <= MinimumFloor(t)) SendUp(g, c, t, 0, 6);
}

}  // namespace

void MoveEntity(Game& g) {
    LiveCounts counts;
    // Before stage 7 the entities of type 0 keep to the Bowels while the hero is above
    // them: they neither step nor count, and their stage cannot end up here.
    const bool bowelsRest = g.Flags(fl::QuestNumber) < 7 && g.CurrentFloor >= 2;
    if (bowelsRest) counts.n0 = 1;
    const int stamina = g.Stamina(11);
    g.Flags(fl::EntityStepDie) = stamina > 60 ? 3 : stamina > 30 ? 4 : 5;

    for (int c = 0; c <= 6; ++c)
        for (int t = bowelsRest ? 1 : 0; t <= 10; ++t) {
            if (g.EntityLife(c, t) >= 9990) continue;
            counts.Count(t, g.Flags(fl::EntityWave));
            Step(g, c, t);
            Relocate(g, c, t);
        }

    const bool alive = g.HeroAlive != 0;
    SubQuests(g);
    // Mended: a fatal ambush ends the pass (the death also ends the action): the
    // counts of the world the hero died in never pass a stage of the new one, nor
    // overwrite its quest saves.
    if (alive && g.HeroAlive == 0) return;
    QuestStages(g, counts);
}

}  // namespace zorv
