// Zoning: the room described again with its checks run once more, the switch between
// the zoom view and the floor map, the floor labels after a zone scan, the mini map's
// question; and the 205xtcy look into the next room, its refusals and the way it
// leaves the hero where it found him.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chips/chips.h"
#include "core/exit_codes.h"
#include "movement/movement.h"
#include "pits/pits.h"
#include "support/quiet_world.h"
#include "world/world.h"

namespace zorv::test {
namespace {

constexpr int NW = 1, N = 2, NE = 3, E = 4, SE = 5, S = 6, SW = 7, W = 8, Up = 9, Down = 10;
constexpr int Wall = 3;

const std::string Separator = "$$!@%*&_()!@%*&_()!@%*&_()!@%*&_()!@%*&_()!@%*&_()!@%*&_()!@%*&_()!@_$";
const std::string Authority = "Attention: respect my authoritae!";

// A window layer that can look at the game while each list dialog is on the screen.
class SnoopUi : public TimelineUi {
public:
    std::function<void(const ListDialogModel&)> atDialog;
    void runListDialog(ListDialogModel& d) override {
        if (atDialog) atDialog(d);
        TimelineUi::runListDialog(d);
    }
};

// The quiet world, with a window layer that can look at the game during its dialogs.
struct ZoneGame : QuietWorldOn<SnoopUi> {
    // The hero in a tower room, every way of it a wall, with the camera at rest on it.
    void Tower(int floor, int row, int col) {
        g.Flags(fl::InPits) = 0;
        Place(floor, row, col);
        for (int d = 1; d <= 10; ++d) Code(d, Wall);
    }
    // The hero on a pit square of the Sulphur Pits (floor 2) or the Crystal Platforms
    // (floor 11), in the road the square lies in, walled all round in both layers.
    void Pit(int floor, int row, int col, int road, int roadRow, int roadCol) {
        g.Flags(fl::InPits) = -1;
        g.CurrentFloor = static_cast<i16>(floor);
        g.HeroRow = static_cast<i16>(row);
        g.HeroCol = static_cast<i16>(col);
        g.HeroX = static_cast<i16>(100 * col + 40);
        g.HeroY = static_cast<i16>(100 * row + 40);
        g.ZoomHeroX = 284;
        g.ZoomHeroY = 234;
        g.Flags(fl::PitRoad) = static_cast<i16>(road);
        g.Flags(fl::DrawnRoad) = static_cast<i16>(road);
        g.Flags(fl::HeroRoadRow) = static_cast<i16>(roadRow);
        g.Flags(fl::HeroRoadCol) = static_cast<i16>(roadCol);
        for (int d = 1; d <= 10; ++d) {
            g.PitExits(0, row + 5, col + 6, d) = ex::SulphurWall;
            g.PitExits(1, row + 5, col + 6, d) = ex::CrystalWall;
        }
    }
    void PitCode(int layer, int d, int code) {
        g.PitExits(layer, g.HeroRow + 5, g.HeroCol + 6, d) = static_cast<i16>(code);
    }

    void ZoneEvent(int mode) {
        g.RunEvent([&] { Zone(g, mode); });
        ui.Flush();
    }
    void Look(int d) {
        g.MoveDirection = static_cast<i16>(d);
        g.RunEvent([&] { Check205(g); });
        ui.Flush();
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& m : g.form.messages) out.push_back(m.text);
        return out;
    }
};

std::string Msg(const std::string& text) { return " ~  " + text; }
std::string Dialog(const std::string& caption, const std::string& header, int floor, int row, int col) {
    return "dialog " + caption + "|" + header + " @" + std::to_string(floor) + "," + std::to_string(row) + "," +
           std::to_string(col);
}

// The opening of every description: blank, banner, blank, room line, blank.
std::vector<std::string> Opening(const std::string& roomLine) {
    return {Msg(""), Msg(Separator), Msg(""), Msg(roomLine), Msg("")};
}
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<const char*>& b) {
    for (const char* s : b) a.push_back(Msg(s));
    return a;
}

// --- Zone ----------------------------------------------------------------------------

