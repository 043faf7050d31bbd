// The save file's text: which fields it holds, where they stand, and that what is
// written reads back exactly, whatever the regional settings.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <locale>
#include <map>
#include <random>
#include <set>
#include <type_traits>

#include "core/state_fields.h"
#include "saves/save_fixture.h"
#include "saves/save_format.h"

namespace zorv {
namespace {

using test::SaveGameTest;

// Splits at each "\r\n" and keeps a last piece that has no line end, so "a\r\nb" gives {"a", "b"}
// while "a\r\n" gives only {"a"}: a final line end adds no empty line. A lone '\n' does not split.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    if (from != text.size()) lines.push_back(text.substr(from));
    return lines;
}

// The items of a line (texts kept with their quotes).
std::vector<std::string> Items(const std::string& line) {
    // Starting with one empty item makes an empty line yield one empty item, and "1,,2" yield
    // three. Only commas outside quotes split, so `1,"a,b",2` gives 1, "a,b" and 2.
    std::vector<std::string> items(1);
    bool quoted = false;
    for (char c : line) {
        // The quote is appended like any other character, which keeps texts with their quotes for
        // comparison and for rejoining in Edit.
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted)
            items.emplace_back();
        else
            items.back() += c;
    }
    return items;
}

// --- Which fields the file holds ------------------------------------------------------

template <class T>
struct IsTable : std::false_type {};
// Matches a Table of any element type and dimensions, so the coverage code can take a table's
// whole element range instead of treating it as one object.
template <class T, class... Ds>
struct IsTable<Table<T, Ds...>> : std::true_type {};
template <class T>
struct IsVTable : std::false_type {};
template <class T>
struct IsVTable<VTable<T>> : std::true_type {};

// Counts, for every field of the state by name, how many of its elements the save
// walks, and how many elements it walks twice.
struct CoverageCount {
    // A half-open address range [from, to) covering one field's storage.
    struct Span {
        const char* name;
        std::uintptr_t from, to;
    };
    // Spans are kept in VisitFields order; seen holds every address visited so far, so a repeat
    // adds to twice; stray counts addresses that fall in no span.
    std::vector<Span> spans;
    std::map<std::string, long> walked;
    std::set<std::uintptr_t> seen;
    long twice = 0, stray = 0;

    // A Table spans begin() to end(), a VTable its items' storage up to size(), and any other
    // field the single object itself.
    explicit CoverageCount(const GameState& s) {
        VisitFields(s, [&](const char* name, const auto& f) {
            using T = std::decay_t<decltype(f)>;
            if constexpr (IsTable<T>::value)
                spans.push_back({name, Address(f.begin()), Address(f.end())});
            else if constexpr (IsVTable<T>::value)
                spans.push_back({name, Address(f.items().data()), Address(f.items().data() + f.size())});
            else
                spans.push_back({name, Address(&f), Address(&f + 1)});
        });
    }
    // Converts a pointer to an integer so that spans can be tested with plain integer comparisons.
    template <class T>
    static std::uintptr_t Address(const T* p) {
        return reinterpret_cast<std::uintptr_t>(p);
    }
    // Hands every line index of record `number`, 0 up to the record's line count in SaveRecords,
    // to `line`.
    template <class F>
    void Record(int number, F&& line) {
        for (int k = 0; k < SaveRecords[static_cast<std::size_t>(number)].lines; ++k) line(k);
    }
    // An element met a second time still counts towards its field, so a duplicate shows up both in
    // twice and as a surplus in walked. The first span that holds the address takes it.
    template <class T>
    void operator()(const T& item) {
        const std::uintptr_t a = Address(&item);
        if (!seen.insert(a).second) ++twice;
        for (const Span& s : spans)
            if (a >= s.from && a < s.to) {
                ++walked[s.name];
                return;
            }
        ++stray;
    }
    // Visits count consecutive i16 values starting at first, one element at a time.
    void Run(const i16* first, int count) {
        for (int i = 0; i < count; ++i) (*this)(first[i]);
    }
};

