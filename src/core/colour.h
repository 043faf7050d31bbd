#pragma once
#include <cstdint>

namespace zorv {

// A colour as the window layer paints it: 0xRRGGBB.
using Rgb = std::uint32_t;

// The game's colour numbers: 0..15 name the 16-colour palette, anything larger is an
// RGB value with red in the low byte (the old Windows order).
Rgb ColourOf(long long colourNumber);

// The system's button-face grey, the normal background of the status labels.
inline constexpr Rgb ButtonFace = 0xF0F0F0;

}  // namespace zorv
