// Refused steps: the blocked-way marker in both views, the grey line, the dialogs of
// closed windows and of the House exit, and the pit boulders.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chips/chips.h"
#include "core/colour.h"
#include "support/quiet_world.h"
#include "world/world.h"

namespace zorv::test {
namespace {

// Direction numbers as SetMove takes them. Down is 10 and is written out where it is used.
constexpr int N = 2, E = 4, Up = 9;

// Aims the move in dir, then runs Blocked inside RunEvent, as a refused step would.
void Refuse(QuietWorld& w, int dir) {
    SetMove(w.g, dir);
    w.g.RunEvent([&] { Blocked(w.g); });
}

TEST(Blocked, MarkerOfEveryDirectionOnTheFloorMap) {
    // The passage cell of each direction, as an offset from the hero marker.
    const int offset[11][2] = {{0, 0},  {-40, -40}, {0, -40}, {40, -40},  {40, 0}, {40, 40},
                               {0, 40}, {-40, 40},  {-40, 0}, {-20, -20}, {20, 20}};
    // A new world for each direction, so each sees exactly one message and one marker.
    for (int dir = 1; dir <= 10; ++dir) {
        QuietWorld w;
        Game& g = w.g;
        w.Place(8, 2, 2);
        w.Code(dir, 3);
        Refuse(w, dir);
        // For North (2) the point is (240, 200), which is grid cell (200 / 20, 240 / 20) = (10,
        // 12), holding tile 21.
        const int x = 240 + offset[dir][0], y = 240 + offset[dir][1];
        // The marker tile is 19 + dir: 20 for Northwest, up to 29 for Down.
        EXPECT_EQ(w.PaintedAt(x, y), "Zorv600 " + std::to_string(19 + dir)) << dir;
        EXPECT_EQ(g.MapGrid(8, y / 20, x / 20), 19 + dir) << dir;
        // The cell at (240, 260) is painted with tile 1, wiping whatever stood there.
        EXPECT_EQ(w.PaintedAt(240, 260), "Zorv600 1") << "the occupant cell is wiped";
        // The prompt turns grey (8).
        EXPECT_EQ(g.Flags(fl::PromptColour), 8);
        ASSERT_EQ(g.form.messages.size(), 1u);
        EXPECT_EQ(g.form.messages[0].text, " ~  The way is Blocked!");
        EXPECT_EQ(g.form.messages[0].colour, ColourOf(8));
        EXPECT_TRUE(w.ui.sounds.empty()) << "a refusal plays no sound";
        // The hero does not move.
        EXPECT_EQ(g.HeroCol, 2);
    }
}

TEST(Blocked, ZoomViewPaintsZoomTilesButRemembersTheFloorMapCell) {
    QuietWorld w;
    Game& g = w.g;
    w.Place(8, 2, 2);
    g.ZoomView = 1;
    w.Code(N, 3);
    SetMove(g, N);  // aims the glide at the room beyond
    ASSERT_EQ(g.ZoomTargetY, 160);
    g.RunEvent([&] { Blocked(g); });
    // In zoom the marker tile is painted 64 above the point (284, 234) and tile 1 is painted 32
    // below it. The floor-map grid still records 21 in the floor-map cell.
    EXPECT_EQ(w.PaintedAt(284, 234 - 64), "ZoomZorv 21");
    EXPECT_EQ(w.PaintedAt(284, 234 + 32), "ZoomZorv 1");
    EXPECT_EQ(g.MapGrid(8, 10, 12), 21) << "cell of (HeroX, HeroY - 40)";
    EXPECT_EQ(g.ZoomTargetX, 320);
    // The glide target goes back to (320, 320).
    EXPECT_EQ(g.ZoomTargetY, 320) << "no glide toward the refused room";
}

TEST(Blocked, UpAndDownMarkersSitOnTheLadderCells) {
    QuietWorld w;
    // In room (0, 0) the Up marker lands in cell (1, 1) with tile 28 and the Down marker in cell
    // (3, 3) with tile 29: one cell either side of the hero's cell (2, 2).
    w.Place(8, 0, 0);
    Refuse(w, Up);
    EXPECT_EQ(w.g.MapGrid(8, 1, 1), 28);
    Refuse(w, 10);
    EXPECT_EQ(w.g.MapGrid(8, 3, 3), 29);
}

TEST(Blocked, WordingByCode) {
    const std::vector<std::string> view = {
        " Up high on Zorvanne Tower you can see far into the distance.",
        "  Scorched plains, a Varnok's Inferno landscape. Paths twist here and",
        "  there through a maze of Sulphorus Pits. Through the rising Mists you",
        "  discern a half finished construction. A large sign says, 'Zorvanne",
        "  Productions Presents: Zorvanne Tower Multiplayer! Coming Soon ...'",
    };
    // Each row gives the code in the North way, whether the dingo is with the hero, the expected
    // message, and a dialog's caption, header and lines when one shows.
    struct Row {
        int code;
        bool dingo;
        const char* line;
        const char* caption;  // nullptr: no dialog
        const char* header;
        std::vector<std::string> lines;
    };
    // clang-format off
    const Row rows[] = {
        {37, false, " The Window is Closed!", "Closed Window", " No Exit!", view},
        {66, false, " The Window is Closed!", "Closed Window", " No Exit!", view},
        {30, false, "The way is Blocked!", "Attention!", " You are not permitted to leave the House yet ...",
         {" The way is blocked."}},
        {30, true, "The way is Blocked!", nullptr, nullptr, {}},
        {64, false, "The Window is Closed!", nullptr, nullptr, {}},
        {3, false, "The way is Blocked!", nullptr, nullptr, {}},
        {36, false, "The way is Blocked!", nullptr, nullptr, {}},
        {99, false, "The way is Blocked!", nullptr, nullptr, {}},
    };
    // clang-format on
    for (const Row& r : rows) {
        // Each row is checked in both views; the wording does not change with the zoom.
        for (int zoom : {0, 1}) {
            QuietWorld w;
            Game& g = w.g;
            w.Place(35, 0, 2);
            g.ZoomView = static_cast<i16>(zoom);
            // -1 marks the dingo as with the hero, and then code 30 shows no House-exit dialog.
            g.Flags(fl::DingoWithHero) = r.dingo ? -1 : 0;
            w.Code(N, r.code);
            Refuse(w, N);
            // The timeline records messages and dialogs in order, so a dialog must come after its
            // message. The dialog entry ends with the hero's floor, row and column.
            std::vector<std::string> expected{"msg  ~  " + std::string(r.line)};
            if (r.caption) expected.push_back("dialog " + std::string(r.caption) + "|" + r.header + " @35,0,2");
            EXPECT_EQ(w.Timeline(), expected) << r.code << " zoom " << zoom;
            if (r.caption) {
                ASSERT_EQ(w.ui.windows.size(), 1u);
                EXPECT_EQ(w.ui.windows[0].lines, r.lines);
                // The dialog lines are shown unstyled.
                EXPECT_FALSE(w.ui.lastStyled);
            }
        }
    }
}

TEST(Blocked, GreyStaysForLaterLines) {
    QuietWorld w;
    w.Place(8, 2, 2);
    // Before the refusal the prompt colour is 14.
    ASSERT_EQ(w.g.Flags(fl::PromptColour), 14);
    w.Code(E, 5);
    Refuse(w, E);
    SPrompt(w.g, "later");
    // A line written later by SPrompt is still grey, because the refusal left the prompt colour at
    // 8.
    EXPECT_EQ(w.g.form.messages.back().colour, ColourOf(8));
}

// --- The pits ---

TEST(SulphurBlock, BoulderMarkerAtTheRoadPlace) {
    QuietWorld w;
    Game& g = w.g;
    // The north-west corner square of the Crystal Platforms, stepping North-west.
    g.Flags(fl::InPits) = -1;
    g.CurrentFloor = 11;
    g.HeroRow = -5;
    g.HeroCol = -6;
    g.HeroX = -560;
    g.HeroY = -460;
    g.Flags(fl::HeroRoadRow) = 0;
    g.Flags(fl::HeroRoadCol) = 0;
    g.Flags(fl::RoadMapShown) = 1;
    // For direction 1 of that square, layer 1 holds code 56 and layer 0 holds code 43. Each floor
    // reads its own layer.
    g.PitExits(1, 0, 0, 1) = 56;
    g.PitExits(0, 0, 0, 1) = 43;
    SetMove(g, 1);
    g.RunEvent([&] { SulphurBlock(g); });
    EXPECT_EQ(w.LastMessage(), " ~  The way is blocked by crystal boulders!");
    // Marker 340 is written at pit cell (0, 0) of layer 1 and painted at (0, 0).
    EXPECT_EQ(g.PitMapGrid(1, 0, 0), 340);
    EXPECT_EQ(g.PitMapGrid(0, 0, 0), 0) << "the platforms' marker goes into their own layer";
    EXPECT_EQ(w.PaintedAt(0, 0), "Zorv600 340");
    // Unlike Blocked, SulphurBlock leaves the prompt colour at 14.
    EXPECT_EQ(g.Flags(fl::PromptColour), 14);
    // The same square on floor 2 reads layer 0 and records there.
    g.CurrentFloor = 2;
    g.RunEvent([&] { SulphurBlock(g); });
    EXPECT_EQ(w.LastMessage(), " ~  The way is blocked by chunks of sulphurous boulders!");
    // Floor 2 reads code 43 from layer 0, which gives the sulphur wording and puts the marker in
    // layer 0.
    EXPECT_EQ(g.PitMapGrid(0, 0, 0), 340);
}

TEST(SulphurBlock, OtherCodesForgetTheCell) {
    QuietWorld w;
    Game& g = w.g;
    g.Flags(fl::InPits) = -1;
    g.CurrentFloor = 2;
    g.HeroRow = 9;
    g.HeroCol = 11;
    g.HeroX = 1140;
    g.HeroY = 940;
    g.Flags(fl::RoadMapShown) = 1;
    // Square (9, 11) is index (14, 17); direction 5 there holds code 39.
    g.PitExits(0, 14, 17, 5) = 39;
    SetMove(g, 5);
    // The passage point lies 40 past the hero point in both axes and is shifted by 500 and 600
    // into the pit grid: (940 + 540) / 20 = 74 and (1140 + 640) / 20 = 89.
    const int row = (940 + 500 + 40) / 20, col = (1140 + 600 + 40) / 20;
    ASSERT_EQ(row, 74);
    ASSERT_EQ(col, 89);
    // The cell starts at 290 so that its clearing shows.
    g.PitMapGrid(0, row, col) = 290;
    const long painted = w.level().paintCount();
    g.RunEvent([&] { SulphurBlock(g); });
    EXPECT_EQ(g.PitMapGrid(0, row, col), 0);
    // Nothing is painted: the paint count is unchanged.
    EXPECT_EQ(w.level().paintCount(), painted);
}

// While an automap card shows the floor above, a refused way is remembered on the
// hero's own floor but not painted over the card's floor.
TEST(Blocked, NothingIsPaintedOverAnAutomapCardsFloor) {
    struct Case {
        const char* name;
        std::function<void(QuietWorld&)> refuse;
        int recorded;  // the tile remembered in the passage cell North of the hero's room
    };
    const Case cases[] = {
        {"a wall", [](QuietWorld& w) { Refuse(w, N); }, 21},
        {"a vortex's aura",
         [](QuietWorld& w) {
             // The queued 0.5 is the random draw Vortex makes.
             w.g.rnd.Queue(0.5);
             SetMove(w.g, N);
             w.g.RunEvent([&] { Vortex(w.g); });
         },
         51},
        {"a pit road's boulders",
         [](QuietWorld& w) {
             Game& g = w.g;
             // Square (-3, 2) of road 0, in the middle of its section.
             g.Flags(fl::InPits) = -1;
             g.HeroRow = -3;
             g.HeroY = -260;
             g.Flags(fl::PitRoad) = 0;
             g.Flags(fl::HeroRoadRow) = 2;
             g.Flags(fl::HeroRoadCol) = 2;
             g.Flags(fl::RoadMapShown) = 1;
             // Row -3 and column 2 give index (2, 8) in PitExits; North there holds code 43.
             g.PitExits(0, -3 + 5, 2 + 6, N) = 43;
             SetMove(g, N);
             g.RunEvent([&] { SulphurBlock(g); });
         },
         341},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuietWorld w;
        Game& g = w.g;
        w.Place(2, 2, 2);
        // The hero on floor 2 carries the Up Automap Card and activates it. MapCardFloor 3 shows
        // the card displaying the floor above.
        g.ItemLoc(item::UpAutomapCard) = 99;
        g.RunEvent([&] { ActivateItems(g, "Up Automap Card"); });
        ASSERT_EQ(g.MapCardFloor, 3);
        // Painted cells are cleared after the card is drawn, so any painting done by the refusal
        // would show.
        w.level().clear();
        c.refuse(w);
        EXPECT_TRUE(w.level().cells().empty());
        // The passage point is the hero point moved by the passage offset.
        const int x = g.HeroX + g.PassageX, y = g.HeroY + g.PassageY;
        // In the pits the record sits in layer 0 of the pit grid, at the point shifted by the pit
        // offsets. In the tower it sits in the floor-2 map grid.
        const int recorded = g.Flags(fl::InPits) == -1 ? g.PitMapGrid(0, grid::CellOf(y + grid::PitOffsetY),
                                                                      grid::CellOf(x + grid::PitOffsetX))
                                                       : g.MapGrid(2, y / 20, x / 20);
        EXPECT_EQ(recorded, c.recorded);
    }
}

}  // namespace
}  // namespace zorv::test
