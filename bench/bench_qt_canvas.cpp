// A full floor redraw painted for real, on the Qt canvas offscreen: background, 750
// tiles of the 20-pixel sheet.
#ifdef ZORV_BENCH_QT
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "core/core.h"
#include "core/game.h"
#include "core/headless/scripted_ui.h"
#include "newgame/newgame.h"
#include "qt/qt_canvas.h"
#include "world/world.h"

namespace {

// The scripted window layer, painting the map box on a real Qt canvas.
class QtCanvasUi : public zorv::ScriptedUi {
public:
    zorv::Canvas& canvas(const std::string& name) override {
        if (name == "Level") return level;
        return ScriptedUi::canvas(name);
    }
    zorv::QtCanvas level{600, 500};
};

void BM_ReDrawCurrentFloorQt(benchmark::State& state) {
    QtCanvasUi ui;
    zorv::Game g(ui, std::filesystem::temp_directory_path());
    zorv::WireGame(g);
    zorv::InitialSetup(g);
    g.ZoomView = 0;
    constexpr int floor = 8;
    g.CurrentFloor = floor;
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 5; ++c) g.Exits(floor, r, c, 0) = 1;
    for (int row = 0; row <= 24; ++row)
        for (int col = 0; col <= 29; ++col)
            g.MapGrid(floor, row, col) = static_cast<zorv::i16>(1 + (row * 30 + col) % 300);
    for (auto _ : state) {
        zorv::ReDrawCurrentFloor(g, floor);
        benchmark::DoNotOptimize(ui.level.image().constBits());
    }
}
BENCHMARK(BM_ReDrawCurrentFloorQt)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
