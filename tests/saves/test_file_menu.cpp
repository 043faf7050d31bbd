// The File menu: the saves and their question, the file names, a save that fails or is
// killed half-way, the loads, and the two lists of the player's saves.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <functional>

#include "combat/combat.h"
#include "pits/pits.h"
#include "saves/load_lists.h"
#include "saves/save_files.h"
#include "saves/save_fixture.h"
#include "saves/save_format.h"
#include "saves/saves.h"
#include "support/quiet_world.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

// Adds helpers on top of the save fixture: one puts the hero on a pit square, one runs a menu
// command as a single game event, and one lists the game folder for exact comparison. The tests
// below use the fixture's g, t, folder, File, Forget, Answer, Messages and Sounds directly.
struct FileMenuTest : test::SaveGameTest {
    // Puts the hero on a square of the Sulphur Pits (road 0) or the Crystal Platforms.
    void IntoPits(int floor) {
        g.CurrentFloor = static_cast<i16>(floor);
        g.HeroRow = -3;
        g.HeroCol = 2;
        // -1 marks the hero as in a pit world, and the load refuses any value here other than -1
        // or 0. The road fields name road 0, square 2,2. The pit-world load test pairs that road
        // square with row -3, column 2 as well.
        g.Flags(fl::InPits) = -1;
        g.Flags(fl::PitRoad) = 0;
        g.Flags(fl::HeroRoadRow) = 2;
        g.Flags(fl::HeroRoadCol) = 2;
    }
    void Run(void (*command)(Game&)) {
        // Commands are plain function pointers so the Command tables can hold them. A lambda with
        // no captures, like the quest load's, converts to one.
        g.RunEvent([&] { command(g); });
    }
    // The files of the game folder but the sounds.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.path)) {
            const std::string n = e.path().filename().string();
            // A name shorter than four characters cannot end in .wav, so it is always kept.
            if (n.size() < 4 || n.substr(n.size() - 4) != ".wav") names.push_back(n);
        }
        // The names are sorted because directory_iterator yields them in no particular order, and
        // the tests compare against an exact vector.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Gives the text each list line is expected to end with. It is taken from the file's own time,
    // so no clock has to be set.
    std::string Date(const std::string& file) const { return FileTimeText(File(file)); }
};

// --- Saving ---------------------------------------------------------------------------

TEST_F(FileMenuTest, ASaveIsMadeOnlyWhenTheQuestionIsAnsweredOk) {
    // One row per save command: the file it writes, the flag it should set, the texts of its
    // question window, and its success message.
    struct Command {
        void (*run)(Game&);
        const char* file;
        int flag;
        const char* caption;
        const char* header;
        const char* success;
    } commands[] = {
        {mnuFileNew_Click, "Ann.use", fl::QuickSaveMade, "Quick SAVE Alert!",
         " Do you really want to overwrite your only save file?", " ~   You have saved your QUICK SAVE ..."},
        {mnuFileSave_Click, "Ann.alt", fl::AltSaveMade, "Alternate SAVE Alert!",
         " Do you really want to overwrite your only Backup save file?", " ~   You have saved your ALTERNATE SAVE ..."},
    };
    // For each command the four answers run in this order, with Ok last. The refusals are
    // therefore checked before that command's file exists.
    for (const Command& c : commands)
        for (auto answer : {DialogAnswer::Cancel, DialogAnswer::Close, DialogAnswer::DoubleClick, DialogAnswer::Ok}) {
            const bool ok = answer == DialogAnswer::Ok;
            // Forget clears what earlier passes recorded, so the window count and messages below
            // belong to this run only.
            Forget();
            Answer(answer, "Really");
            Run(c.run);
            ASSERT_EQ(t.ui.windows.size(), 1u);
            const auto& w = t.ui.windows[0];
            EXPECT_EQ(w.caption, c.caption);
            EXPECT_EQ(w.header, c.header);
            EXPECT_EQ(w.lines, std::vector<std::string>{" Really, really sure?"});
            EXPECT_EQ(w.buttons, (std::vector<std::string>{"OK", "Cancel"}));
            // The file and the flag appear only for Ok. Close and a double-click refuse just as
            // Cancel does.
            EXPECT_EQ(fs::exists(File(c.file)), ok) << c.file << " " << w.answered;
            EXPECT_EQ(g.Flags(c.flag), ok ? 1 : 0) << c.file << " " << w.answered;
            // Cancel is left at 0 after the window, whatever the answer.
            EXPECT_EQ(g.Cancel, 0);
            if (!ok) {
                EXPECT_TRUE(Messages().empty()) << w.answered;
                continue;
            }
            // The success message sits between two blank " ~  " lines, and only its middle line
            // has its colour checked.
            EXPECT_EQ(Messages(), (std::vector<std::string>{" ~  ", c.success, " ~  "}));
            EXPECT_EQ(g.form.messages[1].colour, ColourOf(11));
            // The mark is set before the save, so the file holds it.
            EXPECT_EQ(ReadBytes(File(c.file)), WriteSaveText(g));
        }
}

