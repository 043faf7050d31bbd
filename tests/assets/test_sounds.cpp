// Our own synthesised sounds: valid wave files, one per name, none clipped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assets/sounds.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;

// Reads a little-endian value from the highest byte down, shifting each in; the bytes 0x44 0xAC
// give 0xAC44 = 44100. at() throws if the range runs past the buffer.
std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b.at(at + i);
    return v;
}
std::string Tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + at, b.begin() + at + 4);
}

// Samples start at byte 44, the end of the header checked below, and a trailing odd byte is
// ignored. The cast makes values of 0x8000 and above negative, so 0xFFFF becomes -1.
std::vector<std::int16_t> SamplesOf(const std::vector<std::uint8_t>& b) {
    std::vector<std::int16_t> s;
    for (std::size_t i = 44; i + 1 < b.size(); i += 2) s.push_back(static_cast<std::int16_t>(Le(b, i, 2)));
    return s;
}

// Generated once for all tests of this file.
const std::vector<std::vector<std::uint8_t>>& AllSounds() {
    // The static is built on the first call and reused by every later test.
    static const std::vector<std::vector<std::uint8_t>> all = [] {
        std::vector<std::vector<std::uint8_t>> v;
        for (int n = 0; n < kSoundCount; ++n) v.push_back(SynthesiseSound(n));
        return v;
    }();
    return all;
}

bool IsAmbience(int n) { return n == 29 || n == 32 || n == 33 || n == 46 || n == 50; }

TEST(SynthesisedSounds, EveryOneIsAMonoSixteenBitWaveWhoseHeaderCountsMatch) {
    for (int n = 0; n < kSoundCount; ++n) {
        SCOPED_TRACE(std::string(kSoundNames[n]));
        const auto& b = AllSounds()[n];
        ASSERT_GT(b.size(), 44u);
        EXPECT_EQ(Tag(b, 0), "RIFF");
        EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
        EXPECT_EQ(Tag(b, 8), "WAVE");
        EXPECT_EQ(Tag(b, 12), "fmt ");
        EXPECT_EQ(Le(b, 16, 4), 16u);
        EXPECT_EQ(Le(b, 20, 2), 1u);      // PCM
        EXPECT_EQ(Le(b, 22, 2), 1u);      // mono
        EXPECT_EQ(Le(b, 24, 4), 22050u);  // sample rate
        EXPECT_EQ(Le(b, 28, 4), 44100u);  // byte rate
        EXPECT_EQ(Le(b, 32, 2), 2u);      // block align
        EXPECT_EQ(Le(b, 34, 2), 16u);     // bits
        EXPECT_EQ(Tag(b, 36), "data");
        // The data size must equal every byte after the 44-byte header, and the RIFF size every
        // byte after its first eight.
        EXPECT_EQ(Le(b, 40, 4), b.size() - 44);
        EXPECT_EQ((b.size() - 44) % 2, 0u);
    }
}

TEST(SynthesisedSounds, LengthsSuitTheirUse) {
    for (int n = 0; n < kSoundCount; ++n) {
        SCOPED_TRACE(std::string(kSoundNames[n]));
        // Data bytes over the byte rate of 44100 (22050 samples × 2 bytes) gives seconds; 22050
        // data bytes are 0.5 s.
        const double seconds = static_cast<double>(AllSounds()[n].size() - 44) / 44100.0;
        EXPECT_GE(seconds, 0.2);
        // The five ambience numbers may run to 3.5 s and all others only to 2.6 s.
        EXPECT_LE(seconds, IsAmbience(n) ? 3.5 : 2.6);
    }
    // The refusal horn and the grunt are waited for, often several times in a row.
    for (int n : {34, 1, 9, 48})
        EXPECT_LE(static_cast<double>(AllSounds()[n].size() - 44) / 44100.0, 0.6) << kSoundNames[n];
}

TEST(SynthesisedSounds, NoSampleReachesFullScaleAndNoneIsSilent) {
    for (int n = 0; n < kSoundCount; ++n) {
        SCOPED_TRACE(std::string(kSoundNames[n]));
        const auto s = SamplesOf(AllSounds()[n]);
        int peak = 0;
        for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
        // 90% of 32767 is about 29490; the floor 32767 / 4 is 8191 in integer division.
        EXPECT_LE(peak, 29491);  // below 90% of full scale: nothing flattened at the top
        EXPECT_GT(peak, 32767 / 4);
        // Starts and ends at rest: no click.
        EXPECT_LT(std::abs(s.front()), 328);
        EXPECT_LT(std::abs(s.back()), 328);
    }
}

TEST(SynthesisedSounds, FiftyFiveDistinctSoundsTheSameEveryTime) {
    // Identical byte vectors collapse in the set, so a size of 55 means no two sounds match.
    // Generating four of them again checks that synthesis gives the same bytes each time.
    std::set<std::vector<std::uint8_t>> distinct(AllSounds().begin(), AllSounds().end());
    EXPECT_EQ(distinct.size(), 55u);
    for (int n : {0, 10, 29, 54}) EXPECT_EQ(SynthesiseSound(n), AllSounds()[n]) << kSoundNames[n];
    EXPECT_THROW(SynthesiseSound(-1), std::out_of_range);
    EXPECT_THROW(SynthesiseSound(55), std::out_of_range);
}

TEST(SynthesisedSounds, WriteAllSoundsWritesEveryFileUnderItsGameName) {
    const fs::path folder = fs::temp_directory_path() / ("zorv-sounds-test-" + std::to_string(::getpid()));
    // The folder is cleared first, so files left from an earlier run cannot change the count of
    // 55.
    fs::remove_all(folder);
    ASSERT_TRUE(WriteAllSounds(folder / "game"));
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder / "game")) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 55);
    for (int n = 0; n < kSoundCount; ++n) {
        std::ifstream f(folder / "game" / std::string(kSoundNames[n]), std::ios::binary);
        ASSERT_TRUE(f) << kSoundNames[n];
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes, AllSounds()[n]) << kSoundNames[n];
    }
    // A folder that cannot be made (a file stands in its way) is reported.
    std::ofstream(folder / "blocker") << "x";
    EXPECT_FALSE(WriteAllSounds(folder / "blocker" / "game"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace zorv
