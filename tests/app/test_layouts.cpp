// The main window's fit to the screen: the layout chosen at load and at each display
// change, its report lines, the fonts and the places it changes, switches that undo
// each other exactly, and the panel moves and Resize Screen of the Settings menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/commands.h"
#include "core/core.h"
#include "menus/menus.h"
#include "newgame/newgame.h"
#include "support/game_fixture.h"

namespace zorv {
namespace {

// The colour every load report line must carry, checked with their size 8 in
// ReportLinesAtLoadByScreen.
constexpr Rgb LightYellow = 0xFFFF00;

struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << ")";
}

using Places = std::map<std::string, Box>;

// Snapshots every control's place by name; two snapshots compare equal only when the same names
// hold the same four numbers.
Places PlacesOf(const Game& g) {
    Places p;
    for (const auto& [name, c] : g.form.controls()) p[name] = Box{c.left, c.top, c.width, c.height};
    return p;
}

// The controls whose places differ between two snapshots.
std::vector<std::string> Moved(const Places& a, const Places& b) {
    // Only names in b are walked: a control new in b counts as moved, one that vanished from b is
    // not reported.
    std::vector<std::string> out;
    for (const auto& [name, box] : b) {
        auto it = a.find(name);
        if (it == a.end() || !(it->second == box)) out.push_back(name);
    }
    return out;
}

// The controls the vertical moves shift: only their top changes.
const std::vector<std::string> kBottomPanel = {"Label1",  "Label2",  "Label9",  "Label10", "Label11", "Label12",
                                               "Label13", "Label14", "Label15", "Label17", "Label18"};
// The controls the horizontal moves shift: only their left changes.
const std::vector<std::string> kRightPanel = {"Label3", "Label4",  "Label5", "Label6",   "Label7",
                                              "Label8", "Label16", "Rtb1",   "Compass4", "OverallMap"};
// The four labels whose font each layout sets, checked by ExpectStatusFont.
const std::vector<std::string> kStatusLabels = {"Label5", "Label6", "Label8", "Label16"};

// A main window freshly created (not yet loaded) on a screen of this size.
struct Window {
    // t is declared before g, so the game exists when g is bound to it; swapping the two members
    // would bind g to an unbuilt game.
    test::TestGame t;
    Game& g = t.g();
    Window(int pixels, int twips) {
        t.ui.screenWidthPixels = pixels;
        t.ui.twips = twips;
        // CreateMainForm without Form_Load, so a test can snapshot the designed places before the
        // load lays them out.
        CreateMainForm(g);
    }
};

class Layouts : public ::testing::Test {
protected:
    test::TestGame t;
    Game& g = t.g();

    // The main window created and loaded on a screen of this width and twips per pixel.
    void Load(int pixels, int twips) {
        t.ui.screenWidthPixels = pixels;
        t.ui.twips = twips;
        CreateMainForm(g);
        // design holds the places before Form_Load, so later checks measure each shift against the
        // designed form.
        design = PlacesOf(g);
        Form_Load(g);
    }
    // Windows reports new display settings.
    void Display(int pixels, int twips) {
        t.ui.screenWidthPixels = pixels;
        t.ui.twips = twips;
        // Only the screen measurements change here; the form is not created or loaded again, so
        // layout state from earlier changes carries over.
        SysInfo1_DisplayChanged(g);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& m : g.form.messages) out.push_back(m.text);
        return out;
    }
    // Each status label must use MS Sans Serif at the given size and boldness.
    void ExpectStatusFont(double size, bool bold) {
        for (const auto& name : kStatusLabels) {
            const Control& c = g.form[name];
            EXPECT_EQ(c.fontName, "MS Sans Serif") << name;
            EXPECT_DOUBLE_EQ(c.fontSize, size) << name;
            EXPECT_EQ(c.bold, bold) << name;
        }
    }
    Box At(const std::string& name) {
        const Control& c = g.form[name];
        return Box{c.left, c.top, c.width, c.height};
    }

    Places design;
};

