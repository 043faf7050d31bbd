// The items and tableaus where the hero stands: drawn in the view shown, recorded for the
// next redraw (items in the pit worlds too), announced, and explained until the hero has
// first taken an item or read a tableau.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "characters/room_world.h"
#include "movement/movement.h"
#include "world/world.h"

namespace zorv::test {
namespace {

// The first-time tip for items, in the "caption|text" form that Dialogs() records; it appears once
// for each item shown while fl::ItemTaken is 0.
const std::string ItemTip = "Attention!| There is an Item in this room !!!  Items are good to get !!!";
const std::string TableauTip = "Attention!| There is an Tableau in this room !!!  Tableaus are good to read !!!";
// The empty message line written before each item's announcement; tableaus are announced without
// it.
const std::string Gap = " ~  ";

// The announcement line as Lines() records it, so an item named X gives " ~   >>>>>>>>  X here".
std::string Here(const std::string& name) { return " ~   >>>>>>>>  " + name + " here"; }

// The item cell of the hero's place in its drawing grid.
int ItemCell(const Game& g) {
    // In a pit world the cell comes from the hero's marker, 20 up and 20 right, on the layer of
    // the current floor. On a room floor each room spans 5 grid rows and 5 columns, so room (3, 0)
    // on floor 5 gives MapGrid(5, 16, 3), the cell preset in the unrecorded case.
    if (InPitWorld(g))
        return g.PitMapGrid(pit::LayerOf(g.CurrentFloor), pit::CellRowOf(g.HeroY - 20), pit::CellColOf(g.HeroX + 20));
    return g.MapGrid(g.CurrentFloor, 5 * g.HeroRow + 1, 5 * g.HeroCol + 3);
}

// A default Expected means nothing painted, said, played or asked, and an item cell still reading
// 0.
struct Expected {
    std::vector<std::string> painted;
    int gridValue;
    std::vector<std::string> lines;
    std::vector<std::string> sounds;
    std::vector<std::string> dialogs;
};

// prepare runs after the hero is placed, so it may put items at his position and read names from
// the world it is given.
struct ItemCase {
    const char* name;
    std::function<Expected(RoomWorld&)> prepare;  // places the items, says what must follow
};

// The hero stands on floor 5 in room (3, 0): his marker at (40, 340).
std::vector<ItemCase> ItemCases() {
    // The sound each shown item plays.
    const std::string tada = Sound(0, false);
    return {
        {"nothing in the room",
         [](RoomWorld& w) {
             // An item is shown only when its floor, row and column all match the hero's; none of
             // these three does.
             w.PutItem(item::SculpturedBong, 5, 3, 1);  // next door
             w.PutItem(item::PipeTobacco, 99, 3, 0);    // carried
             w.PutItem(item::Microwave, 77, 3, 0);      // not in play
             return Expected{};
         }},
        {"one item on the floor map",
         [=](RoomWorld& w) {
             w.PutItemHere(item::SculpturedBong);
             // The picture is drawn 20 right of and 20 above the marker at (40, 340). Picture and
             // cell value run 80 above the item's number: 22 gives 102, 30 gives 110, 63 gives
             // 143.
             return Expected{{"Zorv600 102 @60,320"}, 102, {Gap, Here(w.g.ItemNames(22))}, {tada}, {}};
         }},
        {"the first-time tip until an item is taken",
         [=](RoomWorld& w) {
             // With the flag cleared the tip appears; the other cases keep RoomWorld's setting and
             // expect no tip.
             w.g.Flags(fl::ItemTaken) = 0;
             w.PutItemHere(item::SculpturedBong);
             return Expected{{"Zorv600 102 @60,320"}, 102, {Gap, Here(w.g.ItemNames(22))}, {tada}, {ItemTip}};
         }},
        {"two items: the higher number on top, a tip for each",
         [=](RoomWorld& w) {
             w.g.Flags(fl::ItemTaken) = 0;
             w.PutItemHere(item::PipeTobacco);
             w.PutItemHere(item::SculpturedBong);
             // Items are drawn in rising number, so 110 ends on top and in the cell; each item
             // gets its own gap line, announcement, sound and tip.
             return Expected{{"Zorv600 102 @60,320", "Zorv600 110 @60,320"},
                             110,
                             {Gap, Here(w.g.ItemNames(22)), Gap, Here(w.g.ItemNames(30))},
                             {tada, tada},
                             {ItemTip, ItemTip}};
         }},
        {"an unrecorded item leaves the cell as it was",
         [=](RoomWorld& w) {
             // The hero's item cell is preset to 5. The ScribeCard is painted but not written
             // there, so the 5 remains.
             w.g.MapGrid(5, 16, 3) = 5;
             w.PutItemHere(item::ScribeCard);
             return Expected{{"Zorv600 143 @60,320"}, 5, {Gap, Here(w.g.ItemNames(63))}, {tada}, {}};
         }},
        {"a recorded item keeps the cell whatever the numbers",
         [=](RoomWorld& w) {
             // The bong writes 102 first; the ScribeCard painted after it leaves that 102 in place
             // even though its number is higher.
             w.PutItemHere(item::SculpturedBong);
             w.PutItemHere(item::ScribeCard);
             return Expected{{"Zorv600 102 @60,320", "Zorv600 143 @60,320"},
                             102,
                             {Gap, Here(w.g.ItemNames(22)), Gap, Here(w.g.ItemNames(63))},
                             {tada, tada},
                             {}};
         }},
        {"the zoom view: beside the sprite, recorded all the same",
         [=](RoomWorld& w) {
             // The zoom view paints beside the sprite at (316, 202), yet the floor-map cell is
             // still written.
             w.Zoom();
             w.PutItemHere(item::SculpturedBong);
             return Expected{{"ZoomZorv 102 @316,202"}, 102, {Gap, Here(w.g.ItemNames(22))}, {tada}, {}};
         }},
        {"the Sulphur Pits: the hero's square of the section, area 0",
         [=](RoomWorld& w) {
             w.PlaceInPits(2, -3, 9);  // road 1, square row 2, column 3 of the section
             w.PutItemHere(item::SculpturedBong);
             return Expected{{"Zorv600 102 @360,220"}, 102, {Gap, Here(w.g.ItemNames(22))}, {tada}, {}};
         }},
        {"the Crystal Platforms: area 1",
         [=](RoomWorld& w) {
             // Same square as the Sulphur case but on floor 11, so the other layer is written; the
             // check after the run shows layer 0 untouched.
             w.PlaceInPits(11, -3, 9);
             w.PutItemHere(item::SculpturedBong);
             return Expected{{"Zorv600 102 @360,220"}, 102, {Gap, Here(w.g.ItemNames(22))}, {tada}, {}};
         }},
    };
}

TEST(CheckItems, ShowsEveryItemWhereTheHeroStands) {
    for (const ItemCase& c : ItemCases()) {
        SCOPED_TRACE(c.name);
        RoomWorld w;
        w.Place(5, 3, 0);
        const Expected e = c.prepare(w);
        // Copies both grids before the run, so a pit case can prove that only its own layer's item
        // cell changed.
        const auto grids = std::pair{w.g.MapGrid, w.g.PitMapGrid};
        w.Run(CheckItems);
        EXPECT_EQ(w.Painted(), e.painted);
        EXPECT_EQ(ItemCell(w.g), e.gridValue);
        EXPECT_EQ(w.Lines(), e.lines);
        EXPECT_EQ(w.Sounds(), e.sounds);
        EXPECT_EQ(w.Dialogs(), e.dialogs);
        // Only the item cell changed: in the other world, nothing.
        if (InPitWorld(w.g)) {
            // There are two layers, 0 and 1; ASSERT stops at the first differing cell rather than
            // reporting up to 6750.
            const int other = 1 - pit::LayerOf(w.g.CurrentFloor);
            for (int r = 0; r < 75; ++r)
                for (int col = 0; col < 90; ++col)
                    ASSERT_EQ(w.g.PitMapGrid(other, r, col), grids.second(other, r, col));
            // Pit items never touch the floor map.
            EXPECT_EQ(w.g.MapGrid, grids.first);
        }
    }
}

// A 205xtcy look from the east edge of road 0 into the first column of road 1: the map
// box still shows road 0, so what lies over there is recorded on road 1's map but not
// painted over a square of road 0; a look along the hero's own road paints as ever.
TEST(CheckItems, ALookIntoTheNextRoadPaintsNothingOnTheRoadShown) {
    // dir serves both as MoveDirection and as the exit index opened below; row and col give the
    // item's square on floor 2.
    struct Case {
        const char* name;
        int dir, row, col;
        std::vector<std::string> painted;
    };
    for (const Case& c :
         {Case{"into road 1", 4, -3, 6, {}}, Case{"along road 0", 8, -3, 4, {"Zorv600 102 @460,220"}}}) {
        SCOPED_TRACE(c.name);
        RoomWorld w;
        // Road 0, the road the map box shows once DrawnRoad is 0.
        w.PlaceInPits(2, -3, 5);  // road 0, square row 2, column 5 of the section
        w.g.Flags(fl::DrawnRoad) = 0;
        // Chip level 4 lets Check205 make the look.
        w.g.ChipLevels(chip::Xtcy205) = 4;
        // Opens a Sulphur path out of the hero's square in direction c.dir so the look can pass
        // that way.
        w.g.PitExits(pit::SulphurLayer, -3 + 5, 5 + 6, c.dir) = ex::SulphurPath;
        w.PutItem(item::SculpturedBong, 2, c.row, c.col);
        // Clears the setup's output so only the look's output is compared.
        w.Forget();
        w.Run([&](Game& g) {
            g.MoveDirection = static_cast<i16>(c.dir);
            Check205(g);
        });
        // The look paints other things as well; only the bong's paints, found by their prefix, are
        // compared.
        const std::vector<std::string> painted(w.Painted().begin(), w.Painted().end());
        std::vector<std::string> items;
        for (const std::string& p : painted)
            if (p.rfind("Zorv600 102 ", 0) == 0) items.push_back(p);
        EXPECT_EQ(items, c.painted);
        // Whichever road the item lies on, its cell on the Sulphur layer is written, found from
        // its square's marker as in ItemCell.
        EXPECT_EQ(w.g.PitMapGrid(pit::SulphurLayer, pit::CellRowOf(pit::MarkerY(c.row) - 20),
                                 pit::CellColOf(pit::MarkerX(c.col) + 20)),
                  102);
        // The item is announced in both cases.
        EXPECT_NE(std::find(w.Lines().begin(), w.Lines().end(), Here(w.g.ItemNames(22))), w.Lines().end());
    }
}

TEST(CheckItems, TheTipIsInTheGameStyle) {
    RoomWorld w;
    w.Place(5, 3, 0);
    w.g.Flags(fl::ItemTaken) = 0;
    w.PutItemHere(item::SculpturedBong);
    w.Run(CheckItems);
    // The tip is the only window the run opens.
    ASSERT_EQ(w.ui.windows.size(), 1u);
    EXPECT_EQ(w.ui.windows[0].lines,
              (std::vector<std::string>{"", " To pick up the Item, please click on the yellow 'Take' button next to",
                                        "", "     the compass!"}));
    EXPECT_TRUE(w.ui.lastStyled);
    EXPECT_EQ(w.ui.lastListBack, ColourOf(14));
}

// Built like ItemCase, with tableaus placed instead of items.
struct TableauCase {
    const char* name;
    std::function<Expected(RoomWorld&)> prepare;
};

void PutTableau(Game& g, int t, int floor, int row, int col) {
    g.TableauFloor(t) = static_cast<i16>(floor);
    g.TableauRow(t) = static_cast<i16>(row);
    g.TableauCol(t) = static_cast<i16>(col);
}

std::vector<TableauCase> TableauCases() {
    const std::string bell = Sound(18, false);
    const std::string line = Here("Tableau");
    return {
        {"no tableau in the room",
         [](RoomWorld& w) {
             // One tableau in the next room, one on the floor above in the same room: neither is
             // shown.
             PutTableau(w.g, 0, 5, 3, 1);
             PutTableau(w.g, 1, 6, 3, 0);
             return Expected{};
         }},
        {"a tableau right above the marker, no empty line before it",
         [=](RoomWorld& w) {
             // Painted straight above the marker at (40, 320), one column left of the item spot,
             // and announced without a gap line.
             PutTableau(w.g, 4, 5, 3, 0);
             return Expected{{"Zorv600 69 @40,320"}, 69, {line}, {bell}, {}};
         }},
        {"the tip until a tableau is read",
         [=](RoomWorld& w) {
             w.g.Flags(fl::FirstTableauRead) = 0;
             PutTableau(w.g, 4, 5, 3, 0);
             return Expected{{"Zorv600 69 @40,320"}, 69, {line}, {bell}, {TableauTip}};
         }},
        {"two tableaus in one room: twice everything",
         [=](RoomWorld& w) {
             w.g.Flags(fl::FirstTableauRead) = 0;
             // Tableaus 2 and 9 share the room: each is drawn, announced, rung and tipped in turn.
             PutTableau(w.g, 2, 5, 3, 0);
             PutTableau(w.g, 9, 5, 3, 0);
             return Expected{{"Zorv600 69 @40,320", "Zorv600 69 @40,320"},
                             69,
                             {line, line},
                             {bell, bell},
                             {TableauTip, TableauTip}};
         }},
        {"a tableau already read shows all the same",
         [=](RoomWorld& w) {
             PutTableau(w.g, 3, 5, 3, 0);
             // The per-tableau read flag does not hide it; the tip stays off because RoomWorld's
             // first-read flag is still set.
             w.g.Flags(fl::TableauRead + 3) = 2;
             return Expected{{"Zorv600 69 @40,320"}, 69, {line}, {bell}, {}};
         }},
        {"the zoom view: recorded for the floor map all the same",
         [=](RoomWorld& w) {
             // In the zoom view the tableau goes at (284, 202), left of where an item goes.
             w.Zoom();
             PutTableau(w.g, 4, 5, 3, 0);
             return Expected{{"ZoomZorv 69 @284,202"}, 69, {line}, {bell}, {}};
         }},
    };
}

// The tableau cell for room (3, 0) is row 5*3+1 = 16, column 5*0+2 = 2.
TEST(CheckTableaus, ShowsATableauWhereTheHeroStands) {
    for (const TableauCase& c : TableauCases()) {
        SCOPED_TRACE(c.name);
        RoomWorld w;
        w.Place(5, 3, 0);
        const Expected e = c.prepare(w);
        w.Run(CheckTableaus);
        EXPECT_EQ(w.Painted(), e.painted);
        EXPECT_EQ(w.g.MapGrid(5, 16, 2), e.gridValue);
        EXPECT_EQ(w.Lines(), e.lines);
        EXPECT_EQ(w.Sounds(), e.sounds);
        EXPECT_EQ(w.Dialogs(), e.dialogs);
    }
}

// AfterHeroMoves runs both checks: the tableau writes column 2 and the item column 3, so neither
// overwrites the other.
TEST(CheckTableaus, ATableauAndAnItemShareTheRoomSideBySide) {
    RoomWorld w;
    w.Place(5, 3, 0);
    PutTableau(w.g, 0, 5, 3, 0);
    w.PutItemHere(item::SculpturedBong);
    w.Run(AfterHeroMoves);
    EXPECT_EQ(w.g.MapGrid(5, 16, 2), tile::Tableau);
    EXPECT_EQ(w.g.MapGrid(5, 16, 3), tile::Item(item::SculpturedBong));
}

}  // namespace
}  // namespace zorv::test
