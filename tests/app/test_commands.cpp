// The command table holds together: no letter, shortcut, compass button or menu item
// belongs to two commands, and every letter and menu item leads somewhere. What each
// command does is played in tests/scripts/hotkeys.zs and compass_buttons.zs.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "app/app.h"
#include "app/commands.h"
#include "movement/compass.h"
#include "movement/movement.h"
#include "support/game_fixture.h"

namespace zorv {
namespace {

// Tallies the owners of each letter by walking every command's keys string up to its terminating
// NUL; each key must be a capital, each letter A to Z must have exactly one owner, and
// HotkeyProcedure must give a letter the same procedure in either case.
TEST(CommandTable, EveryLetterBelongsToOneCommand) {
    std::map<char, int> owners;
    for (const Command& c : Commands())
        for (const char* k = c.keys; *k; ++k) {
            EXPECT_TRUE(*k >= 'A' && *k <= 'Z') << "key '" << *k << "' of " << c.caption;
            ++owners[*k];
        }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // Reading owners[letter] inserts zero for a letter no command lists, so a missing letter
        // fails here as 0 instead of being skipped.
        EXPECT_EQ(owners[letter], 1) << letter;
        EXPECT_NE(HotkeyProcedure(letter), nullptr) << letter;
        EXPECT_EQ(HotkeyProcedure(letter), HotkeyProcedure(static_cast<char>(letter - 'A' + 'a'))) << letter;
    }
    // '@' sits just before 'A' and '[' just after 'Z', so these check both ends of the letter
    // range as well as a digit, the blank and NUL.
    for (char other : {'0', '@', '[', ' ', '\0'}) EXPECT_EQ(HotkeyProcedure(other), nullptr) << int{other};
}

// A compass row of 0 marks a command without a button; every other command needs a press kind, a
// row/column/press triple no other command holds, a button that is no move, and CompassProcedure
// must return its procedure for the matching mouse button.
TEST(CommandTable, CompassButtonsAreCommandsOrMovesNeverBoth) {
    std::set<std::tuple<int, int, Press>> taken;
    for (const Command& c : Commands()) {
        if (c.compass.row == 0) continue;
        SCOPED_TRACE(c.caption);
        EXPECT_NE(c.compass.press, Press::None);
        EXPECT_TRUE(taken.insert({c.compass.row, c.compass.col, c.compass.press}).second) << "a button taken twice";
        EXPECT_EQ(CompassMove(CompassButton{c.compass.row, c.compass.col}), 0) << "a move button";
        // Only Press::Right is tried with RightButton; every other press is tried with LeftButton.
        const int button = c.compass.press == Press::Right ? RightButton : LeftButton;
        EXPECT_EQ(CompassProcedure(c.compass.row, c.compass.col, button), c.proc.run);
    }
    // The buttons other than the right one act as the left one.
    for (const auto& [row, col, press] : taken) {
        if (press == Press::Left) {
            // A button code of 0 stands for a button that is neither left nor right.
            EXPECT_EQ(CompassProcedure(row, col, 0), CompassProcedure(row, col, LeftButton));
        }
    }
    // Row 1, column 0 is a move button, so no command procedure answers it.
    EXPECT_EQ(CompassProcedure(1, 0, LeftButton), nullptr) << "the north-west move";
}

// Items whose name or caption is "-" are separators and are skipped; names must be unique and
// found back by FindMenuItem, and each non-empty shortcut must be unique and found back by
// FindShortcut.
TEST(CommandTable, MenuItemsAndShortcutsAreUnique) {
    std::set<std::string> names, shortcuts;
    for (const Command* c : MenuItems()) {
        const std::string name = c->name, caption = c->caption;
        if (name == "-" || caption == "-") continue;
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "a control name used twice";
        EXPECT_NE(c->proc.run, nullptr) << "every item has its procedure, built or not";
        EXPECT_EQ(FindMenuItem(name), c);
        if (*c->shortcut) {
            EXPECT_TRUE(shortcuts.insert(c->shortcut).second) << c->shortcut;
            EXPECT_EQ(FindShortcut(c->shortcut), c);
        }
    }
    for (Menu m : MenuBar()) EXPECT_STRNE(MenuTitle(m), "");
    EXPECT_EQ(FindMenuItem("mnuNoSuchThing"), nullptr);
}

TEST(CommandTable, EveryMenuItemIsBuiltAndNothingElseRuns) {
    for (const Command* c : MenuItems()) {
        if (std::string(c->name) != "-" && std::string(c->caption) != "-") {
            EXPECT_TRUE(c->proc.built) << c->name;
        }
    }
    test::TestGame t;
    // A separator, mnuAdv0 and an unknown name all make RunMenuCommand return false.
    EXPECT_FALSE(RunMenuCommand(t.g(), "-"));
    EXPECT_FALSE(RunMenuCommand(t.g(), "mnuAdv0"));
    EXPECT_FALSE(RunMenuCommand(t.g(), "mnuNoSuchThing"));
}

TEST(Wiring, EveryTimerHasItsHandlerAndTheAnimationsRunOn) {
    test::TestGame t;
    const auto& timers = t.g().timers.all();
    // Exactly 20 timers are wired; of them only VOLCANO_T, WARP_T and YSMERALT_T are animations,
    // only VOLCANO_T starts enabled, and its interval is 800.
    EXPECT_EQ(timers.size(), 20u);
    for (const auto& [name, timer] : timers) {
        EXPECT_TRUE(timer.handler) << name;
        EXPECT_EQ(timer.animation, name == "VOLCANO_T" || name == "WARP_T" || name == "YSMERALT_T") << name;
        EXPECT_EQ(timer.enabled, name == "VOLCANO_T") << name;
    }
    EXPECT_EQ(timers.at("VOLCANO_T").interval, 800);
}

}  // namespace
}  // namespace zorv
