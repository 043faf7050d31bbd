// The chip model: a chip type found from a line of a list, and the one grant every chip
// the hero gains goes through.
#include <gtest/gtest.h>

#include <string>

#include "chips/chips.h"
#include "support/quiet_world.h"

namespace zorv::test {
namespace {

int SumOfLevels(const Game& g) {
    int sum = 0;
    for (int t = 1; t <= chip::Types; ++t) sum += g.ChipLevels(t);
    return sum;
}

TEST(ChipNameIndex, OnlyTheFirstThreeCharactersCount) {
    QuietWorld w;
    struct Case {
        const char* text;
        int index;
    };
    const Case cases[] = {
        {"101xtcy", 0},
        {"601xtcy", 26},
        {"704xtcy", 31},
        {"302xtcy: Personal Attributes.", 20},
        {"601", 26},
        {"601 and anything", 26},
        {"60", NoChipName},
        {"", NoChipName},
        {"999xtcy", NoChipName},
        {" 601xtcy", NoChipName},
        {"     7 COINS", NoChipName},
    };
    for (const auto& c : cases) EXPECT_EQ(ChipNameIndex(w.g, c.text), c.index) << '"' << c.text << '"';
}

TEST(GrantChip, LevelAndTotalRiseTogether) {
    QuietWorld w;
    // Every kind of grant in the game, in any order: the total stays the sum.
    for (int n = 0; n < 200; ++n) {
        const int type = chip::FromNameIndex((n * 7 + n / 3) % chip::Types);
        const int before = w.g.ChipLevels(type);
        ASSERT_TRUE(GrantChip(w.g, type));
        EXPECT_EQ(w.g.ChipLevels(type), before + 1);
        ASSERT_EQ(w.g.ChipLevels(chip::Total), SumOfLevels(w.g));
    }
    EXPECT_EQ(w.g.ChipLevels(chip::Total), 200);
}

TEST(GrantChip, NoTypeGrantsNothing) {
    QuietWorld w;
    const auto before = w.g.ChipLevels;
    EXPECT_FALSE(GrantChip(w.g, chip::Total));
    EXPECT_FALSE(GrantChip(w.g, chip::Types + 1));
    EXPECT_FALSE(GrantChip(w.g, -1));
    EXPECT_EQ(w.g.ChipLevels, before);
}

TEST(GrantChip, SaturatesAndKeepsTheTotalTheSum) {
    QuietWorld w;
    w.g.ChipLevels(chip::Xtcy301) = 32766;
    w.g.ChipLevels(chip::Total) = 32766;
    EXPECT_TRUE(GrantChip(w.g, chip::Xtcy301));
    EXPECT_EQ(w.g.ChipLevels(chip::Xtcy301), 32767);
    EXPECT_EQ(w.g.ChipLevels(chip::Total), 32767);
    // Full: neither that type nor any other can be counted any more.
    EXPECT_FALSE(GrantChip(w.g, chip::Xtcy301));
    EXPECT_FALSE(GrantChip(w.g, chip::Xtcy101));
    EXPECT_EQ(w.g.ChipLevels(chip::Xtcy101), 0);
    EXPECT_EQ(w.g.ChipLevels(chip::Total), 32767);
}

i16& Gateway(Game& g) { return g.Exits(11, 3, 5, 3); }

TEST(GrantChip, The204GatewayOpensAtSixFromAnyGrant) {
    QuietWorld w;
    const i16 shut = Gateway(w.g);
    ASSERT_NE(shut, ex::BarterGateway);
    for (int n = 1; n <= 5; ++n) GrantChip(w.g, chip::Xtcy204);
    EXPECT_EQ(Gateway(w.g), shut);
    GrantChip(w.g, chip::Xtcy204);
    EXPECT_EQ(Gateway(w.g), ex::BarterGateway);
    GrantChip(w.g, chip::Xtcy204);
    EXPECT_EQ(Gateway(w.g), ex::BarterGateway);

    // A level already past 6 (a save from before) opens it at the next grant.
    QuietWorld v;
    v.g.ChipLevels(chip::Xtcy204) = 9;
    v.g.ChipLevels(chip::Total) = 9;
    Gateway(v.g) = shut;
    GrantChip(v.g, chip::Xtcy203);
    EXPECT_EQ(Gateway(v.g), shut);
    GrantChip(v.g, chip::Xtcy204);
    EXPECT_EQ(Gateway(v.g), ex::BarterGateway);
}

TEST(GrantChip, A202ChipShowsItsDetectionLineAtOnce) {
    QuietWorld w;
    const std::string before = w.g.form["Label2"].caption;
    GrantChip(w.g, chip::Xtcy202);
    EXPECT_NE(w.g.form["Label2"].caption, before);
    EXPECT_EQ(w.g.form["Label2"].caption.rfind(" Vip chip 1:", 0), 0u) << w.g.form["Label2"].caption;
    // Other types leave the labels alone.
    w.g.form["Label2"].caption = "untouched";
    GrantChip(w.g, chip::Xtcy201);
    EXPECT_EQ(w.g.form["Label2"].caption, "untouched");
}

}  // namespace
}  // namespace zorv::test