TEST_F(FileMenuTest, NoSaveInThePitWorlds) {
    // Floors 2 and 11 are the two pit worlds IntoPits can stand on. There, both save commands
    // refuse without a question, sound the horn and write nothing.
    for (int floor : {2, 11})
        for (auto command : {mnuFileNew_Click, mnuFileSave_Click}) {
            IntoPits(floor);
            Forget();
            Run(command);
            EXPECT_TRUE(t.ui.windows.empty());
            EXPECT_EQ(Messages(),
                      (std::vector<std::string>{" ~  ", " ~   You cannot do that at this time ...", " ~  "}));
            EXPECT_EQ(Sounds(), std::vector<std::string>{"horn.wav"});
            // No file at all, not even a temporary one, may be written in a pit world.
            EXPECT_TRUE(Files().empty());
            EXPECT_EQ(g.Flags(fl::QuickSaveMade), 0);
            EXPECT_EQ(g.Flags(fl::AltSaveMade), 0);
        }
}

// Slot 1 gives .use, slot 2 gives .alt, slot 0 gives .sod, and a negative slot gives its number
// without the sign. Slot 3 also gives .use. The stem is cut to eight characters, so Wanderer12 and
// Wanderer7 both land in Wanderer.use.
TEST_F(FileMenuTest, SlotsNameTheirFiles) {
    struct Case {
        std::string name;
        int slot;
        const char* file;
    } cases[] = {
        {"Wanderer12", 1, "Wanderer.use"},
        {"Wanderer7", 3, "Wanderer.use"},  // sharing eight characters
        {"Ann", 2, "Ann.alt"},
        {"Ann", 0, "Ann.sod"},
        {"Ann", -12, "Ann.12"},
        {"Ann", -9, "Ann.9"},
    };
    for (const Case& c : cases) {
        g.ZorvName = c.name;
        EXPECT_EQ(SavePath(g, c.slot), folder.path / c.file) << c.name << " " << c.slot;
    }
    g.ZorvName = "Ann";
    // Slot -12 is a quest save, and it is written to Ann.12.
    ASSERT_TRUE(SaveGame(g, -12));
    EXPECT_EQ(g.TempText1, "12") << "a quest save leaves its number in the scratch text";
    EXPECT_TRUE(fs::exists(File("Ann.12")));
}

// Each unwanted character becomes one underscore: separators, wildcards, a tab, a leading dot and
// each dot of a pair. A single inner dot stays, as in Ann.B. The eight-character cut counts
// characters, not bytes, so "Zoë Ünal" is kept whole. Each byte that is not valid UTF-8 becomes
// one underscore, and an empty name gives Nameless.
TEST(SaveStem, OrdinaryNamesKeepTheirFilesAndNoNameLeavesTheFolder) {
    struct Case {
        std::string name, stem;
    } cases[] = {
        {"Ann", "Ann"},
        {"Wanderer12", "Wanderer"},
        {"Mary Lou", "Mary Lou"},
        {"O'Neil-2", "O'Neil-2"},
        {"Ann.B", "Ann.B"},
        {"", "Nameless"},
        {"..", "__"},
        {".", "_"},
        {".hidden", "_hidden"},
        {"../x", "___x"},
        {"a/b", "a_b"},
        {"a\\b", "a_b"},
        {"a..b", "a__b"},
        {"*", "_"},
        {"?x*", "_x_"},
        {"tab\there", "tab_here"},
        {std::string(300, 'z'), "zzzzzzzz"},
        {"Zoë Ünal and more", "Zoë Ünal"},
        {"\xff\xfe", "__"},
        {"a\xc2\x85z", "a_z"},  // a control character of the second range
    };
    for (const Case& c : cases) EXPECT_EQ(SaveStem(c.name), c.stem) << c.name;
}

