#pragma once
// Walks a VIP's stages one conversation at a time in one world: before each, what the
// hero has done since (a flag, an item carried, a place); then what the conversation
// said, the items it placed, the flags it set, the sounds, the random draws it made,
// and that it changed nothing else. The VIP is alone in the hero's room.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "characters/speak_world.h"

namespace zorv::test {

// An item where a conversation left it: a floor (or 99 carried, 100 handed over) and
// a room or pit square.
struct Placed {
    int item, loc, row, col;
};

struct TalkStage {
    std::string what;
    std::function<void(SpeakWorld&)> since;  // what the hero has done since the last talk
    std::vector<double> draws;               // the fractions the talk draws, in order
    std::string header;
    std::vector<std::string> lines{};
    std::vector<Placed> placed{};
    std::vector<std::pair<int, int>> flags{};  // (element of Flags, value after)
    std::vector<std::string> sounds{};         // as SpeakWorld::Sounds gives them
    std::vector<std::string> alsoChanged{};    // fields beyond the items and flags above
};

inline void WalkStages(SpeakWorld& w, int v, const std::vector<TalkStage>& stages) {
    for (const TalkStage& s : stages) {
        SCOPED_TRACE(s.what);
        if (s.since) s.since(w);
        w.Forget();
        w.g.rnd.ClearQueue();
        for (double f : s.draws) w.g.rnd.Queue(f);
        w.g.rnd.Queue(0.0);  // the closing's colour
        for (int other = 0; other < 100; ++other)
            if (other != v && !(other >= vip::FirstRegenner && other <= vip::LastRegenner) &&
                w.g.VipFloor(other) == w.g.CurrentFloor && w.g.VipRow(other) == w.g.HeroRow &&
                w.g.VipCol(other) == w.g.HeroCol)
                w.g.VipFloor(other) = 77;
        w.PutVipHere(v);
        const GameState before = w.g;
        const ListDialogModel d = w.TalkTo(v);
        EXPECT_EQ(w.g.rnd.Queued(), 0u) << "the talk drew another number of times";
        EXPECT_EQ(d.caption, "Speak " + w.g.VipNames(v));
        EXPECT_EQ(d.header, s.header);
        EXPECT_EQ(d.lines, s.lines);
        EXPECT_EQ(w.Sounds(), s.sounds);

        std::vector<std::string> allowed = s.alsoChanged;
        for (const Placed& p : s.placed) {
            EXPECT_EQ(w.g.ItemLoc(p.item), p.loc) << "item " << p.item;
            EXPECT_EQ(w.g.ItemRow(p.item), p.row) << "item " << p.item;
            EXPECT_EQ(w.g.ItemCol(p.item), p.col) << "item " << p.item;
            allowed.insert(allowed.end(), {"ItemLoc", "ItemRow", "ItemCol"});
        }
        for (auto [f, value] : s.flags) {
            EXPECT_EQ(w.g.Flags(f), value) << "Flags(" << f << ")";
            allowed.push_back("Flags(" + std::to_string(f) + ")");
        }
        for (const std::string& field : Changed(before, w.g))
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), field), allowed.end()) << field << " changed";
    }
}

}  // namespace zorv::test
