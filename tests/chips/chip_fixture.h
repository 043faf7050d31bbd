#pragma once
// A wired game with its tables, on a window layer that keeps every list dialog as it
// was shown (its size and buttons too), in a folder where every sound plays, so the chip lists, the reports and the
// research and conversion steps can be read back line by line.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "chips/chips.h"
#include "core/core.h"
#include "core/headless/scripted_ui.h"
#include "core/tables.h"
#include "support/quiet_world.h"

namespace zorv::test {

using Lines = std::vector<std::string>;

struct ChipUi : ScriptedUi {
    std::vector<ListDialogModel> shown;
    void runListDialog(ListDialogModel& d) override {
        shown.push_back(d);
        ScriptedUi::runListDialog(d);
    }
};

class ChipTest : public ::testing::Test {
protected:
    ChipTest() : game_(std::make_unique<Game>(ui, SoundFolder())) {
        WireGame(g);
        BuildNumberTables(g);
        BuildNameTables(g);
        BuildChipHelp(g);
        g.Flags(fl::PromptColour) = 14;
    }
    void Answer(DialogAnswer::Kind kind, std::string text = "") { ui.dialogAnswers.push_back({kind, std::move(text)}); }
    void DoubleClick(std::string text) { Answer(DialogAnswer::DoubleClick, std::move(text)); }
    // The one dialog shown since the last Reset.
    const ListDialogModel& Only() {
        EXPECT_EQ(ui.shown.size(), 1u);
        if (ui.shown.empty()) ui.shown.emplace_back();
        return ui.shown.back();
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> c;
        for (const auto& d : ui.shown) c.push_back(d.caption);
        return c;
    }
    // The message lines printed since the last Reset, with their colours.
    Lines Messages() const {
        Lines m;
        for (const auto& line : g.form.messages) m.push_back(line.text);
        return m;
    }
    std::vector<Rgb> MessageColours() const {
        std::vector<Rgb> c;
        for (const auto& line : g.form.messages) c.push_back(line.colour);
        return c;
    }
    void Reset() {
        ui.shown.clear();
        ui.windows.clear();
        ui.sounds.clear();
        g.form.messages.clear();
    }
    // Sets a chip level and keeps the total the sum of the levels, as every grant does.
    void SetChips(int type, int level) {
        g.ChipLevels(chip::Total) = static_cast<i16>(g.ChipLevels(chip::Total) - g.ChipLevels(type) + level);
        g.ChipLevels(type) = static_cast<i16>(level);
    }

    ChipUi ui;
    std::unique_ptr<Game> game_;
    Game& g = *game_;
};

// The message window's prefix before every line.
inline std::string Msg(const std::string& text) { return " ~  " + text; }

}  // namespace zorv::test