TEST_F(FileMenuTest, AHostileNameSavesInsideTheGameFolderAndLoadsBack) {
    // Each name, including an absolute path and one of 300 characters, must save to a file
    // directly in the game folder. It must then load back the saved move count of 77 over the 5
    // set in between.
    for (const std::string& name :
         std::vector<std::string>{"../x", "a/b", "", "..", "*", std::string(300, 'q'), "Zoë Ünal", "/etc/passwd"}) {
        g.ZorvName = name;
        g.Flags(fl::MoveCount) = 77;
        ASSERT_TRUE(SaveGame(g, 1)) << name;
        const fs::path file = SavePath(g, 1);
        EXPECT_EQ(file.parent_path(), folder.path) << name;
        EXPECT_TRUE(fs::is_regular_file(file)) << name;
        g.Flags(fl::MoveCount) = 5;
        EXPECT_EQ(LoadGame(g, 1), LoadResult::Loaded) << name;
        EXPECT_EQ(g.Flags(fl::MoveCount), 77) << name;
        // The file is removed after each pass, so the next name starts from an empty folder.
        fs::remove(file);
    }
    // Counts entries named x or b beside the game folder. That is where "../x" and "a/b" would
    // land if the stem kept its separators.
    std::size_t outside = 0;
    for (const auto& e : fs::directory_iterator(folder.path.parent_path()))
        outside += e.path().filename() == "x" || e.path().filename() == "b";
    EXPECT_EQ(outside, 0u);
}

TEST_F(FileMenuTest, ASaveThatCannotBeWrittenSaysSoAndKeepsWhatWasThere) {
    // The quick save's name is taken by a folder, which a file cannot replace.
    fs::create_directory(File("Ann.use"));
    WriteBytes(File("Ann.use") / "inside", "kept");
    Answer(DialogAnswer::Ok);
    Run(mnuFileNew_Click);
    EXPECT_EQ(g.Flags(fl::QuickSaveMade), 0) << "no save was made";
    const auto m = Messages();
    // Four message lines are expected. The second names the failure, and the third starts with the
    // file name, while the error text after it is left unchecked.
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[1], " ~   Your game could not be saved ...");
    // rfind from position 0 only tests that the line starts with the name.
    EXPECT_EQ(m[2].rfind(" ~    Ann.use: ", 0), 0u) << m[2];
    EXPECT_EQ(Sounds(), std::vector<std::string>{"horn.wav"});
    // The folder and the file inside it must come through untouched.
    EXPECT_EQ(ReadBytes(File("Ann.use") / "inside"), "kept");
    EXPECT_EQ(Files(), std::vector<std::string>{"Ann.use"}) << "no temporary file is left";
}

TEST_F(FileMenuTest, AFullDiskKeepsTheOldSaveWhole) {
    g.Flags(fl::MoveCount) = 11;
    ASSERT_TRUE(SaveGame(g, 1));
    const std::string old = ReadBytes(File("Ann.use"));
    g.Flags(fl::MoveCount) = 12;
    Forget();
    // The disk takes a few thousand bytes more and then refuses.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // SIGXFSZ is ignored so that writing past the limit makes the write fail instead of ending the
    // test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered, so setrlimit can raise it back to before's value afterwards.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    Answer(DialogAnswer::Ok);
    Run(mnuFileNew_Click);
    // The limit and the handler are restored before any assertion. A failed ASSERT below therefore
    // cannot leave them set for later tests.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    // The old save keeps every byte, no flag is set, and no partial file remains beside it.
    EXPECT_EQ(ReadBytes(File("Ann.use")), old);
    EXPECT_EQ(g.Flags(fl::QuickSaveMade), 0);
    ASSERT_EQ(Messages().size(), 4u);
    EXPECT_EQ(Messages()[1], " ~   Your game could not be saved ...");
    EXPECT_EQ(Files(), std::vector<std::string>{"Ann.use"});
}

