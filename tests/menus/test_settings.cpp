// The Settings menu: the add-on, the tune, the hotkeys, the resolution, the path, the
// colour test and the layout commands' pages and shifts.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "menus/menu_fixture.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A game folder of its own for each test (tests run side by side), empty at its start.
fs::path FreshFolder() {
    // The folder name joins the process id and the running test's name. Tests in different
    // processes, and different tests in one process, therefore each get their own folder.
    const fs::path dir = fs::temp_directory_path() / ("zorv-settings-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Anything a previous run left under the same name is removed, so the folder always starts
    // empty.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

class Settings : public test::MenuTest {
protected:
    // The fresh folder is made before MenuTest is built and is handed to it as the game folder.
    Settings() : MenuTest(FreshFolder()) {}
    ~Settings() override {
        // The error_code overload reports a failed removal in ec instead of throwing, which a
        // destructor must not do.
        std::error_code ec;
        fs::remove_all(g.gameFolder, ec);
    }
    // Creates the named file in the game folder with a single zero byte, just so that it exists.
    void MakeFile(const char* name) { std::ofstream(g.gameFolder / name).put('\0'); }
    // The absolute path, which is the form in which the add-on and the tune are expected to be
    // named to the ui.
    std::string InFolder(const char* name) { return fs::absolute(g.gameFolder / name).string(); }
    // Returns an empty string when no message was written, so a test can compare without calling
    // back() on an empty list.
    std::string LastMessage() const { return g.form.messages.empty() ? "" : g.form.messages.back().text; }
};

TEST_F(Settings, AddonsStartsTheProgramOfTheGameFolderOrSaysWhyNot) {
    // None there: nothing is started.
    mnuSetDung_Click(g);
    EXPECT_TRUE(ui.startedPrograms.empty());
    // The message names the file that was looked for.
    EXPECT_EQ(LastMessage(), " ~  There is no add-on in the game folder (Vrask.EXE).");

    // There, but it will not run.
    MakeFile("Vrask.EXE");
    // The file exists, but ui.programsStart is not yet set, so the start is refused and a message
    // says so.
    mnuSetDung_Click(g);
    EXPECT_EQ(ui.startedPrograms, Lines{InFolder("Vrask.EXE")});
    EXPECT_EQ(LastMessage(), " ~  The add-on Vrask.EXE will not start.");

    // Started: by its whole path, nothing said, nothing waited for.
    ui.programsStart = true;
    // Messages are counted before the click, to show that a successful start adds none.
    const auto lines = g.form.messages.size();
    mnuSetDung_Click(g);
    EXPECT_EQ(ui.startedPrograms.back(), InFolder("Vrask.EXE"));
    EXPECT_TRUE(fs::path(ui.startedPrograms.back()).is_absolute());
    EXPECT_EQ(g.form.messages.size(), lines);
    EXPECT_TRUE(ui.windows.empty());
}

TEST_F(Settings, PlayMp3OpensThenPlaysAndAMissingTuneIsReported) {
    mnuSetMp3_Click(g);
    // For a missing tune, the alias is closed first and then the file is opened under it; the open
    // fails.
    EXPECT_EQ(ui.mediaCommands, (Lines{"Close MM", "Open " + InFolder("bet.mp3") + " Alias MM"}));
    ASSERT_EQ(ui.windows.size(), 1u);
    EXPECT_TRUE(ui.windows[0].messageBox);
    EXPECT_EQ(ui.windows[0].caption, "Zorv620");
    EXPECT_EQ(ui.windows[0].header, "275 Error! Probably file not found.");
    // The error number 275 appears in the box header and is also kept in TempText2.
    EXPECT_EQ(g.TempText2, "275");
    EXPECT_FALSE(ui.tunePlaying);

    // Play twice: each closes the tune first, so the second starts it afresh; Stop
    // closes it; Stop again does nothing visible.
    MakeFile("bet.mp3");
    // Cleared so that the commands checked below are only those of the two plays and the two
    // stops.
    ui.mediaCommands.clear();
    mnuSetMp3_Click(g);
    mnuSetMp3_Click(g);
    EXPECT_TRUE(ui.tunePlaying);
    mnuSetStop_Click(g);
    mnuSetStop_Click(g);
    const std::string open = "Open " + InFolder("bet.mp3") + " Alias MM";
    // Each Play sends Close, Open and Play. Each Stop sends a single Close, even when nothing is
    // open.
    EXPECT_EQ(ui.mediaCommands,
              (Lines{"Close MM", open, "Play MM", "Close MM", open, "Play MM", "Close MM", "Close MM"}));
    EXPECT_FALSE(ui.tunePlaying);
    // Still only the error box from the first click: neither playing nor stopping opens a window.
    EXPECT_EQ(ui.windows.size(), 1u);
}

TEST_F(Settings, KeyboardHotkeysMarksThemSeenEvenIfClosedAtOnce) {
    // The queued Close shuts the hotkeys page as soon as it shows.
    Answer(DialogAnswer::Close);
    mnuSetKey_Click(g);
    // The flag is set even so, and the second click leaves it at 1, not 2.
    EXPECT_EQ(g.Flags(fl::HotkeysSeen), 1);
    mnuSetKey_Click(g);
    EXPECT_EQ(g.Flags(fl::HotkeysSeen), 1);
    const ListDialogModel& d = ui.shown.back();
    EXPECT_EQ(d.caption, "Keyboard Hotkeys");
    EXPECT_EQ(d.header, " Keyboard shortcuts.");
    ASSERT_EQ(d.lines.size(), 26u);
    for (int i = 0; i < 26; ++i) EXPECT_EQ(d.lines[i].substr(0, 5), std::string(" ") + char('A' + i) + " = ");
    // G and N have nothing after the equals sign.
    EXPECT_EQ(d.lines[6], " G = ");
    EXPECT_EQ(d.lines[13], " N = ");
    EXPECT_EQ(d.lines[25], " Z = Zone.");
    // The page is placed and sized in twips: top 2100, height 7800, list height 6360.
    EXPECT_EQ(d.top, 2100);
    EXPECT_EQ(d.height, 7800);
    EXPECT_EQ(d.listHeight, 6360);
    EXPECT_TRUE(d.ok.visible);
}

TEST_F(Settings, GraphicResolutionReportsTheWorkAreaInPixels) {
    struct Case {
        int width, height, twips;
        const char* header;
    } cases[] = {
        {1280, 1024, 15, " Your current resolution is 1280 x 1024."},
        {1280, 994, 15, " Your current resolution is 1280 x 994."},
        {1152, 864, 12, " Your current resolution is 1152 x 864."},
    };
    // The header repeats the pixel size as given, whatever the twips per pixel. 1280 x 994 is not
    // rounded to 1280 x 1024, and at 12 twips per pixel it still reads 1152 x 864.
    for (const auto& c : cases) {
        Reset();
        ui.screenWidthPixels = c.width;
        ui.screenHeightPixels = c.height;
        ui.twips = c.twips;
        mnuSetRes_Click(g);
        EXPECT_EQ(Only().caption, "Graphic Resolution");
        EXPECT_EQ(Only().header, c.header);
        // The body lines are the same for every resolution.
        EXPECT_EQ(Only().lines, (Lines{"", " Zorvanne is designed to run at a resolution of 1280 x 1024.", "",
                                       "     Alternatively, try running 1152 x 864."}));
    }
}

TEST_F(Settings, PathShowsTheCurrentDirectory) {
    mnuSetPath_Click(g);
    EXPECT_EQ(Only().caption, "Path");
    EXPECT_EQ(Only().header, " Ok.");
    // The process's current working directory, not the game folder made for the test.
    EXPECT_EQ(Only().lines, Lines{fs::current_path().string()});
}

TEST_F(Settings, ColourTestShowsTheRoadsRegennerThenPrints161ColoursAndKeepsTheMaps) {
    // Values set before the click. The page then shows 900, -2 and -2 among blank lines: the
    // floor, row and column given to VIP 10.
    g.Flags(fl::PitRoad) = 7;
    g.VipFloor(10) = 900;
    g.VipRow(10) = -2;
    g.VipCol(10) = -2;
    g.MapGrid(0, 3, 2) = 5;
    g.MapGrid(49, 23, 27) = 7;
    // A copy of the whole grid, to show that the command leaves the maps as they were.
    const auto grid = g.MapGrid;
    mnuSetDebug_Click(g);
    EXPECT_EQ(Only().caption, "Colour Test");
    EXPECT_EQ(Only().header, " Ok.");
    EXPECT_EQ(Only().lines, (Lines{"", "", "900", "", "", "-2", "", "-2", ""}));
    // 161 messages: the test colours step from 0 to 16000000 by 100000, which is 160 steps plus
    // the first.
    ASSERT_EQ(g.form.messages.size(), 161u);
    EXPECT_EQ(g.form.messages.front().text, " ~  0 ----->  test colours ...................");
    EXPECT_EQ(g.form.messages.front().colour, 0x000000u);
    // The second message's colour is ColourOf(100000), so each message is drawn in the colour its
    // own number names.
    EXPECT_EQ(g.form.messages[1].colour, ColourOf(100000));
    EXPECT_EQ(g.form.messages.back().text, " ~  16000000 ----->  test colours ...................");
    EXPECT_TRUE(g.MapGrid == grid);
}

TEST_F(Settings, ShrinkAndStretchShiftThePanelsBeforeTheirPage) {
    // The main form is built and Resize is run first, so Rtb1's left and Label1's top start from
    // the layout Resize sets.
    CreateMainForm(g);
    mnuSetResize_Click(g);
    const int left = g.form["Rtb1"].left, top = g.form["Label1"].top;
    // At 15 twips per pixel the shift is 25 * 15 = 375 twips; at 12 it is 300.
    for (int twips : {15, 12}) {
        Reset();
        ui.twips = twips;
        mnuSetShrink_Click(g);
        EXPECT_EQ(Only().caption, "Shrink");
        EXPECT_EQ(Only().header, " Ok.");
        const std::string t = std::to_string(twips);
        EXPECT_EQ(Only().lines, (Lines{"Twips per pixel X = " + t, "Twips per pixel Y = " + t}));
        // Already moved while its page is open.
        EXPECT_EQ(ui.rtbLeftAtShow[0], left - 25 * twips);
        EXPECT_EQ(g.form["Label1"].top, top - 25 * twips);
        Reset();
        mnuSetStretch_Click(g);
        EXPECT_EQ(Only().caption, "Stretch");
        // Stretch puts both controls back where Resize left them, and Level's left at 0.
        EXPECT_EQ(ui.rtbLeftAtShow[0], left);
        EXPECT_EQ(g.form["Label1"].top, top);
        EXPECT_EQ(g.form["Level"].left, 0);
    }
}

TEST_F(Settings, ScrollingTextBoxStopsTheDragging) {
    CreateMainForm(g);
    // After the form is built these three controls drag in mode 1; the command sets them to 0 and
    // shows no page.
    for (const char* name : {"Rtb1", "Label1", "Label2"}) EXPECT_EQ(g.form[name].dragMode, 1) << name;
    mnuSetScroll_Click(g);
    for (const char* name : {"Rtb1", "Label1", "Label2"}) EXPECT_EQ(g.form[name].dragMode, 0) << name;
    EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
}  // namespace zorv
