// One accepted step on a full floor: the gate, the move with its after-move work and
// the whole floor map redrawn on the recording canvas (750 tiles, 55 trap rings).
#include <benchmark/benchmark.h>

#include "support/quiet_world.h"
#include "world/world.h"

namespace {

using zorv::Game;

void BM_AcceptedMoveFullRedraw(benchmark::State& state) {
    zorv::test::QuietWorld w;
    Game& g = w.g;
    constexpr int floor = 8;
    w.Place(floor, 2, 2);
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 5; ++c) {
            g.Exits(floor, r, c, 0) = 1;
            for (int d = 1; d <= 10; ++d) g.Exits(floor, r, c, d) = 0;
        }
    for (int row = 0; row <= 24; ++row)
        for (int col = 0; col <= 29; ++col) g.MapGrid(floor, row, col) = static_cast<zorv::i16>(80 + (row + col) % 150);
    for (int t = 0; t <= 54; ++t) {
        g.TrapFloor(t) = floor;
        g.TrapRow(t) = static_cast<zorv::i16>(t % 5);
        g.TrapCol(t) = static_cast<zorv::i16>(t % 6);
    }
    g.ChipLevels(16) = 55;
    zorv::RecordingCanvas& level = w.level();

    int dir = 4;  // East, then back West
    for (auto _ : state) {
        zorv::SetMove(g, dir);
        g.HeroAlive = -1;
        g.RunEvent([&] { zorv::CanHeroMove(g); });
        dir = dir == 4 ? 8 : 4;
        // Keep the run's lines and the day's end from piling up across iterations.
        g.form.messages.clear();
        g.Flags(zorv::fl::MoveCount) = 100;
        benchmark::DoNotOptimize(level.paintCount());
    }
    state.counters["paints/move"] =
        benchmark::Counter(static_cast<double>(level.paintCount()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AcceptedMoveFullRedraw)->Unit(benchmark::kMicrosecond);

// The redraw alone.
void BM_ReDrawCurrentFloor(benchmark::State& state) {
    zorv::test::QuietWorld w;
    Game& g = w.g;
    w.Place(8, 2, 2);
    for (int row = 0; row <= 24; ++row)
        for (int col = 0; col <= 29; ++col) g.MapGrid(8, row, col) = 13;
    for (auto _ : state) zorv::ReDrawCurrentFloor(g, 8);
}
BENCHMARK(BM_ReDrawCurrentFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
