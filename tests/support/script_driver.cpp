/*
 * Runs the game without a window from a script of text commands and prints what the window would
 * show. Execute splits each line with SplitWords and dispatches on the first word. Inputs run
 * through Game::RunEvent into the game's own handlers, and logins and dialog answers are queued on
 * the scripted UI. The set and print commands reach any named state field through WithField and
 * VisitFields. The print counters make each window, sound, media command and started program print
 * once. Refused answers and an ended program are checked after every command, and Run turns the
 * thrown errors into exit statuses.
 */
#include "support/script_driver.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <type_traits>

#include "app/app.h"
#include "app/commands.h"
#include "core/core.h"
#include "core/state_fields.h"
#include "movement/movement.h"
#include "world/world.h"

namespace zorv::test {

// Spaces, tabs and carriage returns separate words. Inside quotes a backslash takes the next
// character as it is, so "a \"b\"" gives one word holding a "b". Each text keeps a leading quote,
// so an empty text "" is still one word and differs from a bare word. A line of separators gives
// no words.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    w += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w += c;
                }
            }
            if (!closed) throw ScriptError("unclosed text");
            words.push_back("\"" + w);  // a leading quote marks a text word
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
            words.push_back(w);
        }
    }
    return words;
}

// TextOf strips the leading quote that SplitWords put on a text. A bare word such as 17 is
// refused, so a command that wants a text cannot be handed a number.
static bool IsText(const std::string& w) { return !w.empty() && w[0] == '"'; }
static std::string TextOf(const std::string& w) {
    if (!IsText(w)) throw ScriptError("expected a text in double quotes: " + w);
    return w.substr(1);
}

// Undoes SplitWords' quoting: each quote and backslash gets a backslash, so Quote of a"b gives
// "a\"b", which SplitWords reads back as a"b.
std::string Quote(const std::string& text) {
    std::string q = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

std::string HexColour(Rgb c) {
    char buf[8];
    // Only the low 24 bits are printed, as six uppercase hex digits, so 0xFF prints #0000FF. The
    // buffer holds '#', six digits and the terminator.
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(c & 0xFFFFFF));
    return buf;
}

static long long ParseInt(const std::string& s) {
    try {
        std::size_t used = 0;
        // std::stoll throws invalid_argument or out_of_range, and both derive from
        // std::logic_error. The ScriptError thrown inside the try is a runtime_error, so it passes
        // through the catch untouched. The used count refuses trailing characters, as in 12x.
        long long v = std::stoll(s, &used);
        if (used != s.size()) throw ScriptError("not a number: " + s);
        return v;
    } catch (const std::logic_error&) {
        throw ScriptError("not a number: " + s);
    }
}

// A number the game takes as an int (an index, a pixel): never cut to fit.
static int ParseInt32(const std::string& s) {
    const long long v = ParseInt(s);
    // 3000000000 parses as a long long but lies past int's range, so it is refused here rather
    // than wrapped.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw ScriptError("number out of range: " + s);
    return static_cast<int>(v);
}

static double ParseDouble(const std::string& s) {
    try {
        std::size_t used = 0;
        double v = std::stod(s, &used);
        if (used != s.size()) throw ScriptError("not a number: " + s);
        return v;
    } catch (const std::logic_error&) {
        throw ScriptError("not a number: " + s);
    }
}

