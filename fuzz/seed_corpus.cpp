/*
 * Builds the fuzzer's seed files from one new game: a Game on a ScriptedUi is wired, set up and
 * written out as save text, and that text is split into its CRLF lines so whole lines or
 * comma-separated items can be swapped to make each variant. Line and item numbers count from 1
 * throughout, matching the line numbers FileLine gives. Every seed except "empty" and "binary" is
 * derived from that one save text, most of them by changing one or two lines of it.
 */
#include "seed_corpus.h"

#include <filesystem>

#include "app/app.h"
#include "core/headless/scripted_ui.h"
#include "newgame/newgame.h"
#include "saves/save_format.h"

namespace zorv::fuzz {

namespace {

// Splits on CRLF and keeps only text that a CRLF ends, so a last line without one is dropped and
// text with no CRLF at all gives no lines; Join gives back exactly the text only when it ends in
// CRLF.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // Each pass takes the text between from and the next CRLF, then moves from 2 past it so both
    // bytes of the CRLF are skipped.
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    return lines;
}

// Writes each of the first count lines followed by CRLF; the default npos keeps every line, and a
// count past the size is harmless because the loop also stops at the end.
std::string Join(const std::vector<std::string>& lines, std::size_t count = std::string::npos) {
    std::string out;
    for (std::size_t i = 0; i < lines.size() && i < count; ++i) out += lines[i] + "\r\n";
    return out;
}

// The file with line `line` (from 1) replaced.
std::string WithLine(std::vector<std::string> lines, int line, const std::string& text) {
    // Takes the lines by value so the caller's vector stays unchanged; line must lie in
    // 1..lines.size().
    lines[static_cast<std::size_t>(line - 1)] = text;
    return Join(lines);
}

// The line with item `item` (from 1) replaced.
std::string WithItem(const std::string& line, int item, const std::string& value) {
    std::size_t from = 0;
    // Steps past item-1 commas: for item 2 of "a,b,c", from becomes 2, the next comma is at 3, and
    // the one byte between is replaced, giving "a,X,c".
    for (int i = 1; i < item; ++i) from = line.find(',', from) + 1;
    const std::size_t to = line.find(',', from);
    std::string out = line;
    // For the last item there is no comma after it, so to is npos and the replacement runs to the
    // end of the line.
    out.replace(from, to == std::string::npos ? std::string::npos : to - from, value);
    return out;
}

// The line with every item of `items` (from 1) replaced by its value.
std::string WithItems(std::string line, const std::vector<std::pair<int, std::string>>& items) {
    // Replaces in the listed order on the line as it stands after each step, so a value holding a
    // comma would shift the item numbers after it.
    for (const auto& [item, value] : items) line = WithItem(line, item, value);
    return line;
}

// Holds a zero byte, so its use takes sizeof minus the terminator rather than stopping at the
// first zero, as a C string would.
constexpr char Binary[] = "\x00\xff\x13\x10\x7f\r\n\x80,\"\"\r\n";

}  // namespace

