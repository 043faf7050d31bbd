#pragma once
// A quiet world for the combat tests: the hero in room (2, 2) of floor 5 on the floor
// map, every tower entity dead and gone until a test brings one into his room, the
// records high enough that no "Best Shots Update" interrupts unless a test wants one.
#include <initializer_list>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "combat/strikes.h"
#include "support/quiet_world.h"

namespace zorv::test {

inline constexpr int kFloor = 5, kRow = 2, kCol = 2;

inline std::string Msg(const std::string& text) { return "msg  ~  " + text; }
inline std::string Sound(int n) { return "sound " + SoundFileName(n); }
inline std::string Dialog(const std::string& caption, const std::string& header) {
    return "dialog " + caption + "|" + header + " @" + std::to_string(kFloor) + "," + std::to_string(kRow) + "," +
           std::to_string(kCol);
}
// The fraction that makes Int(Rnd * n) come out as k.
inline double Roll(int k, int n) { return (k + 0.5) / n; }

template <class U>
struct CombatWorldOn : QuietWorldOn<U> {
    using QuietWorldOn<U>::g;
    using QuietWorldOn<U>::ui;
    using QuietWorldOn<U>::Place;
    using QuietWorldOn<U>::Clear;
    CombatWorldOn() {
        Place(kFloor, kRow, kCol);
        for (int c = fl::BestShotRecord; c <= fl::BestShotRecordLast; ++c) g.Flags(c) = 30000;
        g.Flags(fl::DingoShotRecord) = 30000;
        g.Flags(fl::RabidDingoShotRecord) = 30000;
        g.Stamina(11) = 100;
        g.Defence(11) = 0;
        g.Armour(11) = 0;
        g.Initiative(11) = 0;
        g.Flags(fl::RightHandDamage) = 3;
        g.Flags(fl::LeftHandDamage) = 3;
        g.Flags(fl::RightHandAccuracy) = 0;
        g.Flags(fl::LeftHandAccuracy) = 0;
        Clear();
    }
    // Entity (c, t) stands in the hero's room with this life, no jewels, jewel kind 0;
    // the copies of its type still out of the world (floor 99) come alive there, out of
    // the way, so one kill is no genocide.
    void Bring(int c, int t, int life) {
        for (int k = 0; k <= 6; ++k)
            if (g.EntityFloor(k, t) == 99 && k != c) g.EntityLife(k, t) = 5;
        g.EntityFloor(c, t) = kFloor;
        g.EntityRow(c, t) = kRow;
        g.EntityCol(c, t) = kCol;
        g.EntityLife(c, t) = static_cast<i16>(life);
        g.EntityJewels(c, t) = 0;
        g.EntityJewelKind(c, t) = 0;
    }
    void Draws(std::initializer_list<double> fractions) {
        for (double f : fractions) g.rnd.Queue(f);
    }
    void Draws(const std::vector<double>& fractions) {
        for (double f : fractions) g.rnd.Queue(f);
    }
    // Runs an action as an event of the window, so a death ends it as in play.
    template <class F>
    void Run(F&& action) {
        g.RunEvent(action);
        ui.Flush();
    }
};

using CombatWorld = CombatWorldOn<TimelineUi>;

}  // namespace zorv::test
