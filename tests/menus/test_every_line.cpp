// Every page of the status, help and settings menus takes a double-click on any of
// its lines: the first, an empty one, the last, and beside the lines. Lines that name
// nothing (an empty line, a header, a closing total) reach the page's procedure like
// any other, so none of them may read past a table or leave a window open.
#include <exception>
#include <string>
#include <vector>

#include "app/commands.h"
#include "core/checked_table.h"
#include "menus/menu_fixture.h"

namespace zorv {
namespace {

// A hero well into the game, carrying something of every kind the pages list, in a
// room with fixtures, a tableau and an obelisk.
class EveryLine : public test::MenuTest {
protected:
    EveryLine() {
        for (auto& v : g.ItemLoc) v = 0;
        for (auto& v : g.VipFloor) v = 77;
        for (auto& v : g.TableauFloor) v = 77;
        g.CurrentFloor = 5;
        g.HeroRow = 1;
        g.HeroCol = 2;
        for (int i : {item::LockOfLife, item::UpAutomapCard, 43, 45, 116, item::HolyScripture, 14, 137, item::Journal,
                      item::RoboticArm, 71, item::Egg})
            g.ItemLoc(i) = 99;
        for (int v : {vip::Incubator, vip::UpElevatorShaft, vip::Obelisk1}) {
            g.VipFloor(v) = 5;
            g.VipRow(v) = 1;
            g.VipCol(v) = 2;
        }
        g.TableauFloor(4) = 5;
        g.TableauRow(4) = 1;
        g.TableauCol(4) = 2;
        for (int c : {chip::Xtcy101, chip::Xtcy301, chip::Xtcy302, chip::Xtcy401, chip::Xtcy402}) g.ChipLevels(c) = 3;
        g.ChipLevels(chip::Xtcy401) = 15;
        g.ChipLevels(chip::Total) = 27;
        g.JewelCount(0) = 9;
        g.JewelCount(7) = 3;
        g.Flags(fl::BlackQuartz) = 40;
        g.Flags(fl::Crystal) = 12;
        g.Flags(fl::ResearchTopicDone + 1) = 999;  // Alchemy
        g.Flags(fl::Souls) = 200;
        g.Flags(fl::DingoWithHero) = -1;
        g.Flags(fl::EntityWave) = 2;
        g.Flags(fl::QuestNumber) = 15;
        g.KillsByType(0) = 30;
        g.KillsByType(3) = 9;
    }
};

TEST_F(EveryLine, ADoubleClickOnAnyLineOfAnyPageEndsWithNoWindowOpen) {
    std::vector<const char*> pages;
    for (const Command* c : MenuItems())
        if (c->menu != Menu::File && c->proc.run) pages.push_back(c->name);
    ASSERT_FALSE(pages.empty());

    const GameState start = g;
    for (const char* name : pages) {
        Reset();
        static_cast<GameState&>(g) = start;
        g.RunEvent([&] { RunMenuCommand(g, name); });
        if (ui.shown.empty()) continue;  // a command that shows no list
        const int lines = static_cast<int>(ui.shown.front().lines.size());
        std::vector<int> picks = {-1};
        for (int i = 0; i < lines; ++i) picks.push_back(i);
        for (int line : picks) {
            SCOPED_TRACE(std::string(name) + ", line " + std::to_string(line));
            Reset();
            static_cast<GameState&>(g) = start;
            ui.clickLines = {line};
            try {
                g.RunEvent([&] { RunMenuCommand(g, name); });
            } catch (const IndexError& e) {
                ADD_FAILURE() << e.what();
            }
            EXPECT_TRUE(g.shownDialogs().empty());
        }
    }
}

}  // namespace
}  // namespace zorv
