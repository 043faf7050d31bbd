// Who stands in the hero's room: the one test of an entity's presence, the room
// counts of the strike command, and what a corpse's jewels are.
#include "combat/combat.h"
#include "core/core.h"

namespace zorv {

bool EntityInHeroRoom(const GameState& s, int c, int t) {
    // Mended: the entity tables are the tower's. In a pit world the hero's square
    // numbers are no tower room, and an entity that wandered past the floor's edge or
    // off the tower's floors stands in no room at all; both used to meet him there.
    if (InPitWorld(s)) return false;
    const int floor = s.EntityFloor(c, t), row = s.EntityRow(c, t), col = s.EntityCol(c, t);
    if (floor < 0 || floor > 53 || row < 0 || row > 4 || col < 0 || col > 5) return false;
    return floor == s.CurrentFloor && row == s.HeroRow && col == s.HeroCol;
}

int CorpseJewelKind(const GameState& s, int c, int t) {
    // Mended: a kind read from the state is checked before it names a jewel; a corpse
    // whose dead mark names none falls back on the kind the entity was given.
    const int marked = s.EntityLife(c, t) - 9990;
    if (marked >= 0 && marked <= 7) return marked;
    const int given = s.EntityJewelKind(c, t);
    if (given >= 0 && given <= 7) return given;
    return -1;
}

void CheckRoom(Game& g) {
    g.DeadEntities = 0;
    g.LiveEntities = 0;
    g.DeadHonchos = 0;
    g.LiveHonchos = 0;
    for (int c = 0; c <= 6; ++c)
        for (int t = 0; t <= 10; ++t) {
            if (!EntityInHeroRoom(g, c, t)) continue;
            if (g.EntityLife(c, t) >= 9990)
                g.DeadEntities = Sat16(g.DeadEntities + 1);
            else
                g.LiveEntities = Sat16(g.LiveEntities + 1);
        }
    for (int h = vip::FirstHoncho; h <= vip::LastHoncho; ++h) {
        if (g.VipFloor(h) != g.CurrentFloor || g.VipRow(h) != g.HeroRow || g.VipCol(h) != g.HeroCol) continue;
        if (g.Flags(h) >= 9990)
            g.DeadHonchos = Sat16(g.DeadHonchos + 1);
        else
            g.LiveHonchos = Sat16(g.LiveHonchos + 1);
    }
}

}  // namespace zorv
