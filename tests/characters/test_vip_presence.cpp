// The VIPs where the hero stands: the announcement, sound and marker of each row of the
// game's table, the warp chain, the help pages and tips, and the roaming markers of
// Bocko, Zandu and Glebb with and without their Autotrack Cards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "characters/room_world.h"
#include "world/world.h"

namespace zorv::test {
namespace {

// The separator line logged before each announcement.
const std::string Gap = " ~  ";
// The announcement line for a VIP met, built from its name in VipNames.
std::string Here(const std::string& name) { return " ~   >>>>>>>>  " + name + " here"; }

const std::string VipTip = "Attention!| There is a Very Important Person (Vip) in this room !!!";
const std::string ObjectTip = "Attention!| There is an Object in this room !!!";
const std::string ZanduHelp = "Zandu and Wisdom Help| Zandu is a roaming VIP.";
const std::string BockoHelp = "Bocko and Xtcy Chip Help| Bocko is a roaming VIP.";

// Where the hero stands in these tests.
enum Where { Tower, Sulphur, Crystal };
// A Tower place is floor 5, room (3, 0). A pit place is road square (-3, 9) on floor 2 for the
// Sulphur Pits or floor 11 for the Crystal Platforms.
void PlaceAt(RoomWorld& w, Where where) {
    if (where == Tower)
        w.Place(5, 3, 0);  // marker (40, 340): a VIP met goes to (20, 360), cell (18, 1)
    else
        w.PlaceInPits(where == Sulphur ? 2 : 11, -3, 9);  // road 1, row 2, column 3: (320, 260)
}

// The VIP cell of the hero's place: MapGrid in the tower, PitMapGrid (by layer) in a pit
// world, whose cell is (13, 76) for the square of these tests.
int VipCell(const Game& g, int layer) {
    // A negative layer selects the tower grid on the hero's floor, at the cell a met VIP is
    // written to.
    if (layer < 0) return g.MapGrid(g.CurrentFloor, 18, 1);
    return g.PitMapGrid(layer, 13, 76);
}

// One row of the meeting table, as the hero sees and hears it.
struct MeetCase {
    const char* name;
    int v;
    Where where;
    // The tiles drawn, each as its drawing call, tile number and pixel position.
    std::vector<std::string> painted;
    int layer;  // the grid written: -1 MapGrid, else that PitMapGrid layer
    int cell;   // its value afterwards
    std::vector<std::string> sounds;
    // At most one of WARP_T and YSMERALT_T; the other is expected to stay off.
    const char* timer;  // enabled by the meeting, or null
};

// A met VIP's cell holds 1000 plus its tile, so Warp2 paints tile 53 and leaves 1053. Bocko and
// Zandu instead leave the cell at 0 and are drawn beside the hero marker at (40, 340): Bocko 20
// pixels to the left at (20, 340), Zandu 20 to the right at (60, 340).
std::vector<MeetCase> MeetCases() {
    // Expected in both Sulphur Pits cases, where tile 1 is drawn at (340, 220).
    const std::string blankAbove = "Zorv600 1 @340,220";  // the Sulphur Pits clear Glebb's cell
    return {
        {"warp", vip::Warp2, Crystal, {"Vip616 53 @320,260"}, 1, 1053, {Sound(53, false)}, "WARP_T"},
        {"obelisk of the pits",
         vip::Obelisk0,
         Sulphur,
         {"Vip616 57 @320,260", blankAbove},
         0,
         1057,
         {Sound(18, false)},
         nullptr},
        {"obelisk of the platforms",
         vip::Obelisk15,
         Crystal,
         {"Vip616 72 @320,260"},
         1,
         1072,
         {Sound(18, false)},
         nullptr},
        {"Badger", vip::Badger, Crystal, {"Vip616 40 @320,260"}, 1, 1040, {Sound(45, false)}, nullptr},
        {"Dougal", vip::Dougal, Crystal, {"Vip616 41 @320,260"}, 1, 1041, {Sound(45, false)}, nullptr},
        {"Incubator", vip::Incubator, Crystal, {"Vip616 49 @320,260"}, 1, 1049, {Sound(42, false)}, nullptr},
        {"Crystalline Goblin",
         vip::CrystallineGoblin,
         Crystal,
         {"Vip616 73 @320,260"},
         1,
         1073,
         {Sound(42, false)},
         nullptr},
        {"anyone in the pits",
         vip::OldMan,
         Sulphur,
         {"Vip616 44 @320,260", blankAbove},
         0,
         1044,
         {Sound(7, false)},
         nullptr},
        // Mended: in the Crystal Platforms their own layer, not the Sulphur Pits'.
        {"anyone on the platforms",
         vip::OldWoman,
         Crystal,
         {"Vip616 45 @320,260"},
         1,
         1045,
         {Sound(7, false)},
         nullptr},
        {"Ysmeralt", vip::Ysmeralt, Tower, {"Vip616 14 @20,360"}, -1, 1014, {Sound(42, true)}, "YSMERALT_T"},
        {"Gnome", vip::Gnome, Tower, {"Vip616 16 @20,360"}, -1, 1016, {Sound(38, true)}, nullptr},
        {"Virtual Dude", vip::VirtualDude, Tower, {"Vip616 17 @20,360"}, -1, 1017, {Sound(43, true)}, nullptr},
        {"Gay Dog Sparky", vip::GayDogSparky, Tower, {"Vip616 36 @20,360"}, -1, 1036, {Sound(45, true)}, nullptr},
        {"Sethric", vip::Sethric, Tower, {"Vip616 13 @20,360"}, -1, 1013, {Sound(41, true)}, nullptr},
        {"Ozzo", vip::OzzoTheDarkElf, Tower, {"Vip616 38 @20,360"}, -1, 1038, {Sound(47, true)}, nullptr},
        {"The Real You", vip::TheRealYou, Tower, {"Vip616 2 @20,360"}, -1, 1002, {Sound(45, true)}, nullptr},
        {"Dark Hemp Piper", vip::DarkHempPiper, Tower, {"Vip616 0 @20,360"}, -1, 1000, {Sound(51, true)}, nullptr},
        {"a cube", vip::Cube(4), Tower, {"Vip616 26 @20,360"}, -1, 1026, {Sound(53, false)}, nullptr},
        {"stairs: silent", vip::StairsLeadingDown3, Tower, {"Vip616 83 @20,360"}, -1, 1083, {}, nullptr},
        {"anyone else", vip::Morvo, Tower, {"Vip616 12 @20,360"}, -1, 1012, {Sound(7, true)}, nullptr},
        {"the Crow Lord: announced, never drawn nor heard", vip::CrowLord, Tower, {}, -1, 0, {}, nullptr},
        // Bocko and Zandu are drawn by the roaming markers: beside the hero marker.
        {"Bocko", vip::Bocko, Tower, {"Vip616 18 @20,340"}, -1, 0, {Sound(22, true)}, nullptr},
        {"Zandu", vip::Zandu, Tower, {"Vip616 19 @60,340"}, -1, 0, {Sound(21, true)}, nullptr},
    };
}

// Each row gets a fresh world, so no timer, flag or grid cell carries over from the row before.
TEST(CheckVips, AnnouncesHearsAndDrawsEachVipByItsRow) {
    for (const MeetCase& c : MeetCases()) {
        SCOPED_TRACE(c.name);
        RoomWorld w;
        PlaceAt(w, c.where);
        w.PutVipHere(c.v);
        w.Run(CheckVips);
        // Each meeting logs a separator line and then the announcement, both for the name in the
        // VipNames table.
        EXPECT_EQ(w.Lines(), (std::vector<std::string>{Gap, Here(w.g.VipNames(c.v))}));
        EXPECT_EQ(w.g.form.messages.back().colour, ColourOf(14));
        EXPECT_EQ(w.Painted(), c.painted);
        EXPECT_EQ(VipCell(w.g, c.layer), c.cell);
        EXPECT_EQ(w.Sounds(), c.sounds);
        // Both timers are checked in every row, so a meeting that starts the wrong timer also
        // fails.
        for (const char* t : {"WARP_T", "YSMERALT_T"})
            EXPECT_EQ(w.g.timers.enabled(t), c.timer && std::string(c.timer) == t) << t;
        // With the world's starting flags no help page or tip opens, so these rows test only the
        // announcement, the marker and the sound.
        EXPECT_TRUE(w.ui.windows.empty());
    }
}

// Morvo is met in the room, and Bocko stands in the same room as a roaming VIP.
TEST(CheckVips, InTheZoomViewBesideTheSprite) {
    RoomWorld w;
    PlaceAt(w, Tower);
    w.Zoom();
    w.PutVipHere(vip::Morvo);
    w.PutVip(vip::Bocko, 5, 3, 0);
    w.Run(CheckVips);
    // A VIP met 32 pixels left of and below the sprite (284, 234); Bocko left of it.
    EXPECT_EQ(w.Painted(), (std::vector<std::string>{"ZoomVip 12 @252,266", "ZoomVip 18 @252,234"}));
    EXPECT_EQ(w.g.MapGrid(5, 18, 1), 1012);
    // Bocko's cell is the one just above the met VIP's cell, at row 17 instead of 18.
    EXPECT_EQ(w.g.MapGrid(5, 17, 1), 1018);
}

TEST(CheckVips, TheYsmeraltMeetingIsRemembered) {
    RoomWorld w;
    PlaceAt(w, Tower);
    w.PutVipHere(vip::Ysmeralt);
    w.Run(CheckVips);
    EXPECT_EQ(w.g.Flags(fl::YsmeraltTimerOn), 1);
    // The meeting stores its flag and runs YSMERALT_T every 800 ms.
    EXPECT_EQ(w.g.timers["YSMERALT_T"].interval, 800);
}

// None of these rows plays a sound or opens a window, and only the hacked cube is drawn at all.
TEST(CheckVips, TheEmptyCubeAndTheVipsNeverMet) {
    struct Case {
        const char* name;
        std::function<void(RoomWorld&)> prepare;
        std::vector<std::string> lines;
        std::vector<std::string> painted;
        int cell;
    };
    const Case cases[] = {
        {"a hacked cube: plain lines, tile 289, no sound",
         [](RoomWorld& w) {
             PlaceAt(w, Tower);
             // Floor 105 is the hero's floor 5 plus 100, and a cube placed there is reported as
             // empty.
             w.PutVip(vip::Cube(1), 105, 3, 0);
         },
         {Gap, Gap + " >>>>>>>>  Empty Cube here"},
         {"Zorv600 289 @20,360"},
         289},
        {"a hacked cube in the zoom view, beside the sprite",
         [](RoomWorld& w) {
             PlaceAt(w, Tower);
             w.Zoom();
             w.PutVip(vip::Cube(13), 105, 3, 0);
         },
         {Gap, Gap + " >>>>>>>>  Empty Cube here"},
         {"ZoomZorv 289 @252,266"},
         289},
        {"no Empty Cube in a pit world",
         [](RoomWorld& w) {
             PlaceAt(w, Crystal);
             // The same offset on the Crystal floor, 11 + 100, draws nothing there.
             w.PutVip(vip::Cube(1), 111, -3, 9);
         },
         {},
         {},
         0},
        {"the dog taken away by his collar is simply gone",
         [](RoomWorld& w) {
             w.Place(0, 3, 0);
             // Floor 100 is floor 0 plus 100, and for the dog that means he is absent rather than
             // empty.
             w.PutVip(vip::GayDogSparky, 100, 3, 0);
         },
         {},
         {},
         0},
        // Mended: a regenner's VipFloor holds its hit points, which may equal a floor.
        {"a regenner is never met in a room",
         [](RoomWorld& w) {
             PlaceAt(w, Tower);
             // The regenner's floor value equals the hero's floor 5, yet it still goes
             // unannounced.
             w.PutVip(vip::Regenner(2), 5, 3, 0);
         },
         {},
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomWorld w;
        c.prepare(w);
        w.Run(CheckVips);
        EXPECT_EQ(w.Lines(), c.lines);
        EXPECT_EQ(w.Painted(), c.painted);
        // MapGrid is checked only in the tower, because a pit world writes no tower cell.
        if (!InPitWorld(w.g)) {
            EXPECT_EQ(w.g.MapGrid(w.g.CurrentFloor, 18, 1), c.cell);
        }
        EXPECT_TRUE(w.ui.sounds.empty());
        EXPECT_TRUE(w.ui.windows.empty());
    }
}

// Stage n moves to n + 1 only when warp n + 1 is met. Any other warp, stage 5, or a stage out of
// range such as -1 or 9 leaves the stage as it was.
TEST(CheckVips, TheWarpChainOpensOneWarpAtATimeInTurn) {
    struct Case {
        int stage, warp, after;
    };
    const Case cases[] = {
        {0, vip::Warp1, 1}, {1, vip::Warp2, 2}, {3, vip::Warp4, 4}, {4, vip::Warp5, 5},   {1, vip::Warp3, 1},
        {0, vip::Warp5, 0}, {5, vip::Warp5, 5}, {5, vip::Warp1, 5}, {-1, vip::Warp1, -1}, {9, vip::Warp5, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " meets warp " + std::to_string(c.warp));
        RoomWorld w;
        PlaceAt(w, Crystal);
        w.g.Flags(fl::WarpStage) = static_cast<i16>(c.stage);
        w.PutVipHere(c.warp);
        w.Run(CheckVips);
        EXPECT_EQ(w.g.Flags(fl::WarpStage), c.after);
        // Every warp meeting starts WARP_T, whether or not the chain advanced.
        EXPECT_TRUE(w.g.timers.enabled("WARP_T"));
    }
}

// ---------------------------------------------------------------------------------
// Help pages and tips

struct TipCase {
    const char* name;
    // Each is put in the hero's room in this order.
    std::vector<int> vips;  // in the hero's room
    // Sets the flags that decide which pages and tips appear.
    std::function<void(Game&)> flags;
    // The dialogs expected, in order.
    std::vector<std::string> dialogs;
    // Flags whose value after the meetings is checked.
    std::vector<std::pair<int, int>> flagsAfter;  // element, value
};

std::vector<TipCase> TipCases() {
    // The pairs are copied into a vector that the returned lambda owns, so they stay valid after
    // the initializer list is gone.
    const auto set = [](std::initializer_list<std::pair<int, int>> fs) {
        std::vector<std::pair<int, int>> v(fs);
        return [v](Game& g) {
            for (auto [f, x] : v) g.Flags(f) = static_cast<i16>(x);
        };
    };
    return {
        {"the first meeting of Zandu is his help page",
         {vip::Zandu},
         set({{fl::ZanduHelpShown, 0}, {fl::VipSpoken, 0}}),
         {ZanduHelp},
         {{fl::ZanduHelpShown, 1}}},
        {"the next meeting of Zandu: the VIP tip",
         {vip::Zandu},
         set({{fl::VipSpoken, 0}}),
         {VipTip},
         {{fl::ZanduHelpShown, 1}}},
        {"the first meeting of Bocko is his help page",
         {vip::Bocko},
         set({{fl::BockoHelpShown, 0}, {fl::VipSpoken, 0}}),
         {BockoHelp},
         {{fl::BockoHelpShown, 1}}},
        {"one VIP tip for each VIP met, while no VIP has been spoken to",
         {vip::Morvo, vip::Sethric},
         set({{fl::VipSpoken, 0}}),
         {VipTip, VipTip},
         {{fl::VipSpoken, 0}}},
        {"the Crow Lord has his tip too", {vip::CrowLord}, set({{fl::VipSpoken, 0}}), {VipTip}, {}},
        {"stairs never", {vip::StairsLeadingUp2}, set({{fl::VipSpoken, 0}}), {}, {}},
        {"the VIP tip, then the Object tip",
         {vip::UpElevatorShaft},
         set({{fl::VipSpoken, 0}, {fl::ObjectUsed, 0}}),
         {VipTip, ObjectTip},
         {{fl::ObjectUsed, 0}}},
        {"the Object tip until the Button is used",
         {vip::UpElevatorShaft},
         set({{fl::ObjectUsed, 0}}),
         {ObjectTip},
         {}},
        {"nothing once spoken and used", {vip::UpElevatorShaft, vip::Morvo}, set({}), {}, {}},
    };
}

// A flag left out of a case keeps the world's starting value, and in the last case that value lets
// no tip through.
TEST(CheckVips, HelpPagesAndTips) {
    for (const TipCase& c : TipCases()) {
        SCOPED_TRACE(c.name);
        RoomWorld w;
        PlaceAt(w, Tower);
        for (int v : c.vips) w.PutVipHere(v);
        c.flags(w.g);
        w.Run(CheckVips);
        EXPECT_EQ(w.Dialogs(), c.dialogs);
        for (auto [f, x] : c.flagsAfter) EXPECT_EQ(w.g.Flags(f), x) << "Flags(" << f << ")";
        // No dialog is left prepared after the check, so every one expected has already been
        // opened.
        EXPECT_FALSE(w.g.hasPreparedDialog());
    }
}

// The second VIP put, OldMan, is met first, and each meeting logs its own separator, announcement,
// sound and tip.
TEST(CheckVips, TwoVipsAreMetInTurnEachWithItsTip) {
    RoomWorld w;
    PlaceAt(w, Sulphur);
    w.g.Flags(fl::VipSpoken) = 0;
    w.PutVipHere(vip::OldWoman);
    w.PutVipHere(vip::OldMan);
    w.Run(CheckVips);
    const auto old = [&](int v) { return "msg " + Here(w.g.VipNames(v)); };
    EXPECT_EQ(w.Timeline(), (std::vector<std::string>{"msg " + Gap, old(vip::OldMan), "sound hehehe.wav",
                                                      "dialog " + VipTip + " @2,-3,9", "msg " + Gap, old(vip::OldWoman),
                                                      "sound hehehe.wav", "dialog " + VipTip + " @2,-3,9"}));
    EXPECT_EQ(w.ui.windows[0].lines,
              (std::vector<std::string>{"", " To talk to the Vip, please click on the yellow 'Speak' button next to",
                                        "", "     the compass!"}));
    // The tip's list is drawn on colour 14, the same colour as the announcement lines.
    EXPECT_EQ(w.ui.lastListBack, ColourOf(14));
}

// ---------------------------------------------------------------------------------
// The roaming markers

struct RoamCase {
    // The name shown by SCOPED_TRACE.
    const char* name;
    // Places the hero and the roaming VIP, and may give the card and set the room's exits.
    std::function<void(RoomWorld&)> prepare;
    std::vector<std::string> painted;
    // Each listed cell is compared with the value given, and every other cell must stay unchanged.
    std::vector<std::tuple<int, int, int, int>> cells;  // floor, row, column, value
};

// Location 99 marks the card as carried, and an Exits value of 1 marks Bocko's room as known.
std::vector<RoamCase> RoamCases() {
    // The hero on floor 5 in room (3, 0); Bocko two rooms away in room (1, 4), whose
    // marker goes to (420, 140), cell (7, 21).
    const auto bockoAway = [](bool card, bool known) {
        // Captured by value, because the returned lambda outlives the call that builds it.
        return [=](RoomWorld& w) {
            PlaceAt(w, Tower);
            w.PutVip(vip::Bocko, 5, 1, 4);
            if (card) w.g.ItemLoc(item::RobotAutotrackCard) = 99;
            w.g.Exits(5, 1, 4, 0) = known ? 1 : 0;
        };
    };
    // Bocko's cell is written whether or not he is drawn. Only the drawing needs the card and a
    // known room.
    return {
        {"Bocko two rooms away: not seen without his card", bockoAway(false, true), {}, {{5, 7, 21, 1018}}},
        {"seen with it in a known room", bockoAway(true, true), {"Vip616 18 @420,140"}, {{5, 7, 21, 1018}}},
        {"not seen in a hidden one", bockoAway(true, false), {}, {{5, 7, 21, 1018}}},
        {"Bocko on another floor: recorded there",
         [](RoomWorld& w) {
             PlaceAt(w, Tower);
             w.PutVip(vip::Bocko, 6, 1, 4);
             w.g.ItemLoc(item::RobotAutotrackCard) = 99;
         },
         {},
         {{6, 7, 21, 1018}}},
        {"Zandu with his card, in the zoom view",
         [](RoomWorld& w) {
             PlaceAt(w, Tower);
             w.Zoom();
             w.PutVip(vip::Zandu, 5, 1, 4);
             w.g.ItemLoc(item::DroidAutotrackCard) = 99;
             w.g.Exits(5, 1, 4, 0) = 1;
         },
         {"ZoomVip 19 @956,-86"},  // 160 x 4 + 316 - 0, 160 x 1 + 234 - 480
         {{5, 7, 23, 1019}}},
        {"Glebb in the rooms of floor 2 with his card, even a hidden one",
         [](RoomWorld& w) {
             w.Place(2, 3, 0);
             w.PutVip(vip::Glebb, 2, 1, 4);
             w.g.ItemLoc(item::BiotAutotrackCard) = 99;
             w.g.Exits(2, 1, 4, 0) = 0;
         },
         {"Vip616 1 @440,120"},
         {{2, 6, 22, 1001}}},
        {"Glebb there without it: neither drawn nor recorded",
         [](RoomWorld& w) {
             w.Place(2, 3, 0);
             w.PutVip(vip::Glebb, 2, 1, 4);
         },
         {},
         {{2, 6, 22, 0}}},
        {"Glebb out on the pit squares: not on the tower map",
         [](RoomWorld& w) {
             w.Place(2, 3, 0);
             w.PutVip(vip::Glebb, 2, -2, 4);
             w.g.ItemLoc(item::BiotAutotrackCard) = 99;
         },
         {},
         {}},
    };
}

TEST(CheckVips, TheRoamingMarkers) {
    for (const RoamCase& c : RoamCases()) {
        SCOPED_TRACE(c.name);
        RoomWorld w;
        c.prepare(w);
        // A copy of the whole grid, so that a write to any cell not listed makes the comparison
        // fail.
        const auto before = w.g.MapGrid;
        w.Run(CheckVips);
        EXPECT_EQ(w.Painted(), c.painted);
        auto expected = before;
        for (auto [f, r, col, v] : c.cells) expected(f, r, col) = static_cast<i16>(v);
        EXPECT_TRUE(w.g.MapGrid == expected);
        // The cells are checked again one by one, so a failure shows which value is wrong.
        for (auto [f, r, col, v] : c.cells) EXPECT_EQ(w.g.MapGrid(f, r, col), v);
    }
}

TEST(CheckVips, BockoAndZanduOffTheTowerAreRecordedNowhere) {
    // Mended: their wandering may take them below floor 0 or above floor 53.
    for (int floor : {-1, -3, 54, 56}) {
        RoomWorld w;
        PlaceAt(w, Tower);
        w.PutVip(vip::Bocko, floor, 1, 1);
        w.PutVip(vip::Zandu, floor, 2, 2);
        const auto before = w.g.MapGrid;
        w.Run(CheckVips);
        EXPECT_TRUE(w.g.MapGrid == before) << floor;
        EXPECT_TRUE(w.Painted().empty());
    }
}

TEST(CheckVips, ThePitWorldsRoamingMarkers) {
    // The Sulphur Pits: the cell above the hero shows Glebb or is cleared.
    RoomWorld w;
    PlaceAt(w, Sulphur);
    // A stale Glebb value in the cell above the hero is cleared when Glebb is absent, and the
    // blank tile 1 is drawn over it.
    w.g.PitMapGrid(0, 11, 77) = 1001;
    w.Run(CheckVips);
    EXPECT_EQ(w.Painted(), (std::vector<std::string>{"Zorv600 1 @340,220"}));
    EXPECT_EQ(w.g.PitMapGrid(0, 11, 77), 0);

    RoomWorld v;
    PlaceAt(v, Sulphur);
    v.PutVipHere(vip::Glebb);
    v.Run(CheckVips);
    EXPECT_EQ(v.Painted(), (std::vector<std::string>{"Vip616 1 @340,220"}));
    EXPECT_EQ(v.g.PitMapGrid(0, 11, 77), 1001);
    // Meeting Glebb in the Sulphur Pits plays sound 36 and writes 1001 to the cell above.
    EXPECT_EQ(v.Sounds(), (std::vector<std::string>{Sound(36, false)}));

    // The Crystal Platforms: no roaming marker is drawn or cleared.
    RoomWorld u;
    PlaceAt(u, Crystal);
    u.g.PitMapGrid(1, 11, 77) = 1001;
    u.PutVip(vip::Bocko, 11, -3, 9);
    u.g.ItemLoc(item::RobotAutotrackCard) = 99;
    const auto before = u.g.MapGrid;
    u.Run(CheckVips);
    EXPECT_EQ(u.g.PitMapGrid(1, 11, 77), 1001);
    // On the Crystal Platforms, neither Bocko with his card nor the stale value changes the pit
    // layer or the tower grid.
    EXPECT_TRUE(u.g.MapGrid == before);
}

}  // namespace
}  // namespace zorv::test
