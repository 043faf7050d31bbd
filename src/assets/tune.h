#pragma once
// The game's tune, "bet.mp3" of the Settings menu: composed and synthesised by our own
// code (a plucked harp, a bass, a string pad, a lead voice and soft drums in D minor),
// written as a wave file that the build encodes to MP3.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace zorv {

inline constexpr int kTuneRate = 44100;

// The whole wave file of the tune: 16-bit stereo PCM at 44100 Hz, 44-byte header.
// The same bytes every time.
std::vector<std::uint8_t> SynthesiseTune();

// Writes the tune's wave file; false when it could not be written.
bool WriteTune(const std::filesystem::path& file);

}  // namespace zorv
