#include "seed_corpus.h"

#include <filesystem>

#include "app/app.h"
#include "core/headless/scripted_ui.h"
#include "newgame/newgame.h"
#include "saves/save_format.h"

namespace zorv::fuzz {

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    return lines;
}

std::string Join(const std::vector<std::string>& lines, std::size_t count = std::string::npos) {
    std::string out;
    for (std::size_t i = 0; i < lines.size() && i < count; ++i) out += lines[i] + "\r\n";
    return out;
}

// The file with line `line` (from 1) replaced.
std::string WithLine(std::vector<std::string> lines, int line, const std::string& text) {
    lines[static_cast<std::size_t>(line - 1)] = text;
    return Join(lines);
}

// The line with item `item` (from 1) replaced.
std::string WithItem(const std::string& line, int item, const std::string& value) {
    std::size_t from = 0;
    for (int i = 1; i < item; ++i) from = line.find(',', from) + 1;
    const std::size_t to = line.find(',', from);
    std::string out = line;
    out.replace(from, to == std::string::npos ? std::string::npos : to - from, value);
    return out;
}

constexpr char Binary[] = "\x00\xff\x13\x10\x7f\r\n\x80,\"\"\r\n";

}  // namespace

std::vector<std::pair<std::string, std::string>> SeedCorpus() {
    ScriptedUi ui;
    Game g(ui, std::filesystem::temp_directory_path());
    g.fixedClock = 1700000000;
    g.rnd.SetFixedClockSeed(1);
    g.ZorvName = "Seed";
    WireGame(g);
    InitialSetup(g);
    const std::string save = WriteSaveText(g);
    const auto lines = Lines(save);
    const auto at = [&](int line) { return lines[static_cast<std::size_t>(line - 1)]; };
    const int flags = FileLine(9, 0), points = FileLine(18, 0);

    return {
        {"real-save", save},
        {"hand-edited-decimals",
         WithLine(lines, points, WithItem(WithItem(WithItem(at(points), 1, ".5"), 2, "-.5"), 3, "1.5E+20"))},
        {"line-feeds-alone",
         [&] {
             std::string out;
             for (const auto& l : lines) out += l + "\n";
             return out;
         }()},
        {"empty", ""},
        {"truncated", Join(lines, 3000)},
        {"truncated-in-a-line", Join(lines, 3000) + lines[3000].substr(0, lines[3000].size() / 2)},
        {"line-short", WithLine(lines, 10, at(10).substr(0, at(10).rfind(',')))},
        {"line-long", WithLine(lines, 80, at(80) + ",0")},
        {"lines-joined", WithLine(lines, 100, at(100) + "," + at(101))},
        {"line-split", WithLine(lines, 100, WithItem(at(100), 3, "0\r\n0"))},
        {"not-a-number", WithLine(lines, 100, WithItem(at(100), 3, "x"))},
        {"out-of-16-bits", WithLine(lines, 100, WithItem(at(100), 3, "40000"))},
        {"floor-out-of-the-tower", WithLine(lines, 51, WithItem(at(51), 1, "54"))},
        {"in-a-pit-world-in-a-room", WithLine(lines, flags + 2, WithItem(at(flags + 2), 10, "-1"))},
        {"wisdom-level-without-a-title", WithLine(lines, flags + 3, WithItem(at(flags + 3), 10, "72"))},
        {"text-without-its-quote", WithLine(lines, 52, WithItem(at(52), 5, "\"abc"))},
        {"binary", std::string(Binary, sizeof Binary - 1)},
    };
}

}  // namespace zorv::fuzz
