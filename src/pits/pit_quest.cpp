// The seven stages of the quest won in the pit worlds: each asks for a group of tribes
// exterminated, their regenners too. A stage is checked at every step of the hero in a
// pit world; when it holds, its quest save is written first, then the hero is paid,
// the quest moves on and is shown, and the tower changes: some entity types come back
// as a match for the hero, or the secret way up from floor 37 opens.
#include <initializer_list>

#include "core/core.h"
#include "menus/menus.h"
#include "pits/pit_rules.h"
#include "pits/pits.h"
#include "saves/saves.h"

namespace zorv {

namespace {

constexpr int Slots = 11;

bool Extinct(const Game& g, std::initializer_list<int> tribes) {
    for (int t : tribes) {
        // Any hit points left (the 77 of a machine never woken included) keep it alive.
        if (g.VipFloor(vip::Regenner(t)) >= 1) return false;
        for (int s = 0; s < Slots; ++s)
            if (g.PitEntityLife(t, s) > 0) return false;
    }
    return true;
}

// The tower types that come back after a stage, and on which floor.
enum class Reseed { None, Sulphur1, Sulphur2, Sulphur3, Crystal1, Crystal2, UpFrom37 };

struct PitStage {
    bool (*test)(const Game&);
    int quest;  // the QuestNumber the stage waits at
    int floor;  // the world it is won in
    int reward;
    Reseed then;
};

// clang-format off
constexpr PitStage Stages[] = {
    {RegenNoMore,  8,  pit::SulphurFloor, 25, Reseed::Sulphur1},
    {RegenNoMore1, 10, pit::SulphurFloor, 35, Reseed::Sulphur2},
    {RegenNoMore2, 12, pit::SulphurFloor, 45, Reseed::Sulphur3},
    {RegenNoMore3, 14, pit::SulphurFloor, 55, Reseed::None},
    {CryNoMore,    17, pit::CrystalFloor, 70, Reseed::Crystal1},
    {CryNoMore1,   19, pit::CrystalFloor, 80, Reseed::Crystal2},
    {CryNoMore2,   21, pit::CrystalFloor, 90, Reseed::UpFrom37},
};
// clang-format on

// Every copy of type t, dead or alive, comes back on `floor` in a random room.
void ReseedType(Game& g, int t, int floor, int jewelDraw) {
    for (int c = 0; c <= 6; ++c) {
        g.EntityFloor(c, t) = Sat16(floor);
        g.EntityRow(c, t) = Sat16(g.Draw(5));
        g.EntityCol(c, t) = Sat16(g.Draw(6));
        g.EntityLife(c, t) = Sat16(static_cast<long long>(t) * t + MaxStamina(g));
        g.EntityJewels(c, t) = Sat16(g.Draw(jewelDraw));
        g.EntityJewelKind(c, t) = Sat16(g.Draw(8));
    }
}

int HeroStrike(const Game& g) { return g.Flags(fl::RightHandDamage) + g.Flags(fl::LeftHandDamage); }

// The Sulphur form: types placed by their number (above the top floor for the later
// stages, to come down toward the hero), a little weaker or stronger than him by type.
void ReseedSulphur(Game& g, int first, int last, int floorStep, int floorBase, int jewelDraw) {
    for (int t = first; t <= last; ++t) {
        ReseedType(g, t, floorStep * t + floorBase, jewelDraw);
        g.Initiative(t) = g.Initiative(11) - 5 + t;
        g.Defence(t) = g.Defence(11) - 5 + 2 * t;
        g.StrikePower(t) = HeroStrike(g) - 5 + t;
    }
}

// The Crystal form: on the hero's floor, his equals.
void ReseedCrystal(Game& g, int first, int last) {
    for (int t = first; t <= last; ++t) {
        ReseedType(g, t, g.CurrentFloor, 8);
        g.Initiative(t) = g.Initiative(11);
        g.Defence(t) = g.Defence(11);
        g.StrikePower(t) = HeroStrike(g);
    }
}

// The secret way Up from one room of floor 37, passable with the Medallion.
void OpenUpFrom37(Game& g) {
    const double r1 = g.Rnd(), r2 = g.Rnd();
    const int col = static_cast<int>(6 * r1), row = static_cast<int>(5 * r2);
    g.Exits(37, row, col, 9) = ex::MedallionStairs;
}

void Pass(Game& g, const PitStage& s) {
    // The quest save holds the world as the stage found it.
    SaveGame(g, -(s.quest + 1));
    g.Stamina(11) += s.reward;  // beyond the maximum too
    PlaySound(g, 0, 0);
    g.Flags(fl::QuestNumber) = Sat16(s.quest + 1);
    if (s.then == Reseed::UpFrom37) OpenUpFrom37(g);
    mnuEssQuest_Click(g);
    switch (s.then) {
        case Reseed::Sulphur1: ReseedSulphur(g, 3, 4, 5, 0, 9); break;
        case Reseed::Sulphur2: ReseedSulphur(g, 5, 7, 7, 10, 8); break;
        case Reseed::Sulphur3: ReseedSulphur(g, 8, 10, 7, 30, 8); break;
        case Reseed::Crystal1: ReseedCrystal(g, 1, 2); break;
        case Reseed::Crystal2: ReseedCrystal(g, 3, 5); break;
        case Reseed::None:
        case Reseed::UpFrom37: break;
    }
}

}  // namespace

bool RegenNoMore(const Game& g) { return Extinct(g, {0, 1}); }
bool RegenNoMore1(const Game& g) { return Extinct(g, {2, 3}); }
bool RegenNoMore2(const Game& g) { return Extinct(g, {4, 5}); }
bool RegenNoMore3(const Game& g) { return Extinct(g, {6, 7}); }
bool CryNoMore(const Game& g) { return Extinct(g, {4, 5, 6}); }
bool CryNoMore1(const Game& g) { return Extinct(g, {2, 3}); }
bool CryNoMore2(const Game& g) { return Extinct(g, {0, 1, 7}); }

void SulphurQuest(Game& g) {
    // Each stage leaves a quest number no stage waits at, so one step passes at most one.
    for (const PitStage& s : Stages)
        if (s.test(g) && g.Flags(fl::QuestNumber) == s.quest && g.CurrentFloor == s.floor) Pass(g, s);
}

}  // namespace zorv