std::vector<std::pair<std::string, std::string>> SeedCorpus() {
    ScriptedUi ui;
    Game g(ui, std::filesystem::temp_directory_path());
    // The clock, seed and name are set before wiring and setup so both run with them already in
    // place; WireGame comes before InitialSetup, as app.h requires wiring before the first event.
    g.fixedClock = 1700000000;
    g.rnd.SetFixedClockSeed(1);
    g.ZorvName = "Seed";
    WireGame(g);
    InitialSetup(g);
    const std::string save = WriteSaveText(g);
    const auto lines = Lines(save);
    // 1-based like FileLine's results; returns a copy that the With helpers may change freely.
    const auto at = [&](int line) { return lines[static_cast<std::size_t>(line - 1)]; };
    const int flags = FileLine(9, 0), points = FileLine(18, 0), place = FileLine(2, 0);
    // The fighting numbers of the hero (11) and of entity type 0, and the first copy of
    // the tower's entities (type t at items 6t+1.., floor, row, column, jewels, kind, life).
    const int hero = FileLine(4, 11), type0 = FileLine(4, 0), copy0 = FileLine(14, 0);
    // The bounds of a 32-bit signed number, as text.
    const std::string most = "2147483647", least = "-2147483648";
    // Entity type 0 in the hero's room of the new game (floor 2, row 3, column 0), alive:
    // a strike meets it.
    const std::string metInHisRoom = WithItems(at(copy0), {{1, "2"}, {2, "3"}, {3, "0"}, {6, "50"}});
    // Changes two lines of a copy of the save; if l1 equals l2, the second text wins.
    auto two = [&](int l1, const std::string& t1, int l2, const std::string& t2) {
        auto out = lines;
        out[static_cast<std::size_t>(l1 - 1)] = t1;
        out[static_cast<std::size_t>(l2 - 1)] = t2;
        return Join(out);
    };

    return {
        {"real-save", save},
        {"hand-edited-decimals",
         WithLine(lines, points, WithItem(WithItem(WithItem(at(points), 1, ".5"), 2, "-.5"), 3, "1.5E+20"))},
        {"line-feeds-alone",
         [&] {
             std::string out;
             // Every CRLF becomes a lone LF, the last line's included.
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
        // Extremes the loader's reading takes (a combatant's number past a million the
        // checks refuse), and the bounds that load, for the game to meet in play.
        {"hero-numbers-at-the-most",
         WithLine(lines, hero,
                  WithItems(at(hero), {{1, most}, {2, most}, {3, most}, {4, most}, {5, most}, {6, most}, {7, most}}))},
        {"hero-numbers-at-the-least",
         WithLine(lines, hero,
                  WithItems(at(hero),
                            {{1, least}, {2, least}, {3, least}, {4, least}, {5, least}, {6, least}, {7, least}}))},
        {"hero-numbers-past-a-million", WithLine(lines, hero, WithItems(at(hero), {{2, "1000001"}, {6, "-1000001"}}))},
        {"hero-numbers-at-a-million", WithLine(lines, hero,
                                               WithItems(at(hero), {{1, "1000000"},
                                                                    {2, "1000000"},
                                                                    {3, "1000000"},
                                                                    {4, "1000000"},
                                                                    {5, "1000000"},
                                                                    {6, "-1000000"},
                                                                    {7, "-1000000"}}))},
        {"fight-with-the-hero-at-a-million",
         two(hero,
             WithItems(at(hero), {{2, "1000000"}, {3, "1000000"}, {4, "1000000"}, {5, "1000000"}, {6, "1000000"}}),
             copy0, metInHisRoom)},
        {"fight-with-an-entity-at-a-million", two(type0,
                                                  WithItems(at(type0), {{1, "-1000000"},
                                                                        {2, "1000000"},
                                                                        {3, "1000000"},
                                                                        {4, "1000000"},
                                                                        {5, "1000000"},
                                                                        {6, "1000000"},
                                                                        {7, "1000000"}}),
                                                  copy0, metInHisRoom)},
        {"fight-with-an-entity-at-the-extremes",
         two(type0,
             WithItems(at(type0), {{1, least}, {2, most}, {3, most}, {4, most}, {5, most}, {6, most}, {7, most}}),
             copy0, metInHisRoom)},
        {"marker-at-the-16-bit-bounds", WithLine(lines, place, WithItems(at(place), {{8, "32767"}, {9, "-32768"}}))},
        {"marker-in-another-room", WithLine(lines, place, WithItems(at(place), {{8, "540"}, {9, "40"}}))},
        {"steps-and-old-marker-at-the-bounds",
         WithLine(
             lines, place,
             WithItems(at(place),
                       {{4, "-32768"}, {5, "32767"}, {6, "32767"}, {7, "-32768"}, {10, "32767"}, {11, "-32768"}}))},
        {"decimals-huge",
         two(points, WithItems(at(points), {{1, "1E+300"}, {2, "-1E+300"}, {3, "3E+9"}}), FileLine(21, 0),
             WithItems(at(FileLine(21, 0)), {{1, "3E+9"}, {2, "-3E+9"}, {3, "3.4E+38"}}))},
    };
}

}  // namespace zorv::fuzz