// "Flags(17)" -> name "Flags", indices {17}.
static void ParseFieldSpec(const std::string& spec, std::string& name, std::vector<int>& idx) {
    // With no parenthesis the whole spec is the name and idx is left as it came. Otherwise the
    // spec must end in ')'. For Exits(2,3,0,0), inner is 2,3,0,0 and idx becomes {2,3,0,0}.
    // Flags() fails, because its one empty part is not a number.
    auto open = spec.find('(');
    if (open == std::string::npos) {
        name = spec;
        return;
    }
    if (spec.back() != ')') throw ScriptError("malformed field: " + spec);
    name = spec.substr(0, open);
    const std::string inner = spec.substr(open + 1, spec.size() - open - 2);
    // Every part between the commas is a number: "Flags(17,)" names no element.
    for (std::size_t from = 0;;) {
        const std::size_t comma = inner.find(',', from);
        // When no comma is left, the count passed to substr is npos, which takes the rest of
        // inner.
        idx.push_back(ParseInt32(inner.substr(from, comma == std::string::npos ? comma : comma - from)));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
}

static std::string FormatNumber(double v) {
    // A whole value below 1e15 prints as an integer, so 3.0 prints 3. The bound keeps the cast
    // inside long long. Anything else uses %.7g, so 2.5 prints 2.5, 1e20 prints 1e+20 and a NaN
    // fails the floor test and prints through %.7g.
    if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", v);
    return buf;
}

// These traits let WithField tell a multi-index Table from a single-index VTable at compile time.
template <class T>
struct IsTable : std::false_type {};
template <class T, class... Ds>
struct IsTable<Table<T, Ds...>> : std::true_type {};
template <class T>
struct IsVTable : std::false_type {};
template <class T>
struct IsVTable<VTable<T>> : std::true_type {};

// Finds the field by name and hands its element (a reference) to f.
template <class F>
static void WithField(GameState& s, const std::string& name, const std::vector<int>& idx, F&& f) {
    // VisitFields offers every field, so found makes the first field with a matching name the only
    // one used. Because the visitor is compiled for every field type, each branch is chosen with
    // if constexpr, and f must compile for every element type. A bad index of a table surfaces as
    // a ScriptError.
    bool found = false;
    VisitFields(s, [&](const char* n, auto& field) {
        if (found || name != n) return;
        found = true;
        using T = std::decay_t<decltype(field)>;
        if constexpr (IsTable<T>::value) {
            try {
                f(field.at(idx));
            } catch (const IndexError& e) {
                throw ScriptError(std::string("index out of bounds: ") + e.what());
            }
        } else if constexpr (IsVTable<T>::value) {
            if (idx.size() != 1) throw ScriptError("wrong number of indices for " + name);
            try {
                f(field(idx[0]));
            } catch (const IndexError& e) {
                throw ScriptError(std::string("index out of bounds: ") + e.what());
            }
        } else {
            if (!idx.empty()) throw ScriptError(name + " takes no index");
            f(field);
        }
    });
    if (!found) throw ScriptError("no field " + name);
}

// The header declares ui_ before game_, so ui_ is built first and the Game may take a reference to
// it.
ScriptDriver::ScriptDriver(std::filesystem::path folder, std::optional<std::uint32_t> seed)
    : game_(std::make_unique<Game>(ui_, std::move(folder))) {
    // The window layer here plays nothing, but the game plays only sounds whose files
    // are in its folder: give it stand-ins where the real files are missing.
    for (int n = 0; n <= 54; ++n) {
        // Sound numbers 0 to 54 each get a one-byte file where none exists. An existing file is
        // never touched, and the error_code form of exists keeps a filesystem error from throwing.
        const auto path = game_->gameFolder / SoundFileName(n);
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) std::ofstream(path).put('\0');
    }
    game_->rnd.SetFixedClockSeed(seed);
    // The fixed clock's seed is set either way, but the random source is reseeded only when a seed
    // was given.
    if (seed) game_->rnd.Reseed(*seed);
    // The game is wired only after the clock and random source are in place.
    WireGame(*game_);
}

void ScriptDriver::PrintField(const std::string& spec, std::ostream& out) {
    std::string name;
    std::vector<int> idx;
    ParseFieldSpec(spec, name, idx);
    // The spec is echoed as written, so print Flags(17) with the value 3 prints Flags(17) = 3.
    // Strings are quoted with Quote, and every other type goes through FormatNumber as a double.
    WithField(*game_, name, idx, [&](auto& v) {
        using T = std::decay_t<decltype(v)>;
        out << spec << " = ";
        if constexpr (std::is_same_v<T, std::string>)
            out << Quote(v);
        else
            out << FormatNumber(static_cast<double>(v));
        out << "\n";
    });
}

