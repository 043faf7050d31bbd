// The new-game set-up runs behind the splash and again at every death: it must stay
// well under the time a player would notice.
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "core/core.h"
#include "newgame/newgame.h"
#include "support/game_fixture.h"

namespace {

void BM_InitialSetup(benchmark::State& state) {
    zorv::test::TestGame t;
    zorv::Game& g = t.g();
    zorv::WireGame(g);
    for (auto _ : state) {
        zorv::InitialSetup(g);
        benchmark::DoNotOptimize(g.Exits(2, 3, 0, 0));
    }
}
BENCHMARK(BM_InitialSetup)->Unit(benchmark::kMillisecond);

}  // namespace
