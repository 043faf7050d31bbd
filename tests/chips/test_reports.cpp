// The two chip reports: the 502xtcy scan of the live creatures in the hero's room, and
// the 302xtcy personal monitoring report with its coloured echo.
#include <locale>

#include "chips/chip_fixture.h"

namespace zorv::test {
namespace {

class Scan : public ChipTest {
protected:
    Scan() {
        for (auto& f : g.EntityFloor) f = 99;
        for (auto& f : g.VipFloor) f = 77;
        g.CurrentFloor = 20;
        g.HeroRow = 3;
        g.HeroCol = 4;
    }
    void Entity(int c, int t, int life = 30) {
        g.EntityFloor(c, t) = g.CurrentFloor;
        g.EntityRow(c, t) = g.HeroRow;
        g.EntityCol(c, t) = g.HeroCol;
        g.EntityLife(c, t) = static_cast<i16>(life);
    }
    void Honcho(int h, int life) {
        g.VipFloor(h) = g.CurrentFloor;
        g.VipRow(h) = g.HeroRow;
        g.VipCol(h) = g.HeroCol;
        g.Flags(h) = static_cast<i16>(life);
    }
    Lines Scanned() {
        Activate502(g);
        Lines lines = g.Dlg().lines;
        g.UnloadDlg();
        return lines;
    }
    std::string Named(int t, int wave = 0) { return g.EntityNames(t + 11 * wave) + ":  Armour " + Str(g.Armour(t)); }
};

TEST_F(Scan, EntitiesByCopyThenTypeTheDeadLeftOut) {
    EXPECT_EQ(Scanned(), Lines{});
    Entity(1, 3);
    Entity(0, 5);
    Entity(1, 5);
    Entity(2, 5, 9990);  // a corpse lying there
    Entity(3, 0, 9989);
    // Two live copies of one type: two identical lines.
    EXPECT_EQ(Scanned(), (Lines{Named(5), Named(3), Named(5), Named(0)}));
    // The wave in force names them.
    g.Flags(fl::EntityWave) = 2;
    EXPECT_EQ(Scanned(), (Lines{Named(5, 2), Named(3, 2), Named(5, 2), Named(0, 2)}));
    // Entities are listed from the first chip on; the scan never looks for the chip.
    EXPECT_EQ(g.ChipLevels(chip::Xtcy502), 0);
}

TEST_F(Scan, EntitiesOfOtherRoomsAndTheTowerSeenFromAPitAreNotListed) {
    Entity(0, 1);
    g.EntityCol(0, 1) = 5;
    Entity(0, 2);
    g.EntityFloor(0, 2) = 21;
    EXPECT_EQ(Scanned(), Lines{});
    Entity(0, 1);
    g.Flags(fl::InPits) = -1;
    EXPECT_EQ(Scanned(), Lines{});
}

TEST_F(Scan, HonchosFirstWithHalfTheirNumberFromTwoChips) {
    Entity(0, 4);
    Honcho(135, 500);
    Honcho(101, 0);  // never met: as alive as one that has fought
    Honcho(100, 12);
    Honcho(102, 9995);  // dead
    SetChips(chip::Xtcy502, 1);
    EXPECT_EQ(Scanned(), Lines{Named(4)});

    SetChips(chip::Xtcy502, 2);
    const Lines lines{g.EntityNames(0) + ":  Armour 0", g.EntityNames(1) + ":  Armour 0.5",
                      g.EntityNames(35) + ":  Armour 17.5", Named(4)};
    EXPECT_EQ(Scanned(), lines);
    SetChips(chip::Xtcy502, 8);
    EXPECT_EQ(Scanned(), lines);
}

// A locale whose decimal point is a comma, as many players' systems have.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(Scan, TheHalfNumbersPointIsAPointWhateverTheLocale) {
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    SetChips(chip::Xtcy502, 2);
    Honcho(117, 40);
    const Lines lines = Scanned();
    std::locale::global(before);
    EXPECT_EQ(lines, Lines{g.EntityNames(17) + ":  Armour 8.5"});
}

class Report : public ChipTest {
protected:
    Report() {
        g.Defence(11) = 21;
        g.Flags(fl::Souls) = 33;
        g.Flags(fl::Soulcast) = 40;
        g.Flags(fl::Soulsuckage) = 5;
        g.Stamina(11) = -7;
        g.Initiative(11) = 4;  // with Wisdom 2 on the first day: a maximum of 57
        g.Flags(fl::WisdomLevel) = 2;
        g.Flags(fl::RightHandDamage) = 3;
        g.Flags(fl::Throb) = 8;
        g.Flags(fl::LeftHandDamage) = 1;
        g.Flags(fl::Crackle) = 9;
        g.Armour(11) = 6;
        g.Flags(fl::Intelligence) = 2;
        g.Flags(fl::Agility) = 50;
        g.Flags(fl::RightHandAccuracy) = 11;
        g.Flags(fl::LeftHandAccuracy) = 12;
        g.Flags(fl::BazookaAccuracy) = 13;
        g.Strength(11) = 14;
        g.Flags(fl::DingoPower) = 77;
    }
    // The eight sections as the report writes them, the total of chips given.
    static Lines Sections(int total, bool dingo) {
        return {"302xtcy chip 1 ~  Xtcy Nano Chips: " + Str(total) + ",   Defence 21",
                "302xtcy chip 2 ~  Souls: 33,   Soulcast: 40,   Soulsuckage: 5",
                "302xtcy chip 3 ~  Current Stamina: -7,   Maximum Stamina: 57",
                "302xtcy chip 4 ~  Right Hand Damage: 3,   Throb: 8",
                "302xtcy chip 5 ~  Left Hand Damage: 1,   Crackle: 9",
                "302xtcy chip 6 ~  Armour: 6,   Intelligence: 2,   Agility: 50",
                "302xtcy chip 7 ~  Accuracy:  Right 11,   Left 12,   Bazooka 13",
                std::string("302xtcy chip 8 ~  Initiative: 4,   Strength: 14") + (dingo ? ",   Dingo: 77" : "")};
    }
};

TEST_F(Report, SectionsListedAndEchoedByLevelAndCaller) {
    struct Case {
        int a, level, listed, echoed;
    } cases[] = {
        {1, 0, 0, 0}, {1, 1, 1, 1}, {1, 3, 3, 3}, {1, 8, 8, 8}, {1, 12, 8, 8},
        {0, 0, 8, 0}, {0, 1, 8, 1}, {0, 2, 8, 2}, {0, 8, 8, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("a " + Str(c.a) + ", level " + Str(c.level));
        Reset();
        SetChips(chip::Xtcy302, c.level);
        g.Dlg().caption = "Dreaming";
        Activate302(g, c.a);
        const ListDialogModel& d = Only();
        // The caller's caption stays: the report only adds its lines.
        EXPECT_EQ(d.caption, "Dreaming");
        const Lines sections = Sections(c.level, false);
        Lines listed, echoed;
        std::vector<Rgb> colours;
        for (int k = 0; k < c.listed; ++k) {
            listed.emplace_back("");
            listed.push_back(sections[static_cast<std::size_t>(k)]);
        }
        if (c.echoed > 0) {
            echoed.push_back(Msg(""));
            colours.push_back(ColourOf(14));  // the prompt colour
        }
        for (int k = 0; k < c.echoed; ++k) {
            echoed.push_back(Msg(sections[static_cast<std::size_t>(k)]));
            colours.push_back(ColourOf(k % 2 == 0 ? 12 : 14));
        }
        EXPECT_EQ(d.lines, listed);
        EXPECT_EQ(Messages(), echoed);
        EXPECT_EQ(MessageColours(), colours);
    }
}

TEST_F(Report, TheDingosPowerOnlyWhileHeIsWithTheHero) {
    SetChips(chip::Xtcy302, 8);
    for (int with : {-1, 0, 1}) {
        SCOPED_TRACE(with);
        Reset();
        g.Flags(fl::DingoWithHero) = static_cast<i16>(with);
        Activate302(g, 1);
        const std::string line = Sections(8, with == -1)[7];
        EXPECT_EQ(Only().lines.back(), line);
        EXPECT_EQ(Messages().back(), Msg(line));
    }
}

}  // namespace
}  // namespace zorv::test
