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

// A combatant's number: stamina, strength, defence, initiative, strike power, kill
// bonus or armour, of an entity type, a head honcho's formula or the hero. It is held in
// 32 bits but kept within -Limit..Limit: every store saturates there, and a save that
// holds a number outside is refused. Play never comes near the bounds (the hero's
// numbers stay in the hundreds), and inside them every formula the game forms from
// these numbers (ten times the initiative, twice a stamina, a sum of a few with 16-bit
// counters) stays far inside 32 bits, so no gain, loss or roll can overflow.
class Stat {
public:
    static constexpr std::int32_t Limit = 1'000'000;

    constexpr Stat() = default;
    constexpr explicit Stat(long long v) : v_(Clamp(v)) {}
    constexpr Stat& operator=(long long v) {
        v_ = Clamp(v);
        return *this;
    }
    // Read as a plain number: only a store needs the bounds.
    constexpr operator std::int32_t() const { return v_; }  // NOLINT(google-explicit-constructor)

    // A change of any size: one past twice the bounds lands on a bound whatever the
    // value was, so the sum is only formed where it cannot overflow.
    constexpr Stat& operator+=(long long d) {
        v_ = d > 2LL * Limit ? Limit : d < -2LL * Limit ? -Limit : Clamp(v_ + d);
        return *this;
    }
    constexpr Stat& operator-=(long long d) { return *this += d < -2LL * Limit ? 2LL * Limit + 1 : -d; }

    static constexpr std::int32_t Clamp(long long v) {
        return static_cast<std::int32_t>(v > Limit ? Limit : v < -Limit ? -Limit : v);
    }

private:
    std::int32_t v_ = 0;
};

}  // namespace zorv