TEST_F(SaveGameTest, TheFileHoldsEveryStoredFieldOnceAndNothingElse) {
    CoverageCount count(g);
    WalkSave(static_cast<const GameState&>(g), count);
    EXPECT_EQ(count.twice, 0);
    EXPECT_EQ(count.stray, 0);
    // The placement tables are stored without their last entry; whole tables are
    // marked -1.
    // clang-format off
    const std::map<std::string, long> stored = {
        {"VipFloor", 300}, {"VipRow", 300}, {"VipCol", 300},
        {"CurrentFloor", 1}, {"HeroRow", 1}, {"HeroCol", 1}, {"StepX", 1}, {"StepY", 1}, {"PassageX", 1},
        {"PassageY", 1}, {"HeroX", 1}, {"HeroY", 1}, {"OldHeroX", 1}, {"OldHeroY", 1},
        {"FirstLogonTime", 1}, {"FirstLogonDate", 1}, {"SaveText3", 1}, {"SaveText4", 1}, {"SaveText5", 1},
        {"Defence", 13}, {"Initiative", 13}, {"StrikePower", 13}, {"Strength", 13}, {"KillBonus", 13},
        {"Stamina", 13}, {"Armour", 13},
        {"MapGrid", -1}, {"Exits", -1}, {"PitMapGrid", -1}, {"PitExits", -1}, {"Flags", -1},
        {"ItemLoc", 300}, {"ItemRow", 300}, {"ItemCol", 300},
        {"CrowFloor", 5}, {"CrowRow", 5}, {"CrowCol", 5},
        {"TableauFloor", 20}, {"TableauRow", 20}, {"TableauCol", 20},
        {"TrapFloor", 55}, {"TrapRow", 55}, {"TrapCol", 55},
        {"EntityFloor", -1}, {"EntityRow", -1}, {"EntityCol", -1}, {"EntityJewels", -1}, {"EntityJewelKind", -1},
        {"EntityLife", -1},
        {"PitEntityLevel", -1}, {"PitEntityFloor", -1}, {"PitEntityRow", -1}, {"PitEntityCol", -1},
        {"PitEntitySpareA", -1}, {"PitEntitySpareB", -1}, {"PitEntityLife", -1},
        {"JewelCount", -1}, {"KillsByType", -1}, {"WisdomPoints", -1}, {"WisdomRewardKind", -1},
        {"HonchoJewelKind", -1}, {"SpareSingles", -1}, {"ChipLevels", -1},
    };
    // clang-format on
    VisitFields(static_cast<const GameState&>(g), [&](const char* name, const auto& f) {
        using T = std::decay_t<decltype(f)>;
        // A field that is not a Table counts as one element, a Table as T::count elements.
        long whole = 1;
        if constexpr (IsTable<T>::value) whole = static_cast<long>(T::count);
        const auto it = stored.find(name);
        // An unlisted field must not be walked at all, -1 stands for the whole count, and any
        // other number is taken as it is: VipFloor must show 300 elements walked.
        const long want = it == stored.end() ? 0 : it->second < 0 ? whole : it->second;
        EXPECT_EQ(count.walked[name], want) << name;
    });
}

// --- Where they stand -----------------------------------------------------------------

TEST_F(SaveGameTest, ANewGameIsWrittenInItsDocumentedLayout) {
    // Values go into first and last entries and into the far corners of grids, so that their
    // positions in the file can be checked below.
    g.Flags(fl::InPits) = -1;
    g.WisdomRewardKind(0) = 6;
    g.WisdomRewardKind(99) = 5;
    g.WisdomPoints(0) = 1.5;
    g.WisdomPoints(49) = 250;
    g.SpareSingles(9) = 0.25f;
    g.VipCol(299) = -6;
    g.PitExits(6, 14, 17, 10) = 41;
    g.MapGrid(53, 24, 29) = 1049;
    g.ChipLevels(20) = 3;
    g.ChipLevels(21) = 4;
    g.EntityLife(6, 10) = 9997;
    g.PitEntityLife(7, 10) = 77;
    g.SaveText5 = "a\"b\r\nc,d";
    const std::string text = WriteSaveText(g);

    // The file ends with a line end, and every '\n' in it must follow a '\r'.
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        ASSERT_EQ(text[at - 1], '\r') << "a line end without its carriage return at byte " << at;
    const auto lines = Lines(text);
    // 6705 lines in all. Records 1 to 23 follow one another without gaps, and the line counter
    // runs on across records.
    ASSERT_EQ(lines.size(), 6705u);
    for (int r = 1, line = 0; r <= 23; ++r)
        for (int k = 0; k < SaveRecords[static_cast<std::size_t>(r)].lines; ++k, ++line)
            ASSERT_EQ(static_cast<int>(Items(lines[static_cast<std::size_t>(line)]).size()),
                      SaveRecords[static_cast<std::size_t>(r)].items)
                << "record " << r << ", line " << line + 1;

    // Line and item numbers count from 1, as in the file's documentation.
    struct Case {
        int line, item;  // from 1
        std::string text;
    } cases[] = {
        {6501, 1, "0"},        // QuestNumber
        {6505, 1, "12"},       // SaveRevision
        {6503, 10, "-1"},      // InPits
        {52, 3, "\"\""},       // SaveText3 of a new game
        {52, 5, "\"abc,d\""},  // a text loses its double quotes and line breaks
        {FileLine(19, 0), 1, "6"},
        {FileLine(19, 9), 10, "5"},  // WisdomRewardKind 0 and 99
        {FileLine(18, 0), 1, "1.5"},
        {FileLine(18, 4), 10, "250"},
        {FileLine(21, 0), 10, "0.25"},
        {50, 18, "-6"},                 // VipCol(299)
        {FileLine(8, 1889), 11, "41"},  // the last pit square's Down
        {FileLine(5, 1349), 30, "1049"},
        {FileLine(22, 0), 21, "3"},
        {FileLine(23, 0), 1, "4"},
        {FileLine(14, 6), 66, "9997"},
        {FileLine(15, 7), 77, "77"},
        {FileLine(4, 12), 6, "650"},  // the hero's stamina
    };
    // The size check comes before the index, so a short line fails the test instead of reading
    // past the items.
    for (const Case& c : cases) {
        const auto items = Items(lines[static_cast<std::size_t>(c.line - 1)]);
        ASSERT_LE(c.item, static_cast<int>(items.size())) << c.line;
        EXPECT_EQ(items[static_cast<std::size_t>(c.item - 1)], c.text) << "line " << c.line << ", item " << c.item;
    }
    EXPECT_EQ(Items(lines[51])[0], "\"" + g.FirstLogonTime + "\"") << "the start stamp, as the clock gave it";
}