TEST_F(FileMenuTest, ASaveKilledHalfWayLeavesTheOldSaveWhole) {
    g.Flags(fl::MoveCount) = 11;
    ASSERT_TRUE(SaveGame(g, 1));
    const std::string old = ReadBytes(File("Ann.use"));
    g.Flags(fl::MoveCount) = 12;
    // The program dies between writing the new file and putting it in the old one's
    // place.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // _exit(9) skips destructors and buffered output, so the child ends abruptly. EXPECT_EXIT
    // checks only the code 9, and the empty pattern accepts any output.
    EXPECT_EXIT(WriteFileWhole(File("Ann.use"), WriteSaveText(g), [] { _exit(9); }), ::testing::ExitedWithCode(9), "");
    // Back in the parent, the file must hold the old bytes and still load to move count 11, not
    // the 12 set before the write.
    EXPECT_EQ(ReadBytes(File("Ann.use")), old);
    EXPECT_EQ(LoadGame(g, 1), LoadResult::Loaded);
    EXPECT_EQ(g.Flags(fl::MoveCount), 11);
}

TEST_F(FileMenuTest, QuitAsksNothingAndSavesNothing) {
    // Quit must end the game and the program without showing a window or writing a file.
    Run(mnuFileQuit_Click);
    EXPECT_TRUE(g.ended);
    EXPECT_TRUE(t.ui.programEnded);
    EXPECT_TRUE(t.ui.windows.empty());
    EXPECT_TRUE(Files().empty());
}

// --- Loading --------------------------------------------------------------------------

TEST_F(FileMenuTest, TheLoadsAskThenLoadOrSayThereIsNoSave) {
    // One row per load command: the command, the file and slot it reads, its question's caption,
    // and the success text and colour it should show.
    struct Command {
        void (*run)(Game&);
        const char* file;
        int slot;
        const char* caption;
        std::string success;
        Rgb colour;
    } commands[] = {
        {mnuFileLoad_Click, "Ann.use", 1, "Quick LOAD Alert!", " ~   You have loaded up your QUICK LOAD ...",
         ColourOf(11)},
        {mnuFileDay_Click, "Ann.sod", 0, "Day LOAD Alert!", " ~   You have loaded up your start of DAY LOAD ...",
         ColourOf(11)},
        {mnuFileRein_Click, "Ann.alt", 2, "Alternate LOAD Alert!",
         " ~   You have loaded up your ALTERNATE LOAD file ...", ColourOf(11)},
        {[](Game& g) { LoadQuest(g, -4); }, "Ann.4", -4, "Quest LOAD Alert!",
         " ~   You have loaded up your QUEST LOAD file ...", ColourOf(14)},
    };
    for (const Command& c : commands) {
        // Quest loads bracket their messages with a blank line one space longer: " ~   " against "
        // ~  ".
        const std::string blank = c.slot < 0 ? " ~   " : " ~  ";
        test::PlaceHero(g, 0, 4, 5);
        // The quest entry expects colour 14, the value set here, while the other loads expect 11.
        g.Flags(fl::PromptColour) = 14;
        // No save yet.
        Forget();
        // With no file yet, the question is still shown once, and then the no-save message and the
        // horn follow.
        Run(c.run);
        ASSERT_EQ(t.ui.windows.size(), 1u);
        EXPECT_EQ(t.ui.windows[0].caption, c.caption);
        EXPECT_EQ(t.ui.windows[0].header, " Do you really want to loose any unsaved information, at this point?");
        EXPECT_EQ(t.ui.windows[0].lines, std::vector<std::string>{" To save instead of loading, click cancel."});
        EXPECT_EQ(Messages(),
                  (std::vector<std::string>{blank, " ~   You have NO LOAD GAME yet. Try saving first ...", blank}));
        EXPECT_EQ(Sounds(), std::vector<std::string>{"horn.wav"});

        // The game is saved on floor 0, room 4,5, and the hero is then moved to floor 20. A
        // successful load shows up in CurrentFloor and HeroCol.
        ASSERT_TRUE(SaveGame(g, c.slot));
        test::PlaceHero(g, 20, 1, 1);
        g.ZoomView = 1;
        // Label8 is set to "old" so the check below can pass only if the load rewrote it.
        g.form["Label8"].caption = "old";
        // The question answered with anything but OK loads nothing.
        for (auto no : {DialogAnswer::Cancel, DialogAnswer::Close, DialogAnswer::DoubleClick}) {
            Forget();
            Answer(no, "save");
            Run(c.run);
            EXPECT_EQ(g.CurrentFloor, 20);
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(g.Cancel, 0);
        }
        Forget();
        // No answer is queued for this run, and the load is still expected.
        Run(c.run);
        EXPECT_EQ(g.CurrentFloor, 0);
        EXPECT_EQ(g.HeroCol, 5);
        const auto m = Messages();
        ASSERT_GE(m.size(), 3u);
        EXPECT_EQ(m[0], blank);
        EXPECT_EQ(m[1], c.success);
        EXPECT_EQ(g.form.messages[1].colour, c.colour);
        EXPECT_EQ(m.back(), blank);
        // The label shows the floor less two: floor 0 gives -2, just as floor 20 gives 18 in the
        // places table further down.
        EXPECT_EQ(g.form["Label8"].caption, " -2 ");
        EXPECT_EQ(g.ZoomView, 1) << "zoning has shown the zoom view on the hero";
        // Both tests fit 160 per room: column 5 gives 800 and row 4 gives 640, as row 3 gives 480
        // in the load tests.
        EXPECT_EQ(g.Flags(fl::ZoomCameraX), 800);
        EXPECT_EQ(g.Flags(fl::ZoomCameraY), 640);
    }
}

