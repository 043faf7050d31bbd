#pragma once
// A wired game with its name and help tables, on a window layer that keeps each list
// dialog as it was shown, how deep the dialogs stood then, and what the main window's
// panels looked like at that moment.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/core.h"
#include "core/headless/scripted_ui.h"
#include "core/tables.h"
#include "menus/menus.h"

namespace zorv::test {

struct MenuUi : ScriptedUi {
    Game* game = nullptr;
    std::vector<ListDialogModel> shown;
    std::vector<std::size_t> depth;  // dialogs on the screen, this one included
    std::vector<int> rtbLeftAtShow;
    // Lines to double-click by their place, one per dialog, before any queued answer:
    // for a line no text picks out (an empty one).
    std::deque<int> clickLines;
    void runListDialog(ListDialogModel& d) override {
        shown.push_back(d);
        depth.push_back(game ? game->shownDialogs().size() : 0);
        rtbLeftAtShow.push_back(game ? game->form["Rtb1"].left : 0);
        if (!clickLines.empty()) {
            const int line = clickLines.front();
            clickLines.pop_front();
            d.onAction(DialogAction::DoubleClick, line);
            if (d.closed) return;
        }
        ScriptedUi::runListDialog(d);
    }
};

class MenuTest : public ::testing::Test {
protected:
    explicit MenuTest(std::filesystem::path folder = std::filesystem::temp_directory_path())
        : game_(std::make_unique<Game>(ui, std::move(folder))) {
        ui.game = game_.get();
        WireGame(g);
        BuildNumberTables(g);
        BuildNameTables(g);
        BuildChipHelp(g);
        g.Flags(fl::PromptColour) = 14;
    }
    void Answer(DialogAnswer::Kind kind, std::string text = "") { ui.dialogAnswers.push_back({kind, std::move(text)}); }
    // The one page a command showed.
    const ListDialogModel& Only() {
        EXPECT_EQ(ui.shown.size(), 1u);
        return ui.shown.back();
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> c;
        for (const auto& d : ui.shown) c.push_back(d.caption);
        return c;
    }
    void Reset() {
        ui.shown.clear();
        ui.depth.clear();
        ui.windows.clear();
        ui.rtbLeftAtShow.clear();
    }

    MenuUi ui;
    std::unique_ptr<Game> game_;
    Game& g = *game_;
};

}  // namespace zorv::test
