#pragma once
// A whole game on the scripted window layer, for tests.
#include <filesystem>
#include <memory>

#include "core/game.h"
#include "core/headless/scripted_ui.h"

namespace zorv::test {

struct TestGame {
    explicit TestGame(std::filesystem::path folder = std::filesystem::temp_directory_path());
    ScriptedUi ui;
    std::unique_ptr<Game> game;
    Game& g() { return *game; }
    RecordingCanvas& level() { return ui.recording("Level"); }
};

}  // namespace zorv::test
