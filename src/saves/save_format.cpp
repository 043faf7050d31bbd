// Turning a game into the text of a save file and back, by the one layout of
// save_format.h. Numbers are written and read in the classic notation (a period
// before the decimals, no grouping) whatever the system's regional settings are.
#include "saves/save_format.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "core/flags.h"
#include "core/vocabulary.h"
#include "pits/pits.h"

namespace zorv {

namespace {

// --- Writing --------------------------------------------------------------------------

class Writer {
public:
    Writer() { out_.resize(800 * 1024); }

    template <class F>
    void Record(int number, F&& line) {
        const RecordShape shape = SaveRecords[static_cast<std::size_t>(number)];
        for (int k = 0; k < shape.lines; ++k) {
            items_ = 0;
            line(k);
            // The layout table and the items walked must agree; a fault of ours, not
            // of the file.
            if (items_ != shape.items)
                throw std::logic_error("record " + std::to_string(number) + " walks " + std::to_string(items_) +
                                       " items where its line has " + std::to_string(shape.items));
            Room(2);
            out_[pos_++] = '\r';
            out_[pos_++] = '\n';
        }
    }

    void operator()(i16 v) { Number(v); }
    void operator()(std::int32_t v) { Number(v); }
    void operator()(Stat v) { Number(static_cast<std::int32_t>(v)); }
    void operator()(double v) { Number(v); }
    void operator()(float v) { Number(v); }
    void operator()(const std::string& text) {
        Separator();
        Room(text.size() + 2);
        out_[pos_++] = '"';
        // Mended: a text has no escape in the file, so a double quote or a line break in
        // it would end the item early and wreck the lines after it; they are left out.
        for (char c : text)
            if (c != '"' && c != '\r' && c != '\n') out_[pos_++] = c;
        out_[pos_++] = '"';
    }
    void Run(const i16* first, int count) {
        Room(7 * static_cast<std::size_t>(count));
        char* p = out_.data() + pos_;
        for (int i = 0; i < count; ++i) {
            if (items_++ > 0) *p++ = ',';
            p = PutWhole(p, first[i]);
        }
        pos_ = static_cast<std::size_t>(p - out_.data());
    }

    std::string Take() {
        out_.resize(pos_);
        return std::move(out_);
    }

private:
    void Room(std::size_t n) {
        if (out_.size() - pos_ < n) out_.resize(std::max(out_.size() * 2, pos_ + n));
    }
    void Separator() {
        if (items_++ > 0) {
            Room(1);
            out_[pos_++] = ',';
        }
    }
    void Number(i16 v) {
        Separator();
        Room(8);
        pos_ = static_cast<std::size_t>(PutWhole(out_.data() + pos_, v) - out_.data());
    }
    // A whole number's digits, with a minus sign when it is negative.
    static char* PutWhole(char* p, int v) {
        unsigned u = static_cast<unsigned>(v);
        if (v < 0) {
            *p++ = '-';
            u = 0u - u;
        }
        char digits[10];
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u != 0);
        while (n > 0) *p++ = digits[--n];
        return p;
    }
    template <class T>
    void Number(T v) {
        Separator();
        Room(48);
        // Mended: numbers were written by the regional settings, so a decimal comma
        // split one item in two and the file no longer read back; to_chars writes the
        // classic notation whatever they are.
        // The shortest text that reads back to the same value: an integral value has no
        // decimal point, a fraction has a period.
        const auto r = std::to_chars(out_.data() + pos_, out_.data() + out_.size(), v);
        pos_ = static_cast<std::size_t>(r.ptr - out_.data());
    }

    std::string out_;
    std::size_t pos_ = 0;
    int items_ = 0;
};

// --- Reading --------------------------------------------------------------------------

struct Refused {
    SaveFault fault;
};

class Reader {
public:
    explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    template <class F>
    void Record(int number, F&& line) {
        const RecordShape shape = SaveRecords[static_cast<std::size_t>(number)];
        for (int k = 0; k < shape.lines; ++k) {
            BeginLine(shape.items);
            line(k);
            p_ = next_;
            ++line_;
        }
    }