TEST(Zone, DescribesTheRoomInItsColoursAndTogglesTheView) {
    ZoneGame z;
    z.Tower(8, 2, 3);
    z.Code(N, 0);
    z.g.ChipLevels(14) = 1;
    z.g.MapCardFloor = 12;
    z.g.EdgeScroll = 1;

    z.ZoneEvent(0);
    EXPECT_EQ(z.Messages(), Join(Opening("   Zoning room. You are on Floor 6 and are in Row 2, Column 3."),
                                 {" The first floors of the building proper are awash with blood.",
                                  "  Crazed blood handpaintings coat the walls in a sickening fashion."}));
    const auto& m = z.g.form.messages;
    EXPECT_EQ(m[1].colour, ColourOf(9));
    EXPECT_EQ(m[3].colour, ColourOf(15));
    EXPECT_EQ(m[5].colour, ColourOf(12));  // the standard colour, switched for the description
    EXPECT_EQ(m[6].colour, ColourOf(12));
    EXPECT_EQ(z.g.Flags(fl::PromptColour), 8);
    EXPECT_EQ(z.g.Flags(fl::ZoneMode), 0);
    EXPECT_EQ(z.g.MapCardFloor, 9999);
    // The floor map gave way to the zoom view, and the room checks ran.
    EXPECT_EQ(z.g.ZoomView, 1);
    EXPECT_EQ(z.g.form["Label1"].caption, "Exits:  North");
    EXPECT_TRUE(z.Timeline().size() == 7) << "no dialog, no sound";

    // Again: back to the floor map, the marker painted over the redraw.
    z.Clear();
    z.ZoneEvent(0);
    EXPECT_EQ(z.g.ZoomView, 0);
    EXPECT_EQ(z.g.EdgeScroll, 0);
    const PaintedCell* marker = z.level().cellAt(z.g.HeroY / 20, z.g.HeroX / 20);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->sheet, "Zorv600");
    EXPECT_EQ(marker->cell, 73);
    EXPECT_EQ(z.g.form.messages.size(), 7u);

    // Zoning prints in the standard colour it leaves: grey.
    SPrompt(z.g, "after");
    EXPECT_EQ(z.g.form.messages.back().colour, ColourOf(8));
}

struct AreaCase {
    int floor;
    std::vector<const char*> lines;
};

const std::vector<const char*> CarPark3 = {
    " The Car park continues on this Floor. Daubed on the charred and blackened",
    "  concrete walls are the words * Control Zone One *. Rotting corpses",
    "   litter the area and the maggot laiden smell is making vomiting an option."};
const std::vector<const char*> Blood = {" The first floors of the building proper are awash with blood.",
                                        "  Crazed blood handpaintings coat the walls in a sickening fashion."};
const std::vector<const char*> Hud = {"   HUD experiencing difficulties ... Please Wait ... "};
const std::vector<const char*> Skulls = {" Mounds of skulls with shiny fresh red skin still attached and ",
                                         "  bodies mounted and pieced on large spikes confront your senses."};
const std::vector<const char*> Cleric = {
    " A long abondoned living chamber of a forgotten cleric. Long cobwebs hang down",
    "  shrouding the possible exits. You can vaguely make out a Cross and Altar."};
const std::vector<const char*> Intestines = {
    " The building and walls at this point seem to have more in common with",
    "  the inside lining of intestines, a heartbeat pulses in the surface veins."};
const std::vector<const char*> House = {" Welcome to the House of Mirrors."};
// clang-format off
const std::vector<const char*> Jelly = {
    " The walls are literally shaking like reddish jelly. Strewn as far as the",
    "  eye can see are slimy incubating egg pods about 3 feet high."};
// clang-format on
const std::vector<const char*> Torture = {"An hideous room of torture and debauchery ..."};

// clang-format off
const std::vector<AreaCase> AreaCases = {
    {0, {" You are in the Bowels."}},
    {1, {" You are in the Bowels."}},
    {2,
     {"It appears that you are in a Disused Car Park. Daubed on the charred and",
      "blackened concrete walls are the words * Control Zone Zero *. By the look",
      "of the concrete roofing, you may be in some type of abandoned Building."}},
    {3, CarPark3},
    {4,
     {" The Car park continues on this Floor. Daubed on the chipped and battered",
      "  concrete walls are the words * Control Zone Two *. Signs of a ferocious",
      "   fight are obvious. Even the concrete floor is riddled with bullet holes."}},
    {5,
     {" Twisted metal. Broken glass. This once was the Mezzanine Floor that separated",
      "  car park from the building proper. The words * Control Zone Three * is daubed."}},
    {6,
     {" What was once the Foyer of the building above has now been transformed by",
      "  countless bones and skulls. The words * Control Zone Four * drips Human Blood."}},
    {7, Blood},      {9, Blood},      {10, Hud},      {28, Hud},       {40, Hud},
    {11, Skulls},    {15, Skulls},    {16, Cleric},   {20, Cleric},    {21, Intestines},
    {27, Intestines}, {29, Intestines}, {32, Intestines}, {38, Intestines}, {39, Intestines},
    {33, House},     {35, House},     {37, House},    {41, Jelly},     {51, Jelly},
    {52, Torture},   {53, Torture},
};
// clang-format on

