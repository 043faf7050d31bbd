#pragma once
// A new game in a game folder of its own (removed afterwards), for the tests of the
// saves: the player is "Ann", the clock stands still and the sounds play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/core.h"
#include "newgame/newgame.h"
#include "support/game_fixture.h"

namespace zorv::test {

// A fresh game folder of its own, inside a fresh folder under the system's temporary
// folder, so that what lands beside the game folder (a name that climbs out) is seen
// there and nothing else is.
struct SaveFolder {
    std::filesystem::path path;
    SaveFolder() {
        std::string templ = (std::filesystem::temp_directory_path() / "zorv-saves-XXXXXX").string();
        if (!mkdtemp(templ.data())) throw std::runtime_error("no temporary folder");
        path = std::filesystem::path(templ) / "game";
        std::filesystem::create_directory(path);
    }
    ~SaveFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path.parent_path(), ec);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

struct SaveGameTest : ::testing::Test {
    SaveFolder folder;
    TestGame t{folder.path};
    Game& g = t.g();

    SaveGameTest() {
        for (int n = 0; n <= 54; ++n) std::ofstream(folder.path / SoundFileName(n)).put('\0');
        g.fixedClock = 1700000000;
        g.ZorvName = "Ann";
        InitialSetup(g);
        g.HeroAlive = -1;
        Forget();
    }

    std::filesystem::path File(const std::string& name) const { return folder.path / name; }
    // Forgets the messages, windows and sounds so far.
    void Forget() {
        g.form.messages.clear();
        t.ui.windows.clear();
        t.ui.sounds.clear();
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> m;
        for (const auto& line : g.form.messages) m.push_back(line.text);
        return m;
    }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> s;
        for (const auto& p : t.ui.sounds) s.push_back(p.file);
        return s;
    }
    void Answer(DialogAnswer::Kind kind, const std::string& text = "") {
        t.ui.dialogAnswers.push_back(DialogAnswer{kind, text});
    }
};

}  // namespace zorv::test
