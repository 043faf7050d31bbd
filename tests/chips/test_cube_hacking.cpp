// The Hacker Cable on a cube: the three levels against the day's cells of the attempt,
// the rewards of an opened cube, and the refusals (the day's limit, an opened cube, no
// cube at all).
#include <string>

#include "chips/object_fixture.h"

namespace zorv::test {
namespace {

constexpr const char* kConnect = " You connect the cable into a small port on the metallic cube ...";
constexpr const char* kFailure = " Failure! The cable auto-disconnects.";

class CubeHacking : public ObjectTest {
protected:
    CubeHacking() {
        w.Place(20, 2, 3);
        Carry({item::HackerCable});
        Forget();
    }
    int Cell(int k, int h, int level) { return fl::CubeLocks + 9 * k + 3 * h + level; }
    // Closes every cell of every cube, so that only the cells a test opens pass.
    void LockAll() {
        for (int f = fl::CubeLocks; f <= fl::CubeLocksLast; ++f) g.Flags(f) = 1;
    }
    void Hack() { Use("Hacker Cable"); }
    // Takes every cube out of the tower, so that a case finds only its own.
    void NoCubes() {
        for (int k = 0; k <= 13; ++k) g.VipFloor(vip::Cube(k)) = 77;
    }
};

TEST_F(CubeHacking, AnOpenedCubeIsToldLevelByLevelAndPaysJewelsAndAnAttribute) {
    VipHere(vip::Cube(5));
    g.rnd.Queue(0.99);  // the jewel kind: DIAMONDS
    Hack();
    EXPECT_EQ(Timeline(), (Lines{
                              Said(""),
                              Said(" >>>>>>>>  You activate the Hacker Cable"),
                              "dialog Activating Hacker Cable| OK then - you can hack 3 times each day! @20,2,3",
                              Said(""),
                              Said(kConnect),
                              Said(""),
                              Said(" Success! You have penetrated the FIRST level of security ..."),
                              "sound tada.wav",
                              Said(""),
                              Said("  Success! You have penetrated the SECOND level of security ..."),
                              "sound tada.wav",
                              "sound tada.wav",
                              Said(""),
                              Said("   Success! The THIRD level and the cube springs OPEN ..."),
                              "sound tada.wav",
                              Said(""),
                              Said("    You take 12 DIAMONDS"),
                              "sound easypeas.wav",
                              Said(""),
                              Said("     You gain THROB!"),
                              "sound excellnt.wav",
                          }));
    EXPECT_EQ(LastLines(), Lines{kConnect});
    EXPECT_EQ(g.form.messages[11].colour, ColourOf(11));
    EXPECT_EQ(g.form.messages[13].colour, ColourOf(14));
    EXPECT_EQ(g.JewelCount(7), 12);
    EXPECT_EQ(g.Flags(fl::Throb), 1);
    EXPECT_EQ(g.VipFloor(vip::Cube(5)), 120);
    EXPECT_EQ(g.Flags(fl::HacksToday), 1);
    EXPECT_EQ(g.rnd.Queued(), 0u);
}

// Each attempt of the day reads its own triple of its cube's cells: the h-th attempt
// (h = HacksToday before it) cells 9k + 3h .. 9k + 3h + 2. The first closed cell ends
// it with the failure line and the failure sound, unwaited.
TEST_F(CubeHacking, EachAttemptOfTheDayReadsItsOwnTripleAndStopsAtTheFirstClosedCell) {
    const struct Case {
        int cube, hacks, closedLevel;  // closedLevel 3: all three open
        int successLines;
    } cases[] = {
        {0, 0, 0, 0},  {0, 0, 1, 1},  {0, 0, 2, 2}, {0, 0, 3, 3},  // cube 0, first attempt
        {7, 1, 1, 1},  {7, 1, 3, 3},                               // cube 7, second attempt
        {13, 2, 2, 2}, {13, 2, 3, 3},                              // cube 13, third attempt
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cube " + Str(c.cube) + ", attempt " + Str(c.hacks) + ", closed level " + Str(c.closedLevel));
        NoCubes();
        VipHere(vip::Cube(c.cube));
        LockAll();
        // Only this attempt's triple opens up to the closed level.
        for (int level = 0; level < 3; ++level) g.Flags(Cell(c.cube, c.hacks, level)) = level < c.closedLevel ? 0 : 1;
        g.Flags(fl::HacksToday) = static_cast<i16>(c.hacks);
        g.rnd.Queue(0.0);
        Forget();
        Hack();
        const Lines m = Only("msg ");
        int successes = 0;
        for (const auto& line : m) successes += line.find("Success!") != std::string::npos;
        EXPECT_EQ(successes, c.successLines);
        const bool opened = c.closedLevel == 3;
        EXPECT_EQ(m.back(), opened ? std::string(" ~  ") + "     You gain " +
                                         std::string(c.cube == 13 ? "CRACKLE" : "INTELLIGENCE") + "!"
                                   : std::string(" ~  ") + kFailure);
        EXPECT_EQ(g.VipFloor(vip::Cube(c.cube)), opened ? 20 + 100 : 20);
        EXPECT_EQ(g.Flags(fl::HacksToday), c.hacks + 1);
        EXPECT_EQ(Dialogs(), 1u);  // only the one shown before the levels
        if (!opened) {
            EXPECT_EQ(ui().sounds.back().file, "bathos.wav");
            EXPECT_FALSE(ui().sounds.back().wait);
            EXPECT_EQ(g.rnd.Queued(), 1u);  // no jewel drawn
            g.rnd.ClearQueue();
        }
    }
}

// Cubes k and k + 7 raise the same attribute; cube k pays 7 + k jewels of a drawn kind
// (never quartz or crystal).
TEST_F(CubeHacking, TheRewardsOfEachCube) {
    const struct Case {
        int cube;
        double draw;
        int kind;
        const char* word;
        int flag;  // -1: the hero's Defence, -2: his Strength
    } cases[] = {
        {0, 0.0, 0, "INTELLIGENCE", fl::Intelligence},
        {1, 0.13, 1, "DEFENCE", -1},
        {2, 0.25, 2, "SOULCAST", fl::Soulcast},
        {3, 0.4, 3, "STRENGTH", -2},
        {4, 0.5, 4, "SOULSUCKAGE", fl::Soulsuckage},
        {5, 0.63, 5, "THROB", fl::Throb},
        {6, 0.75, 6, "CRACKLE", fl::Crackle},
        {7, 0.999, 7, "INTELLIGENCE", fl::Intelligence},
        {8, 0.2, 1, "DEFENCE", -1},
        {13, 0.99, 7, "CRACKLE", fl::Crackle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cube " + Str(c.cube));
        NoCubes();
        VipHere(vip::Cube(c.cube));
        g.Flags(fl::HacksToday) = 0;
        auto attribute = [&] { return c.flag == -1 ? g.Defence(11) : c.flag == -2 ? g.Strength(11) : g.Flags(c.flag); };
        const int before = attribute(), jewels = g.JewelCount(c.kind);
        g.rnd.Queue(c.draw);
        Forget();
        Hack();
        const Lines m = Only("msg ");
        EXPECT_EQ(m[m.size() - 3],
                  std::string(" ~  ") + "    You take " + Str(7 + c.cube) + " " + g.JewelNames(c.kind));
        EXPECT_EQ(m.back(), std::string(" ~  ") + "     You gain " + c.word + "!");
        EXPECT_EQ(g.JewelCount(c.kind), jewels + 7 + c.cube);
        EXPECT_EQ(attribute(), before + 1);
        EXPECT_EQ(g.VipFloor(vip::Cube(c.cube)), 120);
    }
}

TEST_F(CubeHacking, RefusalsAreALineTheSameLineAloneInTheDialogAndTheHorn) {
    const struct Case {
        const char* name;
        int hacks;   // HacksToday before
        int cube;    // -1: no cube here
        int opened;  // the cube's floor offset: 0 closed, 100 opened
        int hacksAfter;
        const char* line;
    } cases[] = {
        {"the fourth attempt", 3, 4, 0, 4, " Come hack again Tommorrow ..."},
        {"a later one", 9, 4, 0, 10, " Come hack again Tommorrow ..."},
        {"a count below zero", -1, 4, 0, 0, " Come hack again Tommorrow ..."},
        {"the count at its top", 32767, 4, 0, 32767, " Come hack again Tommorrow ..."},
        {"an opened cube", 1, 4, 100, 1, " This cube has already been hacked ..."},
        {"an opened cube after the limit", 5, 4, 100, 5, " This cube has already been hacked ..."},
        {"no cube", 0, -1, 0, 0, " Theres nothing to hack here ..."},
        {"a cube on another floor", 0, 6, 1, 0, " Theres nothing to hack here ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoCubes();
        if (c.cube >= 0) VipHere(vip::Cube(c.cube), c.opened);
        for (int f = fl::CubeLocks; f <= fl::CubeLocksLast; ++f) g.Flags(f) = 0;  // every level would pass
        g.Flags(fl::HacksToday) = static_cast<i16>(c.hacks);
        Forget();
        Hack();
        EXPECT_EQ(Only("msg "), (Lines{" ~  ", " ~   >>>>>>>>  You activate the Hacker Cable", " ~  ",
                                       std::string(" ~  ") + c.line}));
        EXPECT_EQ(Only("dialog "), Lines{"Activating Hacker Cable| OK then! @20,2,3"});
        EXPECT_EQ(LastLines(), Lines{c.line});
        EXPECT_EQ(Only("sound "), Lines{"horn.wav"});
        EXPECT_EQ(g.Flags(fl::HacksToday), c.hacksAfter);
        if (c.cube >= 0) {
            EXPECT_EQ(g.VipFloor(vip::Cube(c.cube)), 20 + c.opened);
        }
    }
}

// The cubes are tried in their order: the first that stands in the room, closed or
// opened, decides.
TEST_F(CubeHacking, TheFirstCubeInTheRoomDecides) {
    VipHere(vip::Cube(3), 100);
    VipHere(vip::Cube(9));
    Hack();
    EXPECT_EQ(LastLines(), Lines{" This cube has already been hacked ..."});
    EXPECT_EQ(g.VipFloor(vip::Cube(9)), 20);
}

// A day's roll with enough 602xtcy chips opens every cell of a cube, however many more
// chips there are; the fourth attempt of that day is refused all the same.
TEST_F(CubeHacking, AfterADayRollWithEnoughUpgradesEveryAttemptOpensItsCube) {
    g.ChipLevels(chip::Xtcy602) = 40;  // 3 + 13 and far beyond: no cell draws
    RollCubeLocks(g);
    for (int k : {13, 12, 11}) {
        NoCubes();
        VipHere(vip::Cube(k));
        g.rnd.Queue(0.5);
        Forget();
        Hack();
        EXPECT_EQ(g.VipFloor(vip::Cube(k)), 120) << "cube " << k;
    }
    VipHere(vip::Cube(0));
    Forget();
    Hack();
    EXPECT_EQ(LastLines(), Lines{" Come hack again Tommorrow ..."});
    EXPECT_EQ(g.VipFloor(vip::Cube(0)), 20);
    EXPECT_EQ(g.Flags(fl::HacksToday), 4);
}

}  // namespace
}  // namespace zorv::test
