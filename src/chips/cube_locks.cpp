// The security cells of the fourteen cubes, rolled afresh at each day's end.
#include "chips/chips.h"
#include "core/core.h"

namespace zorv {

void RollCubeLocks(Game& g) {
    g.Flags(fl::HacksToday) = 0;
    const int upgrades = g.ChipLevels(chip::Xtcy602);
    for (int cell = 0; cell <= fl::CubeLocksLast - fl::CubeLocks; ++cell) {
        const int cube = cell / 9;
        const int m = 3 + cube - upgrades;
        // Mended: a multiplier of 0 or less opens the cell; drawn from, it would give a
        // negative cell that no hack could ever pass.
        g.Flags(fl::CubeLocks + cell) = m > 0 ? Sat16(g.rnd.Draw(m)) : 0;
    }
}

}  // namespace zorv