// Each case builds and loads a fresh window: widths that match no layout (1920, 1366) print a
// "Resolution width ... No change made." line plus an empty " ~  " line and keep 1152; 1280 and
// 1024 print one "Change made." line and switch; 1152 prints nothing. Twips change only the total,
// e.g. 1280 × 12 = 15360.
TEST_F(Layouts, ReportLinesAtLoadByScreen) {
    struct Case {
        const char* what;
        int pixels, twips;
        std::vector<std::string> lines;
        int layout;
    };
    // clang-format off
    const Case cases[] = {
        {"1920 wide: no layout fits", 1920, 15,
         {" ~  Resolution width: 1920.  Twips: 15.  Total screen width: 28800 - No change made.", " ~  "}, 1152},
        {"1366 wide", 1366, 15,
         {" ~  Resolution width: 1366.  Twips: 15.  Total screen width: 20490 - No change made.", " ~  "}, 1152},
        {"1280 wide", 1280, 15,
         {" ~  Resolution setting: 1280.  Twips: 15.  Total screen width: 19200 - Change made."}, 1280},
        {"1280 wide with large fonts", 1280, 12,
         {" ~  Resolution setting: 1280.  Twips: 12.  Total screen width: 15360 - Change made."}, 1280},
        {"1024 wide", 1024, 15,
         {" ~  Resolution setting: 1024.  Twips: 15.  Total screen width: 15360 - Change made."}, 1024},
        {"1024 wide with large fonts", 1024, 12,
         {" ~  Resolution setting: 1024.  Twips: 12.  Total screen width: 12288 - Change made."}, 1024},
        {"1152 wide: the designed screen says nothing", 1152, 15, {}, 1152},
        {"1152 wide with large fonts", 1152, 12, {}, 1152},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Window w(c.pixels, c.twips);
        Game& gg = w.g;
        Form_Load(gg);
        std::vector<std::string> texts;
        for (const auto& m : gg.form.messages) {
            texts.push_back(m.text);
            EXPECT_EQ(m.size, 8);
            EXPECT_EQ(m.colour, LightYellow);
        }
        EXPECT_EQ(texts, c.lines);
        EXPECT_EQ(gg.LayoutWidth, c.layout);
        // The measurements stay behind as text.
        EXPECT_EQ(gg.TempText3, std::to_string(c.twips));
        // TempText2 holds pixels times twips, e.g. 1024 × 12 = 12288, the total screen width in
        // the report.
        EXPECT_EQ(gg.TempText2, std::to_string(c.pixels * c.twips));
        EXPECT_EQ(gg.TempText4, std::to_string(c.pixels));
    }
}

TEST_F(Layouts, AWidthThatIsNoWholeNumberOfPixelsPrintsItsShortestForm) {
    // The shortest text that reads back as the same single-precision number.
    // A platform may report a work area that is no multiple of the pixel.
    struct OddUi : ScriptedUi {
        // 15001 twips at 15 twips per pixel is 15001 / 15 ≈ 1000.0667 pixels, no layout width, so
        // the report takes its "No change made." form with that fractional width.
        int screenWidthTwips() override { return 15001; }
    };
    OddUi odd;
    // This game is built and wired by hand because it needs its own window layer with the
    // overridden screen width.
    Game og(odd, std::filesystem::temp_directory_path());
    WireGame(og);
    CreateMainForm(og);
    Form_Load(og);
    ASSERT_FALSE(og.form.messages.empty());
    EXPECT_EQ(og.form.messages[0].text,
              " ~  Resolution width: 1000.06665.  Twips: 15.  Total screen width: 15001 - No change made.");
}

TEST_F(Layouts, A1280ScreenEnlargesMapMessagesAndMovesThePanels) {
    Load(1280, 15);
    ExpectStatusFont(10, false);
    const Box level = At("Level"), rtb = At("Rtb1");
    // At 1280 with 15 twips the map grows 90 wide and 150 tall (9060 to 9150, 7560 to 7710), and
    // the message window moves 90 right and grows 200 taller.
    EXPECT_EQ(level, (Box{0, 0, 9060 + 90, 7560 + 150}));
    EXPECT_EQ(rtb, (Box{9120 + 90, 1680, 7935, 9255 + 200}));
    for (const auto& name : kBottomPanel) EXPECT_EQ(At(name).top, design[name].top + 150) << name;
    for (const auto& name : kRightPanel) EXPECT_EQ(At(name).left, design[name].left + 90) << name;
    // Nothing else moved.
    std::vector<std::string> expected = kBottomPanel;
    expected.insert(expected.end(), kRightPanel.begin(), kRightPanel.end());
    expected.push_back("Level");
    auto moved = Moved(design, PlacesOf(g));
    std::sort(moved.begin(), moved.end());
    std::sort(expected.begin(), expected.end());
    // SysInfo1 is removed from the moved list before comparing, so its place is not part of the
    // check.
    moved.erase(std::remove(moved.begin(), moved.end(), "SysInfo1"), moved.end());
    EXPECT_EQ(moved, expected);
    // The zoom view is drawn anew for the bigger map.
    EXPECT_EQ(g.ZoomView, 1);
}

