// Bocko and Zandu together in the hero's room swap wires: a free chip and a stamina bonus
// once the six days have passed, a line saying so before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/room_world.h"

namespace zorv::test {
namespace {

// Written while the days have not passed; Swaps counts it and the swap line alike, so 0 means
// neither fired.
const std::string AnotherDay = " ~   Bocko and Zandu will swap wires another day ...";

struct SwapWorld : RoomWorld {
    // The hero on floor 6 at (1, 1) with each listed VIP in his room; wisdom 7 and stamina 80 make
    // the bonus visible: 80 + 4 * 7 = 108.
    SwapWorld(std::initializer_list<int> vips, int days) {
        Place(6, 1, 1);
        for (int v : vips) PutVipHere(v);
        g.Flags(fl::WireSwapDays) = static_cast<i16>(days);
        g.Flags(fl::WisdomLevel) = 7;
        g.Stamina(11) = 80;
    }
    int Swaps() const {
        int n = 0;
        // Each matching line adds 1 (the bool as 0 or 1).
        for (const auto& line : Lines()) n += line == AnotherDay || line == " ~   Bocko and Zandu swap wires ...";
        return n;
    }
};

TEST(WireSwap, OnlyBockoAndZanduTogether) {
    // Either one alone with the days at -1: no line, no chip, and the -1 untouched.
    for (int v : {vip::Bocko, vip::Zandu}) {
        SwapWorld w({v}, -1);
        w.Run(CheckVips);
        EXPECT_EQ(w.Swaps(), 0);
        EXPECT_EQ(w.g.Flags(fl::WireSwapDays), -1);
        EXPECT_EQ(w.g.ChipLevels(chip::Total), 0);
    }
}

TEST(WireSwap, BetweenSwapsOnlyALine) {
    // Days 0 to 5 give only the another-day line; the check leaves the counter, stamina and chips
    // as they were, and reports Bocko before Zandu though Zandu was placed first.
    for (int days = 0; days <= 5; ++days) {
        SwapWorld w({vip::Zandu, vip::Bocko}, days);
        const auto chips = w.g.ChipLevels;
        w.Run(CheckVips);
        EXPECT_EQ(w.Timeline(),
                  (std::vector<std::string>{"msg  ~  ", "msg  ~   >>>>>>>>  Bocko here", "sound allright.wav",
                                            "msg  ~  ", "msg  ~   >>>>>>>>  Zandu here", "sound allboard.wav",
                                            "msg  ~  ", "msg " + AnotherDay}))
            << days;
        EXPECT_EQ(w.g.Flags(fl::WireSwapDays), days);
        EXPECT_EQ(w.g.Stamina(11), 80);
        EXPECT_TRUE(w.g.ChipLevels == chips);
    }
}

TEST(WireSwap, TheSwapGivesAChipAndStamina) {
    struct Case {
        double draw;
        int chip;  // the ChipNames entry won
        int wisdom;
    };
    // Draws 0.0 and 0.999 win the ChipNames entries 13 and 31, 0.5 wins 22; wisdom 0 checks a
    // bonus of nothing.
    for (const Case& c : {Case{0.0, 13, 7}, Case{0.999, 31, 7}, Case{0.5, 22, 0}}) {
        SwapWorld w({vip::Bocko, vip::Zandu}, -1);
        w.g.Flags(fl::WisdomLevel) = static_cast<i16>(c.wisdom);
        w.g.rnd.Queue(c.draw);
        w.Run(CheckVips);
        const std::string name = w.g.ChipNames(c.chip);
        SCOPED_TRACE(name);

        std::vector<std::string> expected{"msg  ~  ", "msg  ~   >>>>>>>>  Bocko here", "sound allright.wav",
                                          "msg  ~  ", "msg  ~   >>>>>>>>  Zandu here", "sound allboard.wav"};
        // Ten pairs of sounds, each of which must wait (checked below).
        for (int n = 0; n < 10; ++n) {
            expected.push_back("sound bazuuka.wav");
            expected.push_back("sound ayeforreal.wav");
        }
        expected.push_back(
            "dialog Attention!| Zandu the Saucy and Bockus the Annoying swap wires. Temporary Bonus Stamina! @6,1,1");
        expected.push_back("msg  ~  ");
        expected.push_back("msg  ~   Bocko and Zandu swap wires ...");
        EXPECT_EQ(w.Timeline(), expected);
        for (const auto& s : w.ui.sounds) EXPECT_TRUE(s.wait) << s.file;
        EXPECT_EQ(w.ui.windows.at(0).lines, (std::vector<std::string>{" You have gained a " + name + " chip !!!"}));
        EXPECT_FALSE(w.ui.geometry.at(0).styled);

        // The window names the chip by its ChipNames entry, while the level is kept at
        // chip::FromNameIndex of it.
        EXPECT_EQ(w.g.ChipLevels(chip::FromNameIndex(c.chip)), 1);
        EXPECT_EQ(w.g.ChipLevels(chip::Total), 1);
        EXPECT_EQ(w.g.Stamina(11), 80 + 4 * c.wisdom);
        // The counter goes back to 0, which is why the next check gives the another-day line.
        EXPECT_EQ(w.g.Flags(fl::WireSwapDays), 0);

        // A zoning in the same room right after: another day.
        w.Forget();
        w.Run(CheckVips);
        EXPECT_EQ(w.Lines().back(), AnotherDay);
        EXPECT_EQ(w.g.ChipLevels(chip::Total), 1);
    }
}

TEST(WireSwap, ComesBeforeZandusHelpPage) {
    // Days at 3 give the another-day line, and both help flags at 0 let Zandu's help page show.
    SwapWorld w({vip::Bocko, vip::Zandu}, 3);
    w.g.Flags(fl::ZanduHelpShown) = 0;
    w.g.Flags(fl::VipSpoken) = 0;
    w.Run(CheckVips);
    // Bocko's VIP tip, then the swap's line, then Zandu's help page instead of his tip.
    const auto t = w.Timeline();
    ASSERT_GE(t.size(), 2u);
    // The swap's line comes just before Zandu's help dialog, which stands in place of his tip;
    // afterwards the help flag reads 1.
    EXPECT_EQ(t[t.size() - 2], "msg " + AnotherDay);
    EXPECT_EQ(t.back(), "dialog Zandu and Wisdom Help| Zandu is a roaming VIP. @6,1,1");
    EXPECT_EQ(w.Dialogs(),
              (std::vector<std::string>{"Attention!| There is a Very Important Person (Vip) in this room !!!",
                                        "Zandu and Wisdom Help| Zandu is a roaming VIP."}));
    EXPECT_EQ(w.g.Flags(fl::ZanduHelpShown), 1);
}

}  // namespace
}  // namespace zorv::test
