#pragma once
// A quiet world whose two pit worlds are laid (as the quest lays them at stages 7 and
// 17), with helpers to put the hero on a pit square or at a gateway.
#include <string>

#include "pits/pits.h"
#include "support/quiet_world.h"
#include "world/world.h"

namespace zorv::test {

constexpr int NW = 1, N = 2, NE = 3, E = 4, SE = 5, S = 6, SW = 7, W = 8, Up = 9, Down = 10;

inline std::string Msg(const std::string& text) { return "msg  ~  " + text; }
inline std::string Sound(int n) { return "sound " + SoundFileName(n); }

struct PitWorld : QuietWorld {
    PitWorld() {
        MapSulphur(g);
        MapCrystal(g);
        g.Flags(fl::QuestNumber) = 7;
    }
    // The hero on square (row, col) of the world of `floor`, its road place agreeing.
    void Stand(int floor, int row, int col) {
        g.Flags(fl::InPits) = -1;
        g.CurrentFloor = static_cast<i16>(floor);
        g.HeroRow = static_cast<i16>(row);
        g.HeroCol = static_cast<i16>(col);
        g.HeroX = static_cast<i16>(pit::MarkerX(col));
        g.HeroY = static_cast<i16>(pit::MarkerY(row));
        const pit::RoadPlace p = pit::PlaceOf(row, col);
        g.Flags(fl::PitRoad) = static_cast<i16>(p.road);
        g.Flags(fl::HeroRoadRow) = static_cast<i16>(p.row);
        g.Flags(fl::HeroRoadCol) = static_cast<i16>(p.col);
        g.Flags(fl::DrawnRoad) = static_cast<i16>(p.road);
    }
    void Carry(int item) { g.ItemLoc(item) = 99; }
    // The pit code of the hero's square.
    void PitCode(int dir, int code) {
        g.PitExits(pit::LayerOf(g.CurrentFloor), g.HeroRow + 5, g.HeroCol + 6, dir) = static_cast<i16>(code);
    }
    // A tried step through the gate, by the move record of `dir`.
    void Try(int dir) { Step(dir); }
    int Enabled(const char* timer) const { return g.timers.enabled(timer) ? g.timers.find(timer)->interval : 0; }
    bool AnyPitOnlyTimer() const {
        for (const char* t : pit::OnlyTimers)
            if (g.timers.enabled(t)) return true;
        return false;
    }
};

}  // namespace zorv::test