TEST(Zone, AreaTextOfEveryTowerFloor) {
    for (const AreaCase& c : AreaCases) {
        ZoneGame z;
        z.Tower(c.floor, 1, 4);
        z.ZoneEvent(0);
        EXPECT_EQ(z.Messages(), Join(Opening("   Zoning room. You are on Floor " + std::to_string(c.floor - 2) +
                                             " and are in Row 1, Column 4."),
                                     c.lines))
            << "floor " << c.floor;
    }
}

TEST(Zone, PitWorldsShowThePitSquareAndTheirBridgeways) {
    const std::vector<const char*> stone = {
        "You're on a Stone Bridgeway in a Varnok's Inferno landscape. Dr Quibbet obviously",
        "designed this maze thru the deadly Sulphorus Pits. Through the rising Mists you",
        "discern a Strange New Tower, over your shoulder, a familiar old evil one!"};
    const std::vector<const char*> crystal = {
        "You're on a Crystal Bridgeway. Reddened clouds violently rush by your face.",
        "Far below you make out the smouldering lunar landscape of the Sulphur Pits."};

    {
        ZoneGame z;
        z.Pit(2, -3, 8, 1, 2, 2);
        z.g.ZoomView = 1;
        z.ZoneEvent(0);
        EXPECT_EQ(z.Messages(),
                  Join(Opening("   Zoning room. You are on Floor 0 and are in Row -3, Column 8."), stone));
        // The section is drawn again; the tower's view toggle does not apply.
        ASSERT_FALSE(z.level().pictures().empty());
        EXPECT_EQ(z.level().pictures().front().name, "SulphurMap");
        EXPECT_EQ(z.g.ZoomView, 0);
    }
    for (int shown : {0, 1}) {
        ZoneGame z;
        z.Pit(11, 7, -4, 5, 2, 2);
        z.g.Flags(fl::RoadMapShown) = static_cast<i16>(shown);
        z.ZoneEvent(0);
        EXPECT_EQ(z.Messages(),
                  Join(Opening("   Zoning room. You are on Floor 9 and are in Row 7, Column -4."), crystal));
        ASSERT_FALSE(z.level().pictures().empty());
        EXPECT_EQ(z.level().pictures().front().name, "CrystalMap");
        // Without the road's map the hero's own platform is lit under his marker.
        bool lit = false;
        for (const auto& p : z.level().pictures())
            if (p.name == "CrystalRoom" && p.x == 200 && p.y == 200) lit = true;
        EXPECT_EQ(lit, shown == 0) << "RoadMapShown " << shown;
        const PaintedCell* marker = z.level().cellAt(12, 12);
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->cell, 73);
    }
    {
        // A look from the pits draws nothing but the cleared spot of the road's
        // regenner, which is elsewhere.
        ZoneGame z;
        z.Pit(11, 7, -4, 5, 2, 2);
        z.ZoneEvent(1);
        EXPECT_EQ(z.Messages(),
                  Join(Opening("   205xtcy room Zone. You look into Floor 9, Row 7, Column -4."), crystal));
        EXPECT_TRUE(z.level().pictures().empty());
        ASSERT_EQ(z.level().cells().size(), 1u);
        const PaintedCell* spot = z.level().cellAt(12, 13);
        ASSERT_NE(spot, nullptr);
        EXPECT_EQ(spot->cell, 1);
    }
}