void ScriptDriver::SetField(const std::string& spec, const std::string& value) {
    std::string name;
    std::vector<int> idx;
    ParseFieldSpec(spec, name, idx);
    // The field's type picks the parse: strings need a quoted text, floats take a decimal, and
    // other integers must fit their own type. A 16-bit field given 40000 is refused rather than
    // wrapped.
    WithField(*game_, name, idx, [&](auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
            v = TextOf(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            v = static_cast<T>(ParseDouble(value));
        } else if constexpr (std::is_same_v<T, Stat>) {
            // A combatant's number: the game holds none outside its bounds.
            const long long n = ParseInt(value);
            // A Stat is checked against ±Stat::Limit, not against the range of its storage.
            if (n < -Stat::Limit || n > Stat::Limit) throw ScriptError("value out of range for " + spec);
            v = n;
        } else {
            long long n = ParseInt(value);
            if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max())
                throw ScriptError("value out of range for " + spec);
            v = static_cast<T>(n);
        }
    });
}

void ScriptDriver::PrintMap(std::ostream& out) {
    // The map is read from the Level canvas as 25 rows of 30 cells, one space between cells. An
    // empty cell prints '.', the Zorv and Vip sheets print Z or V with the cell number, and any
    // other sheet prints sheet:cell. Pictures follow, with their positions.
    RecordingCanvas& level = ui_.recording("Level");
    for (int row = 0; row < 25; ++row) {
        for (int col = 0; col < 30; ++col) {
            if (col) out << ' ';
            const PaintedCell* c = level.cellAt(row, col);
            if (!c)
                out << '.';
            else if (c->sheet == "Zorv600" || c->sheet == "ZoomZorv")
                out << 'Z' << c->cell;
            else if (c->sheet == "Vip616" || c->sheet == "ZoomVip")
                out << 'V' << c->cell;
            else
                out << c->sheet << ':' << c->cell;
        }
        out << "\n";
    }
    for (const auto& p : level.pictures()) out << "picture " << p.name << ' ' << p.x << ' ' << p.y << "\n";
}

// "YYYY-MM-DD HH:MM:SS", in local time.
static std::time_t ParseClock(const std::string& text) {
    std::tm t{};
    char tail = 0;
    // The %c catches anything after the seconds, which makes the count 7 and the clock refused, as
    // in 2026-03-01 10:00:00x.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min,
                    &t.tm_sec, &tail) != 6)
        throw ScriptError("a clock is \"YYYY-MM-DD HH:MM:SS\": " + text);
    // tm counts years from 1900 and months from 0. A tm_isdst of -1 lets mktime find daylight
    // saving itself.
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    t.tm_isdst = -1;
    // The copy is kept because mktime normalises t in place. 2026-02-30 comes back as March 2, its
    // month no longer matches, and it is refused.
    const std::tm asked = t;
    const std::time_t when = std::mktime(&t);
    // mktime carries a day or an hour past its end into the next; a date that is not
    // on the calendar ("2026-02-30") is refused rather than moved.
    if (when == static_cast<std::time_t>(-1) || t.tm_year != asked.tm_year || t.tm_mon != asked.tm_mon ||
        t.tm_mday != asked.tm_mday || t.tm_hour != asked.tm_hour || t.tm_min != asked.tm_min ||
        t.tm_sec != asked.tm_sec)
        throw ScriptError("no such moment: " + text);
    return when;
}

void ScriptDriver::MakeFile(const std::string& name, const std::string& text) {
    const std::filesystem::path file(name);
    // Only a bare name is taken: empty names, names with a folder, '.' and '..' are refused, so
    // the file always lands in the game folder.
    if (name.empty() || file.has_parent_path() || name == "." || name == "..")
        throw ScriptError("a file of the game folder is a plain name: " + name);
    const auto path = game_->gameFolder / file;
    {
        // The file is written in binary, so the text goes out byte for byte. The inner scope
        // closes the stream before the time is set, so no flush at close can move it afterwards.
        std::ofstream out(path, std::ios::binary);
        out << text;
        if (!out) throw ScriptError("cannot write " + name);
    }
    // Its time is the game's clock, so the lists that show it read the same every run.
    std::error_code ec;
    std::filesystem::last_write_time(
        path, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(game_->Now())), ec);
}

