// The fuzzer's own mutation for save files (linked into the fuzzer alone). Flipping
// bytes of a 6705-line save nearly always breaks a line or a number, and the loader
// refuses the file before the game ever plays on it. Two mutations in three here keep
// the file whole and change one to three items to a number a damaged file might hold:
// the extremes of its width (+-2147483647, -2147483648 and numbers near them or near a
// million, the 16-bit bounds, 1E+300 in a decimal) or a small number, aimed often at
// the combatants' numbers (record 4), the hero's place and marker (record 2), the
// decimals (records 18 and 21), the flags and the tower's entities; or they bring a
// live entity into the hero's room, so a strike meets the numbers. The third is
// libFuzzer's own, so damage to the lines themselves is still tried.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "saves/save_format.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// clang-format off
const char* const Whole32[] = {
    "2147483647", "-2147483647", "-2147483648", "2147483646", "-2147483646", "2147483600", "-2147483600",
    "2000000000", "1073741824", "-1073741824", "214748365", "-214748365", "1000000", "-1000000", "999999",
    "-999999", "1000001", "-1000001", "65536", "32768", "-32769"};
const char* const Whole16[] = {
    "32767", "-32768", "32766", "-32767", "32700", "-32700", "16384", "-16384", "10000", "-10000", "3277",
    "-3277", "1640", "-160", "600", "601", "500", "540", "440"};
const char* const Decimals[] = {
    "1E+300", "-1E+300", "3E+9", "-3E+9", "1.7976931348623157E+308", "3.4E+38", "-3.4E+38", "2147483648",
    "-2147483649", "1E+19", "32768"};
const char* const Small[] = {
    "-1", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "17", "24", "29", "53", "54",
    "71", "72", "99", "100", "255"};
// clang-format on

template <std::size_t N>
const char* Any(std::mt19937& rng, const char* const (&values)[N]) {
    return values[rng() % N];
}

// The bytes of file line `line` (from 1) without its line break, or an empty view
// when the file has no such line.
std::string_view Line(std::string_view text, int line, std::size_t& at) {
    at = 0;
    for (int l = 1; l < line; ++l) {
        const std::size_t nl = text.find('\n', at);
        if (nl == std::string_view::npos) return {};
        at = nl + 1;
    }
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    if (end > at && text[end - 1] == '\r') --end;
    return text.substr(at, end - at);
}

// Item `item` (from 0) of line `line` of the text replaced by `value`; false when the
// line or the item is not there.
bool ReplaceItem(std::string& text, int line, int item, const std::string& value) {
    std::size_t at = 0;
    const std::string_view l = Line(text, line, at);
    std::size_t from = 0;
    for (int i = 0; i < item; ++i) {
        from = l.find(',', from);
        if (from == std::string_view::npos) return false;
        ++from;
    }
    std::size_t to = l.find(',', from);
    if (to == std::string_view::npos) to = l.size();
    if (l.empty() && item > 0) return false;
    text.replace(at + from, to - from, value);
    return true;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    using zorv::FileLine;
    using zorv::SaveRecords;
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    if (pick(3) == 0) return LLVMFuzzerMutate(data, size, maxSize);
    std::string text(reinterpret_cast<const char*>(data), size);
    bool changed = false;
    for (int n = 1 + pick(3); n > 0; --n) {
        int record = 0, item = 0;
        std::string value;
        const int aim = pick(100);
        if (aim < 30) {
            record = 4;
            item = pick(SaveRecords[4].items);
            value = pick(5) == 0 ? Any(rng, Small) : Any(rng, Whole32);
        } else if (aim < 50) {
            record = 2;
            item = pick(SaveRecords[2].items);
            value = pick(3) == 0 ? Any(rng, Small) : Any(rng, Whole16);
        } else if (aim < 60) {
            record = pick(3) == 0 ? 21 : 18;
            item = pick(SaveRecords[static_cast<std::size_t>(record)].items);
            value = Any(rng, Decimals);
        } else if (aim < 70) {
            // A live entity of the tower into the hero's room, so a strike meets it.
            std::size_t at = 0;
            const std::string_view place = Line(text, FileLine(2, 0), at);
            std::string_view rest = place;
            std::string where[3];
            for (std::string& w : where) {
                const std::size_t comma = rest.find(',');
                w = std::string(rest.substr(0, comma));
                rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            }
            const int copy = pick(SaveRecords[14].lines), type = pick(11);
            for (int i = 0; i < 3; ++i)
                changed = ReplaceItem(text, FileLine(14, copy), 6 * type + i, where[i]) || changed;
            changed = ReplaceItem(text, FileLine(14, copy), 6 * type + 5, std::to_string(1 + pick(60))) || changed;
            continue;
        } else {
            static const int others[] = {1, 9, 9, 10, 11, 12, 13, 14, 14, 15, 16, 17, 19, 20, 22, 23, 6, 8};
            record = others[pick(static_cast<int>(std::size(others)))];
            item = pick(SaveRecords[static_cast<std::size_t>(record)].items);
            value = pick(2) == 0 ? Any(rng, Small) : Any(rng, Whole16);
        }
        // The hero's own line of the combatants' numbers half the time.
        const int line = record == 4 && pick(2) == 0 ? 11 : pick(SaveRecords[static_cast<std::size_t>(record)].lines);
        changed = ReplaceItem(text, FileLine(record, line), item, value) || changed;
    }
    if (!changed || text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}
