/*
 * Turns a game colour number into 0xRRGGBB, either from the fixed 16-entry palette or by swapping
 * red and blue.
 */
#include "core/colour.h"

namespace zorv {

Rgb ColourOf(long long a) {
    static constexpr Rgb palette[16] = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    if (a >= 0 && a <= 15) return palette[a];
    // Only the low 24 bits count, so 0x0000FF (red in the low byte) comes out as 0xFF0000.
    auto v = static_cast<std::uint32_t>(a) & 0xFFFFFFu;
    const Rgb r = v & 0xFF, gr = (v >> 8) & 0xFF, b = (v >> 16) & 0xFF;
    return (r << 16) | (gr << 8) | b;
}

}  // namespace zorv
