// Our own tune: a valid stereo wave file for the MP3 encoder, about a minute long,
// heard from its first bar to its last and never clipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/tune.h"

namespace zorv {
namespace {

std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b.at(at + i);
    return v;
}

TEST(Tune, IsAMinuteOfStereoWaveHeardThroughoutAndNeverClipped) {
    const std::vector<std::uint8_t> b = SynthesiseTune();
    ASSERT_GT(b.size(), 44u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Le(b, 20, 2), 1u);  // PCM
    EXPECT_EQ(Le(b, 22, 2), 2u);  // stereo
    EXPECT_EQ(Le(b, 24, 4), 44100u);
    EXPECT_EQ(Le(b, 34, 2), 16u);
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    const std::size_t frames = Le(b, 40, 4) / 4;
    ASSERT_EQ(Le(b, 40, 4), b.size() - 44);
    const double seconds = static_cast<double>(frames) / 44100.0;
    EXPECT_GT(seconds, 45.0);
    EXPECT_LT(seconds, 90.0);

    // Every five seconds but the fading end holds music; no sample reaches full scale.
    int peak = 0;
    const std::size_t slice = 5 * 44100;
    for (std::size_t from = 0; from + slice <= frames; from += slice) {
        double sum = 0.0;
        for (std::size_t f = from; f < from + slice; ++f)
            for (int c = 0; c < 2; ++c) {
                const int s = static_cast<std::int16_t>(Le(b, 44 + 4 * f + 2 * c, 2));
                peak = std::max(peak, std::abs(s));
                sum += static_cast<double>(s) * s;
            }
        EXPECT_GT(std::sqrt(sum / (2.0 * slice)), 1000.0) << "silent from " << from / 44100 << " s";
    }
    EXPECT_LT(peak, 32000);
    EXPECT_GT(peak, 20000);
    // It ends in silence, not with a click.
    EXPECT_LT(std::abs(static_cast<std::int16_t>(Le(b, b.size() - 2, 2))), 50);
}

}  // namespace
}  // namespace zorv
