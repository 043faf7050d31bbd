#pragma once
// A quiet world in which the hero uses carried items and the objects of his room: one
// timeline of what he saw and heard (message lines, dialogs, sounds), the lines of
// every dialog shown, and the random draws forced by the test.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "chips/chips.h"
#include "core/core.h"
#include "support/quiet_world.h"

namespace zorv::test {

using Lines = std::vector<std::string>;

class ObjectTest : public ::testing::Test {
protected:
    ObjectTest() { g.Flags(fl::PromptColour) = 14; }

    void Carry(std::initializer_list<int> items) {
        for (int i : items) g.ItemLoc(i) = 99;
    }
    // Puts VIP v into the hero's room (his floor, row and column).
    void VipHere(int v, int floorOffset = 0) {
        g.VipFloor(v) = static_cast<i16>(g.CurrentFloor + floorOffset);
        g.VipRow(v) = g.HeroRow;
        g.VipCol(v) = g.HeroCol;
    }
    // Activates a carried item as a double-click on its name in the Hardware Menu does.
    void Use(const std::string& name) {
        g.RunEvent([&] { ActivateItems(g, name); });
    }
    void Forget() {
        w.Clear();
        ui().windows.clear();
    }
    TimelineUi& ui() { return w.ui; }
    Lines Timeline() { return w.Timeline(); }
    // The lines of the last dialog shown.
    Lines LastLines() { return ui().windows.empty() ? Lines{} : ui().windows.back().lines; }
    std::size_t Dialogs() const { return w.ui.windows.size(); }
    // The timeline's entries of one kind ("msg ", "sound ", "dialog ").
    Lines Only(const std::string& kind) {
        Lines out;
        for (const auto& e : Timeline())
            if (e.rfind(kind, 0) == 0) out.push_back(e.substr(kind.size()));
        return out;
    }

    QuietWorld w;
    Game& g = w.g;
};

// A message line as the timeline holds it.
inline std::string Said(const std::string& text) { return "msg  ~  " + text; }

}  // namespace zorv::test
