// Saving and loading against the plain work they cannot avoid: the baseline writes the
// same bytes to a temporary file, flushes it to the disk and renames it, and reads them
// back converting the same integers with std::from_chars. A save should stay within
// twice the baseline's write, a load (reading, checking and replacing the running
// game) within twice its read.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/app.h"
#include "core/core.h"
#include "newgame/newgame.h"
#include "saves/save_files.h"
#include "saves/save_format.h"
#include "saves/saves.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

// A game well into play, in a game folder of its own: most of its drawing grids and
// exits hold values of their full size, so its file is as long as a save gets.
struct PlayedGame {
    fs::path folder;
    std::unique_ptr<zorv::test::TestGame> t;
    zorv::Game* g = nullptr;

    PlayedGame() {
        std::string templ = (fs::temp_directory_path() / "zorv-bench-saves-XXXXXX").string();
        if (!mkdtemp(templ.data())) std::abort();
        folder = templ;
        t = std::make_unique<zorv::test::TestGame>(folder);
        g = &t->g();
        g->ZorvName = "Bench";
        zorv::InitialSetup(*g);
        std::mt19937 rng(7);
        for (auto& v : g->MapGrid) v = static_cast<zorv::i16>(rng() % 1050);
        for (auto& v : g->PitMapGrid) v = static_cast<zorv::i16>(rng() % 1050);
        for (auto& v : g->PitExits) v = static_cast<zorv::i16>(rng() % 60);
        for (int i = 0; i <= 49; ++i) g->WisdomPoints(i) = (rng() % 100000) / 7.0;
    }
    ~PlayedGame() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

PlayedGame& Game() {
    static PlayedGame game;
    return game;
}

void BM_SaveGame(benchmark::State& state) {
    zorv::Game& g = *Game().g;
    for (auto _ : state)
        if (!zorv::SaveGame(g, 1)) state.SkipWithError("the save failed");
    state.SetBytesProcessed(static_cast<long>(state.iterations()) *
                            static_cast<long>(fs::file_size(zorv::SavePath(g, 1))));
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

void BM_BaselineWrite(benchmark::State& state) {
    const std::string bytes = zorv::WriteSaveText(*Game().g);
    const fs::path target = Game().folder / "baseline.txt", temp = Game().folder / "baseline.txt.tmp";
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0)
            state.SkipWithError("the baseline write failed");
    }
    state.SetBytesProcessed(static_cast<long>(state.iterations()) * static_cast<long>(bytes.size()));
}
BENCHMARK(BM_BaselineWrite)->Unit(benchmark::kMicrosecond);

void BM_LoadGame(benchmark::State& state) {
    zorv::Game& g = *Game().g;
    if (!zorv::SaveGame(g, 1)) state.SkipWithError("the save failed");
    for (auto _ : state)
        if (zorv::LoadGame(g, 1) != zorv::LoadResult::Loaded) state.SkipWithError("the load failed");
    state.SetBytesProcessed(static_cast<long>(state.iterations()) *
                            static_cast<long>(fs::file_size(zorv::SavePath(g, 1))));
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

void BM_BaselineRead(benchmark::State& state) {
    zorv::Game& g = *Game().g;
    const fs::path file = Game().folder / "baseline-read.txt";
    std::ofstream(file, std::ios::binary) << zorv::WriteSaveText(g);
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        std::string bytes(static_cast<std::size_t>(fs::file_size(file)), '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Every item that is a whole number, converted.
        long long sum = 0;
        const char* p = bytes.data();
        const char* end = p + bytes.size();
        while (p < end) {
            int v = 0;
            const auto r = std::from_chars(p, end, v);
            sum += v;
            p = r.ptr;
            while (p < end && *p != ',' && *p != '\n') ++p;
            ++p;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<long>(state.iterations()) * static_cast<long>(fs::file_size(file)));
}
BENCHMARK(BM_BaselineRead)->Unit(benchmark::kMicrosecond);

}  // namespace