// --- Reading back ---------------------------------------------------------------------

// Fills every field the file holds with random values of its whole range.
struct Scramble {
    // A fixed seed makes each run, and any failure, repeatable.
    std::mt19937 rng;
    explicit Scramble(unsigned seed) : rng(seed) {}
    // Both bounds are inclusive.
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    template <class F>
    void Record(int number, F&& line) {
        for (int k = 0; k < SaveRecords[static_cast<std::size_t>(number)].lines; ++k) line(k);
    }
    // Covers the whole i16 range, -32768 included.
    void operator()(i16& v) { v = static_cast<i16>(Pick(-32768, 32767)); }
    void operator()(std::int32_t& v) {
        v = std::uniform_int_distribution<std::int32_t>(std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max())(rng);
    }
    // A combatant's number, anywhere within the bounds the file may hold.
    void operator()(Stat& v) { v = Pick(-Stat::Limit, Stat::Limit); }
    void operator()(double& v) {
        // One value in three comes from this list: negative zero, the smallest subnormal, 1.5e20
        // and values such as 0.1 and 1/3 that have no short decimal form. A writer that loses
        // precision or the sign of zero fails the exact comparison.
        static const double special[] = {0, -0.0, 250, 1.5e20, -2.5e-300, 5e-324, 0.1, 1.0 / 3, 123456789.125};
        v = Pick(0, 2) == 0 ? special[Pick(0, 8)] : std::uniform_real_distribution<double>(-1e6, 1e6)(rng);
    }
    void operator()(float& v) {
        // The same kind of list for float: a value near its largest, a small one and its smallest
        // subnormal.
        static const float special[] = {0, -1.f, 0.1f, 3.4e38f, 1e-38f, 1.5e-45f};
        v = Pick(0, 2) == 0 ? special[Pick(0, 5)] : std::uniform_real_distribution<float>(-1e4f, 1e4f)(rng);
    }
    // Builds 0 to 20 bytes from 1 to 255. Quotes, CR and LF are dropped because the writer removes
    // them, and the text could not read back equal otherwise.
    void operator()(std::string& v) {
        v.clear();
        for (int n = Pick(0, 20); n > 0; --n) {
            char c = static_cast<char>(Pick(1, 255));
            if (c != '"' && c != '\r' && c != '\n') v += c;
        }
    }
    void Run(i16* first, int count) {
        for (int i = 0; i < count; ++i) (*this)(first[i]);
    }
};

TEST_F(SaveGameTest, ARandomGameReadsBackExactly) {
    for (unsigned seed : {1u, 2u, 3u}) {
        // a is the fixture's game with every stored field scrambled.
        auto a = std::make_unique<GameState>(static_cast<const GameState&>(g));
        Scramble first(seed);
        WalkSave(*a, first);
        const std::string text = WriteSaveText(*a);
        // The reader starts from another game altogether, but for what the file does
        // not hold.
        auto b = std::make_unique<GameState>(*a);
        Scramble second(seed + 100);
        WalkSave(*b, second);
        ASSERT_FALSE(*a == *b);
        // A fault converts to false on success and otherwise carries the line number and a
        // message.
        const auto fault = ReadSaveText(text, *b);
        ASSERT_FALSE(fault) << "line " << fault->line << ": " << fault->what;
        EXPECT_TRUE(*a == *b) << "seed " << seed;
        // Writing the read game again must reproduce the same text byte for byte.
        EXPECT_EQ(WriteSaveText(*b), text);
    }
}

