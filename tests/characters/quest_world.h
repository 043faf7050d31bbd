#pragma once
// A quiet world for the side quests' talks: the hero in a tower room or on a pit
// square, a VIP put beside him for one conversation and taken away again, and what
// the talk showed, painted, played and changed read back in short texts.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "characters/room_world.h"
#include "characters/speak_world.h"

namespace zorv::test {

class QuestUi : public PixelUi {
public:
    // Each list dialog as it was shown, with how many stood on the screen (it included).
    std::vector<ListDialogModel> shown;
    std::vector<std::size_t> depth;
    void runListDialog(ListDialogModel& d) override {
        depth.push_back(game ? game->shownDialogs().size() : 0);
        shown.push_back(d);
        PixelUi::runListDialog(d);
    }
};

struct QuestWorld : QuietWorldOn<QuestUi> {
    using Lines = std::vector<std::string>;

    explicit QuestWorld(int floor = 2, int row = 4, int col = 4) {
        Place(floor, row, col);
        for (int f : {fl::ItemTaken, fl::VipSpoken, fl::ZanduHelpShown, fl::BockoHelpShown, fl::ObjectUsed})
            g.Flags(f) = 1;
        Forget();
    }
    void Forget() {
        Clear();
        ui.paints.clear();
        ui.shown.clear();
        ui.depth.clear();
    }
    void PlaceInPits(int floor, int row, int col) {
        Place(floor, 2, 2);
        g.HeroRow = static_cast<i16>(row);
        g.HeroCol = static_cast<i16>(col);
        g.HeroX = static_cast<i16>(pit::MarkerX(col));
        g.HeroY = static_cast<i16>(pit::MarkerY(row));
        g.Flags(fl::InPits) = -1;
        const pit::RoadPlace p = pit::PlaceOf(row, col);
        g.Flags(fl::PitRoad) = static_cast<i16>(p.road);
        g.Flags(fl::HeroRoadRow) = static_cast<i16>(p.row);
        g.Flags(fl::HeroRoadCol) = static_cast<i16>(p.col);
    }
    void Zoom() { g.ZoomView = 1; }

    void PutItem(int i, int floor, int row, int col) {
        g.ItemLoc(i) = static_cast<i16>(floor);
        g.ItemRow(i) = static_cast<i16>(row);
        g.ItemCol(i) = static_cast<i16>(col);
    }
    void Carry(int i) { g.ItemLoc(i) = 99; }

    // One conversation with VIP v, who stands in the hero's room for it alone (where
    // he stood before is kept, so a talk that moves him is seen): its dialog. The
    // dialog's colour is drawn last; a test queues its own draws before.
    ListDialogModel TalkTo(int v) {
        const i16 floor = g.VipFloor(v), row = g.VipRow(v), col = g.VipCol(v);
        g.VipFloor(v) = g.CurrentFloor;
        g.VipRow(v) = g.HeroRow;
        g.VipCol(v) = g.HeroCol;
        g.RunEvent([&] { SpeakVips(g); });
        ui.Flush();
        // Put back unless the talk moved him.
        if (g.VipRow(v) == g.HeroRow && g.VipCol(v) == g.HeroCol) {
            g.VipFloor(v) = floor;
            g.VipRow(v) = row;
            g.VipCol(v) = col;
        }
        return ui.shown.empty() ? ListDialogModel{} : ui.shown.back();
    }

    Lines Messages() const {
        Lines m;
        for (const auto& line : g.form.messages) m.push_back(line.text);
        return m;
    }
    Lines Sounds() const {
        Lines out;
        for (const auto& s : ui.sounds) out.push_back(s.file + (s.wait ? " wait" : " nowait"));
        return out;
    }
    // Where item i lies: "floor,row,col", "carried", "used", "out".
    std::string Where(int i) const {
        switch (g.ItemLoc(i)) {
            case 99: return "carried";
            case 100: return "used";
            case 77: return "out";
            default:
                return std::to_string(g.ItemLoc(i)) + "," + std::to_string(g.ItemRow(i)) + "," +
                       std::to_string(g.ItemCol(i));
        }
    }
};

// The elements of Flags that differ between two states, with their new values.
inline std::map<int, int> FlagsChanged(const GameState& before, const GameState& after) {
    std::map<int, int> out;
    for (int f = 0; f <= 999; ++f)
        if (before.Flags(f) != after.Flags(f)) out[f] = after.Flags(f);
    return out;
}

inline const std::string Tada = "tada.wav nowait";

// The items whose place differs between two states, with where they now are.
inline std::map<int, std::string> ItemsMoved(const GameState& before, const QuestWorld& w) {
    std::map<int, std::string> out;
    for (int i = 0; i < w.g.ItemNames.size(); ++i)
        if (before.ItemLoc(i) != w.g.ItemLoc(i) || before.ItemRow(i) != w.g.ItemRow(i) ||
            before.ItemCol(i) != w.g.ItemCol(i))
            out[i] = w.Where(i);
    return out;
}

// One visit of a walk through a VIP's stages: what the hero does first, whom he speaks
// with, and what that conversation shows and changes.
struct Visit {
    const char* what;
    int vip;
    std::function<void(QuestWorld&)> before;
    std::string header;
    std::vector<std::string> lines;
    std::map<int, std::string> items;  // the items moved, and where to
    std::map<int, int> flags;          // the elements of Flags changed, and to what
    std::vector<std::string> sounds;
    std::function<void(QuestWorld&)> after = nullptr;  // anything more to look at
};

// Walks the visits in turn in one world.
inline void Walk(QuestWorld& w, const std::vector<Visit>& visits) {
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.what);
        w.Forget();
        if (v.before) v.before(w);
        const GameState before = w.g;
        const ListDialogModel d = w.TalkTo(v.vip);
        EXPECT_EQ(d.caption, "Speak " + w.g.VipNames(v.vip));
        EXPECT_EQ(d.header, v.header);
        EXPECT_EQ(d.lines, v.lines);
        EXPECT_EQ(ItemsMoved(before, w), v.items);
        EXPECT_EQ(FlagsChanged(before, w.g), v.flags);
        EXPECT_EQ(w.Sounds(), v.sounds);
        if (v.after) v.after(w);
    }
}

}  // namespace zorv::test
