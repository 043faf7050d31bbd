/*
 * Checks the core helpers the game runs on: bounds-checked tables with any lower bound, 16-bit
 * saturation, colour numbers, the random generator with its queue of forced fractions, and the
 * timer bank that holds game timers during modal waits. Each test builds its own objects, so no
 * state carries between them.
 */
#include <gtest/gtest.h>

#include "core/checked_table.h"
#include "core/colour.h"
#include "core/random.h"
#include "core/timers.h"

namespace zorv {

TEST(CheckedTable, KeepsLowerBoundsAndThrowsOutside) {
    // Each Dim is an inclusive index range that keeps its lower bound, so this table takes rows
    // -5..9 and columns -6..11, and cells never written read as zero.
    Table<int, Dim<-5, 9>, Dim<-6, 11>> t;
    t(-5, -6) = 1;
    t(9, 11) = 2;
    EXPECT_EQ(t(-5, -6), 1);
    EXPECT_EQ(t(9, 11), 2);
    EXPECT_EQ(t(0, 0), 0);
    // One past the first dimension's top, or one below the second's bottom, throws IndexError
    // instead of landing in a neighbouring cell.
    EXPECT_THROW(t(10, 0), IndexError);
    EXPECT_THROW(t(0, -7), IndexError);
    // inBounds is static and inclusive at both ends: 53 is the last valid index of Dim<0, 53>.
    EXPECT_TRUE((Table<int, Dim<0, 53>>::inBounds(53)));
    EXPECT_FALSE((Table<int, Dim<0, 53>>::inBounds(54)));
    EXPECT_FALSE((Table<int, Dim<0, 53>>::inBounds(-1)));
    // A single index on a two-dimensional table throws too, so the number of indices is checked as
    // well as their values.
    EXPECT_THROW(t.at({0}), IndexError);
    // A VTable is indexed from zero over its initial items, so three items allow indices 0..2.
    VTable<int> v{1, 2, 3};
    EXPECT_EQ(v(2), 3);
    EXPECT_THROW(v(3), IndexError);
    EXPECT_THROW(v(-1), IndexError);
}

TEST(CheckedTable, CountersSaturate) {
    // Sat16 clamps to the signed 16-bit range instead of wrapping: 40000 becomes 32767, -40000
    // becomes -32768, and in-range values pass unchanged.
    EXPECT_EQ(Sat16(40000), 32767);
    EXPECT_EQ(Sat16(-40000), -32768);
    EXPECT_EQ(Sat16(-5), -5);
}

// Numbers 0..15 pick palette entries, and larger numbers are read with red in the low byte, the
// result compared as 0xRRGGBB. So 2237106 is 0x2222B2, giving 0xB22222, and 16 is 0x000010, giving
// 0x100000.
TEST(Colour, PaletteAndRgbWithRedInTheLowByte) {
    // clang-format off
    struct Case { long long n; Rgb rgb; } cases[] = {
        {0, 0x000000}, {7, 0xC0C0C0}, {8, 0x808080}, {12, 0xFF0000}, {14, 0xFFFF00}, {15, 0xFFFFFF},
        {2237106, 0xB22222}, {2139610, 0xDAA520}, {16, 0x100000},
    };
    // clang-format on
    for (auto c : cases) EXPECT_EQ(ColourOf(c.n), c.rgb) << c.n;
}

TEST(RandomGenerator, DrawsAreTheIntegerPartAndQueuedFractionsComeFirst) {
    Random r;
    r.Reseed(7);
    // A thousand seeded draws must all fall in 0..5 for Draw(6).
    for (int i = 0; i < 1000; ++i) {
        int d = r.Draw(6);
        ASSERT_GE(d, 0);
        ASSERT_LT(d, 6);
    }
    // Queued fractions are used in order before the generator. Draw(5) takes the integer part of 5
    // times the fraction, so 0.999 gives 4 (from 4.995) and 0.0 gives 0, and Rnd returns the third
    // fraction unchanged.
    r.Queue(0.999);
    r.Queue(0.0);
    r.Queue(0.5);
    EXPECT_EQ(r.Draw(5), 4);
    EXPECT_EQ(r.Draw(5), 0);
    EXPECT_DOUBLE_EQ(r.Rnd(), 0.5);
    Random a, b;
    a.Reseed(99);
    b.Reseed(99);
    // Two generators reseeded with one seed give the same sequence.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Rnd(), b.Rnd());
    // A fixed clock seed makes ReseedFromClock repeatable, so both generators again agree.
    a.SetFixedClockSeed(5u);
    b.SetFixedClockSeed(5u);
    a.ReseedFromClock();
    b.ReseedFromClock();
    EXPECT_EQ(a.Rnd(), b.Rnd());
}

TEST(TimerBank, GameTimersWaitWhileModalAnimationsRunOn) {
    TimerBank bank;
    int game = 0, anim = 0;
    // The flag says whether the timer keeps running during a modal wait: TRAP_T is held and
    // VOLCANO_T is not.
    bank.add("TRAP_T", false, [&] { ++game; });
    bank.add("VOLCANO_T", true, [&] { ++anim; });
    bank.enable("TRAP_T", 3000);
    bank.enable("VOLCANO_T", 800);
    // Modal waits nest, so two entries need two leaves before held ticks are released.
    bank.enterModal();
    bank.enterModal();
    // A held timer's fire returns false and does not run the callback. The tick is remembered, but
    // only once.
    EXPECT_FALSE(bank.fire("TRAP_T"));
    EXPECT_FALSE(bank.fire("TRAP_T"));  // at most one held tick per timer
    EXPECT_TRUE(bank.fire("VOLCANO_T"));
    // After one leave the depth is still 1, so the trap tick stays held and has not run.
    bank.leaveModal();
    EXPECT_EQ(game, 0);
    bank.leaveModal();
    // Leaving the last level does not run held ticks. takePending hands back the held timer names
    // so the caller can fire them.
    auto held = bank.takePending();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0], "TRAP_T");
    EXPECT_EQ(anim, 1);
    EXPECT_TRUE(bank.fire("TRAP_T"));
    EXPECT_EQ(game, 1);
    // A disabled timer no longer fires.
    bank.disable("TRAP_T");
    EXPECT_FALSE(bank.fire("TRAP_T"));
    EXPECT_EQ(game, 1);
}

TEST(TimerBank, DisablingDropsAHeldTick) {
    TimerBank bank;
    int n = 0;
    bank.add("CROW_T", false, [&] { ++n; });
    bank.enable("CROW_T", 100);
    bank.enterModal();
    // A tick held during the wait is dropped when its timer is disabled before the wait ends, so
    // takePending has nothing to return.
    bank.fire("CROW_T");
    bank.disable("CROW_T");
    bank.leaveModal();
    EXPECT_TRUE(bank.takePending().empty());
}

}  // namespace zorv