// These loads move nothing; 1152 and 1366 keep 9.75 point bold on the status labels, while 1024
// changes only the type to 6 point plain.
TEST_F(Layouts, ScreensThatKeepTheDesignedPlaces) {
    struct Case {
        const char* what;
        int pixels;
        double fontSize;
        bool bold;
    } cases[] = {
        {"1152", 1152, 9.75, true},  // the designed fonts stay
        {"1366", 1366, 9.75, true},
        {"1024: smaller type only", 1024, 6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Window w(c.pixels, 15);
        Game& gg = w.g;
        const Places before = PlacesOf(gg);
        Form_Load(gg);
        auto moved = Moved(before, PlacesOf(gg));
        moved.erase(std::remove(moved.begin(), moved.end(), "SysInfo1"), moved.end());
        // The streamed moved.front() is evaluated only when the expectation fails, so it never
        // reads an empty list.
        EXPECT_TRUE(moved.empty()) << moved.front();
        EXPECT_DOUBLE_EQ(gg.form["Label6"].fontSize, c.fontSize);
        EXPECT_EQ(gg.form["Label6"].bold, c.bold);
    }
}

TEST_F(Layouts, LargeFontsAt1152DrawThePanelsInAndResize) {
    Load(1152, 12);
    // At 1152 with 12 twips the map shrinks 80 each way and the message window 200 in height.
    EXPECT_EQ(At("Level"), (Box{0, 0, 9060 - 80, 7560 - 80}));
    EXPECT_EQ(At("Rtb1").height, 9255 - 200);
    // Resize Screen ran last: the message window sits two pixels right of the map.
    EXPECT_EQ(At("Rtb1").left, 9060 - 80 + 2 * 12);
    EXPECT_EQ(At("Label1").top, 7560 - 80 + 2 * 12);
}

// After a load at 1152, each display change brings an empty " ~  " line, its report and another
// empty line; Label16's font follows the new layout (10, 6 or 8 point), and a width no layout fits
// keeps the loaded 9.75.
TEST_F(Layouts, DisplayChangePrintsItsReportBetweenEmptyLines) {
    struct Case {
        const char* what;
        int pixels, twips;
        std::string report;
        int layout;
        double fontSize;
        bool noChange = false;
    } cases[] = {
        {"to 1280", 1280, 15, " ~  Resolution setting: 1280.  Twips: 15.  Total screen width: 19200 - Change made.",
         1280, 10},
        {"to 1024", 1024, 15, " ~  Resolution setting: 1024.  Twips: 15.  Total screen width: 15360 - Change made.",
         1024, 6},
        {"to 1152", 1152, 15, " ~  Resolution setting: 1152.  Twips: 15.  Total screen width: 17280 - Change made.",
         1152, 8},
        {"to 1600", 1600, 15, " ~  Resolution width: 1600.  Twips: 15.  Total screen width: 24000 - No change made.",
         1152, 9.75, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Window w(1152, 15);
        Game& gg = w.g;
        Form_Load(gg);
        // Marks where the load's lines end so only the lines of the display change are compared.
        const std::size_t before = gg.form.messages.size();
        w.t.ui.screenWidthPixels = c.pixels;
        w.t.ui.twips = c.twips;
        SysInfo1_DisplayChanged(gg);
        std::vector<std::string> lines;
        for (std::size_t i = before; i < gg.form.messages.size(); ++i) lines.push_back(gg.form.messages[i].text);
        std::vector<std::string> expected = {" ~  ", c.report, " ~  "};
        // No layout fits: the report brings its own empty line.
        if (c.noChange) expected.insert(expected.end() - 1, " ~  ");
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(gg.LayoutWidth, c.layout);
        EXPECT_DOUBLE_EQ(gg.form["Label16"].fontSize, c.fontSize);
    }
}

// Every path of display changes that ends at 1152 must restore every place of the 1152 load,
// whichever twips are used.
TEST_F(Layouts, SwitchingBackRestoresEveryPlaceExactly) {
    struct Case {
        const char* what;
        int twips;
        std::vector<int> path;  // display changes after a load at 1152
    };
    const Case cases[] = {
        {"1280 and back", 15, {1280, 1152}},
        {"1280, 1024 and back", 15, {1280, 1024, 1152}},
        {"1024, 1280 and back", 15, {1024, 1280, 1152}},
        {"twice to 1280 and back", 15, {1280, 1280, 1152}},
        {"back and forth twice", 15, {1280, 1152, 1280, 1152}},
        {"large fonts: 1280 and back", 12, {1280, 1152}},
        {"large fonts: 1280, 1024 and back", 12, {1280, 1024, 1152}},
        {"large fonts: back and forth twice", 12, {1280, 1152, 1280, 1152}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Window w(1152, c.twips);
        Game& gg = w.g;
        Form_Load(gg);
        const Places loaded = PlacesOf(gg);
        bool enlarged = false;
        for (int pixels : c.path) {
            w.t.ui.screenWidthPixels = pixels;
            SysInfo1_DisplayChanged(gg);
            // enlarged stays true once any 1280 step moved something, so the test cannot pass with
            // a 1280 layout that changes nothing.
            if (pixels == 1280) enlarged = enlarged || !Moved(loaded, PlacesOf(gg)).empty();
        }
        EXPECT_TRUE(enlarged) << "the 1280 layout changed nothing";
        EXPECT_EQ(PlacesOf(gg), loaded);
        EXPECT_EQ(gg.LayoutWidth, 1152);
    }
}

TEST_F(Layouts, The1280EnlargementIsMadeOnceWhateverThePath) {
    Load(1152, 15);
    // at1280 is the reference every later way to 1280 must match.
    Display(1280, 15);
    const Places at1280 = PlacesOf(g);
    // Through 1024 and back to 1280: the 1280 sizes are kept, never added again.
    Display(1024, 15);
    EXPECT_EQ(PlacesOf(g), at1280);
    Display(1280, 15);
    EXPECT_EQ(PlacesOf(g), at1280);
    // From 1152 by way of 1024 to 1280 the window ends as by the direct way.
    Display(1152, 15);
    Display(1024, 15);
    Display(1280, 15);
    EXPECT_EQ(PlacesOf(g), at1280);
}

TEST_F(Layouts, TheZoomViewIsDrawnAnewOnlyWhenTheMapGrows) {
    Load(1152, 15);
    // The floor-map view is shown: only a redraw of the zoom view brings it back.
    g.ZoomView = 0;
    Display(1280, 15);
    EXPECT_EQ(g.ZoomView, 1) << "the enlarged map was not drawn anew";
    // After the first enlargement none of these changes grows the map again (1280 after 1024 keeps
    // its sizes), so ZoomView stays at 0.
    for (int pixels : {1024, 1280, 1152}) {
        g.ZoomView = 0;
        Display(pixels, 15);
        EXPECT_EQ(g.ZoomView, 0) << pixels << ": no enlargement, no redraw";
    }
}

TEST_F(Layouts, A1280LoadWithLargeFontsNarrowsTheMessagesAndResizes) {
    // At 1280 with 12 twips the map keeps its designed 9060 by 7560, the message window is 50
    // narrower and Resize Screen puts it 2 pixels (24 twips) right of the map.
    Load(1280, 12);
    ExpectStatusFont(10, false);
    EXPECT_EQ(At("Level"), (Box{0, 0, 9060, 7560}));
    EXPECT_EQ(At("Rtb1").width, 7935 - 50);
    EXPECT_EQ(At("Rtb1").left, 9060 + 2 * 12);
    // Back to 1152 with large fonts: the narrowing goes, the 1152 trim comes, once.
    Display(1152, 12);
    EXPECT_EQ(At("Rtb1").width, 7935);
    EXPECT_EQ(At("Level"), (Box{0, 0, 9060 - 80, 7560 - 80}));
    // A second round trip must not trim the 1152 layout a second time.
    Display(1280, 12);
    Display(1152, 12);
    EXPECT_EQ(At("Level"), (Box{0, 0, 9060 - 80, 7560 - 80}));
    EXPECT_EQ(At("Rtb1").height, 9255 - 200);
}

// --- The panel moves and Resize Screen --------------------------------------------

class PanelMoves : public ::testing::Test {
protected:
    test::TestGame t;
    Game& g = t.g();
    // Each case compares against this game's places while moving a fresh Window, so CreateMainForm
    // must give the same places every time.
    void SetUp() override { CreateMainForm(g); }
};

// MoveVertical shifts the bottom panel's tops by n, MoveHorizontal the right panel's lefts by n,
// MoveLabels both; n may be negative or zero, and every other control must stay put.
TEST_F(PanelMoves, EachMoveShiftsOnlyItsPanel) {
    const Places before = PlacesOf(g);
    struct Case {
        const char* what;
        void (*move)(Game&, int);
        int n;
        int dTopBottom, dLeftRight;
    } cases[] = {
        {"MoveVertical down", MoveVertical, 150, 150, 0}, {"MoveVertical up", MoveVertical, -25, -25, 0},
        {"MoveHorizontal", MoveHorizontal, 90, 0, 90},    {"MoveLabels", MoveLabels, -80, -80, -80},
        {"MoveLabels by nothing", MoveLabels, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Window w(1152, 15);
        Game& gg = w.g;
        c.move(gg, c.n);
        const Places after = PlacesOf(gg);
        for (const auto& [name, box] : before) {
            Box want = box;
            if (std::find(kBottomPanel.begin(), kBottomPanel.end(), name) != kBottomPanel.end())
                want.top += c.dTopBottom;
            if (std::find(kRightPanel.begin(), kRightPanel.end(), name) != kRightPanel.end()) want.left += c.dLeftRight;
            EXPECT_EQ(after.at(name), want) << name;
        }
    }
}

// With 15 twips per pixel Resize Screen sets the map to 9060 by 7560 at the origin and places
// every panel from it with gaps of 2 or 5 pixels.
TEST_F(PanelMoves, ResizeScreenLaysThePanelsAroundTheMap) {
    t.ui.twips = 15;
    ASSERT_TRUE(RunMenuCommand(g, "mnuSetResize"));
    const int p = 15;  // twips in a pixel
    auto at = [&](const char* n) {
        const Control& c = g.form[n];
        return Box{c.left, c.top, c.width, c.height};
    };
    EXPECT_EQ(at("Level"), (Box{0, 0, 9060, 7560}));
    EXPECT_EQ(at("Compass4"), (Box{9060 + 2 * p, 120, 2985, 1485}));
    EXPECT_EQ(at("Rtb1"), (Box{9060 + 2 * p, 120 + 1485 + 5 * p, 7935, 9255}));
    EXPECT_EQ(at("OverallMap"), (Box{9060 + 5 * p, 2040, 6750, 6750}));
    // The left edge of the status label column: 9060 + 30 + 2985 + 75 = 12150 twips, to the right
    // of the compass.
    const int column = 9060 + 2 * p + 2985 + 5 * p;
    EXPECT_EQ(at("Label3"), (Box{column, 5 * p, 795, 300}));
    EXPECT_EQ(at("Label4"), (Box{column, 5 * p + 300 + 5 * p, 975, 300}));
    EXPECT_EQ(at("Label7"), (Box{column, 5 * p + 2 * (300 + 5 * p), 705, 300}));
    EXPECT_EQ(at("Label5").left, column + 795 + 5 * p);
    EXPECT_EQ(at("Label5").top, 5 * p);
    EXPECT_EQ(at("Label6").left, column + 975 + 5 * p);
    EXPECT_EQ(at("Label6").top, at("Label5").top + 300 + 5 * p);
    EXPECT_EQ(at("Label8"), (Box{column + 705 + 5 * p, at("Label6").top + 300 + 5 * p, 375, 300}));
    EXPECT_EQ(at("Label16"), (Box{at("Label8").left + 375 + 5 * p, at("Label8").top, 1635, 300}));

    EXPECT_EQ(at("Label1"), (Box{2 * p, 7560 + 2 * p, 9060, 285}));
    EXPECT_EQ(at("Label2"), (Box{2 * p, 7560 + 2 * p + 285 + 2 * p, 9060, 285}));
    int top = at("Label2").top;
    // Each bottom label sits 285 + 30 = 315 twips below the one before, Label9 first below Label2.
    for (const char* n : {"Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15"}) {
        top += 285 + 2 * p;
        EXPECT_EQ(at(n), (Box{2 * p, top, 9060, 285})) << n;
    }
    // Label17 and Label18 start a second column 9060 + 60 twips across, level with Label2 and the
    // line below it.
    EXPECT_EQ(at("Label17"), (Box{2 * p + 9060 + 2 * p, at("Label2").top, 9060, 285}));
    EXPECT_EQ(at("Label18"), (Box{2 * p + 9060 + 2 * p, at("Label2").top + 285 + 2 * p, 9060, 285}));
}

// Repeating Resize Screen, even after hand moves of the panels, gives the same places, so it sets
// places outright rather than adding to the current ones.
TEST_F(PanelMoves, ResizeScreenIgnoresEarlierShiftsAndRepeats) {
    t.ui.twips = 12;
    mnuSetResize_Click(g);
    const Places once = PlacesOf(g);
    mnuSetResize_Click(g);
    EXPECT_EQ(PlacesOf(g), once);
    MoveLabels(g, -25);
    MoveLabels(g, -25);
    MoveVertical(g, 300);
    mnuSetResize_Click(g);
    EXPECT_EQ(PlacesOf(g), once);
}

}  // namespace
}  // namespace zorv
