// The eight tribes of the pit worlds, one to a road: their regeneration, their
// wandering and how an entity that meets the hero is shown; and the deposits of black
// quartz and crystal lying on the squares.
#include <string>

#include "core/core.h"
#include "pits/pit_rules.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

constexpr int Slots = 11;
constexpr int Levels = 9;  // levels 0..8 are given to the entities

// clang-format off
constexpr const char* CrystalKinds[Levels] = {
    " A Crystal WALL CLIMBER!",
    " A Crystal SPIDER!",
    " A Crystal TOWER PEST!",
    " A Crystal GIANT SPIDER!",
    " A Crystal MUTANT SPIDER!",
    " A Crystal ZORVANNE WIDOW!",
    " A Crystal SHADOW CRAWLER!",
    " A Crystal CREEPIE!",
    " A Crystal BEAST!",
};
constexpr const char* SulphurKinds[Levels] = {
    " A Black Quartz PEASANT stoops over!",
    " A Black Quartz HYENA sneaks about!",
    " A Black Quartz GIBON drops down!",
    " A Black Quartz PANTHER lopes around!",
    " A Black Quartz TIGER leaps out!",
    " A Black Quartz GIRAFFE strolls along!",
    " A Black Quartz PENGUIN waddles over!",
    " A Black Quartz BEAST has 3 heads!",
    " A Black Quartz BEAST OFFSPRING pounces!",
};
// clang-format on

// The base level of each tribe on the platforms; in the Sulphur Pits it is the tribe.
constexpr int CrystalBaseLevel[pit::Roads] = {6, 5, 4, 3, 2, 1, 0, 7};

// Tribes 0 to 2 of the Sulphur Pits are spent once enough of their kind are killed.
bool SulphurTribeSpent(const Game& g, int tribe) {
    switch (tribe) {
        case 0: return g.Flags(fl::QuartzKillsByLevel + 0) > 199;
        case 1: return g.Flags(fl::QuartzKillsByLevel + 1) > 249;
        case 2: return g.Flags(fl::QuartzKillsByLevel + 2) > 99 || g.Flags(fl::QuartzKillsByLevel + 3) > 49;
        default: return false;
    }
}

bool OnHeroPlace(const Game& g, int tribe, int row, int col) {
    return tribe == g.Flags(fl::PitRoad) && row == g.Flags(fl::HeroRoadRow) && col == g.Flags(fl::HeroRoadCol);
}

}  // namespace

void PaintOnHeroSquare(Game& g, int v, int dx, int dy) {
    // Mended: a 205xtcy look across into the next road takes that road's frame for the
    // square, while the map box still shows the hero's own road; what is seen over
    // there is told, but not painted over a square of this road.
    if (g.Flags(fl::ZoneMode) == 1 && g.Flags(fl::PitRoad) != g.Flags(fl::DrawnRoad)) return;
    PaintTile(g.ui.canvas("Level"), v, pit::SectionX(g.Flags(fl::HeroRoadCol), dx),
              pit::SectionY(g.Flags(fl::HeroRoadRow), dy));
}

void CrystalEntity(Game& g, int slot, int tribe, int& roll) {
    roll = g.Draw(2);
    g.PitEntityFloor(tribe, slot) = pit::CrystalFloor;
    g.PitEntityLevel(tribe, slot) = Sat16(CrystalBaseLevel[tribe] + roll);
    g.PitEntityLife(tribe, slot) = Sat16(g.CrystalHitPoints(g.PitEntityLevel(tribe, slot)));
}

void SulphurEntity(Game& g) {
    const bool crystal = g.CurrentFloor == pit::CrystalFloor;
    for (int t = 0; t < pit::Roads; ++t) {
        if (g.VipFloor(vip::Regenner(t)) < 1) continue;
        if (!crystal && SulphurTribeSpent(g, t)) continue;
        for (int s = 0; s < Slots; ++s) {
            // The even chance is drawn for every slot, living or dead.
            if (g.Draw(2) != 0) continue;
            if (g.PitEntityLife(t, s) >= 1) continue;
            if (crystal) {
                int roll = 0;
                CrystalEntity(g, s, t, roll);
            } else {
                g.PitEntityFloor(t, s) = pit::SulphurFloor;
                const int level = t + g.Draw(2);
                g.PitEntityLevel(t, s) = Sat16(level);
                g.PitEntityLife(t, s) = Sat16(g.SulphurHitPoints(level));
            }
            g.PitEntityRow(t, s) = Sat16(g.Draw(pit::RoadRows));
            g.PitEntityCol(t, s) = Sat16(g.Draw(pit::RoadCols));
            if (g.Flags(fl::PitRoad) == t) SulphurEntities(g, 1, t, s);
        }
    }
}

void MoveQuartz(Game& g) {
    for (int t = 0; t < pit::Roads; ++t) {
        for (int s = 0; s < Slots; ++s) {
            if (g.PitEntityLife(t, s) < 1) continue;
            int row = g.PitEntityRow(t, s), col = g.PitEntityCol(t, s);
            // An entity on the hero's square stays with him (whichever world it is in).
            if (OnHeroPlace(g, t, row, col)) continue;
            switch (g.Draw(4)) {
                case 0: ++row; break;
                case 1: ++col; break;
                case 2: --row; break;
                default: --col; break;
            }
            // The tribes walk freely inside their road, but never out of it.
            if (row < 0 || row >= pit::RoadRows || col < 0 || col >= pit::RoadCols) continue;
            g.PitEntityRow(t, s) = Sat16(row);
            g.PitEntityCol(t, s) = Sat16(col);
            if (OnHeroPlace(g, t, row, col)) SulphurEntities(g, 2, t, s);
        }
    }
}

void SulphurEntities(Game& g, int a, int Q, int W) {
    if (g.PitEntityRow(Q, W) != g.Flags(fl::HeroRoadRow) || g.PitEntityCol(Q, W) != g.Flags(fl::HeroRoadCol) ||
        g.PitEntityFloor(Q, W) != g.CurrentFloor || g.PitEntityLife(Q, W) <= 0)
        return;
    SPrompt(g, "");
    if (a == 0) {
        g.MessageText = "Yellow mist obscures thy foe!";
    } else {
        g.MessageText = a == 2 ? "Quartz feet are approaching!" : "White regeneration smoke!";
        PlaySound(g, 1, 10);
    }
    PaintOnHeroSquare(g, tile::Entity, 40, 60);
    const int level = g.PitEntityLevel(Q, W);
    if (level >= 0 && level < Levels)
        CPrompt(g, 14,
                g.MessageText + (g.CurrentFloor == pit::CrystalFloor ? CrystalKinds[level] : SulphurKinds[level]));
}

void SulphurQuartz(Game& g) {
    const int layer = pit::LayerOf(g.CurrentFloor);
    if (layer < 0 || !IsPitSquare(g.HeroRow, g.HeroCol)) return;
    if (PitExit(g, layer, g.HeroRow, g.HeroCol, ex::Deposit) == 0) return;
    if (layer == pit::SulphurLayer) {
        SPrompt(g, "");
        SPrompt(g, " >>>>>>>> There is Black Quartz here!");
        PaintOnHeroSquare(g, tile::GoldSack, 20, 40);
    } else {
        PaintOnHeroSquare(g, tile::GoldSack, 20, 40);
        SPrompt(g, "");
        SPrompt(g, " >>>>>>>> There is translucent Crystal here!");
    }
}

}  // namespace zorv
