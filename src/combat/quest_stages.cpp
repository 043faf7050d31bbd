// The quest stages that the entity pass ends: the extermination of a group, the hero
// reaching a floor or the Dingo joining him. A stage that holds is saved first (the
// quest save of the stage entered), then pays, raises the quest, shows it and changes
// the world: entity groups come back stronger, gateways and stairs open, items are
// laid and the regenners get their hit points.
#include "combat/quest_stages.h"

#include "combat/combat.h"
#include "combat/strikes.h"
#include "core/core.h"
#include "menus/menus.h"
#include "saves/saves.h"
#include "world/world.h"

namespace zorv {

void LiveCounts::Count(int t, int wave) {
    switch (t) {
        case 0: ++n0; break;
        case 1:
        case 2:
        case 3: ++n13; break;
        case 4:
        case 5: ++n45; break;
        case 6:
        case 7: ++n67; break;
        case 8:
        case 9: ++n89; break;
        default: ++n10; break;
    }
    if (wave == 1) {
        if (t == 3 || t == 4) ++w1_34;
        if (t >= 5 && t <= 7) ++w1_57;
        if (t >= 8) ++w1_810;
    } else if (wave == 2) {
        if (t == 0) ++w2_0;
        if (t == 1 || t == 2) ++w2_12;
        if (t >= 3 && t <= 5) ++w2_35;
        if (t == 6 || t == 7) ++w2_67;
    }
}

namespace {

void PlaceItem(Game& g, int item, int floor, int row, int col) {
    g.ItemLoc(item) = Sat16(floor);
    g.ItemRow(item) = Sat16(row);
    g.ItemCol(item) = Sat16(col);
}

// An item laid on a floor, in a random room of it.
void HideItem(Game& g, int item, int floor) {
    g.ItemLoc(item) = Sat16(floor);
    Rcole(g, 0, g.ItemRow(item), g.ItemCol(item));
}

// The hero's own strength, which the groups that come back are given.
int HeroStrike(const Game& g) { return g.Flags(fl::RightHandDamage) + g.Flags(fl::LeftHandDamage); }

void Revive(Game& g, int c, int t, int life, int jewelKinds) {
    g.EntityLife(c, t) = Sat16(life);
    g.EntityJewels(c, t) = Sat16(g.Draw(jewelKinds));
    g.EntityJewelKind(c, t) = Sat16(g.Draw(8));
}

// Type 10 comes back on floor 25, in the rooms where it lay.
void ReviveBlockA(Game& g) {
    for (int c = 0; c <= 6; ++c) {
        g.EntityFloor(c, 10) = 25;
        const int life = MaxStamina(g) + static_cast<int>((g.Flags(fl::WisdomLevel) + 20) * g.Rnd());
        Revive(g, c, 10, life, 8);
    }
    g.Initiative(10) = g.Initiative(11) - 1 + g.Draw(2);
    g.Defence(10) = g.Defence(11);
    g.StrikePower(10) = HeroStrike(g);
}

// Types 0, 1 and 2 come back on floor 3.
void ReviveBlockB(Game& g) {
    for (int t = 0; t <= 2; ++t) {
        for (int c = 0; c <= 6; ++c) {
            g.EntityFloor(c, t) = 3;
            g.EntityRow(c, t) = Sat16(g.Draw(5));
            g.EntityCol(c, t) = Sat16(g.Draw(6));
            Revive(g, c, t, MaxStamina(g) + t * t, 9);
        }
        g.Initiative(t) = g.Initiative(11) - 5 + t;
        g.Defence(t) = g.Defence(11) - 5 + 2 * t;
        g.StrikePower(t) = HeroStrike(g) - 5 + t;
    }
}

// Type 0 comes back in the hero's room, all seven at once, as strong as he is.
void ReviveBlockC(Game& g) {
    for (int c = 0; c <= 6; ++c) {
        g.EntityFloor(c, 0) = g.CurrentFloor;
        g.EntityRow(c, 0) = g.HeroRow;
        g.EntityCol(c, 0) = g.HeroCol;
        Revive(g, c, 0, 2 * MaxStamina(g), 8);
    }
    g.Initiative(0) = g.Initiative(11);
    g.Defence(0) = g.Defence(11);
    g.StrikePower(0) = HeroStrike(g);
}

// Types 6 and 7 come back on the hero's floor.
void ReviveBlockD(Game& g) {
    for (int t = 6; t <= 7; ++t) {
        for (int c = 0; c <= 6; ++c) {
            g.EntityFloor(c, t) = g.CurrentFloor;
            g.EntityRow(c, t) = Sat16(g.Draw(5));
            g.EntityCol(c, t) = Sat16(g.Draw(6));
            Revive(g, c, t, MaxStamina(g) + 2 * t * t, 8);
        }
        g.Initiative(t) = g.Initiative(11);
        g.Defence(t) = g.Defence(11);
        g.StrikePower(t) = HeroStrike(g);
    }
}

// The regenners' hit points are kept in their VipFloor entries.
void RegennersFromLives(Game& g) {
    for (int k = 0; k <= 7; ++k) g.VipFloor(vip::Regenner(k)) = Sat16(g.RegennerLife(k));
}

void PlaceRegenner(Game& g, int tribe, int row, int col) {
    g.VipRow(vip::Regenner(tribe)) = Sat16(row);
    g.VipCol(vip::Regenner(tribe)) = Sat16(col);
}

// --- The changes of each stage, after the quest display ----------------------------

void Stage0(Game& g, LiveCounts&) { PlaceItem(g, item::OrbOfCreation, 0, 4, 2); }

void Stage5(Game& g, LiveCounts& n) {
    ReviveBlockA(g);
    // The Abbey's secret stairs: Up from every room of floor 15.
    for (int row = 0; row <= 4; ++row)
        for (int col = 0; col <= 5; ++col) g.Exits(15, row, col, ex::DirUp) = ex::AbbeyEntry;
    n.n10 = 1;
}

void Stage6(Game& g, LiveCounts&) {
    PlaceItem(g, item::CrystalMedallion, 2, -3, 0);
    MapSulphur(g);
    MapHouse(g);
    MapHouse2(g);
    ReviveBlockB(g);
    const int armour[] = {1, 1, 2, 2, 2, 3, 3, 4, 4};
    for (int t = 1; t <= 9; ++t) g.Armour(t) = armour[t - 1];
    // The gateways of floor 2 to the Sulphur Pits.
    g.Exits(2, 0, 3, ex::DirN) = ex::WindRoadGateway;
    g.Exits(2, 2, 5, ex::DirE) = ex::WindRoadGateway;
    g.Exits(2, 4, 3, ex::DirSW) = ex::WindRoadGateway;
    g.Exits(2, 3, 0, ex::DirNW) = ex::WindRoadGateway;
}

void Stage7(Game& g, LiveCounts&) {
    if (!Carried(g, item::OxygenChewingGum)) HideItem(g, item::OxygenChewingGum, g.CurrentFloor);
    // Two pieces of the leash, in the Sulphur Pits' north-east and south-east.
    g.ItemLoc(item::LeatherStrip) = 2;
    g.ItemRow(item::LeatherStrip) = Sat16(-5 + g.Draw(3));
    g.ItemCol(item::LeatherStrip) = Sat16(7 + g.Draw(5));
    g.ItemLoc(item::LumpOfSteel) = 2;
    g.ItemRow(item::LumpOfSteel) = Sat16(6 + g.Draw(4));
    g.ItemCol(item::LumpOfSteel) = Sat16(7 + g.Draw(5));
    RegennersFromLives(g);
    PlaceRegenner(g, 0, -2, 2);
    PlaceRegenner(g, 1, -3, 8);
    PlaceRegenner(g, 2, 2, 9);
    PlaceRegenner(g, 3, 6, 10);
}

void Stage15(Game& g, LiveCounts& n) {
    ReviveBlockC(g);
    const int armour[] = {9, 10, 11, 12, 12, 12, 13, 13, 14, 14};
    for (int t = 0; t <= 9; ++t) g.Armour(t) = armour[t];
    n.w2_0 = 1;
}

void Stage16(Game& g, LiveCounts&) {
    MapCrystal(g);
    g.Exits(11, 4, 0, ex::DirW) = ex::CrystalGateway;
    const int tribes[] = {6, 5, 4, 3, 2, 1, 0, 7};
    for (int i = 0; i < 8; ++i) g.RegennerLife(tribes[i]) = 550 + 50 * i;
    RegennersFromLives(g);
    // The card lies somewhere below the hero.
    HideItem(g, item::CrystalAccessCard, static_cast<int>(g.CurrentFloor * g.Rnd()));
}

void Stage22(Game& g, LiveCounts& n) {
    ReviveBlockD(g);
    HideItem(g, item::RealYouAlertBelt, 17 + g.Draw(4));
    g.Flags(fl::RealYouStamina) = Sat16(MaxStamina(g));
    n.w2_67 = 1;
}

struct Stage {
    int stage;
    bool (*holds)(const Game&, const LiveCounts&);
    int bonus;
    void (*changes)(Game&, LiveCounts&);
};

// clang-format off
const Stage Stages[] = {
    {0,  [](const Game&, const LiveCounts& n) { return n.n13 == 0; },  10, Stage0},
    {2,  [](const Game&, const LiveCounts& n) { return n.n45 == 0; },  20, nullptr},
    {3,  [](const Game&, const LiveCounts& n) { return n.n67 == 0; },  20, nullptr},
    {4,  [](const Game&, const LiveCounts& n) { return n.n0 == 0; },   20, nullptr},
    {5,  [](const Game&, const LiveCounts& n) { return n.n89 == 0; },  20, Stage5},
    {6,  [](const Game&, const LiveCounts& n) { return n.n10 == 0; },  20, Stage6},
    {7,  [](const Game& g, const LiveCounts&) { return g.CurrentFloor >= 29; }, 20, Stage7},
    {9,  [](const Game& g, const LiveCounts& n) { return n.w1_34 == 0 && g.CurrentFloor >= 26; },  30, nullptr},
    {11, [](const Game& g, const LiveCounts& n) { return n.w1_57 == 0 && g.CurrentFloor >= 28; },  40, nullptr},
    {13, [](const Game& g, const LiveCounts& n) { return n.w1_810 == 0 && g.CurrentFloor >= 30; }, 50, nullptr},
    {15, [](const Game& g, const LiveCounts&) { return g.Flags(fl::DingoWithHero) == -1; }, 60, Stage15},
    {16, [](const Game&, const LiveCounts& n) { return n.w2_0 == 0; },  65, Stage16},
    {18, [](const Game&, const LiveCounts& n) { return n.w2_12 == 0; }, 75, nullptr},
    {20, [](const Game&, const LiveCounts& n) { return n.w2_35 == 0; }, 85, nullptr},
    {22, [](const Game& g, const LiveCounts&) { return g.CurrentFloor == 51; }, 95, Stage22},
    {23, [](const Game&, const LiveCounts& n) { return n.w2_67 == 0; }, 100, nullptr},
};
// clang-format on

void Pass(Game& g, const Stage& s, LiveCounts& n) {
    // The quest save of the stage entered, before anything changes. Mended: a save
    // that cannot be written is told in the message window (SaveGame says why); it
    // used to fail unseen. The quest goes on without it.
    SaveGame(g, -(s.stage + 1));
    // No ceiling of the hero's own, but the counter's: a bonus never wraps it round.
    g.Stamina(11) += s.bonus;
    PlaySound(g, 0, 0);
    g.Flags(fl::QuestNumber) = Sat16(s.stage + 1);
    if (s.stage == 6) g.Flags(fl::EntityWave) = 1;
    if (s.stage == 15) g.Flags(fl::EntityWave) = 2;
    mnuEssQuest_Click(g);
    if (s.changes) s.changes(g, n);
}

// Once per game, when the quest first stands at 7 with the hero on floor 2: the
// Sulphur Pits are swept of their deposits.
void ClearPits(Game& g) {
    if (g.Flags(fl::QuestNumber) != 7 || g.CurrentFloor != 2 || g.Flags(fl::PitResetDone) != 0) return;
    for (int row = 0; row <= 14; ++row)
        for (int col = 0; col <= 17; ++col) g.PitExits(0, row, col, ex::Deposit) = 0;
    g.Flags(fl::PitResetDone) = 1;
}

}  // namespace

void QuestStages(Game& g, LiveCounts& n) {
    for (const Stage& s : Stages) {
        if (s.stage == 7) ClearPits(g);
        if (g.Flags(fl::QuestNumber) == s.stage && s.holds(g, n)) Pass(g, s, n);
    }
}

}  // namespace zorv
