// The Statistical menu: the halls of fame with their drawn colours, and the logo.
#include <algorithm>
#include <string>
#include <vector>

#include "menus/menu_fixture.h"

namespace zorv {
namespace {

using Lines = std::vector<std::string>;

// The hall and logo tests share one check of the page's place and size.
class Statistical : public test::MenuTest {
protected:
    // The halls of fame and the logo use the same place and size, in twips.
    void ExpectBannerPlace(const ListDialogModel& d) {
        EXPECT_EQ(d.left, 500);
        EXPECT_EQ(d.top, 500);
        EXPECT_EQ(d.width, 9900);
        EXPECT_EQ(d.height, 7800);
        EXPECT_EQ(d.listWidth, 9200);
        EXPECT_EQ(d.listHeight, 6360);
    }
};

// Five rows open every hall: two rows of column titles, a rule of 75 tildes, then two blanks. The
// colour line follows them.
const Lines kTableHeader = {
    "RELEASE      DATE AND TIME     DAYS   FLOOR   JEWELS  JOURNEYS    RANK.    ",
    "     CHARACTER            YEAR  GENOCIDE VICTIMS  ITEMS     WISDOM         ",
    std::string(75, '~'),
    "",
    "",
};

TEST_F(Statistical, HallsOfFameShowTheTableHeaderInTwoDifferentDrawnColours) {
    struct Case {
        const char* what;
        void (*command)(Game&);
        const char* caption;
        // Random fractions queued before the click and used in turn by the colour draws.
        std::vector<double> draws;
        int fore, back;
    } cases[] = {
        {"the first pair", mnuStatGuns_Click, "Guns of Zorvanne", {0.5, 0.1}, 7, 1},
        {"the back drawn again while it equals the fore",
         mnuStatAll_Click,
         "All Guns of Zorvanne",
         {0.0, 0.01, 0.06, 0.9999},
         0,
         14},
    };
    g.ZorvName = "Ann";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // Queued draws replace the game's own random numbers for this click.
        for (double f : c.draws) g.rnd.Queue(f);
        c.command(g);
        // Every queued draw must be used. In the second case the back is drawn three times,
        // because 0.01 and 0.06 both land on the fore's 0 before 0.9999 gives 14.
        EXPECT_EQ(g.rnd.Queued(), 0u);
        const ListDialogModel& d = Only();
        EXPECT_EQ(d.caption, c.caption);
        EXPECT_EQ(d.header, "Ann,  You're the Best!");
        Lines want = kTableHeader;
        // The last line names both palette numbers as drawn.
        want.push_back(" Fore Colour = " + std::to_string(c.fore) + ", Back Colour = " + std::to_string(c.back));
        EXPECT_EQ(d.lines, want);
        EXPECT_EQ(d.listFore, ColourOf(c.fore));
        EXPECT_EQ(d.listBack, ColourOf(c.back));
        ExpectBannerPlace(d);
    }
}

TEST_F(Statistical, HallColoursAlwaysDifferAndNeverBrightWhite) {
    // 200 clicks with no queued draws, so the colours come from the game's own random numbers. The
    // two must never match, and neither may be palette 15.
    for (int i = 0; i < 200; ++i) {
        Reset();
        mnuStatGuns_Click(g);
        const ListDialogModel& d = Only();
        EXPECT_NE(d.listFore, d.listBack);
        EXPECT_NE(d.listFore, ColourOf(15));
        EXPECT_NE(d.listBack, ColourOf(15));
    }
}

TEST_F(Statistical, LogoSalutesEvenANamelessPlayer) {
    // An empty name still gives the header, which then starts with the comma.
    g.ZorvName = "";
    mnuStatLogo_Click(g);
    const ListDialogModel& d = Only();
    EXPECT_EQ(d.caption, "Logo");
    EXPECT_EQ(d.header, ",  You're the Best!");
    ASSERT_EQ(d.lines.size(), 9u);
    EXPECT_EQ(d.lines[0], "");
    // Eight rows of one mark and blanks, shown in a font of fixed pitch: the marks of a
    // column stand one above the other, and blank columns part eight letters.
    EXPECT_TRUE(d.listFixedPitch);
    // The widest row bounds the column scan, since rows may differ in length.
    std::size_t widest = 0;
    for (std::size_t i = 1; i < d.lines.size(); ++i) {
        EXPECT_EQ(d.lines[i].find_first_not_of("# "), std::string::npos) << i;
        widest = std::max(widest, d.lines[i].size());
    }
    int letters = 0;
    bool inLetter = false;
    for (std::size_t col = 0; col < widest; ++col) {
        bool marked = false;
        for (std::size_t i = 1; i < d.lines.size(); ++i)
            marked = marked || (col < d.lines[i].size() && d.lines[i][col] == '#');
        // A letter starts wherever a marked column follows an unmarked one, so eight runs of
        // marked columns mean eight letters.
        if (marked && !inLetter) ++letters;
        inLetter = marked;
    }
    EXPECT_EQ(letters, 8) << "ZORVANNE";
    // The logo page is shown unstyled, like the halls.
    EXPECT_FALSE(d.styled);
    ExpectBannerPlace(d);
}

}  // namespace
}  // namespace zorv
