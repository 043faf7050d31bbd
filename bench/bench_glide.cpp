// A move in the zoom view: the step, eight glide ticks that each repaint the whole
// view under the walking hero, and the after-move work on arrival. The glide timer
// asks for ticks as fast as they come, so each tick must stay far below a frame.
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "core/core.h"
#include "core/flags.h"
#include "movement/movement.h"
#include "newgame/newgame.h"
#include "support/game_fixture.h"
#include "world/world.h"

namespace {

using zorv::Game;

// A seen floor full of tiles, every way of every room an ordinary passage.
void FillFloor(Game& g, int floor) {
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 5; ++c) {
            g.Exits(floor, r, c, 0) = 1;
            for (int d = 1; d <= 10; ++d) g.Exits(floor, r, c, d) = 0;
        }
    for (int row = 0; row <= 24; ++row)
        for (int col = 0; col <= 29; ++col) g.MapGrid(floor, row, col) = static_cast<zorv::i16>(80 + (row + col) % 150);
}

void PlaceHero(Game& g, int floor, int row, int col) {
    g.CurrentFloor = static_cast<zorv::i16>(floor);
    g.HeroRow = static_cast<zorv::i16>(row);
    g.HeroCol = static_cast<zorv::i16>(col);
    zorv::SetHeroXandY(g);
    zorv::SetZoomHero(g);
}

void BM_ZoomGlideToItsEnd(benchmark::State& state) {
    zorv::test::TestGame t;
    Game& g = t.g();
    zorv::WireGame(g);
    zorv::InitialSetup(g);
    constexpr int floor = 2;  // the ground floor: the volcanoes are painted too
    FillFloor(g, floor);
    PlaceHero(g, floor, 2, 2);
    zorv::RecordingCanvas& level = t.level();

    int key = zorv::KeyRight;  // East, then back West
    long ticks = 0;
    for (auto _ : state) {
        g.RunEvent([&] { zorv::Form_KeyDown(g, key, 0); });
        while (zorv::Gliding(g)) {
            g.TimerTick("ZOOM_T");
            ++ticks;
        }
        key = key == zorv::KeyRight ? zorv::KeyLeft : zorv::KeyRight;
        // Keep the run's lines and the day's end from piling up across iterations.
        g.form.messages.clear();
        g.Flags(zorv::fl::MoveCount) = 0;
        benchmark::DoNotOptimize(level.paintCount());
    }
    state.counters["ticks/glide"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
    state.counters["paints/glide"] =
        benchmark::Counter(static_cast<double>(level.paintCount()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ZoomGlideToItsEnd)->Unit(benchmark::kMicrosecond);

// One repaint of the zoom view, the work of every glide and scroll tick.
void BM_ReDrawZoomFloor(benchmark::State& state) {
    zorv::test::TestGame t;
    Game& g = t.g();
    zorv::WireGame(g);
    zorv::InitialSetup(g);
    FillFloor(g, 2);
    PlaceHero(g, 2, 2, 2);
    for (auto _ : state) zorv::ReDrawZoomFloor(g, 2);
}
BENCHMARK(BM_ReDrawZoomFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
