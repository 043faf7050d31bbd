// The save loader under a fuzzer: any bytes at all are read and checked as a save
// file. Nothing may crash, leak or reach undefined behaviour, a refusal must say where
// and what, and a file that is accepted must write back to a file that reads as the
// same game. An accepted file is then loaded into a running game by the File menu's
// own load, and the game plays a short round on it: strikes, Zone, each direction, a
// click on the map and a tick of every running timer. Whatever the loader takes, that
// round must play without a fault escaping the game (an index past a table, any other
// exception) and without undefined behaviour in the arithmetic.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/app.h"
#include "app/commands.h"
#include "core/core.h"
#include "core/headless/scripted_ui.h"
#include "core/tables.h"
#include "movement/movement.h"
#include "saves/save_files.h"
#include "saves/save_format.h"

namespace {

namespace fs = std::filesystem;
using namespace zorv;

// The game the bytes are read into: what a running game holds beside the file.
const GameState& Blank() {
    static const GameState* game = [] {
        auto* s = new GameState;
        BuildNumberTables(*s);
        return s;
    }();
    return *game;
}

// The running game the accepted files are loaded into. It is started once, as the
// program starts (splash, main window, a new game, the login), in a folder of its own;
// before each file everything a round may have changed is put back as it was then, so
// every file plays from the very same game and a fault found replays from its file
// alone.
class Running {
public:
    Running() : folder_(Folder()), game_(std::make_unique<Game>(ui_, folder_)) {
        Game& g = *game_;
        // The game plays only sounds whose files are in its folder: stand-ins.
        for (int n = 0; n <= 54; ++n) std::ofstream(folder_ / SoundFileName(n)).put('\0');
        for (const auto& e : fs::directory_iterator(folder_)) kept_.insert(e.path().filename().string());
        g.fixedClock = 1700000000;
        g.rnd.SetFixedClockSeed(1);
        WireGame(g);
        ui_.loginQueued = true;
        ui_.loginAnswers.push_back(LoginAnswer{false, "Fuzz", ""});
        g.RunEvent([&] { Main(g); });
        if (g.ended || !g.form.shown) Fail("start", "the game did not start");
        state_ = std::make_unique<GameState>(static_cast<const GameState&>(g));
        timers_ = g.timers;
        form_ = g.form;
        layoutEnlargement_ = g.layoutEnlargement;
        layoutTrimmed_ = g.layoutTrimmed;
        heroPlatformShown_ = g.heroPlatformShown;
    }

    const fs::path& folder() const { return folder_; }

    // Loads the file by the File menu and plays the round.
    void Play(std::string_view bytes) {
        Reset();
        Game& g = *game_;
        {
            std::ofstream out(SavePath(g, 1), std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!out) Fail("load", "the save could not be written into the game folder");
        }
        const std::size_t said = g.form.messages.size();
        Act("the File menu's load", [&] { RunMenuCommand(g, "mnuFileLoad"); });
        bool loaded = false;
        for (std::size_t i = said; i < g.form.messages.size(); ++i)
            loaded = loaded || g.form.messages[i].text.find("You have loaded up your QUICK LOAD") != std::string::npos;
        if (!loaded) Fail("the File menu's load", "the game refused a file that the loader takes");

        // A strike first, at whatever shares the room he was saved in; then Zone, a step
        // each way, a click on the map, another strike, a tick of every timer running
        // then, and a last strike.
        Key("key K", 'K');
        Key("key Z", 'Z');
        Key("key Up", KeyUp);
        Key("key Down", KeyDown);
        Key("key Left", KeyLeft);
        Key("key Right", KeyRight);
        Act("click map 300 250", [&] {
            Level_MouseDown(g, LeftButton, 0, 300, 250);
            Level_MouseUp(g, LeftButton, 0, 300, 250);
        });
        Key("key K", 'K');
        std::vector<std::string> running;
        for (const auto& [name, t] : g.timers.all())
            if (t.enabled) running.push_back(name);
        for (const std::string& name : running)
            if (!Over()) Act("tick " + name, [&] { g.TimerTick(name); });
        Key("key K", 'K');
    }

private:
    static fs::path Folder() {
        // In memory where the system has it: every file is written and read back.
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path folder = base / ("zorv-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        return folder;
    }

    [[noreturn]] static void Fail(const std::string& action, const std::string& what) {
        std::fprintf(stderr, "zorv-fuzz-load: %s: %s\n", action.c_str(), what.c_str());
        std::fflush(stderr);
        std::abort();
    }

    bool Over() const { return game_->ended || ui_.programEnded; }

    // One event of the window; whatever escapes the game from it is a fault.
    template <class F>
    void Act(const std::string& action, F&& handler) {
        if (Over()) return;
        try {
            game_->RunEvent(handler);
        } catch (const std::exception& e) {
            Fail(action, e.what());
        } catch (...) {
            Fail(action, "an exception that is no std::exception");
        }
    }

    void Key(const std::string& action, int code) {
        Act(action, [&] { Form_KeyDown(*game_, code, 0); });
        if (code >= 'A' && code <= 'Z') Act(action, [&] { Form_KeyPress(*game_, code - 'A' + 'a'); });
    }

    void Reset() {
        Game& g = *game_;
        static_cast<GameState&>(g) = *state_;
        g.timers = timers_;
        g.form = form_;
        g.rnd = Random{};
        g.rnd.SetFixedClockSeed(1);
        g.ended = false;
        g.layoutEnlargement = layoutEnlargement_;
        g.layoutTrimmed = layoutTrimmed_;
        g.heroPlatformShown = heroPlatformShown_;
        g.speakRound = {};
        if (g.hasPreparedDialog() || !g.shownDialogs().empty() || g.timers.modalDepth() != 0)
            Fail("a round", "a list dialog or a modal window was left open");
        // What the window layer recorded (and its count of windows answered by Enter).
        ui_ = ScriptedUi();
        // The files a round wrote (the day's save, quest saves) go: a later file must not
        // find them.
        std::error_code ec;
        std::vector<fs::path> written;
        for (const auto& e : fs::directory_iterator(folder_, ec))
            if (!kept_.count(e.path().filename().string())) written.push_back(e.path());
        for (const auto& p : written) fs::remove_all(p, ec);
    }

    fs::path folder_;
    ScriptedUi ui_;
    std::unique_ptr<Game> game_;
    std::set<std::string> kept_;
    std::unique_ptr<GameState> state_;
    TimerBank timers_;
    Form form_;
    int layoutEnlargement_ = 0;
    bool layoutTrimmed_ = false;
    bool heroPlatformShown_ = false;
};

Running& TheRunningGame() {
    // The running game is kept to the program's end, never destroyed; its folder goes
    // when the program ends normally.
    static Running* running = new Running;
    static const struct FolderGone {
        fs::path folder;
        ~FolderGone() {
            std::error_code ec;
            fs::remove_all(folder, ec);
        }
    } gone{running->folder()};
    return *running;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto into = std::make_unique<GameState>(Blank());
    std::optional<SaveFault> fault = ReadSaveText(text, *into);
    if (!fault) fault = CheckSavedGame(*into);
    if (fault) {
        if (fault->line < 0 || fault->line > SaveLines + 1 || fault->what.empty()) std::abort();
        return 0;
    }
    const std::string again = WriteSaveText(*into);
    auto back = std::make_unique<GameState>(Blank());
    if (ReadSaveText(again, *back) || !(*back == *into)) std::abort();
    TheRunningGame().Play(text);
    return 0;
}