// Replaces item `item` (from 1) of line `line` (from 1).
std::string Edit(const std::string& text, int line, int item, const std::string& with) {
    // Every line, the last one included, is rejoined with "\r\n". Items keeps the quotes, so
    // untouched items come back unchanged.
    auto lines = Lines(text);
    auto items = Items(lines[static_cast<std::size_t>(line - 1)]);
    items[static_cast<std::size_t>(item - 1)] = with;
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) joined += (i ? "," : "") + items[i];
    lines[static_cast<std::size_t>(line - 1)] = joined;
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

TEST_F(SaveGameTest, TheReaderTakesWhatACarefulHandEditorWrites) {
    const std::string text = WriteSaveText(g);
    // The first lines of records 18 and 21, whose first items hold WisdomPoints(0) and
    // SpareSingles(0).
    const int points = FileLine(18, 0), singles = FileLine(21, 0);
    struct Case {
        const char* what;
        std::string text;
        double point0;
        float single0;
    } cases[] = {
        {"a half without its zero", Edit(text, points, 1, ".5"), 0.5, 0},
        {"a negative half", Edit(text, points, 1, "-.5"), -0.5, 0},
        {"an exponent", Edit(text, points, 1, "1.5E+20"), 1.5e20, 0},
        {"a small exponent", Edit(Edit(text, singles, 1, "2.5e-3"), points, 1, "-7E-3"), -7e-3, 2.5e-3f},
        {"blanks around the items", Edit(text, points, 1, "  4.25 "), 4.25, 0},
        {"line feeds alone",
         [&] {
             // Removes every '\r', leaving bare '\n' line ends throughout.
             std::string t = Edit(text, points, 1, "3");
             std::string out;
             for (char c : t)
                 if (c != '\r') out += c;
             return out;
         }(),
         3, 0},
        {"no line end after the last line", Edit(text, points, 1, "2").substr(0, text.size() - 2), 2, 0},
    };
    for (const Case& c : cases) {
        // Each case reads into a fresh copy of the game and checks only the two edited values.
        // SpareSingles(0) keeps the 0 of the unedited file unless a case changes it.
        auto into = std::make_unique<GameState>(static_cast<const GameState&>(g));
        const auto fault = ReadSaveText(c.text, *into);
        ASSERT_FALSE(fault) << c.what << ": line " << fault->line << ": " << fault->what;
        EXPECT_EQ(into->WisdomPoints(0), c.point0) << c.what;
        EXPECT_EQ(into->SpareSingles(0), c.single0) << c.what;
    }
}

// --- Regional settings ----------------------------------------------------------------

// A locale whose decimal separator is the comma and which groups thousands.
struct CommaNumbers : std::numpunct<char> {
    // With a decimal comma, a '.' as thousands separator and groups of three, a stream that
    // follows the global locale would print 1234.5 as "1.234,5".
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Switches the C library to a locale with decimal commas, building one for the test
// when the system has none; false when none can be had.
bool UseCommaLocale(const std::filesystem::path& scratch) {
    // Tries the usual names first. Failing those, it builds de_DE with localedef in the scratch
    // folder and points LOCPATH there. A nonzero exit from the command, or a setlocale that still
    // fails, gives false.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
        if (std::setlocale(LC_ALL, name)) return true;
    const auto built = scratch / "locales";
    std::filesystem::create_directories(built);
    const std::string make = "localedef -i de_DE -f UTF-8 '" + (built / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) return false;
    setenv("LOCPATH", built.c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

TEST_F(SaveGameTest, ASaveUnderDecimalCommasIsTheSameAsUnderTheClassicLocale) {
    for (int i = 0; i <= 49; ++i) g.WisdomPoints(i) = 1234.5 + i / 8.0;
    for (int i = 0; i <= 9; ++i) g.SpareSingles(i) = -0.75f * static_cast<float>(i);
    const std::string classic = WriteSaveText(g);

    // Sets the C++ global locale and keeps the previous one so it can be put back.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    const bool comma = UseCommaLocale(folder.path);
    char printed[32];
    // Records what printf makes of 1.5 under the locale just set. It is checked at the end, and
    // only if a comma locale could be had.
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    const std::string regional = WriteSaveText(g);
    auto back = std::make_unique<GameState>(static_cast<const GameState&>(g));
    const auto fault = ReadSaveText(regional, *back);
    // Both the C and the C++ locales are restored before any expectation or skip, so later tests
    // run under the classic locale whatever the outcome here.
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    std::locale::global(before);

    // Under regional settings the writer must produce byte-for-byte the classic text, and that
    // text must read back to the same game.
    EXPECT_EQ(regional, classic);
    EXPECT_FALSE(fault);
    EXPECT_TRUE(*back == static_cast<const GameState&>(g));
    // The skip comes after the checks that hold in any locale, so they still run when no comma
    // locale exists.
    if (!comma) GTEST_SKIP() << "no locale with decimal commas could be had for the C library";
    EXPECT_STREQ(printed, "1,5") << "the C library did print with a decimal comma";
}

}  // namespace
}  // namespace zorv
