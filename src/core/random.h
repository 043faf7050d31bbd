#pragma once
// The game's one random generator: a uniform fraction in [0, 1); Draw(n) is the
// integer part of fraction x n. Tests queue the fractions it returns to force a branch.
#include <cstdint>
#include <deque>
#include <optional>
#include <random>

namespace zorv {

class Random {
public:
    double Rnd();
    int Draw(int n) { return static_cast<int>(Rnd() * n); }
    void Reseed(std::uint32_t seed) { engine_.seed(seed); }
    // Reseed from the clock, or from the fixed seed when one is set (a scripted game).
    void ReseedFromClock();
    void SetFixedClockSeed(std::optional<std::uint32_t> seed) { fixedClockSeed_ = seed; }
    void Queue(double fraction) { queue_.push_back(fraction); }
    void ClearQueue() { queue_.clear(); }
    std::size_t Queued() const { return queue_.size(); }

private:
    std::mt19937 engine_{12345u};
    std::deque<double> queue_;
    std::optional<std::uint32_t> fixedClockSeed_;
};

}  // namespace zorv