// A character that may stand inside a file or folder name next to another: a path
// written against one of these is a longer name, not the path itself.
static bool ContinuesAName(char c) {
    // The cast to unsigned char keeps std::isalnum defined for bytes above 127. Such bytes, the
    // parts of UTF-8 names, count as name characters.
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~' || u >= 0x80;
}

// Writes `name` for every whole `path` in the text: one that no name character joins
// on either side, so a sibling folder whose name merely begins with the path's last
// name ("...game-cwd" beside "...game") keeps its own.
static void ReplaceWholePath(std::string& text, std::string path, const std::string& name) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // Trailing slashes go first, but a lone '/' stays. Paths shorter than two characters, empty or
    // the root, are skipped, so the root is never replaced throughout a text.
    if (path.size() < 2) return;
    for (std::size_t at = 0; (at = text.find(path, at)) != std::string::npos;) {
        const std::size_t end = at + path.size();
        const bool whole =
            (at == 0 || !ContinuesAName(text[at - 1])) && (end == text.size() || !ContinuesAName(text[end]));
        if (whole) {
            // Take a path /t/game in the text /t/game/a /t/game-cwd. The first match becomes
            // GAME/a, because '/' is no name character; the second is kept, because '-' follows
            // it. Moving past the inserted name keeps it from being scanned again.
            text.replace(at, path.size(), name);
            at += name.size();
        } else {
            ++at;
        }
    }
}

std::string ScriptDriver::InGameFolder(std::string text) const {
    std::error_code ec;
    // The game folder goes first, so a game folder inside the current directory reads GAME rather
    // than HERE/.... If absolute fails it gives an empty path, which ReplaceWholePath skips.
    ReplaceWholePath(text, std::filesystem::absolute(game_->gameFolder, ec).string(), "GAME");
    ReplaceWholePath(text, std::filesystem::current_path(ec).string(), "HERE");
    return text;
}

// F1..F12 exactly as the keyboard names them: no leading zero, nothing past F12.
static bool IsFunctionKey(const std::string& k) {
    // F1 to F9 are two characters. F10 to F12 are three with a '1' second, so F0, F01 and F13 are
    // refused.
    if (k.size() < 2 || k.size() > 3 || k[0] != 'F' || k[1] < '1' || k[1] > '9') return false;
    return k.size() == 2 || (k[1] == '1' && k[2] >= '0' && k[2] <= '2');
}

static int KeyCodeOf(const std::string& name) {
    if (name == "Up") return KeyUp;
    if (name == "Down") return KeyDown;
    if (name == "Left") return KeyLeft;
    if (name == "Right") return KeyRight;
    if (name == "Escape") return KeyEscape;
    // A capital letter's key code is its own character code. Lowercase letters and other names are
    // refused.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return name[0];
    throw ScriptError("unknown key " + name);
}

