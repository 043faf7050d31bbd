#pragma once
// Plays the game headless from a script, one command a line, and prints what the
// window would show (see the README of tests/scripts).
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/headless/scripted_ui.h"

namespace zorv::test {

// A line the driver cannot run: an unknown command, a malformed argument, an index
// out of bounds.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A queued dialog answer that its window could not take; source is the line that
// queued it, and sources the lines of every answer refused in that same line (each
// of those windows was closed by its close box).
struct AnswerRefused : ScriptError {
    AnswerRefused(const std::string& why, int source, std::vector<int> sources = {})
        : ScriptError(why), source(source), sources(std::move(sources)) {}
    int source;
    std::vector<int> sources;
};
// A command of a part of the game that is not built yet.
struct NotAvailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScriptDriver {
public:
    ScriptDriver(std::filesystem::path folder, std::optional<std::uint32_t> seed);

    // Runs one line; output of print commands goes to out. Throws ScriptError or
    // NotAvailable. Returns false once the program has ended. Lines are counted from
    // 1 in the order they are given, comments and blank lines included.
    bool Execute(const std::string& line, std::ostream& out);
    // Runs a whole script; returns the exit status (0 ok, 1 error, 2 not available).
    int Run(std::istream& in, std::ostream& out, std::ostream& err);

    Game& game() { return *game_; }
    ScriptedUi& ui() { return ui_; }

private:
    void PrintField(const std::string& spec, std::ostream& out);
    void SetField(const std::string& spec, const std::string& value);
    void PrintMap(std::ostream& out);
    // Puts a file of this name and text into the game folder, dated by the game's clock.
    void MakeFile(const std::string& name, const std::string& text);
    // A text with the game folder written GAME and the current directory HERE, so that
    // transcripts do not depend on where they are played.
    std::string InGameFolder(std::string text) const;

    ScriptedUi ui_;
    std::unique_ptr<Game> game_;
    int line_ = 0;
    std::size_t windowsPrinted_ = 0;
    std::size_t soundsPrinted_ = 0;
    std::size_t mediaPrinted_ = 0;
    std::size_t programsPrinted_ = 0;
};

// Splits a script line into words; texts in double quotes (with \" and \\) are one word.
std::vector<std::string> SplitWords(const std::string& line);
std::string Quote(const std::string& text);
std::string HexColour(Rgb c);

}  // namespace zorv::test