TEST_F(FileMenuTest, ACancelledLoadLeavesThePitWorldRunning) {
    ASSERT_TRUE(SaveGame(g, 1));
    IntoPits(2);
    // ENTMOVE_T running shows the pit world is live before the load is tried.
    StartPitTimers(g);
    ASSERT_TRUE(g.timers.enabled("ENTMOVE_T"));
    // Close refuses the load, so the timers must stay on.
    Answer(DialogAnswer::Close);
    Run(mnuFileLoad_Click);
    EXPECT_TRUE(g.timers.enabled("ENTMOVE_T"));
    EXPECT_TRUE(InPitWorld(g));
    // A refused file does not stop them either.
    WriteBytes(File("Ann.use"), "1,2,3\r\n");
    // No answer is queued, and the file now holds a single short line, which the load refuses.
    Run(mnuFileLoad_Click);
    EXPECT_TRUE(g.timers.enabled("ENTMOVE_T"));
}

// Every load names where the loaded game's hero stands as arriving there does: in a pit
// world his road (the Sulphur Pits) or platform (the Crystal Platforms), with no area
// beside it; on a tower floor its number and area, shown again.
TEST_F(FileMenuTest, EveryLoadNamesTheHerosRoadOrFloor) {
    // Each path is a way into a load, together with the slot whose file it reads.
    struct Path {
        const char* name;
        int slot;
        std::function<void()> load;
    };
    const Path paths[] = {
        {"Quick Load", 1, [&] { Run(mnuFileLoad_Click); }},
        {"Day Load", 0, [&] { Run(mnuFileDay_Click); }},
        {"Alternate File Load", 2, [&] { Run(mnuFileRein_Click); }},
        {"the Fail Safe list", -9,
         [&] { g.RunEvent([&] { LoadFail(g, "      Quest save game 9:  11/14/2023 22:13:20"); }); }},
        {"the death's Load Game", 1,
         [&] {
             // The death window's Load Game button opens the list, and a double-click on the Quick
             // line picks slot 1.
             Answer(DialogAnswer::Button, "Load Game");
             Answer(DialogAnswer::DoubleClick, "Quick");
             g.RunEvent([&] { YouAreDead(g); });
         }},
    };
    // A saved spot and the labels a load should leave: Label8's caption, and Label16's caption, or
    // the label hidden when that caption is empty.
    struct Place {
        const char* name;
        int floor, row, col;  // a tower room, or a pit square when `pits`
        bool pits;
        const char* label8;
        const char* label16;  // shown; "" hidden
    } places[] = {
        {"the Sulphur Pits, road 0", 2, -3, 2, true, " North Wind Rd ", ""},
        {"the Sulphur Pits, road 5", 2, 7, -3, true, " Sulphur Pits ", ""},
        {"the Crystal Platforms, road 2", 11, 2, 6, true, " Crystal Platform 5 ", ""},
        {"floor 20 of the tower", 20, 1, 1, false, " 18 ", " Abbey of Saints "},
    };
    // For a pit square, the hero is first placed on room 0,0 of the floor. He is then given the
    // square, the marker position for it, and the road fields from pit::PlaceOf, so all of them
    // agree.
    auto stand = [&](const Place& p) {
        if (!p.pits) {
            test::PlaceHero(g, p.floor, p.row, p.col);
            g.Flags(fl::InPits) = 0;
            return;
        }
        test::PlaceHero(g, p.floor, 0, 0);
        g.HeroRow = static_cast<i16>(p.row);
        g.HeroCol = static_cast<i16>(p.col);
        g.HeroX = static_cast<i16>(pit::MarkerX(p.col));
        g.HeroY = static_cast<i16>(pit::MarkerY(p.row));
        const pit::RoadPlace r = pit::PlaceOf(p.row, p.col);
        g.Flags(fl::InPits) = -1;
        g.Flags(fl::PitRoad) = static_cast<i16>(r.road);
        g.Flags(fl::HeroRoadRow) = static_cast<i16>(r.row);
        g.Flags(fl::HeroRoadCol) = static_cast<i16>(r.col);
    };
    for (const Path& path : paths) {
        for (const Place& saved : places) {
            SCOPED_TRACE(std::string(path.name) + ", " + saved.name);
            stand(saved);
            ASSERT_TRUE(SaveGame(g, path.slot));
            // Loaded from the other kind of place, whose labels are up.
            stand(saved.pits ? places[3] : places[0]);
            // The labels start as the other kind of place shows them, so each check below sees
            // only what the load wrote.
            g.form["Label8"].caption = saved.pits ? " 18 " : " North Wind Rd ";
            g.form["Label16"].visible = saved.pits;
            Forget();
            path.load();
            // These are ASSERTs because the label checks mean nothing if the wrong game came back.
            ASSERT_EQ(g.CurrentFloor, saved.floor);
            ASSERT_EQ(g.HeroRow, saved.row);
            EXPECT_EQ(g.form["Label8"].caption, saved.label8);
            // Label16 must be visible exactly when the place gives it a caption.
            EXPECT_EQ(g.form["Label16"].visible, *saved.label16 != 0);
            if (*saved.label16) EXPECT_EQ(g.form["Label16"].caption, saved.label16);
        }
    }
}