TEST(Zone, CompanionHintsInOrderOnlyForTheHerosOwnRoom) {
    ZoneGame z;
    z.Tower(2, 3, 0);
    z.g.Flags(fl::MorvoStage) = 2;
    z.g.Flags(fl::DingoWithHero) = -1;
    z.g.Flags(fl::DogCollared) = 1;
    z.ZoneEvent(0);
    auto m = z.Messages();
    ASSERT_EQ(m.size(), 14u);
    EXPECT_EQ(std::vector<std::string>(m.begin() + 8, m.end()),
              (std::vector<std::string>{Msg(""), Msg(" >>>>>>>>  Brain damaged Morvo here"), Msg(""),
                                        Msg(" >>>>>>>>  Dingo here"), Msg(""), Msg(" >>>>>>>>  Gay Dog Sparky here")}));
    EXPECT_EQ(z.g.form.messages[9].colour, ColourOf(14));
    EXPECT_EQ(z.g.form.messages[8].colour, ColourOf(12));  // the blank line is a standard one

    // Morvo is only mentioned once he has been operated on (stage 2).
    for (int stage : {0, 1, 3}) {
        z.Clear();
        z.g.Flags(fl::MorvoStage) = static_cast<i16>(stage);
        z.g.Flags(fl::DingoWithHero) = 0;
        z.g.Flags(fl::DogCollared) = 0;
        z.ZoneEvent(0);
        EXPECT_EQ(z.Messages().size(), 8u) << "Morvo stage " << stage;
    }

    // A look into another room names no companions.
    z.Clear();
    z.g.Flags(fl::MorvoStage) = 2;
    z.g.Flags(fl::DingoWithHero) = -1;
    z.g.Flags(fl::DogCollared) = 1;
    z.ZoneEvent(1);
    EXPECT_EQ(z.Messages().size(), 8u);
}

TEST(Zone, PutsTheFloorLabelsBackAfterAZoneScan) {
    ZoneGame z;
    z.Tower(18, 2, 2);
    z.g.Zoning = -1;
    z.g.form["Label7"] = Control{" Zoning ", 0, ColourOf(10)};
    z.g.form["Label8"].caption = " 31 ";
    z.g.form["Label8"].back = ColourOf(10);
    z.g.form["Label16"].caption = " House of Mirrors ";
    z.g.form["Label16"].back = ColourOf(10);
    z.ZoneEvent(1);  // a look does it too
    EXPECT_EQ(z.g.Zoning, 0);
    EXPECT_EQ(z.g.form["Label7"].caption, " Floor ");
    EXPECT_EQ(z.g.form["Label7"].back, ButtonFace);
    EXPECT_EQ(z.g.form["Label8"].caption, " 16 ");
    EXPECT_EQ(z.g.form["Label8"].back, ButtonFace);
    EXPECT_EQ(z.g.TempText1, "16");
    EXPECT_EQ(z.g.form["Label16"].caption, " Abbey of Saints ");
    EXPECT_EQ(z.g.form["Label16"].back, ButtonFace);

    // Without a scan shown the labels are none of zoning's business.
    z.g.form["Label7"].caption = " Floor:  ";
    z.g.form["Label8"].caption = " 99 ";
    z.ZoneEvent(0);
    EXPECT_EQ(z.g.form["Label7"].caption, " Floor:  ");
    EXPECT_EQ(z.g.form["Label8"].caption, " 99 ");
}

