// What Bocko, Zandu, the Dark Hemp Piper, the Gift Shoppe and the fixtures say and do
// when spoken to.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "characters/speak_world.h"
#include "core/colour.h"

namespace zorv::test {
namespace {

using Lines = std::vector<std::string>;

// --- Bocko's barter list -----------------------------------------------------------------

TEST(TalkBocko, ListsTheDaysChipsThenTheJewelsHeld) {
    SpeakWorld w;
    // The two chip flags choose the titles shown: the lines below read ChipTitles(2) and
    // ChipTitles(18), and each is priced at 7 OPALS.
    w.g.Flags(fl::BockoChip1) = 2;   // 103xtcy, OPALS
    w.g.Flags(fl::BockoChip2) = 18;  // 206xtcy, OPALS too
    // The list shows 120 OPALS before 3 DIAMONDS, although DIAMONDS is set first here, so the
    // order of these assignments does not decide the order shown.
    w.g.JewelCount(7) = 3;
    w.g.JewelCount(2) = 120;
    w.g.JewelCount(8) = 50;  // quartz buys no chip
    // TalkTo returns the list dialog that Bocko's talk builds, so the caption, header and lines
    // can be compared whole.
    const ListDialogModel d = w.TalkTo(vip::Bocko);
    EXPECT_EQ(d.caption, "Speak Bocko");
    EXPECT_EQ(d.header, " DOUBLE CLICK on a chip type to barter it from Bocko.");
    // Each chip entry comes after a blank line. Two blanks then separate the chips from the jewel
    // header, a blank follows the header, and each held jewel gets its own line indented five
    // spaces.
    EXPECT_EQ(d.lines,
              (Lines{"", "103xtcy: " + w.g.ChipTitles(2) + " costs 7 OPALS", "",
                     "206xtcy: " + w.g.ChipTitles(18) + " costs 7 OPALS", "", "",
                     " You have the following Jewels to trade with:", "", "     120 OPALS", "     3 DIAMONDS"}));
    // The front message is Bocko's remark, logged with the talk as well as shown in the dialog.
    EXPECT_EQ(w.Messages().front(), Msg(" >>>>>>>> Bocko says, '101xtcy chips are best'."));
    // Each line but a chip line has something other than "x" fourth.
    for (const std::string& line : d.lines)
        EXPECT_EQ(line.size() >= 4 && line[3] == 'x', line.find("costs 7") != std::string::npos) << line;
}

TEST(TalkBocko, WithoutJewelsTheListEndsWithItsHeader) {
    SpeakWorld w;
    // No jewel count is set here, so the jewel part has nothing after its header.
    const ListDialogModel d = w.TalkTo(vip::Bocko);
    // With the layout above, the header sits at index 6 and its trailing blank at index 7. Eight
    // lines therefore means not one jewel line was added.
    ASSERT_EQ(d.lines.size(), 8u);
    EXPECT_EQ(d.lines[6], " You have the following Jewels to trade with:");
    EXPECT_EQ(d.lines[7], "");
}

// Flip is offered only when the 601 chip level is at least 1 and FlippedToday is 0. The other
// buttons and their order stay the same in every case.
TEST(TalkBocko, TheFlipButtonOnlyWithA601ChipAndNoFlipToday) {
    struct Case {
        int level601, flipped;
        Lines buttons;
    } cases[] = {
        {0, 0, {"Cancel", "Chip Help", "Your Chips"}},
        {1, 1, {"Cancel", "Chip Help", "Your Chips"}},
        {1, 0, {"Flip", "Cancel", "Chip Help", "Your Chips"}},
        {12, 0, {"Flip", "Cancel", "Chip Help", "Your Chips"}},
    };
    for (const Case& c : cases) {
        SpeakWorld w;
        // The casts are needed because the chip levels and flags are stored as i16.
        w.g.ChipLevels(chip::Xtcy601) = static_cast<i16>(c.level601);
        w.g.Flags(fl::FlippedToday) = static_cast<i16>(c.flipped);
        // The answer is set before TalkTo because the dialog is answered while TalkTo runs. Cancel
        // closes it without a barter, and the buttons are then read from the last window recorded.
        w.Answer(DialogAnswer::Cancel);
        w.TalkTo(vip::Bocko);
        ASSERT_FALSE(w.ui.windows.empty());
        // Both inputs are streamed so that a failure names the case.
        EXPECT_EQ(w.ui.windows.back().buttons, c.buttons) << c.level601 << " " << c.flipped;
    }
}

// --- Zandu ----------------------------------------------------------------------------------

struct ZanduCase {
    // The wisdom level held before the talk.
    int level;
    // The wisdom points held, compared against the cumulative cost of the next level.
    double points;
    // Whether the talk should raise the level by one.
    bool granted;
};

// Example from the formula: the step from level 1 to 2 needs 250·2 + 15·2·1/2 = 515 points, and
// the step from 2 to 3 needs 750 + 45 = 795. Each pair of cases sits one point below the threshold
// and then exactly on it.
TEST(TalkZandu, GrantsALevelWhenThePointsCoverIt) {
    // Levels cost 250, 265, 280 ...: holding level n needs 250n + 15n(n - 1)/2 points.
    const ZanduCase cases[] = {{0, 249, false}, {0, 250, true},  {1, 514, false}, {1, 515, true},
                               {2, 794, false}, {2, 795, true},  {3, 100, false},  // fallen below what is held
                               {70, 1e9, true}, {71, 1e9, false}};
    for (const ZanduCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " at " + std::to_string(c.points));
        SpeakWorld w;
        w.g.Flags(fl::WisdomLevel) = static_cast<i16>(c.level);
        w.g.WisdomPoints(0) = c.points;
        // With a draw of 0.0, a granted level adds 15 stamina, giving 55. The next test shows that
        // a draw of 0.999 adds 24.
        w.g.Stamina(11) = 40;
        w.PutVipHere(vip::Zandu);
        // A snapshot of the whole state, so Changed can list every field the talk touches.
        const auto before = static_cast<const GameState&>(w.g);
        w.g.rnd.Queue(0.0);  // the stamina draw when granted, else the dialog's colour
        const ListDialogModel d = w.TalkTo(vip::Zandu);
        EXPECT_EQ(d.header, " Zandu is at your service ...");
        EXPECT_EQ(w.g.Flags(fl::ZanduSpoken), 1);
        // The level rises by exactly one at most, even when the points would cover several levels,
        // as with 1e9.
        EXPECT_EQ(w.g.Flags(fl::WisdomLevel), c.level + (c.granted ? 1 : 0));
        EXPECT_EQ(w.g.Stamina(11), c.granted ? 55 : 40);
        // Only a granted level plays a sound. A refusal plays nothing.
        EXPECT_EQ(w.Sounds(), c.granted ? Lines{Heard(40, true)} : Lines{});
        if (!c.granted) {
            ASSERT_EQ(d.lines.size(), 3u);
            // The refusal line is chosen by comparing the level with TopWisdomLevel, not by the
            // points held.
            EXPECT_EQ(d.lines[0], c.level < TopWisdomLevel
                                      ? " Zandu says, 'Shame on you for Asking, Honey! You need more Wisdom.'"
                                      : " Zandu says, 'You have reached the highest Wisdom there is, Honey!'");
            // Nothing else changed.
            EXPECT_EQ(Changed(before, w.g), Lines{"Flags(21)"});
        }
    }
}

// The reward kind is read from WisdomRewardKind at the level being left, 9. Index 10 is given a
// different kind, so reading the level reached would raise the wrong attribute.
TEST(TalkZandu, TheRewardIsTheAttributeDrawnForTheLevelLeft) {
    struct Case {
        int kind;
        const char* word;
        std::function<int(const Game&)> attribute;
    };
    // Kinds 0 and 4 both raise STRENGTH. Kinds 3, 5 and 6 raise flags rather than hero stats.
    const Case cases[] = {
        {0, "STRENGTH", [](const Game& g) { return g.Strength(11); }},
        {1, "INITIATIVE", [](const Game& g) { return g.Initiative(11); }},
        {2, "DEFENCE", [](const Game& g) { return g.Defence(11); }},
        {3, "INTELLIGENCE", [](const Game& g) { return static_cast<int>(g.Flags(fl::Intelligence)); }},
        {4, "STRENGTH", [](const Game& g) { return g.Strength(11); }},
        {5, "THROB", [](const Game& g) { return static_cast<int>(g.Flags(fl::Throb)); }},
        {6, "CRACKLE", [](const Game& g) { return static_cast<int>(g.Flags(fl::Crackle)); }},
    };
    for (const Case& c : cases) {
        SpeakWorld w;
        w.g.Flags(fl::WisdomLevel) = 9;
        // 1e6 points easily covers the 250·10 + 15·10·9/2 = 3175 needed to hold level 10.
        w.g.WisdomPoints(0) = 1e6;
        w.g.WisdomRewardKind(9) = static_cast<i16>(c.kind);
        // Kind 0 gets 1 at index 10, and every other kind gets 0, so the two indices always
        // differ.
        w.g.WisdomRewardKind(10) = static_cast<i16>(c.kind == 0 ? 1 : 0);
        w.g.Stamina(11) = 40;
        const int before = c.attribute(w.g);
        w.g.rnd.Queue(0.999);  // the grant to level 10: 15 + 9
        const ListDialogModel d = w.TalkTo(vip::Zandu);
        EXPECT_EQ(c.attribute(w.g), before + 1) << c.word;
        // 40 stamina plus the 24 granted by the 0.999 draw.
        EXPECT_EQ(w.g.Stamina(11), 40 + 24);
        EXPECT_EQ(d.lines, (Lines{std::string(" You Reach A New Height Of Enlightenment with Bonus ") + c.word, "",
                                  "       You feel a tremor of Stamina rushing through your Veins ..."}));
        // The log alternates blank lines with Zandu's stamina line, the attribute gained and the
        // closing line.
        EXPECT_EQ(w.Messages(), (Lines{Msg(""), Msg(" >>>>>>>> Zandu says 'You get some temporary Stamina!"), Msg(""),
                                       Msg(std::string(" You gain a ") + c.word), Msg(""),
                                       Msg(" >>>>>>>>  You have spoken with Zandu")}));
        // Zandu's stamina line is coloured with colour 10, and the line below checks that the gain
        // line uses colour 14.
        EXPECT_EQ(w.g.form.messages[1].colour, ColourOf(10));
        EXPECT_EQ(w.g.form.messages[3].colour, ColourOf(14));
    }
}

// --- The Dark Hemp Piper --------------------------------------------------------------------

void CarryHemp(Game& g, int n) {
    // Marks the first n items from EndowedBush as carried by setting location 99. With n = 11 the
    // run ends at BronzeCone, as the clearing loop in the ritual test shows.
    for (int i = item::EndowedBush; i < item::EndowedBush + n; ++i) g.ItemLoc(i) = 99;
}

// An item lying under the hero is not counted as carried, so ten hemp items fall one short of the
// ritual.
TEST(TalkPiper, TheRitualNeedsAllElevenCarried) {
    SpeakWorld w;
    CarryHemp(w.g, 10);
    w.g.ItemLoc(item::BronzeCone) = w.g.CurrentFloor;  // the eleventh lies at his feet
    w.g.ItemRow(item::BronzeCone) = w.g.HeroRow;
    w.g.ItemCol(item::BronzeCone) = w.g.HeroCol;
    EXPECT_EQ(CheckHemp(w.g), 10);
    const ListDialogModel d = w.TalkTo(vip::DarkHempPiper);
    EXPECT_EQ(d.header, " Mull up.");
    ASSERT_EQ(d.lines.size(), 7u);
    EXPECT_EQ(d.lines[0], " I am sorry traveller. I know you come from far with many fine goods,");
    EXPECT_EQ(d.lines[6], " Also, read your Dead Heart Scrolls ...");
    // This refusal plays sound 34, the same sound as the later "already got the Dog" reply.
    EXPECT_EQ(w.Sounds(), Lines{Heard(34, true)});
    EXPECT_EQ(w.g.Flags(fl::DingoWithHero), 0);
    // A refused ritual takes none of the carried hemp.
    EXPECT_EQ(CheckHemp(w.g), 10);
}

// Eleven carried items give the 26-line speech, the Dingo and sound 0.
TEST(TalkPiper, TheRitualOnceThenTheDogIsYours) {
    SpeakWorld w;
    CarryHemp(w.g, 11);
    EXPECT_EQ(CheckHemp(w.g), 11);
    const ListDialogModel d = w.TalkTo(vip::DarkHempPiper);
    ASSERT_EQ(d.lines.size(), 26u);
    for (std::size_t i = 0; i < 26; i += 2) {
        // Each line one blank further in; an empty line after each.
        EXPECT_EQ(d.lines[i].find_first_not_of(' '), i / 2 + 1) << d.lines[i];
        EXPECT_EQ(d.lines[i + 1], "");
    }
    EXPECT_EQ(d.lines[24], "             Also, I give you the Spirit of The Dingo. Farewell for now ...");
    // -1 in DingoWithHero marks the dog as given, which is the state the later talk checks for.
    EXPECT_EQ(w.g.Flags(fl::DingoWithHero), -1);
    EXPECT_EQ(w.Sounds(), Lines{Heard(0, true)});
    EXPECT_EQ(CheckHemp(w.g), 0);
    // Every hemp item, BronzeCone included, goes to location 100, so CheckHemp drops to 0.
    for (int i = item::EndowedBush; i <= item::BronzeCone; ++i) EXPECT_EQ(w.g.ItemLoc(i), 100) << i;

    // Later: the dog is his already, whatever he carries.
    CarryHemp(w.g, 11);
    // Forget clears the recorded output, so the checks below see only the second talk.
    w.Forget();
    w.Speak();
    EXPECT_EQ(w.ui.shown.back().lines, Lines{" Hey! You already got the Dog!!!"});
    EXPECT_EQ(w.Sounds(), Lines{Heard(34, true)});
    // Once the dog is taken, a second talk consumes no hemp even when eleven items are carried
    // again.
    EXPECT_EQ(CheckHemp(w.g), 11);
}

// --- The Gift Shoppe ------------------------------------------------------------------------

TEST(TalkGiftShoppe, OffersWhatIsStillInTheCaseAtItsPrice) {
    SpeakWorld w;
    // A good at location 99 or on a floor is missing from the offer. Only the goods still in the
    // case are listed.
    w.g.ItemLoc(item::Crystal2AutomapCard) = 99;  // bought already
    w.g.ItemLoc(item::Crystal8AutomapCard) = 4;   // lying on floor 4
    const ListDialogModel d = w.TalkTo(vip::WendoAndKurtax);
    EXPECT_EQ(d.caption, "Speak Wendo and Kurtax");
    EXPECT_EQ(d.header, " Wendo and Kurtax stand before you in the Gift Shoppe, bickering intently ...");
    // Each offer comes after a blank line, with no blank at the end, and the prices rise in steps
    // of 10 along the list.
    EXPECT_EQ(d.lines, (Lines{"", "Crystal 1 Automap Card  -  costs 85 crystal ...", "",
                              "Crystal 3 Automap Card  -  costs 105 crystal ...", "",
                              "Crystal 4 Automap Card  -  costs 115 crystal ...", "",
                              "Crystal Scooper  -  costs 125 crystal ...", "",
                              "Crystal 5 Automap Card  -  costs 135 crystal ...", "",
                              "Crystal 6 Automap Card  -  costs 145 crystal ...", "",
                              "Crystal 7 Automap Card  -  costs 155 crystal ..."}));
}

TEST(TalkGiftShoppe, AGoodBoughtIsMissingNextTime) {
    SpeakWorld w;
    // Exactly the scooper's price of 125, so the purchase leaves 0 crystal.
    w.g.Flags(fl::Crystal) = 125;
    // A double click on the line containing this text buys the good during the TalkTo that
    // follows.
    w.Answer(DialogAnswer::DoubleClick, "Crystal Scooper");
    w.TalkTo(vip::WendoAndKurtax);
    EXPECT_EQ(w.g.ItemLoc(item::CrystalScooper), 99);
    EXPECT_EQ(w.g.Flags(fl::Crystal), 0);
    // The shown list is the one from before the purchase: nine goods, each after a blank line.
    EXPECT_EQ(w.ui.shown.back().lines.size(), 18u);
    w.Forget();
    w.Speak();
    const Lines& lines = w.ui.shown.back().lines;
    // With the scooper sold, eight goods remain, giving 16 lines.
    EXPECT_EQ(lines.size(), 16u);
    for (const std::string& line : lines) EXPECT_EQ(line.find("Scooper"), std::string::npos);
}

TEST(TalkGiftShoppe, EverythingSoldLeavesTheHeaderAlone) {
    SpeakWorld w;
    // Every good in the range from Crystal1AutomapCard to Crystal8AutomapCard is moved out of the
    // case.
    for (int i = item::Crystal1AutomapCard; i <= item::Crystal8AutomapCard; ++i) w.g.ItemLoc(i) = 100;
    EXPECT_TRUE(w.TalkTo(vip::WendoAndKurtax).lines.empty());
}

// --- The fixtures ---------------------------------------------------------------------------

TEST(TalkFixtures, EachSaysWhatToDoInstead) {
    struct Case {
        int v;
        const char* caption;
        const char* header;
        const char* line;
    } cases[] = {
        {vip::Cube0, "Speak Cube", " You cannot speak to a Cube!", " You must activate your hacker cable ..."},
        {vip::Cube13, "Speak Cube", " You cannot speak to a Cube!", " You must activate your hacker cable ..."},
        {vip::Obelisk15, "Speak Obelisk", " You cannot speak to an Obelisk!", " You can read this Obelisk ..."},
        {vip::Warp3, "Speak Warp 3", " You cannot speak to a Warp!", " The warp is humming ..."},
        {vip::UpElevatorShaft, "Speak Up Elevator Shaft", " You cannot speak to the elevator shaft ...",
         " But you do notice a button ..."},
        {vip::DownElevatorShaft, "Speak Down Elevator Shaft", " You cannot speak to the elevator shaft ...",
         " But you do notice a button ..."},
        {vip::StairsLeadingUp2, "Speak Stairs leading Up", " A computerised voice booms ...",
         " To go Up or Down, click on the Up or Down icon on the Yellow compass ..."},
        {vip::StairsLeadingDown4, "Speak Stairs leading Down", " A computerised voice booms ...",
         " To go Up or Down, click on the Up or Down icon on the Yellow compass ..."},
    };
    for (const Case& c : cases) {
        SpeakWorld w;
        w.PutVipHere(c.v);
        // The snapshot is taken after the fixture is placed, so only changes made by the talk
        // would show up.
        const auto before = static_cast<const GameState&>(w.g);
        const ListDialogModel d = w.TalkTo(c.v);
        EXPECT_EQ(d.caption, c.caption);
        EXPECT_EQ(d.header, c.header);
        EXPECT_EQ(d.lines, Lines{c.line});
        // Speaking to a fixture plays no sound, and the Changed check below shows it leaves the
        // state untouched.
        EXPECT_TRUE(w.ui.sounds.empty());
        EXPECT_EQ(Changed(before, w.g), Lines{}) << c.caption;
    }
}

}  // namespace
}  // namespace zorv::test
