// The Crow Lord's ambush: when it falls, its two dialogs in their colours, the bolt's
// cost and its death, the nest, sack and toadstool taken back, the grenade hidden, and
// where he shows himself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/room_world.h"
#include "world/world.h"

namespace zorv::test {
namespace {

// The fraction that makes Int(Rnd * n) come out as k.
double Roll(int k, int n) { return (k + 0.5) / n; }

const std::vector<std::string> Ambush = {"", "          The Crow Lord laughs. I am the eyes of the Dark One.",
                                         "", "      We have been expecting your return. I have a message for you.",
                                         "", "                 With a hiss the Crow Lord vanishes.",
                                         "", "                   A lightning BOLT strikes you ..."};
const std::vector<std::string> Oracle = {"", "          The Oracle appears!   The Crow Lord has taken back his",
                                         "", "      NEST so he can call forth his female Crow minions. He has also",
                                         "", "     taken your TOADSTOOL to leave you blind and SACK to piss you off.",
                                         "", "          The Crow Lord is scared and is HIDING somewhere CLOSE.",
                                         "", "                   202xtcy chips will help LOCATE him."};

// A list dialog's colours as it was shown.
class ColourUi : public PixelUi {
public:
    std::vector<std::pair<Rgb, Rgb>> colours;
    void runListDialog(ListDialogModel& d) override {
        colours.emplace_back(d.listFore, d.listBack);
        PixelUi::runListDialog(d);
    }
};

struct AmbushWorld : QuietWorldOn<ColourUi> {
    AmbushWorld() {
        PlaceHero(g, 17, 3, 2);
        g.Stamina(11) = 200;
        g.Flags(fl::CrowLordStage) = 1;
        Clear();
    }
    void Ambush() {
        g.RunEvent([&] { SubQuests(g); });
        ui.Flush();
    }
    void PutItem(int i, int floor, int row, int col) {
        g.ItemLoc(i) = static_cast<i16>(floor);
        g.ItemRow(i) = static_cast<i16>(row);
        g.ItemCol(i) = static_cast<i16>(col);
    }
};

TEST(CrowLordAmbush, FallsOnlyWhileTheDealStandsFromFloorSeventeen) {
    struct Case {
        int stage, floor;
        bool falls;
    };
    const Case cases[] = {{1, 16, false}, {1, 17, true},  {1, 53, true}, {0, 20, false},
                          {2, 20, false}, {3, 20, false}, {4, 20, false}};
    for (const Case& c : cases) {
        AmbushWorld w;
        w.g.Flags(fl::CrowLordStage) = static_cast<i16>(c.stage);
        PlaceHero(w.g, c.floor, 3, 2);
        w.Ambush();
        EXPECT_EQ(w.ui.windows.size(), c.falls ? 2u : 0u) << c.stage << " on " << c.floor;
        EXPECT_EQ(w.g.Stamina(11), c.falls ? 50 : 200);
        EXPECT_EQ(w.g.Flags(fl::CrowLordStage), c.falls ? 2 : c.stage);
    }
}

TEST(CrowLordAmbush, TheBoltTheDialogsAndWhatHeTakesBack) {
    AmbushWorld w;
    w.PutItem(item::BackpackOfInfinity, 99, 0, 0);
    w.PutItem(item::MetallicToadstool, 30, 1, 1);  // lying in the tower, not carried
    w.PutItem(item::CrowsNest, 99, 0, 0);
    w.g.rnd.Queue(Roll(3, 5));
    w.g.rnd.Queue(Roll(4, 6));
    w.Ambush();

    const auto t = w.Timeline();
    std::vector<std::string> expected = {"dialog Attention!| Stone the Crows! @17,3,2", "msg  ~  ",
                                         "msg  ~   The room fills with intense white light ..."};
    for (int i = 0; i < 6; ++i) expected.push_back("sound " + SoundFileName(1));
    expected.push_back("dialog Attention!| Stone the Crows! @17,3,2");
    EXPECT_EQ(t, expected);
    ASSERT_EQ(w.ui.windows.size(), 2u);
    EXPECT_EQ(w.ui.windows[0].lines, Ambush);
    EXPECT_EQ(w.ui.windows[1].lines, Oracle);
    EXPECT_EQ(w.ui.colours[0], std::make_pair(ColourOf(0), ColourOf(4))) << "black on red";
    EXPECT_EQ(w.ui.colours[1], std::make_pair(ColourOf(0), ColourOf(5))) << "black on magenta";
    for (const auto& s : w.ui.sounds) EXPECT_TRUE(s.wait);

    EXPECT_EQ(w.g.Stamina(11), 50);
    EXPECT_EQ(w.g.Flags(fl::CrowLordStage), 2);
    for (int i : {item::BackpackOfInfinity, item::MetallicToadstool, item::CrowsNest}) {
        EXPECT_EQ(w.g.ItemLoc(i), 15) << i;
        EXPECT_EQ(w.g.ItemRow(i), 4) << i;
        EXPECT_EQ(w.g.ItemCol(i), 1) << i;
    }
    EXPECT_EQ(w.g.ItemLoc(item::Grenade), 21);
    EXPECT_EQ(w.g.ItemRow(item::Grenade), 3);
    EXPECT_EQ(w.g.ItemCol(item::Grenade), 4);

    // Once survived, it never falls again.
    w.Clear();
    w.Ambush();
    EXPECT_TRUE(w.Timeline().empty());
}

TEST(CrowLordAmbush, ABoltThatLeavesNoStaminaKills) {
    for (int stamina : {150, 151}) {
        AmbushWorld w;
        w.g.Stamina(11) = stamina;
        w.PutItem(item::CrowsNest, 99, 0, 0);
        w.Ambush();
        const auto t = w.Timeline();
        const bool dies = stamina == 150;
        EXPECT_EQ(std::count(t.begin(), t.end(), "msg  ~     The Crow Lord strikes you dead ..."), dies ? 1 : 0);
        if (dies) {
            EXPECT_EQ(w.g.HeroAlive, 0);
            EXPECT_EQ(w.g.Flags(fl::CrowLordStage), 0) << "a new world, where the storyline starts again";
            EXPECT_EQ(w.ui.windows[1].caption, "Death Roll");
        } else {
            EXPECT_EQ(w.g.Stamina(11), 1);
            EXPECT_EQ(w.g.ItemLoc(item::CrowsNest), 15);
        }
    }
}

// What he takes back from a room the hero has seen leaves that room's map: the sack on
// floor 2, the toadstool on the floor shown (painted over there too), the nest out in
// the Sulphur Pits; a cell that shows another item by now keeps it.
TEST(CrowLordAmbush, WhatHeTakesBackLeavesTheMapOfTheRoomItLayIn) {
    AmbushWorld w;
    w.PutItem(item::BackpackOfInfinity, 2, 3, 1);
    w.g.MapGrid(2, 16, 8) = static_cast<i16>(tile::Item(item::BackpackOfInfinity));
    w.PutItem(item::MetallicToadstool, 17, 1, 1);
    w.g.MapGrid(17, 6, 8) = static_cast<i16>(tile::Item(item::MetallicToadstool));
    w.PutItem(item::CrowsNest, 2, -3, 2);
    w.g.PitMapGrid(pit::SulphurLayer, 11, 43) = static_cast<i16>(tile::Item(item::CrowsNest));
    w.PutItem(item::Grenade, 20, 0, 0);
    w.g.MapGrid(20, 1, 3) = static_cast<i16>(tile::Item(item::FlamingTorch));
    w.Ambush();
    EXPECT_EQ(w.g.MapGrid(2, 16, 8), 0);
    EXPECT_EQ(w.g.MapGrid(17, 6, 8), 0);
    EXPECT_EQ(w.PaintedAt(160, 120), "Zorv600 1");
    EXPECT_EQ(w.g.PitMapGrid(pit::SulphurLayer, 11, 43), 0);
    EXPECT_EQ(w.g.MapGrid(20, 1, 3), tile::Item(item::FlamingTorch));
    EXPECT_EQ(w.g.ItemLoc(item::Grenade), 21);
}

// He shows himself right above the hero's marker, in the view shown.
TEST(CrowLordAmbush, HeShowsHimselfAboveTheHero) {
    AmbushWorld floorMap;
    floorMap.Ambush();
    EXPECT_EQ(floorMap.PaintedAt(240, 320), "Zorv600 72");

    AmbushWorld zoom;
    zoom.g.ZoomView = 1;
    zoom.Ambush();
    // Beside the walking sprite, whose room's corner is at (220, 170): 64 pixels across
    // and 32 down, the floor map's offsets enlarged.
    const PaintedCell* c = zoom.level().cellAt(202 / 20, 284 / 20);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->cell, 72);
    EXPECT_EQ(zoom.PaintedAt(240, 320), "") << "never at the floor map's place over the zoom view";
}

}  // namespace
}  // namespace zorv::test