// --- The lists ------------------------------------------------------------------------

TEST_F(FileMenuTest, SaveGameInformationListsTheQuickDayAndAlternateSaves) {
    Run(mnuFileDream_Click);
    ASSERT_EQ(t.ui.windows.size(), 1u);
    EXPECT_EQ(t.ui.windows[0].caption, "Dream information.");
    EXPECT_EQ(t.ui.windows[0].header,
              "Ann,  you have the following save games. To load,  DOUBLE CLICK on a file entry ...");
    EXPECT_EQ(t.ui.windows[0].buttons, std::vector<std::string>{"Cancel"});
    // The list opens even with no saves, and its window keeps only the Cancel button.
    EXPECT_TRUE(t.ui.windows[0].lines.empty()) << "no saves, no lines";

    ASSERT_TRUE(SaveGame(g, 1));
    ASSERT_TRUE(SaveGame(g, 0));
    // Each stranger differs from a real save by extension, case, stem or an extra part, and none
    // may be listed.
    for (const char* stranger : {"Ann.txt", "Ann.0", "Ann.misuse", "Ann.use.tmp", "Anna.use", "ann.use", "Ann.x.sod"})
        WriteBytes(File(stranger), "not a save");
    // A folder with the alternate save's name is not a save, so only two entries remain.
    fs::create_directory(File("Ann.alt"));
    // BuildSaveGameList fills the dialog directly, so its lines and colours can be read before
    // UnloadDlg.
    BuildSaveGameList(g);
    const ListDialogModel& d = g.Dlg();
    // Day comes above Quick, and each entry follows an empty line.
    EXPECT_EQ(d.lines, (std::vector<std::string>{"", "        Day save game:  " + Date("Ann.sod"), "",
                                                 "      Quick save game:  " + Date("Ann.use")}));
    EXPECT_EQ(d.listFore, ColourOf(5));
    EXPECT_EQ(d.listBack, ColourOf(11));
    g.UnloadDlg();

    // A set time is given to the quick save, and the expected text is built from it with the local
    // date and time formats %x and %X.
    SetFileTime(File("Ann.use"), 1700000000);
    std::tm local{};
    const std::time_t when = 1700000000;
    localtime_r(&when, &local);
    char text[64];
    // strftime returns the length without the terminator, so writing 0 there ends the text. A zero
    // length leaves the text empty.
    text[std::strftime(text, sizeof text, "%x %X", &local)] = 0;
    EXPECT_EQ(Date("Ann.use"), text) << "the system's date and time of the file";
}

