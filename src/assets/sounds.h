#pragma once
// The game's 55 sound effects, synthesised by our own code (no recorded sound is
// used). Each is a complete 16-bit mono PCM wave file at 22050 Hz.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/sound_names.h"

namespace zorv {

inline constexpr int kSoundRate = 22050;

// The whole wave file (44-byte RIFF header and samples) of sound n, 0..54.
// Throws std::out_of_range for another n. The same n always gives the same bytes.
std::vector<std::uint8_t> SynthesiseSound(int n);

// Writes all 55 sounds into folder under the game's file names. False when a file
// could not be written.
bool WriteAllSounds(const std::filesystem::path& folder);

}  // namespace zorv
