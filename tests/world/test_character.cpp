// The character choice: the Settings menu's list, the figure each line gives, and
// when the new look is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands.h"
#include "core/flags.h"
#include "menus/menus.h"
#include "support/game_fixture.h"
#include "support/quiet_world.h"
#include "world/world.h"

namespace zorv::test {
namespace {

class Character : public ::testing::Test {
protected:
    TestGame t;
    Game& g = t.g();

    void SetUp() override {
        PlaceHero(g, 2, 3, 0);
        g.MapCardFloor = 9999;
    }
    // Turns a pixel into a painted cell: the row is y / 20 and the column is x / 20, so (316, 202)
    // reads row 10, column 15. It returns "sheet cell", or an empty string when nothing is painted
    // there.
    std::string At(int x, int y) {
        const PaintedCell* p = t.level().cellAt(y / 20, x / 20);
        return p ? p->sheet + " " + std::to_string(p->cell) : "";
    }
};

TEST_F(Character, MenuListsTheEightCharactersToDoubleClick) {
    // The queued Cancel closes the list without a choice, so the test can check the one window it
    // showed and that no character was marked.
    t.ui.dialogAnswers.push_back({DialogAnswer::Cancel, ""});
    ASSERT_TRUE(RunMenuCommand(g, "mnuSetChar"));
    ASSERT_EQ(t.ui.windows.size(), 1u);
    const ShownWindow& w = t.ui.windows[0];
    EXPECT_EQ(w.caption, "Select Character");
    EXPECT_EQ(w.header, " DOUBLE CLICK the character you prefer.");
    EXPECT_EQ(w.lines, (std::vector<std::string>{"Male", "Fairy Girl", "Female", "Wizard", "Dragon", "Bird Man",
                                                 "Death Knight", "Tharvessa"}));
    EXPECT_EQ(w.buttons, (std::vector<std::string>{"Cancel"}));
    EXPECT_TRUE(g.shownDialogs().empty());
    EXPECT_EQ(g.Flags(fl::CharacterChosen), 0);
}

TEST_F(Character, EachLineChoosesItsFigure) {
    const std::vector<std::string> lines = {"Male",   "Fairy Girl", "Female",       "Wizard",
                                            "Dragon", "Bird Man",   "Death Knight", "Tharvessa"};
    ASSERT_EQ(CharacterLines(), lines);
    // Line i gives sprite 8 * i, so Wizard, at index 3, gives 24. Each lookup first resets the
    // flags to 0 and 99, so a value left over from the previous pass cannot satisfy the checks.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(lines[i]);
        // By the text of the line and by its place in the list.
        g.Flags(fl::CharacterChosen) = 0;
        g.Flags(fl::CharacterSprite) = 99;
        SelectCharacter(g, lines[i]);
        EXPECT_EQ(g.Flags(fl::CharacterChosen), 1);
        EXPECT_EQ(g.Flags(fl::CharacterSprite), 8 * i);

        g.Flags(fl::CharacterChosen) = 0;
        g.Flags(fl::CharacterSprite) = 99;
        SelectCharacter(g, i);
        EXPECT_EQ(g.Flags(fl::CharacterChosen), 1);
        EXPECT_EQ(g.Flags(fl::CharacterSprite), 8 * i);
    }
}

TEST_F(Character, NoLineChosenChangesNothing) {
    g.ZoomView = 1;
    g.Flags(fl::CharacterSprite) = 16;
    const long paints = t.level().paintCount();
    // Six calls that match no line: no argument, -1, 8 (one past the last index), an empty string,
    // an unknown name and a lower-case name. None of them may set the flags or paint.
    SelectCharacter(g);
    SelectCharacter(g, -1);
    SelectCharacter(g, 8);
    SelectCharacter(g, "");
    SelectCharacter(g, "Orc");
    SelectCharacter(g, "male");  // not a line: the list's texts are matched whole
    EXPECT_EQ(g.Flags(fl::CharacterChosen), 0);
    EXPECT_EQ(g.Flags(fl::CharacterSprite), 16);
    EXPECT_EQ(t.level().paintCount(), paints);

    // A double-click beside the lines chooses nothing and leaves the list open.
    t.ui.dialogAnswers.push_back({DialogAnswer::DoubleClick, "Orc"});
    t.ui.dialogAnswers.push_back({DialogAnswer::Cancel, ""});
    // The first queued answer, a double-click on "Orc", leaves the list open and it is shown
    // again. The second answer, Cancel, closes it, which is why two windows are counted.
    mnuSetChar_Click(g);
    EXPECT_EQ(t.ui.windows.size(), 2u);
    EXPECT_EQ(g.Flags(fl::CharacterChosen), 0);
    EXPECT_EQ(g.Flags(fl::CharacterSprite), 16);
}

TEST_F(Character, TheSameCharacterAgainOnlyMarksTheChoice) {
    g.ZoomView = 0;
    g.Flags(fl::CharacterSprite) = 24;
    // The copy taken before the call lets the test show that, once CharacterChosen is cleared
    // again, the call changed nothing else in the state.
    const GameState before = g;
    SelectCharacter(g, "Wizard");
    EXPECT_EQ(g.Flags(fl::CharacterChosen), 1);
    g.Flags(fl::CharacterChosen) = 0;
    EXPECT_TRUE(static_cast<const GameState&>(g) == before);
}

TEST_F(Character, ZoomViewShowsTheNewLookAtOnce) {
    g.ZoomView = 1;
    g.ZoomHeroX = 316;  // an edge scroll has shifted the sprite
    g.ZoomHeroY = 202;
    // With the zoom view on, exactly one cell is painted at the shifted sprite position. That cell
    // is the Dragon's base 32 plus 2, giving 34.
    SelectCharacter(g, "Dragon");
    EXPECT_EQ(t.level().paintCount(), 1);
    EXPECT_EQ(At(316, 202), "CharClip1 34") << "the Dragon standing";
}

TEST_F(Character, FloorMapWaitsForTheNextZoomRedraw) {
    g.ZoomView = 0;
    // With the floor map shown, only the flag changes (Bird Man at index 5 gives 40). The figure
    // appears at the next zoom redraw as cell 42, which is again the base plus 2.
    SelectCharacter(g, "Bird Man");
    EXPECT_EQ(t.level().paintCount(), 0);
    EXPECT_EQ(g.Flags(fl::CharacterSprite), 40);
    ReDrawZoomFloor(g, 2);
    EXPECT_EQ(At(284, 234), "CharClip1 42") << "the Bird Man standing on the start room's centre cell";
}

TEST_F(Character, WalkingEastShowsTheChosenFiguresEastFrames) {
    SelectCharacter(g, "Death Knight");
    EXPECT_EQ(g.Flags(fl::CharacterSprite), 48);
    g.timers.enable("ZOOM_T", 1);
    g.ZoomView = 1;  // the walking sprite is painted in the zoom view
    g.WalkFrame = 4;
    std::vector<std::string> shown;
    // Four paints in a row alternate between Death Knight base 48 plus 4 and plus 5, giving 52,
    // 53, 52, 53.
    for (int step = 0; step < 4; ++step) {
        ZoomPaint(g);
        shown.push_back(At(284, 234));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"CharClip1 52", "CharClip1 53", "CharClip1 52", "CharClip1 53"}));
}

}  // namespace
}  // namespace zorv::test