// In a pit world the labels come back from a card's zone as entering the world leaves
// them: the floor label names the hero's own road or platform (a look names his, not
// the one looked into), and the area label stays hidden.
TEST(Zone, InAPitWorldTheLabelsNameTheHerosRoadAfterACard) {
    struct Case {
        const char* name;
        int floor, row, col, road, roadRow, roadCol;
        int look;  // 0: the zoning command; else the 205xtcy look that way
        const char* label8;
    };
    const Case cases[] = {
        {"Sulphur Pits, North Wind Road", 2, -3, 2, 0, 2, 2, 0, " North Wind Rd "},
        {"Sulphur Pits, West Wind Road", 2, 2, -4, 6, 2, 2, 0, " West Wind Rd "},
        {"Sulphur Pits, a diagonal road has no name", 2, -3, 8, 1, 2, 2, 0, " Sulphur Pits "},
        {"Crystal Platforms, road 7", 11, -3, -3, 7, 2, 3, 0, " Crystal Platform 8 "},
        {"Sulphur Pits, a look into the next road", 2, -3, 5, 0, 2, 5, E, " North Wind Rd "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneGame z;
        Game& g = z.g;
        z.Pit(c.floor, c.row, c.col, c.road, c.roadRow, c.roadCol);
        if (c.look) z.PitCode(pit::SulphurLayer, c.look, ex::SulphurPath);
        g.ChipLevels(18) = 4;
        // A road card's view: its zone and the world's area, light green.
        g.form["Label8"].caption = "entered";
        g.form["Label16"].visible = false;
        CheckZone(g, 3);
        SetTower(g, c.floor == 2 ? -1 : -2);
        g.form["Label16"].back = ColourOf(10);

        if (c.look)
            z.Look(c.look);
        else
            z.ZoneEvent(0);
        EXPECT_EQ(g.Zoning, 0);
        EXPECT_EQ(g.form["Label7"].caption, " Floor ");
        EXPECT_EQ(g.form["Label8"].caption, c.label8);
        EXPECT_FALSE(g.form["Label16"].visible);
        for (const char* l : {"Label7", "Label8", "Label16"}) EXPECT_EQ(g.form[l].back, ButtonFace) << l;
    }
}

TEST(Zone, MiniMapIsOfferedAwayUntilThePlayerAgrees) {
    ZoneGame z;
    z.Tower(8, 2, 3);
    Control& rtb = z.g.form["Rtb1"];
    rtb = Control{};
    rtb.left = 9120, rtb.top = 1680, rtb.width = 7935, rtb.height = 250;
    rtb.visible = true;
    z.g.form["OverallMap"].visible = true;

    for (auto answer : {DialogAnswer::Cancel, DialogAnswer::Close}) {
        z.Clear();
        z.ui.dialogAnswers.push_back({answer, ""});
        z.ZoneEvent(0);
        ASSERT_EQ(z.ui.windows.size(), 1u);
        const ShownWindow& w = z.ui.windows[0];
        EXPECT_EQ(w.caption, "Reset Map");
        EXPECT_EQ(w.header, " Take Notice !!!");
        EXPECT_EQ(w.lines, std::vector<std::string>{" The Mini Map will disappear!"});
        EXPECT_EQ(w.buttons, (std::vector<std::string>{"Yes", "No"}));
        EXPECT_TRUE(z.ui.lastStyled);
        EXPECT_EQ(z.ui.lastListFore, ColourOf(0));
        EXPECT_EQ(z.ui.lastListBack, ColourOf(14));
        // "No" changes nothing, and the description goes on.
        EXPECT_TRUE(z.g.form["OverallMap"].visible);
        EXPECT_EQ(rtb.height, 250);
        EXPECT_EQ(z.Messages().size(), 7u);
    }

    z.Clear();
    z.ui.dialogAnswers.push_back({DialogAnswer::Ok, ""});
    z.ZoneEvent(0);
    EXPECT_EQ(z.ui.windows.size(), 1u);
    EXPECT_FALSE(z.g.form["OverallMap"].visible);
    EXPECT_TRUE(rtb.visible);
    EXPECT_EQ(rtb.height, 570 * 15);  // 570 pixels at 15 twips to the pixel
    EXPECT_EQ(rtb.left, 9120);
    EXPECT_EQ(rtb.top, 1680);
    EXPECT_EQ(rtb.width, 7935);
    EXPECT_EQ(z.Messages().size(), 7u);

    z.Clear();
    z.ZoneEvent(0);
    EXPECT_TRUE(z.ui.windows.empty());
}

// --- Check205, the look ----------------------------------------------------------------

struct Position {
    int row, col, floor, x, y, zx, zy, road, roadRow, roadCol;
    bool operator==(const Position&) const = default;
};
Position Where(const Game& g) {
    return {g.HeroRow,
            g.HeroCol,
            g.CurrentFloor,
            g.HeroX,
            g.HeroY,
            g.ZoomHeroX,
            g.ZoomHeroY,
            g.Flags(fl::PitRoad),
            g.Flags(fl::HeroRoadRow),
            g.Flags(fl::HeroRoadCol)};
}
std::ostream& operator<<(std::ostream& os, const Position& p) {
    return os << "(" << p.floor << ": " << p.row << "," << p.col << " xy " << p.x << "," << p.y << " zoom " << p.zx
              << "," << p.zy << " road " << p.road << ": " << p.roadRow << "," << p.roadCol << ")";
}

struct Refusal {
    const char* name;
    std::function<void(ZoneGame&)> where;
    int chips, dir;
    std::string header;
    std::vector<std::string> lines;
};

const std::string OutOfRange = "205xtcy: You are out of range for your detection level.";
const std::string Stopped = " You are stopped from zoning into another room!";
const std::vector<std::string> NeedChips = {" You need 205xtcy chips!"};
const std::vector<std::string> AWall = {" You cannot Zone through a wall!"};

std::function<void(ZoneGame&)> TowerWay(int floor, int row, int col, int dir, int code) {
    return [=](ZoneGame& z) {
        z.Tower(floor, row, col);
        z.Code(dir, code);
    };
}
std::function<void(ZoneGame&)> PitWay(int floor, int row, int col, int road, int rr, int rc, int layer, int dir,
                                      int code) {
    return [=](ZoneGame& z) {
        z.Pit(floor, row, col, road, rr, rc);
        z.PitCode(layer, dir, code);
    };
}

const std::vector<Refusal> Refusals = {
    {"Abbey without chips", TowerWay(18, 2, 2, E, 0), 0, E, OutOfRange, {}},
    {"Abbey with 2 chips", TowerWay(18, 2, 2, E, 0), 2, E, OutOfRange, {}},
    {"no chips elsewhere", TowerWay(8, 2, 2, E, 0), 0, E, Stopped, NeedChips},
    {"the House with 4 chips", TowerWay(35, 2, 2, E, 21), 4, E, OutOfRange, {}},
    {"a wall", TowerWay(8, 2, 2, E, Wall), 9, E, Stopped, AWall},
    {"a secret passage", TowerWay(8, 2, 2, E, 48), 40, E, Stopped, AWall},
    {"a vortex", TowerWay(8, 2, 2, NE, 1), 40, NE, Stopped, AWall},
    {"floor 45, a plain passage", TowerWay(45, 2, 2, E, 0), 40, E, Stopped, AWall},
    {"floor 45, code 21 with 4 chips", TowerWay(45, 2, 2, SW, 21), 4, SW, Stopped, AWall},
    {"Sulphur Pits with 3 chips", PitWay(2, -3, 8, 1, 2, 2, 0, E, 40), 3, E, OutOfRange, {}},
    {"Crystal Platforms with 5 chips", PitWay(11, 7, -4, 5, 2, 2, 1, E, 51), 5, E, OutOfRange, {}},
    {"Crystal Platforms path with 6 chips", PitWay(11, 7, -4, 5, 2, 2, 1, E, 51), 6, E, Stopped, AWall},
    {"Crystal Platforms ignore the Sulphur layer", PitWay(11, 7, -4, 5, 2, 2, 0, E, 40), 40, E, Stopped, AWall},
    // A way that leads off the floor, or from the pits onto the tower floor in their
    // middle, has no room behind it to look into.
    {"off the floor", TowerWay(8, 0, 3, N, 0), 1, N, Stopped, AWall},
    {"off the floor, west", TowerWay(8, 3, 0, NW, 0), 1, NW, Stopped, AWall},
    {"pit path onto the tower floor", PitWay(2, -1, 2, 0, 4, 2, 0, S, 40), 4, S, Stopped, AWall},
    {"pit path off the world", PitWay(2, 9, 11, 3, 4, 5, 0, SE, 40), 4, SE, Stopped, AWall},
};

TEST(Check205, RefusalsShowTheirDialogAndLeaveEverythingAlone) {
    for (const Refusal& r : Refusals) {
        ZoneGame z;
        r.where(z);
        z.g.ChipLevels(18) = static_cast<i16>(r.chips);
        z.g.ChipLevels(14) = 9;
        z.g.form["Label1"].caption = "(before)";
        const Position before = Where(z.g);
        z.Look(r.dir);
        ASSERT_EQ(z.ui.windows.size(), 1u) << r.name;
        EXPECT_EQ(z.ui.windows[0].caption, Authority) << r.name;
        EXPECT_EQ(z.ui.windows[0].header, r.header) << r.name;
        EXPECT_EQ(z.ui.windows[0].lines, r.lines) << r.name;
        EXPECT_FALSE(z.ui.lastStyled) << r.name;
        EXPECT_TRUE(z.Messages().empty()) << r.name;
        EXPECT_EQ(Where(z.g), before) << r.name;
        EXPECT_EQ(z.g.form["Label1"].caption, "(before)") << r.name;
    }
}

struct LookCase {
    const char* name;
    int floor, row, col, dir, code, chips;
    int seenRow, seenCol;
};

const std::vector<LookCase> Looks = {
    {"north-west, plain passage", 8, 2, 3, NW, 0, 1, 1, 2},
    {"north", 8, 2, 3, N, 47, 1, 1, 3},
    {"north-east, refused wall code 30", 8, 2, 3, NE, 30, 1, 1, 4},
    {"east", 8, 2, 3, E, 2, 1, 2, 4},
    {"south-east with 2 chips", 8, 2, 3, SE, 25, 2, 3, 4},
    {"south, secret 17 with 3 chips", 8, 2, 3, S, 17, 3, 3, 3},
    {"south-west", 8, 2, 3, SW, 29, 1, 3, 2},
    {"west", 8, 2, 3, W, 32, 1, 2, 2},
    {"floor 45, code 21 with 5 chips", 45, 2, 3, E, 21, 5, 2, 4},
    {"floor 45, code 28 with 5 chips", 45, 2, 3, W, 28, 5, 2, 2},
    {"the Abbey with 3 chips", 18, 4, 0, NE, 0, 3, 3, 1},
    // Up and Down do not move the look: the hero's own room is described as seen.
    {"Up", 20, 1, 1, Up, 17, 3, 1, 1},
};

TEST(Check205, ALookDescribesTheNextRoomAndPutsTheHeroBack) {
    for (const LookCase& c : Looks) {
        ZoneGame z;
        z.Tower(c.floor, c.row, c.col);
        z.Code(c.dir, c.code);
        z.g.Exits(c.floor, c.seenRow, c.seenCol, S) = 25;  // what the room looked into shows
        if (c.seenRow != c.row || c.seenCol != c.col)
            for (int d : {N, NE, E, SE, SW, W, NW, Up, Down}) z.g.Exits(c.floor, c.seenRow, c.seenCol, d) = Wall;
        z.g.ChipLevels(18) = static_cast<i16>(c.chips);
        z.g.ChipLevels(14) = 3;
        z.g.Flags(fl::MorvoStage) = 2;
        z.g.ZoomView = 1;
        const Position before = Where(z.g);

        z.Look(c.dir);
        const std::string f = std::to_string(c.floor - 2);
        const auto m = z.Messages();
        ASSERT_GE(m.size(), 5u) << c.name;
        EXPECT_EQ(m[3], Msg("   205xtcy room Zone. You look into Floor " + f + ", Row " + std::to_string(c.seenRow) +
                            ", Column " + std::to_string(c.seenCol) + "."))
            << c.name;
        for (const auto& line : m) EXPECT_EQ(line.find("Morvo"), std::string::npos) << c.name;
        // The room checks ran for the room looked into, and what they showed stays.
        EXPECT_EQ(z.g.form["Label1"].caption, c.dir == Up ? "Exits:  South,  Up" : "Exits:  South") << c.name;
        // The hero is back, the view untouched, and the look's answer comes last.
        EXPECT_EQ(Where(z.g), before) << c.name;
        EXPECT_EQ(z.g.ZoomView, 1) << c.name;
        EXPECT_EQ(z.g.Flags(fl::ZoneMode), 0) << c.name;
        const auto t = z.Timeline();
        ASSERT_FALSE(t.empty()) << c.name;
        EXPECT_EQ(t.back(), Dialog(Authority, " You are zoning into another room!", c.floor, c.row, c.col)) << c.name;
        ASSERT_EQ(z.ui.windows.size(), 1u) << c.name;
        EXPECT_TRUE(z.ui.windows[0].lines.empty()) << c.name;
        EXPECT_FALSE(z.ui.lastStyled) << c.name;
    }
}

TEST(Check205, TheMiniMapQuestionComesFirstAndTheLooksOwnDialogStaysWhole) {
    ZoneGame z;
    z.Tower(8, 2, 3);
    z.Code(E, 0);
    z.g.ChipLevels(18) = 1;
    z.g.form["OverallMap"].visible = true;
    z.ui.dialogAnswers.push_back({DialogAnswer::Cancel, ""});
    z.Look(E);

    std::vector<std::string> dialogs;
    for (const auto& e : z.Timeline())
        if (e.rfind("dialog ", 0) == 0) dialogs.push_back(e);
    EXPECT_EQ(dialogs, (std::vector<std::string>{Dialog("Reset Map", " Take Notice !!!", 8, 2, 4),
                                                 Dialog(Authority, " You are zoning into another room!", 8, 2, 3)}));
    ASSERT_EQ(z.ui.windows.size(), 2u);
    EXPECT_TRUE(z.ui.windows[1].lines.empty());
    EXPECT_EQ(z.ui.windows[1].buttons, std::vector<std::string>{"OK"});
    EXPECT_FALSE(z.ui.lastStyled);
}

// A look taken while an Up card shows the floor above: the hero's own floor (or pit
// section) is put back on the map first, so what the look finds is marked on his own
// map, which the look's zoning then rightly takes for the one on show.
TEST(Check205, ALookFromAnAutomapCardsViewShowsTheHerosOwnMap) {
    struct Case {
        const char* name;
        bool pits;
        int markerX, markerY;  // the hero's marker on his own map
    };
    for (const Case& c : {Case{"tower floor 2", false, 40, 340}, Case{"Sulphur Pits, road 0", true, 240, 240}}) {
        SCOPED_TRACE(c.name);
        ZoneGame z;
        Game& g = z.g;
        if (c.pits) {
            z.Pit(2, -3, 2, 0, 2, 2);
            z.PitCode(0, E, ex::SulphurPath);
        } else {
            z.Tower(2, 3, 0);
            z.Code(E, 47);
            g.Exits(2, 3, 1, 0) = 1;
        }
        g.ChipLevels(18) = 4;
        g.ItemLoc(item::XtcyChipViewer) = 2;
        g.ItemRow(item::XtcyChipViewer) = static_cast<i16>(g.HeroRow);
        g.ItemCol(item::XtcyChipViewer) = static_cast<i16>(g.HeroCol + 1);
        g.ItemLoc(item::UpAutomapCard) = 99;
        g.RunEvent([&] { ActivateItems(g, "Up Automap Card"); });
        ASSERT_EQ(g.MapCardFloor, 3);
        ASSERT_EQ(g.form["Label7"].caption, " Zoning ");

        z.Look(E);
        EXPECT_EQ(g.MapCardFloor, 9999);
        EXPECT_EQ(g.form["Label7"].caption, " Floor ");
        EXPECT_EQ(z.PaintedAt(c.markerX, c.markerY), "Zorv600 " + std::to_string(tile::HeroMarker))
            << "the map shows the hero's own place, not the card's floor";
    }
}

TEST(Check205, APitLookSeesTheSquareAsPartOfItsOwnRoad) {
    // The hero stands on the east edge of road 0 (rows -5..-1, columns 0..5); east of
    // him lies the first column of road 1.
    ZoneGame z;
    z.Pit(2, -3, 5, 0, 2, 5);
    z.PitCode(0, E, ex::SulphurPath);
    z.PitCode(0, W, ex::SulphurPath);
    z.g.ChipLevels(18) = 4;
    z.g.form["OverallMap"].visible = true;
    std::vector<Position> seen;
    z.ui.atDialog = [&](const ListDialogModel&) { seen.push_back(Where(z.g)); };
    const Position before = Where(z.g);

    z.ui.dialogAnswers.push_back({DialogAnswer::Cancel, ""});
    z.Look(E);
    z.ui.dialogAnswers.push_back({DialogAnswer::Cancel, ""});
    z.Look(W);

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], (Position{-3, 6, 2, before.x + 100, before.y, 284 + 160, 234, 1, 2, 0}));
    EXPECT_EQ(seen[1], before);
    EXPECT_EQ(seen[2], (Position{-3, 4, 2, before.x - 100, before.y, 284 - 160, 234, 0, 2, 4}));
    EXPECT_EQ(seen[3], before);
    EXPECT_EQ(Where(z.g), before);

    const auto m = z.Messages();
    ASSERT_GE(m.size(), 4u);
    EXPECT_EQ(m[3], Msg("   205xtcy room Zone. You look into Floor 0, Row -3, Column 6."));
    EXPECT_EQ(m[5], Msg("You're on a Stone Bridgeway in a Varnok's Inferno landscape. Dr Quibbet obviously"));
}

}  // namespace
}  // namespace zorv::test
