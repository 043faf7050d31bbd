// One fight exchange in a room of three live entities: the hero's
// strikes with their rolls, lines and sounds, then every entity's strike back. The lives
// are reset each round so nobody dies and the work stays the same.
#include <benchmark/benchmark.h>

#include "combat/combat_world.h"

namespace {

using zorv::Game;

void BM_FightExchange(benchmark::State& state) {
    zorv::test::CombatWorld w;
    Game& g = w.g;
    for (auto _ : state) {
        w.Bring(0, 1, 5000);
        w.Bring(1, 3, 5000);
        w.Bring(2, 6, 5000);
        g.Stamina(11) = 30000;
        g.RunEvent([&] { zorv::Attack(g); });
        g.form.messages.clear();
        w.ui.Flush();
    }
}
BENCHMARK(BM_FightExchange)->Unit(benchmark::kMicrosecond);

}  // namespace
