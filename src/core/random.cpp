/*
 * Rnd hands out the fractions a test queued first, oldest first, and draws from the engine only
 * once the queue is empty; ReseedFromClock mixes two clocks unless a fixed seed was set.
 */
#include "core/random.h"

#include <chrono>

namespace zorv {

double Random::Rnd() {
    if (!queue_.empty()) {
        double f = queue_.front();
        queue_.pop_front();
        return f;
    }
    // 32 random bits make a fraction that is never 1.
    return static_cast<double>(engine_()) / 4294967296.0;
}

void Random::ReseedFromClock() {
    if (fixedClockSeed_) {
        engine_.seed(*fixedClockSeed_);
        return;
    }
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                 std::chrono::system_clock::now().time_since_epoch().count();
    // Folds the upper 32 bits of the mixed tick count into the lower ones, so that both halves
    // change the 32-bit seed.
    engine_.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

}  // namespace zorv
