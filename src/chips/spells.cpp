// Occultism: each 401xtcy chip opens one more of twelve spells, paid in souls. A
// double-click in the Occultism list casts the spell its line names: the place rules
// first, then the roll against the hero's Soulcast, then the spell itself.
#include <string>

#include "characters/characters.h"
#include "chips/chips.h"
#include "chips/item_handlers.h"
#include "combat/combat.h"
#include "core/core.h"
#include "menus/menus.h"
#include "movement/movement.h"
#include "pits/pits.h"

namespace zorv {

namespace {

constexpr int kSpells = 12;
// The spell's level ends here in every spell line (" 401xtcy - Occultism 10").
constexpr std::size_t kSpellKey = 23;
constexpr int kDead = 9990;
constexpr int kWarfareTactics = 4;  // the research topic the burns need

enum Spell {
    TrapEscape = 1,
    WalkThroughWalls = 2,
    TowerHeal = 3,
    SulphurHeal = 4,
    TemporalLobeBurn = 5,
    HigherLobeBurn = 6,
    GreaterTowerHeal = 7,
    MegaSulphurHeal = 8,
    KinkyTowerHeal = 9,
    SexySulphurHeal = 10,
    TeleportZandu = 11,
    TeleportBocko = 12,
};

int SpellCost(int L) { return 15 + 9 * (L - 1); }

// The level whose line begins as `line` does; 0 for a line that names no spell.
int SpellOfLine(const Game& g, const std::string& line) {
    const std::string key = line.substr(0, kSpellKey);
    for (int i = 0; i < kSpells && i < g.SpellNames.size(); ++i)
        if (g.SpellNames(i).substr(0, kSpellKey) == key) return i + 1;
    return 0;
}

void Refuse(Game& g, const std::string& text) {
    SPrompt(g, "");
    CPrompt(g, 15, text);
    PlaySound(g, 1, 34);
}

bool TowerHealing(int L) { return L == TowerHeal || L == GreaterTowerHeal || L == KinkyTowerHeal; }
bool SulphurHealing(int L) { return L == SulphurHeal || L == MegaSulphurHeal || L == SexySulphurHeal; }
bool Teleport(int L) { return L == TeleportZandu || L == TeleportBocko; }

int HealOf(int L) {
    if (L == TowerHeal || L == SulphurHeal) return 11;
    if (L == GreaterTowerHeal || L == MegaSulphurHeal) return 32;
    return 57;
}

// The road's tribe, while the hero stands on a road: -1 off the roads.
int HeroTribe(const Game& g) {
    const int road = g.Flags(fl::PitRoad);
    return pit::IsRoad(road) ? road : -1;
}

// The slots of the road's tribe whose creature stands, alive, on the hero's square.
bool PitEntityOnHeroSquare(const Game& g, int tribe, int slot) {
    return g.PitEntityFloor(tribe, slot) == g.CurrentFloor && g.PitEntityLife(tribe, slot) > 0 &&
           g.PitEntityRow(tribe, slot) == g.Flags(fl::HeroRoadRow) &&
           g.PitEntityCol(tribe, slot) == g.Flags(fl::HeroRoadCol);
}

int PitEntitiesOnHeroSquare(const Game& g) {
    const int tribe = HeroTribe(g);
    if (tribe < 0) return 0;
    int n = 0;
    for (int s = 0; s <= 10; ++s)
        if (PitEntityOnHeroSquare(g, tribe, s)) ++n;
    return n;
}

// Whether the road's regenner stands on the hero's square with hit points left.
bool RegennerOnHeroSquare(const Game& g) {
    const int tribe = HeroTribe(g);
    if (tribe < 0) return false;
    const int v = vip::Regenner(tribe);
    return g.VipRow(v) == g.HeroRow && g.VipCol(v) == g.HeroCol && g.VipFloor(v) > 0;
}

bool HonchoInHeroRoom(const Game& g, int h) {
    return g.VipFloor(h) == g.CurrentFloor && g.VipRow(h) == g.HeroRow && g.VipCol(h) == g.HeroCol &&
           g.Flags(h) < kDead;
}

void Lightning(Game& g, const std::string& text) {
    SPrompt(g, "");
    CPrompt(g, 10, text);
    PlaySound(g, 1, 54);
}

void BurnEntity(Game& g) {
    if (InPitWorld(g)) {
        const int tribe = HeroTribe(g);
        if (tribe < 0) return;
        for (int s = 0; s <= 10; ++s) {
            if (!PitEntityOnHeroSquare(g, tribe, s)) continue;
            Lightning(g, "Lightning forks across the pit and strikes the entity right on the forehead!");
            i16& life = g.PitEntityLife(tribe, s);
            life = Sat16(life - 50);
            if (life <= 0) DeathToSulphur(g, tribe, s);
            return;
        }
        return;
    }
    for (int c = 0; c <= 6; ++c)
        for (int t = 0; t <= 10; ++t) {
            if (!EntityInHeroRoom(g, c, t) || g.EntityLife(c, t) >= kDead) continue;
            Lightning(g, "Lightning forks across the room and strikes the entity right on the forehead!");
            i16& life = g.EntityLife(c, t);
            life = Sat16(life - 50);
            if (life <= 0) DeathToMonsters(g, t, c);
            return;
        }
}

void BurnHigher(Game& g) {
    // In a pit world the lightning finds only the regenner on the hero's square: the
    // honchos keep to the tower's rooms.
    if (InPitWorld(g)) {
        const int tribe = HeroTribe(g);
        if (tribe < 0) return;
        Lightning(g, "Lightning forks across and strikes the Regenner on the forehead!");
        i16& hits = g.VipFloor(vip::Regenner(tribe));
        hits = Sat16(hits - 50);
        if (hits <= 0) DeathToRegenners(g);
        return;
    }
    for (int h = vip::FirstHoncho; h <= vip::LastHoncho; ++h) {
        if (!HonchoInHeroRoom(g, h)) continue;
        // Mended: a honcho never met (life 0) gets its meeting life before the
        // lightning strikes; it used to die of the first burn with none.
        MeetHoncho(g, h - vip::FirstHoncho);
        Lightning(g, "Lightning forks across and strikes the Head Honcho right on the forehead!");
        i16& life = g.Flags(h);
        life = Sat16(life - 50);
        if (life <= 0) DeathToHonchos(g, h - vip::FirstHoncho);
        return;
    }
}

// Zandu or Bocko brought into the hero's room. Mended: his icon is wiped from the
// room he leaves (on the tower's floors only), or the map would show him twice.
void Summon(Game& g, int v, RoomCell cell) {
    RecordInRoom(g, g.VipFloor(v), g.VipRow(v), g.VipCol(v), cell, 0);
    g.VipFloor(v) = g.CurrentFloor;
    g.VipRow(v) = g.HeroRow;
    g.VipCol(v) = g.HeroCol;
}

}  // namespace

void CastSpell(Game& g, const std::string& jstr) {
    g.UnloadDlg();
    const int L = SpellOfLine(g, jstr);
    if (L == 0) {
        SPrompt(g, " We have a problem here, Huston!");
        PlaySound(g, 1, 34);
        return;
    }
    const int cost = SpellCost(L);
    const bool inPits = InPitWorld(g);

    if (g.Flags(fl::Souls) < cost) {
        Refuse(g, " Sorry, unless you would like to sell Your Very Own Soul, No Deal!");
        return;
    }
    if (L == WalkThroughWalls && pit::IsWorldFloor(g.CurrentFloor)) {
        Refuse(g, " This Floor has a Walk Suppression Spell tightly bound on it!");
        return;
    }
    if (TowerHealing(L) && inPits) {
        Refuse(g, " You cannot cast Tower heal in the Sulphur Pits ...");
        return;
    }
    if (SulphurHealing(L) && !inPits) {
        Refuse(g, " You cannot cast Sulphur heal in the Tower ...");
        return;
    }
    // Mended: Zandu and Bocko walk the tower's rooms only; brought onto a pit square
    // they would stand outside every room their wandering and their icons index.
    if (Teleport(L) && inPits) {
        Refuse(g, " You cannot cast Teleport in the Sulphur Pits ...");
        return;
    }
    const bool burn = L == TemporalLobeBurn || L == HigherLobeBurn;
    if (burn && g.Flags(fl::ResearchTopicDone + kWarfareTactics - 1) != 999) {
        Refuse(g, " You must Reseach 401xtcy: Warfare first !!!");
        return;
    }
    // Mended: a spell cast while the zoom glide still ran burnt or counted the new
    // room before the hero had arrived there; the glide arrives first.
    FinishGlide(g);
    CheckRoom(g);
    const int onSquare = PitEntitiesOnHeroSquare(g);
    if (L == TemporalLobeBurn && (inPits ? onSquare == 0 : g.LiveEntities == 0)) {
        Refuse(g, " No entities here, jive bunny ...");
        return;
    }
    if (L == HigherLobeBurn && (inPits ? !RegennerOnHeroSquare(g) : g.LiveHonchos == 0)) {
        Refuse(g, " No higher entities here, jive bunny ...");
        return;
    }

    // A roll up to Soulcast works: 41 in 100 at the start of a game.
    const int r = g.Draw(100);
    if (r > g.Flags(fl::Soulcast)) {
        CPrompt(g, 15, " Shit, Bugger, Bitch, Bum! The Spell is a Dud ...");
        g.Flags(fl::Souls) = Sat16(g.Flags(fl::Souls) - 5);
        PlaySound(g, 1, 34);
        mnuAdvOccult_Click(g);
        return;
    }

    switch (L) {
        case TrapEscape: g.Flags(fl::TrapEscape) = -1; break;
        case WalkThroughWalls: g.Flags(fl::WalkThroughWalls) = -1; break;
        case TemporalLobeBurn: BurnEntity(g); break;
        case HigherLobeBurn: BurnHigher(g); break;
        case TeleportZandu: Summon(g, vip::Zandu, mark::Zandu); break;
        case TeleportBocko: Summon(g, vip::Bocko, mark::Bocko); break;
        default: g.Stamina(11) += HealOf(L); break;
    }
    // The burns' lightning has played the spell's sound already.
    if (!burn) PlaySound(g, 1, 54);
    SPrompt(g, "");
    CPrompt(g, 14, " This has Invoked a Level " + Str(L) + " Spell at a cost of " + Str(cost) + " Souls.");
    g.Flags(fl::Souls) = Sat16(g.Flags(fl::Souls) - cost);
}

}  // namespace zorv