    void operator()(i16& v) { v = static_cast<i16>(Whole(-32768, 32767)); }
    void operator()(std::int32_t& v) {
        v = static_cast<std::int32_t>(
            Whole(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    }
    // Mended: a combatant's number outside the bounds play keeps it in is refused; the
    // game's arithmetic on it could overflow otherwise.
    void operator()(Stat& v) { v = Whole(-Stat::Limit, Stat::Limit); }
    void operator()(double& v) { v = Decimal<double>(); }
    void operator()(float& v) { v = Decimal<float>(); }
    void operator()(std::string& v) {
        const char* q = Start();
        if (*q != '"') Fail("is not a text in double quotes");
        const char* close =
            static_cast<const char*>(std::memchr(q + 1, '"', static_cast<std::size_t>(lineEnd_ - q - 1)));
        if (!close) Fail("has no closing double quote");
        // The writer leaves line breaks out of texts; one inside is damage.
        if (std::memchr(q + 1, '\r', static_cast<std::size_t>(close - q - 1))) Fail("holds a line break");
        v.assign(q + 1, close);
        Finish(close + 1, "has more after its closing double quote");
    }
    void Run(i16* first, int count) {
        // The short way for the common item, a plain number that fits and its comma (or
        // the line's end after the last item); anything else takes the careful way,
        // which names the fault.
        const char* q = q_;
        for (int i = 0; i < count; ++i) {
            const char* p = q;
            const bool negative = p < lineEnd_ && *p == '-';
            if (negative) ++p;
            const char* digits = p;
            int v = 0;
            while (p < lineEnd_ && p - digits < 5 && static_cast<unsigned char>(*p - '0') <= 9)
                v = v * 10 + (*p++ - '0');
            if (negative) v = -v;
            const bool last = item_ + 1 == items_;
            const bool ends = last ? p == lineEnd_ : p < lineEnd_ && *p == ',';
            if (p > digits && ends && v >= -32768 && v <= 32767) {
                first[i] = static_cast<i16>(v);
                q = last ? p : p + 1;
                ++item_;
            } else {
                q_ = q;
                (*this)(first[i]);
                q = q_;
            }
        }
        q_ = q;
    }

    // After the last record.
    void End() {
        if (p_ != end_)
            throw Refused{{line_, "the file goes on after line " + std::to_string(SaveLines) + ", where a save ends"}};
    }

private:
    void BeginLine(int items) {
        if (p_ == end_)
            throw Refused{{line_, "the file ends before this line; a save has " + std::to_string(SaveLines) +
                                      " lines and this one " + std::to_string(line_ - 1)}};
        const auto* nl = static_cast<const char*>(std::memchr(p_, '\n', static_cast<std::size_t>(end_ - p_)));
        next_ = nl ? nl + 1 : end_;
        lineEnd_ = nl ? nl : end_;
        if (lineEnd_ > p_ && lineEnd_[-1] == '\r') --lineEnd_;
        q_ = p_;
        items_ = items;
        item_ = 0;
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw Refused{{line_, "item " + std::to_string(item_ + 1) + " " + what}};
    }

    static bool Blank(char c) { return c == ' ' || c == '\t'; }

    // The start of the next item, its leading blanks skipped.
    const char* Start() {
        const char* q = q_;
        while (q < lineEnd_ && Blank(*q)) ++q;
        if (q == lineEnd_ || *q == ',') Fail("is empty");
        return q;
    }

    // After an item: blanks, then the comma before the next item or the line's end.
    void Finish(const char* q, const char* garbage) {
        while (q < lineEnd_ && Blank(*q)) ++q;
        const bool last = item_ + 1 == items_;
        if (q == lineEnd_) {
            if (!last)
                throw Refused{{line_, "the line holds " + std::to_string(item_ + 1) +
                                          (item_ == 0 ? " item" : " items") + " where " + std::to_string(items_) +
                                          " belong"}};
        } else if (*q == ',') {
            if (last)
                throw Refused{{line_, "the line holds more than the " + std::to_string(items_) + " items that belong"}};
            ++q;
        } else {
            Fail(garbage);
        }
        q_ = q;
        ++item_;
    }

    long long Whole(long long lo, long long hi) {
        const char* q = Start();
        const bool negative = *q == '-';
        if (negative) ++q;
        const char* digits = q;
        long long v = 0;
        // Digits beyond what any field holds stop adding; the number is out of range then.
        for (; q < lineEnd_ && static_cast<unsigned char>(*q - '0') <= 9; ++q)
            if (v <= 99999999999LL) v = v * 10 + (*q - '0');
        if (q == digits) Fail("is not a number");
        if (negative) v = -v;
        if (v < lo || v > hi)
            Fail("is out of range: a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                 " belongs here");
        // The common case, a comma right after the digits, takes the short way.
        if (q < lineEnd_ && *q == ',' && item_ + 1 < items_) {
            q_ = q + 1;
            ++item_;
        } else {
            Finish(q, "is not a whole number");
        }
        return v;
    }

    template <class T>
    T Decimal() {
        const char* q = Start();
        T v = 0;
        const auto r = std::from_chars(q, lineEnd_, v, std::chars_format::general);
        if (r.ec == std::errc::invalid_argument || (r.ec == std::errc{} && !std::isfinite(v))) Fail("is not a number");
        if (r.ec == std::errc::result_out_of_range) Fail("is out of range");
        Finish(r.ptr, "is not a number");
        return v;
    }

    const char* p_;
    const char* end_;
    const char* next_ = nullptr;
    const char* lineEnd_ = nullptr;
    const char* q_ = nullptr;
    int line_ = 1;
    int items_ = 0;
    int item_ = 0;
};

// --- Checking -------------------------------------------------------------------------

class Checker {
public:
    explicit Checker(const GameState& s) : s_(s) {}
    std::optional<SaveFault> fault;

    // Record 2, item `item`: the hero's place.
    void Place(int item, const char* name, int value, int lo, int hi, const std::string& where) {
        if (!fault && (value < lo || value > hi))
            Refuse(FileLine(2, 0), item, std::string(name) + " is " + std::to_string(value) + ", " + where);
    }
    // Element i of Flags, which must lie in lo..hi.
    void Flag(int i, const char* name, int lo, int hi) {
        const int v = s_.Flags(i);
        if (!fault && (v < lo || v > hi))
            Refuse(FileLine(9, i / 20), i % 20 + 1,
                   std::string(name) + " is " + std::to_string(v) + " where " + std::to_string(lo) + " to " +
                       std::to_string(hi) + " belongs");
    }
    void Refuse(int line, int item, const std::string& what) {
        if (!fault) fault = SaveFault{line, "item " + std::to_string(item) + ": " + what};
    }

private:
    const GameState& s_;
};

}  // namespace

std::string WriteSaveText(const GameState& s) {
    Writer w;
    WalkSave(s, w);
    return w.Take();
}

std::optional<SaveFault> ReadSaveText(std::string_view text, GameState& into) {
    if (text.empty()) return SaveFault{0, "the file is empty"};
    try {
        Reader r(text);
        WalkSave(into, r);
        r.End();
    } catch (const Refused& e) {
        return e.fault;
    }
    return std::nullopt;
}

std::optional<SaveFault> CheckSavedGame(const GameState& s) {
    Checker c(s);
    const bool pits = s.Flags(fl::InPits) == -1;
    c.Flag(fl::InPits, "InPits", -1, 0);
    c.Flag(fl::PitRoad, "PitRoad", 0, 7);
    c.Flag(fl::HeroRoadRow, "HeroRoadRow", 0, 4);
    c.Flag(fl::HeroRoadCol, "HeroRoadCol", 0, 5);
    if (pits) {
        if (s.CurrentFloor != 2 && s.CurrentFloor != 11)
            c.Refuse(FileLine(2, 0), 1,
                     "the hero is in a pit world but on floor " + std::to_string(s.CurrentFloor) + ", not 2 or 11");
        c.Place(2, "HeroRow", s.HeroRow, -5, 9, "outside the pit worlds' rows -5 to 9");
        c.Place(3, "HeroCol", s.HeroCol, -6, 11, "outside the pit worlds' columns -6 to 11");
        if (IsPitSquare(s.HeroRow, s.HeroCol) && !pit::IsRoadSquare(s.HeroRow, s.HeroCol))
            c.Refuse(FileLine(2, 0), 2, "the hero is in a pit world but in a room of the tower, on no road");
        if (!HeroOnRoad(s))
            c.Refuse(FileLine(9, fl::PitRoad / 20), fl::PitRoad % 20 + 1,
                     "the hero's road and place on it (PitRoad, HeroRoadRow, HeroRoadCol) do not agree with his "
                     "square");
    } else {
        c.Place(1, "CurrentFloor", s.CurrentFloor, 0, 53, "not a floor of the tower (0 to 53)");
        c.Place(2, "HeroRow", s.HeroRow, 0, 4, "not a row of the tower's rooms (0 to 4)");
        c.Place(3, "HeroCol", s.HeroCol, 0, 5, "not a column of the tower's rooms (0 to 5)");
    }
    // The marker stands in the middle of the hero's room or pit square (the same rule in
    // the tower and the pits); every move adds its step to it and paints and records
    // marks around it, so one elsewhere would reach past the map.
    c.Place(8, "HeroX", s.HeroX, pit::MarkerX(s.HeroCol), pit::MarkerX(s.HeroCol),
            "not the middle of the hero's column (" + std::to_string(pit::MarkerX(s.HeroCol)) + ")");
    c.Place(9, "HeroY", s.HeroY, pit::MarkerY(s.HeroRow), pit::MarkerY(s.HeroRow),
            "not the middle of the hero's row (" + std::to_string(pit::MarkerY(s.HeroRow)) + ")");
    // A step and its passage are one room's width and the way between two rooms at most.
    c.Place(4, "StepX", s.StepX, -100, 100, "more than a room's step (-100 to 100)");
    c.Place(5, "StepY", s.StepY, -100, 100, "more than a room's step (-100 to 100)");
    c.Place(6, "PassageX", s.PassageX, -40, 40, "more than a passage's offset (-40 to 40)");
    c.Place(7, "PassageY", s.PassageY, -40, 40, "more than a passage's offset (-40 to 40)");
    c.Flag(fl::WisdomLevel, "WisdomLevel", 0, 71);
    c.Flag(fl::ResearchDone, "ResearchDone", 0, 9);
    c.Flag(fl::BockoChip1, "BockoChip1", 0, 31);
    c.Flag(fl::BockoChip2, "BockoChip2", 0, 31);
    c.Flag(fl::PromptColour, "PromptColour", 0, 15);
    c.Flag(fl::CharacterSprite, "CharacterSprite", 0, 56);
    if (s.Flags(fl::CharacterSprite) % 8 != 0)
        c.Refuse(FileLine(9, fl::CharacterSprite / 20), fl::CharacterSprite % 20 + 1,
                 "CharacterSprite " + std::to_string(s.Flags(fl::CharacterSprite)) + " starts no character's row");

    for (int k = 0; k <= 40; ++k)
        if (s.ChipLevels(k) < 0)
            c.Refuse(k <= 20 ? FileLine(22, 0) : FileLine(23, 0), k <= 20 ? k + 1 : k - 20,
                     "a chip level of " + std::to_string(s.ChipLevels(k)));
    for (int copy = 0; copy <= 6; ++copy)
        for (int type = 0; type <= 10; ++type)
            if (s.EntityJewelKind(copy, type) < 0 || s.EntityJewelKind(copy, type) > 7)
                c.Refuse(FileLine(14, copy), 6 * type + 5,
                         "an entity's jewel kind is " + std::to_string(s.EntityJewelKind(copy, type)) +
                             " where 0 to 7 belongs");
    for (int tribe = 0; tribe <= 7; ++tribe)
        for (int slot = 0; slot <= 10; ++slot)
            if (s.PitEntityLevel(tribe, slot) < 0 || s.PitEntityLevel(tribe, slot) > 8)
                c.Refuse(FileLine(15, tribe), 7 * slot + 1,
                         "a pit creature's level is " + std::to_string(s.PitEntityLevel(tribe, slot)) +
                             " where 0 to 8 belongs");
    // A trap on a floor of the tower is drawn in its room of that floor's map.
    for (int t = 0; t <= 54; ++t)
        if (s.TrapFloor(t) >= 0 && s.TrapFloor(t) <= 53 &&
            (s.TrapRow(t) < 0 || s.TrapRow(t) > 4 || s.TrapCol(t) < 0 || s.TrapCol(t) > 5))
            c.Refuse(FileLine(13, t), s.TrapRow(t) < 0 || s.TrapRow(t) > 4 ? 2 : 3,
                     "trap " + std::to_string(t) + " on floor " + std::to_string(s.TrapFloor(t)) +
                         " is in no room (row " + std::to_string(s.TrapRow(t)) + ", column " +
                         std::to_string(s.TrapCol(t)) + ")");
    // During his hunt the Crow Lord walks the tower's rooms toward the hero, and each of
    // his steps reads the room he stands in.
    if (s.Flags(fl::CrowLordStage) == 3) {
        const int lord = vip::CrowLord, floor = s.VipFloor(lord), row = s.VipRow(lord), col = s.VipCol(lord);
        if (floor < 0 || floor > 53 || row < 0 || row > 4 || col < 0 || col > 5)
            c.Refuse(FileLine(1, lord / 6), lord % 6 * 3 + 1,
                     "the Crow Lord hunts the hero from floor " + std::to_string(floor) + ", row " +
                         std::to_string(row) + ", column " + std::to_string(col) + ", which is no room of the tower");
    }
    for (int h = 0; h <= 99; ++h)
        if (s.HonchoJewelKind(h) < 0 || s.HonchoJewelKind(h) > 7)
            c.Refuse(FileLine(20, h / 10), h % 10 + 1,
                     "a head honcho's jewel kind is " + std::to_string(s.HonchoJewelKind(h)) + " where 0 to 7 belongs");
    return c.fault;
}

}  // namespace zorv