TEST_F(FileMenuTest, FailSafeInformationListsTheQuestSavesByTheirNumbers) {
    // Quest saves 9 and 17 are written from floors 9 and 17, so each load can be told apart by
    // CurrentFloor.
    test::PlaceHero(g, 9, 0, 0);
    ASSERT_TRUE(SaveGame(g, -9));
    test::PlaceHero(g, 17, 0, 0);
    ASSERT_TRUE(SaveGame(g, -17));
    // Ann.0, Ann.07, Ann.100 and Ann.x9 look like quest saves, but none of them may be listed.
    for (const char* stranger : {"Ann.txt", "Ann.0", "Ann.07", "Ann.100", "Ann.x9", "Ann.misuse", "Ann.use"})
        WriteBytes(File(stranger), "not a save");
    Run(mnuFileFail_Click);
    ASSERT_EQ(t.ui.windows.size(), 1u);
    const auto& w = t.ui.windows[0];
    EXPECT_EQ(w.caption, "Fail Safe information.");
    EXPECT_EQ(w.buttons, std::vector<std::string>{"Cancel"});
    ASSERT_EQ(w.lines, (std::vector<std::string>{"", "      Quest save game 17:  " + Date("Ann.17"), "",
                                                 "      Quest save game 9:  " + Date("Ann.9")}));
    // Both numbers start at the same column: six spaces and "Quest save game " make 22 characters.
    EXPECT_EQ(w.lines[3].substr(22, 2), "9:");
    EXPECT_EQ(w.lines[1].substr(22, 3), "17:");

    // A double-click loads that quest save, once its question is answered OK.
    for (const auto& [line, floor] : {std::pair{"game 9:", 9}, std::pair{"game 17:", 17}}) {
        test::PlaceHero(g, 30, 0, 0);
        Forget();
        Answer(DialogAnswer::DoubleClick, line);
        Answer(DialogAnswer::Ok);
        Run(mnuFileFail_Click);
        ASSERT_GE(t.ui.windows.size(), 2u);
        EXPECT_EQ(t.ui.windows[1].caption, "Quest LOAD Alert!");
        EXPECT_EQ(g.CurrentFloor, floor);
        // No dialog stays shown once the load is done.
        EXPECT_TRUE(g.shownDialogs().empty());
    }
}

TEST_F(FileMenuTest, ADoubleClickOnAnEmptyLineLoadsNothing) {
    ASSERT_TRUE(SaveGame(g, 1));
    ASSERT_TRUE(SaveGame(g, -3));
    test::PlaceHero(g, 30, 0, 0);
    for (auto list : {mnuFileDream_Click, mnuFileFail_Click}) {
        Forget();
        // An empty line between entries loads nothing: only the list window appears, and the hero
        // stays on floor 30.
        Answer(DialogAnswer::DoubleClick, "");
        Run(list);
        EXPECT_EQ(t.ui.windows.size(), 1u);
        EXPECT_EQ(g.CurrentFloor, 30);
        EXPECT_TRUE(g.shownDialogs().empty());
    }
}

TEST_F(FileMenuTest, TheDeathsLoadGameOpensTheListAndLoads) {
    test::PlaceHero(g, 12, 2, 2);
    ASSERT_TRUE(SaveGame(g, 1));
    test::PlaceHero(g, 30, 0, 0);
    // The death's Load Game opens the list, and picking Quick and answering Ok loads the save made
    // on floor 12.
    Answer(DialogAnswer::Button, "Load Game");
    Answer(DialogAnswer::DoubleClick, "Quick");
    Answer(DialogAnswer::Ok);
    g.RunEvent([&] { YouAreDead(g); });
    EXPECT_EQ(g.CurrentFloor, 12);
    EXPECT_TRUE(g.shownDialogs().empty());
}

}  // namespace
}  // namespace zorv
