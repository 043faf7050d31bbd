// Putting an item down: the Put Item list, the item drawn and recorded in the view and
// grid of the hero's place, and taken up again by the Take command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/room_world.h"
#include "world/world.h"

namespace zorv::test {
namespace {

// Items at location 99 count as carried. The expected list puts Orb Of Creation first although
// Fibre Optic Singlet was given to the hero first, so the list cannot simply follow the order in
// which items were given.
TEST(PutItems, ListsTheItemsCarriedInNumberOrder) {
    RoomWorld w;
    w.Place(5, 3, 0);
    w.PutItem(item::FibreOpticSinglet, 99, 0, 0);
    w.PutItem(item::OrbOfCreation, 99, 0, 0);
    w.PutItem(item::Water, 5, 3, 0);  // lying here, not carried
    w.Run(PutItems);
    ASSERT_EQ(w.ui.windows.size(), 1u);
    const ShownWindow& d = w.ui.windows[0];
    EXPECT_EQ(d.caption, "Put Item");
    EXPECT_EQ(d.header, " DOUBLE CLICK on an item to leave it in this room.");
    EXPECT_EQ(d.lines, (std::vector<std::string>{"Orb Of Creation", "Fibre Optic Singlet"}));
    EXPECT_EQ(d.buttons, std::vector<std::string>{"Cancel"});

    // Nothing carried: an empty list and no message.
    RoomWorld empty;
    empty.Run(PutItems);
    ASSERT_EQ(empty.ui.windows.size(), 1u);
    EXPECT_TRUE(empty.ui.windows[0].lines.empty());
    EXPECT_TRUE(empty.Lines().empty());
}

TEST(PutItem, LeavesTheItemInTheViewAndGridOfTheHerosPlace) {
    // One place to put the Water down: the hero's floor, row and column, whether the zoom view is
    // on, the single paint call expected, and the floor written into MapCardFloor.
    struct Case {
        const char* name;
        int floor, row, col;
        bool zoom;
        std::string painted;  // empty: nothing painted
        // Every case writes this into MapCardFloor. Only the last case sets a real floor; the
        // default 9999 matches none of the floors used here.
        int cardFloor = 9999;
    };
    const Case cases[] = {
        {"floor map", 5, 3, 0, false, "Zorv600 106 @60,320"},
        {"zoom view", 5, 3, 0, true, "ZoomZorv 106 @316,202"},
        {"Sulphur Pits", 2, -3, 9, false, "Zorv600 106 @360,220"},
        {"Crystal Platforms", 11, 6, 2, false, "Zorv600 106 @260,120"},
        // An automap card shows floor 6's map: the item is recorded for floor 5 alone.
        {"a card's view of another floor", 5, 3, 0, false, "", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomWorld w;
        w.Place(5, 3, 0);
        // Floors 2 and 11 move the hero into the pits world, at the case's own row and column,
        // after the tower placement.
        if (c.floor != 5) w.PlaceInPits(c.floor, c.row, c.col);
        if (c.zoom) w.Zoom();
        w.g.MapCardFloor = static_cast<i16>(c.cardFloor);
        w.PutItem(item::Water, 99, 0, 0);
        // Both grids are copied before the put, so the grid that must stay untouched can be
        // compared whole afterwards.
        const auto before = std::pair{w.g.MapGrid, w.g.PitMapGrid};
        w.Run([](Game& g) { PutItem(g, "Water"); });

        // An empty expected string means no paint call at all, not one call with empty text.
        const std::vector<std::string> painted =
            c.painted.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.painted};
        EXPECT_EQ(w.Painted(), painted);
        EXPECT_EQ(w.Lines(), std::vector<std::string>{" ~   >>>>>>>>  You put down the Water here"});
        EXPECT_TRUE(w.Sounds().empty());
        // The item takes the hero's floor, row and column, not the 5, 3, 0 he was first placed at.
        EXPECT_EQ(w.g.ItemLoc(item::Water), c.floor);
        EXPECT_EQ(w.g.ItemRow(item::Water), c.row);
        EXPECT_EQ(w.g.ItemCol(item::Water), c.col);
        // A negative layer marks the tower floor map. Otherwise the item is written into that
        // layer of PitMapGrid at 5 × (row + 5) + 1, 5 × (col + 6) + 3. For the Sulphur Pits at
        // (-3, 9) this is cell (11, 78); for the Crystal Platforms at (6, 2) it is (56, 43).
        const int layer = pit::LayerOf(c.floor);
        if (layer < 0) {
            EXPECT_EQ(w.g.MapGrid(5, 16, 3), 106);
            EXPECT_EQ(w.g.PitMapGrid, before.second);
        } else {
            EXPECT_EQ(w.g.PitMapGrid(layer, 5 * (c.row + 5) + 1, 5 * (c.col + 6) + 3), 106);
            // The other layer of the same cell stays 0, so a pit item is recorded in one layer
            // only.
            EXPECT_EQ(w.g.PitMapGrid(1 - layer, 5 * (c.row + 5) + 1, 5 * (c.col + 6) + 3), 0);
            EXPECT_EQ(w.g.MapGrid, before.first);
        }

        // Taken again from where it lies: carried, the room it lay in kept.
        w.Forget();
        w.Run(TakeItems);
        // Taking the item sets its location back to 99 (carried) but leaves its row and column as
        // they were.
        EXPECT_EQ(w.g.ItemLoc(item::Water), 99);
        EXPECT_EQ(w.g.ItemRow(item::Water), c.row);
        EXPECT_EQ(w.g.ItemCol(item::Water), c.col);
        EXPECT_EQ(w.Painted().empty(), c.painted.empty()) << "the icon is wiped where it was painted";
        // The grid cell that held 106 is cleared back to 0 by the take.
        EXPECT_EQ(layer < 0 ? w.g.MapGrid(5, 16, 3) : w.g.PitMapGrid(layer, 5 * (c.row + 5) + 1, 5 * (c.col + 6) + 3),
                  0);
    }
}

// The put in the zoom view also records the item in the floor grid. Redrawing floor 5 afterwards
// paints it at 60,320, the same spot as in the floor-map case above.
TEST(PutItem, TheFloorMapShowsAnItemPutDownInTheZoomView) {
    RoomWorld w;
    w.Place(5, 3, 0);
    w.Zoom();
    w.PutItem(item::Water, 99, 0, 0);
    w.Run([](Game& g) { PutItem(g, "Water"); });
    w.Forget();
    w.Run([](Game& g) { ReDrawCurrentFloor(g, 5); });
    EXPECT_EQ(w.PaintedAt(60, 320), "Zorv600 106");
}

// Only the first nine letters are compared. "Fibre OptiX" shares "Fibre Opt" with the singlet's
// name, while "Fibre Op" has eight letters and matches nothing.
TEST(PutItem, OnlyACarriedItemNamedByTheLineIsPutDown) {
    struct Case {
        const char* line;
        int carried;
        bool put;
    };
    const Case cases[] = {
        {"Fibre Optic Singlet", item::FibreOpticSinglet, true},
        {"Fibre OptiX", item::FibreOpticSinglet, true},  // the first nine letters name it
        {"Fibre Op", item::FibreOpticSinglet, false},
        {"Water", item::Microwave, false},  // not carried
        {"", item::Water, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        RoomWorld w;
        w.Place(5, 3, 0);
        w.PutItem(c.carried, 99, 0, 0);
        const std::string line = c.line;
        w.Run([&](Game& g) { PutItem(g, line); });
        // A put moves the item to the hero's floor 5; otherwise it stays carried at 99 and no
        // message line is written.
        EXPECT_EQ(w.g.ItemLoc(c.carried), c.put ? 5 : 99);
        EXPECT_EQ(w.Lines().size(), c.put ? 1u : 0u);
    }
}

// Carrying every item from EndowedBush through BronzeCone counts 11. Gold Zippo lies in that
// range, since putting it down drops the count to 10.
TEST(PutItem, APutDownHempItemNoLongerCounts) {
    RoomWorld w;
    w.Place(5, 3, 0);
    EXPECT_EQ(CheckHemp(w.g), 0);
    for (int i = item::EndowedBush; i <= item::BronzeCone; ++i) w.PutItem(i, 99, 0, 0);
    EXPECT_EQ(CheckHemp(w.g), 11);
    w.Run([](Game& g) { PutItem(g, "Gold Zippo"); });
    EXPECT_EQ(CheckHemp(w.g), 10);
}

}  // namespace
}  // namespace zorv::test
