#pragma once
// Fixed-size tables that keep the bounds the game gives them (a table may start at -5).
// Mended: every index is checked; a bad one throws, so a fault shows up in a test
// instead of silently corrupting a neighbouring table.
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorv {

struct IndexError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

template <int Lo, int Hi>
struct Dim {
    static_assert(Hi >= Lo);
    static constexpr int lo = Lo;
    static constexpr int hi = Hi;
    static constexpr int size = Hi - Lo + 1;
};

template <class T, class... Ds>
class Table {
public:
    static constexpr int rank = sizeof...(Ds);
    static constexpr std::size_t count = (static_cast<std::size_t>(Ds::size) * ...);
    static constexpr std::array<int, rank> lows{Ds::lo...};
    static constexpr std::array<int, rank> highs{Ds::hi...};

    template <class... I>
    T& operator()(I... idx) {
        static_assert(sizeof...(I) == rank, "wrong number of indices");
        return data_[offset({static_cast<int>(idx)...})];
    }
    template <class... I>
    const T& operator()(I... idx) const {
        static_assert(sizeof...(I) == rank, "wrong number of indices");
        return data_[offset({static_cast<int>(idx)...})];
    }
    // Whether the indices lie inside the table: callers use it to refuse a move
    // instead of indexing past the end.
    template <class... I>
    static constexpr bool inBounds(I... idx) {
        std::array<int, rank> a{static_cast<int>(idx)...};
        for (int k = 0; k < rank; ++k)
            if (a[k] < lows[k] || a[k] > highs[k]) return false;
        return true;
    }
    // Access by a runtime list of indices (the script driver and the save code).
    T& at(const std::vector<int>& idx) {
        if (static_cast<int>(idx.size()) != rank) throw IndexError("wrong number of indices");
        std::array<int, rank> a{};
        for (int k = 0; k < rank; ++k) a[k] = idx[k];
        return data_[offset(a)];
    }
    void fill(const T& v) { data_.fill(v); }
    T* begin() { return data_.data(); }
    T* end() { return data_.data() + count; }
    const T* begin() const { return data_.data(); }
    const T* end() const { return data_.data() + count; }
    bool operator==(const Table&) const = default;

private:
    static std::size_t offset(const std::array<int, rank>& a) {
        std::size_t off = 0;
        for (int k = 0; k < rank; ++k) {
            if (a[k] < lows[k] || a[k] > highs[k])
                throw IndexError("index " + std::to_string(a[k]) + " outside " + std::to_string(lows[k]) + ".." +
                                 std::to_string(highs[k]));
            off = off * static_cast<std::size_t>(highs[k] - lows[k] + 1) + static_cast<std::size_t>(a[k] - lows[k]);
        }
        return off;
    }
    std::array<T, count> data_{};
};

// A 0-based list built whole from a literal list (the game's name and number tables).
template <class T>
class VTable {
public:
    VTable() = default;
    VTable(std::initializer_list<T> init) : data_(init) {}
    explicit VTable(std::vector<T> v) : data_(std::move(v)) {}
    T& operator()(int i) { return data_.at(check(i)); }
    const T& operator()(int i) const { return data_.at(check(i)); }
    int size() const { return static_cast<int>(data_.size()); }
    bool empty() const { return data_.empty(); }
    void assign(std::vector<T> v) { data_ = std::move(v); }
    const std::vector<T>& items() const { return data_; }
    bool operator==(const VTable&) const = default;

private:
    std::size_t check(int i) const {
        if (i < 0 || i >= static_cast<int>(data_.size()))
            throw IndexError("index " + std::to_string(i) + " outside 0.." +
                             std::to_string(static_cast<int>(data_.size()) - 1));
        return static_cast<std::size_t>(i);
    }
    std::vector<T> data_;
};

// Mended: 16-bit game counters saturate at the bounds of their width instead of
// wrapping round to the other end.
constexpr std::int16_t Sat16(long long v) {
    return v > 32767 ? std::int16_t{32767} : v < -32768 ? std::int16_t{-32768} : static_cast<std::int16_t>(v);
}

// The per-combatant tables (stamina, strength, defence, initiative, ...) hold 32-bit
// numbers: a reward or a wound saturates at that width, never at 16 bits, so a value
// already past 32767 is neither cut down by a gain nor raised by a loss.
constexpr std::int32_t Sat32(long long v) {
    constexpr long long Lo = std::numeric_limits<std::int32_t>::min(), Hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v > Hi ? Hi : v < Lo ? Lo : v);
}

}  // namespace zorv