bool ScriptDriver::Execute(const std::string& raw, std::ostream& out) {
    // line_ grows before the blank and comment test, so it always equals the line's number in the
    // script. An answer's source relies on that.
    ++line_;
    // A comment is skipped before anything reads it: its quotes mean nothing.
    const std::size_t first = raw.find_first_not_of(" \t\r");
    if (first == std::string::npos || raw[first] == '#') return true;
    auto words = SplitWords(raw);
    // The line has a non-blank character here, so SplitWords returned at least one word.
    const std::string& cmd = words[0];
    // need(n): at least n words; need(n, m): n to m words. A word too many is as
    // wrong as one too few.
    auto need = [&](std::size_t least, std::size_t most = 0) {
        // A most of 0 sets no upper limit.
        if (words.size() < least) throw ScriptError("too few arguments");
        if (most && words.size() > most) throw ScriptError("too many arguments");
    };
    Game& g = *game_;

    if (cmd == "start") {
        need(1, 1);
        g.RunEvent([&] { Main(g); });
    } else if (cmd == "login") {
        // Both forms allow three words at first; a cancel is then held to exactly two. loginQueued
        // is set for either answer.
        need(2, 3);
        ui_.loginQueued = true;
        if (words[1] == "cancel") {
            need(2, 2);
            ui_.loginAnswers.push_back(LoginAnswer{true, "", ""});
        } else {
            need(3);
            ui_.loginAnswers.push_back(LoginAnswer{false, TextOf(words[1]), TextOf(words[2])});
        }
    } else if (cmd == "key") {
        need(2, 2);
        const std::string& key = words[1];
        const bool functionKey = IsFunctionKey(key);
        // Only the exact form Ctrl+ followed by a capital letter counts, as in Ctrl+S.
        const bool ctrlLetter = key.size() == 6 && key.rfind("Ctrl+", 0) == 0 && key[5] >= 'A' && key[5] <= 'Z';
        // A menu shortcut is looked up first, so a function key or Ctrl key that some menu item
        // owns runs that item.
        if (const Command* c = FindShortcut(key)) {
            // A menu's shortcut runs its command, as the window's menu bar does.
            // Offered until the command says otherwise: a death inside it ends the
            // event before it could say that it ran.
            bool ran = true;
            g.RunEvent([&] { ran = RunMenuCommand(g, c->name); });
            if (!ran) throw NotAvailable("key " + key);
        } else if (functionKey) {
            // No menu item has it: the window hands a function key to nobody.
        } else if (ctrlLetter) {
            // The window hands the letter with the control state, and its control character.
            g.RunEvent([&] { Form_KeyDown(g, key[5], 2); });
            // The KeyPress gets the letter's place in the alphabet, so Ctrl+C sends 3.
            g.RunEvent([&] { Form_KeyPress(g, key[5] - 'A' + 1); });
        } else {
            int code = KeyCodeOf(key);
            g.RunEvent([&] { Form_KeyDown(g, code, 0); });
            // A letter sends its capital code to KeyDown, then the lowercase character to
            // KeyPress: key Q gives 'Q' then 'q'. Escape also gets a KeyPress, while the arrows
            // get only KeyDown.
            if (code >= 'A' && code <= 'Z') g.RunEvent([&] { Form_KeyPress(g, code - 'A' + 'a'); });
            if (code == KeyEscape) g.RunEvent([&] { Form_KeyPress(g, KeyEscape); });
        }
    } else if (cmd == "click") {
        need(4, 5);
        const int x = ParseInt32(words[2]), y = ParseInt32(words[3]);
        int button = LeftButton;
        if (words.size() > 4) {
            if (words[4] != "right") throw ScriptError("unknown button " + words[4]);
            button = RightButton;
        }
        if (words[1] == "map") {
            // A click is a press and a release at the same point, each as its own event.
            g.RunEvent([&] { Level_MouseDown(g, button, 0, x, y); });
            g.RunEvent([&] { Level_MouseUp(g, button, 0, x, y); });
        } else if (words[1] == "compass") {
            g.RunEvent([&] { Compass4_MouseDown(g, button, 0, x, y); });
            g.RunEvent([&] { Compass4_MouseUp(g, button, 0, x, y); });
        } else {
            throw ScriptError("unknown picture " + words[1]);
        }
    } else if (cmd == "menu") {
        need(2, 2);
        // An unknown name is an error in the script. A known item that declines to run is
        // NotAvailable instead.
        if (!FindMenuItem(words[1])) throw ScriptError("unknown menu command " + words[1]);
        bool ran = true;  // as for a shortcut key above
        g.RunEvent([&] { ran = RunMenuCommand(g, words[1]); });
        if (!ran) throw NotAvailable("menu " + words[1]);
    } else if (cmd == "tick") {
        need(2, 3);
        // The count defaults to 1, and 0 runs nothing.
        const long long n = words.size() > 2 ? ParseInt(words[2]) : 1;
        if (n < 0) throw ScriptError("negative count");
        if (!g.timers.has(words[1])) throw ScriptError("no timer " + words[1]);
        // Ticking stops as soon as the timer is disabled: for tick X 5, where the second tick
        // disables X, two ticks run.
        for (long long i = 0; i < n && g.timers.enabled(words[1]); ++i) g.TimerTick(words[1]);
    } else if (cmd == "settle") {
        need(1, 1);
        // ZOOM_T and SCROLL_T tick together until both are off. The 10000-round cap keeps a timer
        // that never stops from hanging the script.
        for (int i = 0; i < 10000; ++i) {
            bool zoom = g.timers.enabled("ZOOM_T"), scroll = g.timers.enabled("SCROLL_T");
            if (!zoom && !scroll && g.ZoomMovePending == 0) break;
            if (!zoom && !scroll) break;
            if (zoom) g.TimerTick("ZOOM_T");
            if (scroll) g.TimerTick("SCROLL_T");
        }
    } else if (cmd == "answer") {
        need(2, 3);
        DialogAnswer a;
        // The answer keeps its script line, so a refusal can name the line that queued it.
        a.source = line_;
        const std::string& k = words[1];
        // Only dbl and button take the third word, their text.
        if (k != "dbl" && k != "button") need(2, 2);
        if (k == "ok")
            a.kind = DialogAnswer::Ok;
        else if (k == "cancel")
            a.kind = DialogAnswer::Cancel;
        else if (k == "close")
            a.kind = DialogAnswer::Close;
        else if (k == "dbl") {
            need(3);
            a.kind = DialogAnswer::DoubleClick;
            a.text = TextOf(words[2]);
        } else if (k == "button") {
            need(3);
            a.kind = DialogAnswer::Button;
            a.text = TextOf(words[2]);
        } else {
            throw ScriptError("unknown answer " + k);
        }
        ui_.dialogAnswers.push_back(a);
    } else if (cmd == "clock") {
        need(2);
        g.fixedClock = ParseClock(TextOf(words[1]));
    } else if (cmd == "file") {
        need(2);
        // Without a text, the file is made empty.
        MakeFile(TextOf(words[1]), words.size() > 2 ? TextOf(words[2]) : std::string());
    } else if (cmd == "rnd") {
        need(2);
        for (std::size_t i = 1; i < words.size(); ++i) {
            double f = ParseDouble(words[i]);
            // The test is written negated so that a NaN, which fails every comparison, is refused
            // too. The fractions are queued in their given order.
            if (!(f >= 0 && f < 1)) throw ScriptError("a fraction must lie in [0, 1): " + words[i]);
            g.rnd.Queue(f);
        }
    } else if (cmd == "build") {
        // Lays the exit tables of a pit world as the quest does when it reaches them
        // (stages 7 and 17), for scripts that start there.
        need(2);
        if (words[1] == "MapSulphur")
            MapSulphur(g);
        else if (words[1] == "MapCrystal")
            MapCrystal(g);
        else
            throw ScriptError("unknown builder " + words[1]);
    } else if (cmd == "set") {
        need(3, 3);
        SetField(words[1], words[2]);
    } else if (cmd == "print") {
        need(2);
        const std::string& what = words[1];
        if (what == "label") {
            need(3, 3);
            const Control* c = g.form.find(words[2]);
            // Only a control that the form finds can be printed; its colours go through HexColour.
            if (!c) throw ScriptError("no label " + words[2]);
            out << "label " << words[2] << ' ' << Quote(c->caption) << " fore=" << HexColour(c->fore)
                << " back=" << HexColour(c->back) << " visible=" << (c->visible ? 1 : 0) << "\n";
        } else if (what == "messages") {
            need(2, 3);
            const auto& m = g.form.messages;
            std::size_t from = 0;
            if (words.size() > 2) {
                long long n = ParseInt(words[2]);
                if (n < 0) throw ScriptError("negative count");
                // Print the last n messages: of 10 messages, n = 3 starts at 7. An n past the
                // count starts at 0, and an n of 0 prints nothing.
                from = m.size() > static_cast<std::size_t>(n) ? m.size() - static_cast<std::size_t>(n) : 0;
            }
            for (std::size_t i = from; i < m.size(); ++i)
                out << "message " << m[i].size << ' ' << HexColour(m[i].colour) << ' ' << Quote(m[i].text) << "\n";
        } else if (what == "dialogs") {
            need(2, 2);
            // windowsPrinted_ persists between calls, so each window prints once, at the first
            // print dialogs after it was shown.
            for (; windowsPrinted_ < ui_.windows.size(); ++windowsPrinted_) {
                const ShownWindow& w = ui_.windows[windowsPrinted_];
                if (w.messageBox) {
                    out << "msgbox " << Quote(w.caption) << ' ' << Quote(w.header) << "\n";
                    continue;
                }
                out << "dialog " << Quote(w.caption) << ' ' << Quote(InGameFolder(w.header)) << "\n";
                for (const auto& l : w.lines) out << "  line " << Quote(InGameFolder(l)) << "\n";
                out << "  buttons";
                for (const auto& b : w.buttons) out << ' ' << Quote(b);
                out << "\n  answered " << w.answered << "\n";
            }
        } else if (what == "sounds") {
            need(2, 2);
            for (; soundsPrinted_ < ui_.sounds.size(); ++soundsPrinted_) {
                const PlayedSound& s = ui_.sounds[soundsPrinted_];
                out << "sound " << Quote(s.file) << ' ' << (s.wait ? "wait" : "nowait") << "\n";
            }
        } else if (what == "media") {
            // The tune's commands and their answers; the game folder is written GAME.
            for (; mediaPrinted_ < ui_.mediaCommands.size(); ++mediaPrinted_)
                out << "media " << Quote(InGameFolder(ui_.mediaCommands[mediaPrinted_])) << ' '
                    << ui_.mediaAnswers.at(mediaPrinted_) << "\n";
        } else if (what == "programs") {
            for (; programsPrinted_ < ui_.startedPrograms.size(); ++programsPrinted_)
                out << "program " << Quote(InGameFolder(ui_.startedPrograms[programsPrinted_])) << "\n";
        } else if (what == "timers") {
            need(2, 2);
            for (const auto& [name, t] : g.timers.all())
                if (t.enabled) out << "timer " << name << ' ' << t.interval << "\n";
        } else if (what == "map") {
            need(2, 2);
            PrintMap(out);
        } else {
            need(2, 2);
            // Any other word is taken as a field spec, as in print HeroRow.
            PrintField(what, out);
        }
    } else {
        throw ScriptError("unknown command " + cmd);
    }
    // An answer that its window could not take stops the script here, at the line
    // that opened the window.
    if (!ui_.refusedAnswers.empty()) {
        const RefusedAnswer r = ui_.refusedAnswers.front();
        std::vector<int> sources;
        for (const RefusedAnswer& each : ui_.refusedAnswers) sources.push_back(each.source);
        // The queue is emptied before the throw, so the next line does not report the same
        // refusals again.
        ui_.refusedAnswers.clear();
        throw AnswerRefused(r.why + (r.source ? " (queued at line " + std::to_string(r.source) + ")" : ""), r.source,
                            std::move(sources));
    }
    // This test comes after the refusal test, so a refused answer is reported even in the line
    // that ended the program.
    if (g.ended || ui_.programEnded) {
        out << "ended\n";
        return false;
    }
    return true;
}

int ScriptDriver::Run(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    int number = 0;
    // number counts every line, just as line_ does, so the error reports match the script's
    // numbering.
    while (std::getline(in, line)) {
        ++number;
        try {
            if (!Execute(line, out)) return 0;
        } catch (const NotAvailable& e) {
            // Printed output is flushed before the error is written, so the two streams show in
            // order.
            out.flush();
            err << "line " << number << ": not available: " << e.what() << "\n";
            // This notice goes to std::cout whatever out is.
            std::cout << "not available\n";
            return 2;
        } catch (const ScriptError& e) {
            out.flush();
            err << "line " << number << ": " << e.what() << ": " << line << "\n";
            return 1;
        } catch (const IndexError& e) {
            out.flush();
            err << "line " << number << ": index out of bounds: " << e.what() << ": " << line << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace zorv::test
