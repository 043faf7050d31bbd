// The end of a day against the one piece of it that touches the disk: a day's end
// (crows, items, cube locks, Bocko, the Dreaming dialog on the scripted window, the
// research, the day save) should cost little more than its day save alone.
#include <benchmark/benchmark.h>

#include "saves/saves.h"
#include "support/quiet_world.h"
#include "support/temp_folder.h"

namespace {

using zorv::Game;
namespace fl = zorv::fl;

// A set-up game in a folder of its own, well into play: every crow flying, every
// wandering item loose with its gate open, all eight monitoring sections shown, a
// research running.
struct DayGame {
    zorv::test::TempFolder folder{"zorv-bench-day"};
    bool sounds = (zorv::test::WriteSoundFiles(folder), true);
    zorv::test::QuietWorld w{folder.path()};
    Game& g = w.g;

    DayGame() {
        g.ZorvName = "Bench";
        g.fixedClock = 1700000000;
        w.Place(4, 2, 3);
        for (auto& f : g.CrowFloor) f = 8;
        for (int i = 20; i <= 68; ++i) g.ItemLoc(i) = 30;
        g.Flags(fl::QuestNumber) = 13;
        g.Flags(fl::WisdomLevel) = 12;
        g.Flags(fl::MorvoStage) = 1;
        g.ChipLevels(zorv::chip::Xtcy302) = 8;
        g.ChipLevels(zorv::chip::Xtcy401) = 1;
        g.ChipLevels(zorv::chip::Xtcy402) = 1;
        g.ChipLevels(zorv::chip::Xtcy602) = 4;
    }
    // The same day again: no notice, the research still running, nothing piling up.
    void Rewind() {
        g.Flags(fl::DayNumber) = 4;
        g.Flags(fl::ResearchDaysLeft) = 50;
        g.form.messages.clear();
        w.ui.Reset();
    }
};

void BM_Dream(benchmark::State& state) {
    DayGame day;
    for (auto _ : state) {
        day.Rewind();
        day.g.RunEvent([&] { zorv::Dream(day.g); });
    }
    if (!std::filesystem::exists(day.folder.path() / "Bench.sod")) state.SkipWithError("no day save");
}
BENCHMARK(BM_Dream)->Unit(benchmark::kMicrosecond);

void BM_DaySaveAlone(benchmark::State& state) {
    DayGame day;
    for (auto _ : state) {
        day.Rewind();
        if (!zorv::SaveGame(day.g, 0)) state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_DaySaveAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
