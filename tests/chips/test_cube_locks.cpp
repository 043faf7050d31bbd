// The cubes' security cells of a day: each cube's cells drawn below its multiplier,
// which the 602xtcy chips lower; at a multiplier of 0 or less every cell is open.
#include "chips/chip_fixture.h"

namespace zorv::test {
namespace {

class CubeLocks : public ChipTest {};

TEST_F(CubeLocks, EachCellIsDrawnBelowItsCubesMultiplierAndNeverBelowZero) {
    struct Case {
        int upgrades, cube;
        double fraction;
        int cell;
    } cases[] = {
        {0, 0, 0.99, 2},    // cube 0 without upgrades: multiplier 3
        {0, 13, 0.99, 15},  // the last cube: multiplier 16
        {2, 0, 0.99, 0},    // multiplier 1: always open
        {3, 0, 0.99, 0},    // multiplier 0: open, not drawn
        {9, 1, 0.99, 0},    // multiplier -5: open, never negative
        {9, 13, 0.5, 3},    // multiplier 7
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("602xtcy " + Str(c.upgrades) + ", cube " + Str(c.cube));
        Reset();
        g.ChipLevels(chip::Xtcy602) = static_cast<i16>(c.upgrades);
        g.Flags(fl::HacksToday) = 3;
        // Only the cells that draw take a fraction; queue one for each, the case's
        // fraction for the cube looked at.
        for (int cell = 0; cell < 126; ++cell)
            if (3 + cell / 9 - c.upgrades > 0) g.rnd.Queue(cell / 9 == c.cube ? c.fraction : 0.0);
        RollCubeLocks(g);
        EXPECT_EQ(g.rnd.Queued(), 0u);
        EXPECT_EQ(g.Flags(fl::HacksToday), 0);
        for (int s = 0; s < 9; ++s) EXPECT_EQ(g.Flags(fl::CubeLocks + 9 * c.cube + s), c.cell);
        for (int cell = 0; cell < 126; ++cell) EXPECT_GE(g.Flags(fl::CubeLocks + cell), 0);
    }
}

}  // namespace
}  // namespace zorv::test
