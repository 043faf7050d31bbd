// The message window and the stamina label: every line keeps its own text, size and
// colour, and every line refreshes the label by the hero's stamina and the pit air.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/core.h"
#include "core/flags.h"
#include "core/headless/scripted_ui.h"
#include "core/tables.h"

namespace zorv {
namespace {

constexpr Rgb LightGreen = 0x00FF00, LightRed = 0xFF0000, LightYellow = 0xFFFF00, BrightWhite = 0xFFFFFF,
              Grey = 0x808080, LightMagenta = 0xFF00FF;

// Each test gets a fresh Game on a ScriptedUi, with the system temp directory as its folder. SetUp
// builds the number tables and sets PromptColour to 14, which gives SPrompt lines their light
// yellow.
struct Messages : ::testing::Test {
    ScriptedUi ui;
    Game g{ui, std::filesystem::temp_directory_path()};
    void SetUp() override {
        BuildNumberTables(g);  // the hero: initiative 0, stamina 20
        g.Flags(fl::PromptColour) = 14;
    }
    // A maximum stamina of 100: 10 x 8 initiative + 15 + 5 Wisdom levels.
    void MaxOf100() {
        g.Initiative(11) = 8;
        g.Flags(fl::WisdomLevel) = 5;
        // An ASSERT inside a helper only returns from the helper, so the calling test goes on even
        // if the maximum is wrong.
        ASSERT_EQ(MaxStamina(g), 100);
    }
    // Label6 is the stamina label that each message line refreshes.
    const Control& label() { return g.form["Label6"]; }
};

// All cases run against one growing window, so each case must add exactly one line and the first
// line must survive all the others.
TEST_F(Messages, EachProcedureAppendsOneLineWithItsPrefixSizeAndColour) {
    struct Case {
        const char* what;
        std::function<void(Game&)> call;
        std::string text;
        int size;
        Rgb colour;
    };
    // clang-format off
    const Case cases[] = {
        {"SPrompt", [](Game& gg) { SPrompt(gg, "You feel sick"); }, " ~  You feel sick", 8, LightYellow},
        {"SPrompt empty", [](Game& gg) { SPrompt(gg, ""); }, " ~  ", 8, LightYellow},
        {"SPrompt grey after a refused step",
         [](Game& gg) {
             // PromptColour 8 makes SPrompt grey. It is set back to 14 so that later cases keep
             // light yellow.
             gg.Flags(fl::PromptColour) = 8;
             SPrompt(gg, "Blocked");
             gg.Flags(fl::PromptColour) = 14;
         },
         " ~  Blocked", 8, Grey},
        {"CPrompt palette", [](Game& gg) { CPrompt(gg, 12, "Ouch"); }, " ~  Ouch", 8, LightRed},
        {"CPrompt RGB, red in the low byte", [](Game& gg) { CPrompt(gg, 2237106, "Fire"); }, " ~  Fire", 8, 0xB22222},
        {"CPrompt palette 0 is black", [](Game& gg) { CPrompt(gg, 0, "x"); }, " ~  x", 8, 0x000000},
        {"CPrompt empty", [](Game& gg) { CPrompt(gg, 10, ""); }, " ~  ", 8, LightGreen},
        {"IPrompt has no prefix", [](Game& gg) { IPrompt(gg, 12, 2139610, "Welcome"); }, "Welcome", 12, 0xDAA520},
        {"IPrompt empty line 20 points high", [](Game& gg) { IPrompt(gg, 20, 14, ""); }, "", 20, LightYellow},
        {"IPrompt keeps leading blanks", [](Game& gg) { IPrompt(gg, 8, 15, "  a"); }, "  a", 8, BrightWhite},
        {"Prompt 0",
         [](Game& gg) {
             gg.Direction = "North";
             Prompt(gg, 0);
         },
         " ~  North", 8, BrightWhite},
        {"Prompt other",
         [](Game& gg) {
             gg.Direction = "Up";
             Prompt(gg, 1);
         },
         " ~  Up", 8, LightMagenta},
        {"Prompt negative", [](Game& gg) { gg.Direction = "Down"; Prompt(gg, -1); }, " ~  Down", 8, LightMagenta},
        {"Prompt empty direction", [](Game& gg) { gg.Direction = ""; Prompt(gg, 0); }, " ~  ", 8, BrightWhite},
    };
    // clang-format on
    std::size_t before = 0;
    // Small colour numbers act as palette entries here: 12 is light red, 10 light green and 15
    // bright white. 2237106 is 0x2222B2, and reading it with red in the low byte gives 0xB22222;
    // 2139610 gives 0xDAA520 the same way.
    for (const Case& c : cases) {
        c.call(g);
        // The ASSERT stops at any call that added no line or more than one, since back() would
        // then check the wrong line.
        ASSERT_EQ(g.form.messages.size(), before + 1) << c.what;
        const MessageLine& m = g.form.messages.back();
        EXPECT_EQ(m.text, c.text) << c.what;
        EXPECT_EQ(m.size, c.size) << c.what;
        EXPECT_EQ(m.colour, c.colour) << c.what;
        before = g.form.messages.size();
    }
    // Nothing is ever trimmed: the first line is still there, unchanged.
    EXPECT_EQ(g.form.messages.front().text, " ~  You feel sick");
}

// The caption is the stamina between two blanks, read when the line is written; negative values
// and four digits show as they are.
TEST_F(Messages, EveryLineRefreshesTheStaminaLabel) {
    SPrompt(g, "a");
    EXPECT_EQ(label().caption, " 20 ");
    // A change of stamina shows only at the next line.
    g.Stamina(11) = 7;
    EXPECT_EQ(label().caption, " 20 ");
    IPrompt(g, 8, 14, "");
    EXPECT_EQ(label().caption, " 7 ");
    g.Stamina(11) = -3;
    Prompt(g, 0);
    EXPECT_EQ(label().caption, " -3 ");
    g.Stamina(11) = 1234;
    CPrompt(g, 4, "b");
    EXPECT_EQ(label().caption, " 1234 ");
}

// With a maximum of 100, stamina above the maximum shows light green, 75 to 100 the normal
// ButtonFace, 50 to 74 bright white, 25 to 49 light yellow, and 24 or less light red.
TEST_F(Messages, StaminaColoursByAbsolutePoints) {
    MaxOf100();
    struct Case {
        int stamina;
        Rgb back;
    } cases[] = {
        {100, ButtonFace}, {101, LightGreen}, {500, LightGreen}, {99, ButtonFace},
        {80, ButtonFace},  {75, ButtonFace},  {74, BrightWhite}, {60, BrightWhite},
        {50, BrightWhite}, {49, LightYellow}, {30, LightYellow}, {25, LightYellow},
        {24, LightRed},    {10, LightRed},    {0, LightRed},     {-5, LightRed},
    };
    for (auto c : cases) {
        g.Stamina(11) = c.stamina;
        // Out of the pits Check301 reports enough air, and it recolours the label on its own.
        EXPECT_TRUE(Check301(g));
        EXPECT_EQ(label().back, c.back) << c.stamina;
    }
}

// Being at the maximum outranks the low bands: 15 of 15 looks normal, while 14 falls straight into
// light red.
TEST_F(Messages, StaminaAtItsMaximumLooksNormalEvenWhenLow) {
    // A fresh hero: maximum 15 and stamina 15.
    ASSERT_EQ(MaxStamina(g), 15);
    g.Stamina(11) = 15;
    SPrompt(g, "x");
    EXPECT_EQ(label().back, ButtonFace);
    g.Stamina(11) = 14;
    SPrompt(g, "x");
    EXPECT_EQ(label().back, LightRed);
    g.Stamina(11) = 16;
    SPrompt(g, "x");
    EXPECT_EQ(label().back, LightGreen);
}

// On floor 2, roads 0 and 1 need 2 chips, roads 2 and 3 need 6, roads 4 and 5 need 7, and roads 6
// and 7 need 8. On floor 11 every road from 0 to 7 needs 14.
TEST_F(Messages, PitAirNeedsEnough301xtcyChips) {
    g.Stamina(11) = 10;  // light red behind the warning too
    struct Case {
        int floor, road, chips;
        bool enough;
    } cases[] = {
        {2, 0, 1, false},
        {2, 0, 2, true},
        {2, 1, 1, false},
        {2, 1, 2, true},
        {2, 2, 5, false},
        {2, 2, 6, true},
        {2, 3, 5, false},
        {2, 3, 6, true},
        {2, 4, 6, false},
        {2, 4, 7, true},
        {2, 5, 6, false},
        {2, 5, 7, true},
        {2, 6, 7, false},
        {2, 6, 8, true},
        {2, 7, 7, false},
        {2, 7, 8, true},
        {11, 0, 13, false},
        {11, 3, 13, false},
        {11, 7, 13, false},
        {11, 7, 14, true},
        {11, 0, 14, true},
        // Outside the rule: another floor, a road outside 0..7.
        {5, 0, 0, true},
        {2, 8, 0, true},
        {2, -1, 0, true},
        {11, 8, 0, true},
    };
    g.Flags(fl::InPits) = -1;
    for (auto c : cases) {
        g.CurrentFloor = static_cast<i16>(c.floor);
        g.Flags(fl::PitRoad) = static_cast<i16>(c.road);
        g.ChipLevels(20) = static_cast<i16>(c.chips);
        // The caption is emptied before each step, so the expected text can only come from this
        // SPrompt.
        g.form["Label6"].caption = "";
        SPrompt(g, "step");
        const std::string what = std::to_string(c.floor) + "/" + std::to_string(c.road) + "/" + std::to_string(c.chips);
        EXPECT_EQ(Check301(g), c.enough) << what;
        // Short of chips, the caption reads 301xtcy Needed instead of the stamina, while the
        // colour still follows the stamina of 10.
        EXPECT_EQ(label().caption, c.enough ? " 10 " : " 301xtcy Needed ") << what;
        EXPECT_EQ(label().back, LightRed) << what;
    }
    // Out of the pits the chips do not matter.
    g.Flags(fl::InPits) = 0;
    g.CurrentFloor = 2;
    g.Flags(fl::PitRoad) = 6;
    g.ChipLevels(20) = 0;
    SPrompt(g, "home");
    EXPECT_EQ(label().caption, " 10 ");
}

}  // namespace
}  // namespace zorv
