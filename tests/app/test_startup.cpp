// The program's start-up: the splash with the world built behind it, the three
// warnings, the login in all its answers, the welcome, and the About box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/commands.h"
#include "core/core.h"
#include "core/game.h"
#include "core/headless/scripted_ui.h"
#include "newgame/newgame.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;

// The scripted window layer, telling also when the splash closes, what the login box
// held when it opened and after each OK, and how far the start had come at each step.
class StartUi : public ScriptedUi {
public:
    // Set by the fixture once the Game exists, since the Game is built from this ui; WorldBuilt
    // checks it for null, while runLogin and runAbout read the timers' modal depth through it and
    // so need it set.
    Game* game = nullptr;

    // Each override adds its own event before delegating, so its entry comes ahead of anything the
    // base layer records for the same call.
    void closeSplash() override {
        events.push_back("close splash");
        ScriptedUi::closeSplash();
    }
    void showMainWindow() override {
        events.push_back("main window");
        ScriptedUi::showMainWindow();
    }
    void endProgram() override {
        events.push_back("end program");
        ScriptedUi::endProgram();
    }
    // One entry per played sound, taken before the base plays it, so three warnings give
    // three-element vectors that show the state at each warning.
    void playWave(const std::string& path, bool wait) override {
        splashUpDuringSounds.push_back(splashShown);
        worldBuiltAtSound.push_back(WorldBuilt());
        ScriptedUi::playWave(path, wait);
    }
    // The box's defaults are copied before the base layer applies the scripted answers. OK is then
    // wrapped so the game's own handler runs first, and the focus and hidden flags it leaves are
    // recorded once per OK press.
    void runLogin(LoginModel& login) override {
        events.push_back("login");
        defaultName = login.userName;
        defaultPassword = login.password;
        worldBuiltAtLogin = WorldBuilt();
        modalAtLogin = game->timers.modalDepth();
        // The original handler is copied out before onOk is replaced; capturing login.onOk itself
        // would make the wrapper call itself.
        auto ok = login.onOk;
        login.onOk = [this, ok](LoginModel& m) {
            ok(m);
            focusAfterOk.push_back(m.focusPassword);
            hiddenAfterOk.push_back(m.hidden);
        };
        ScriptedUi::runLogin(login);
    }
    // The model is copied before anything is pressed. The system-information handler runs before
    // the base layer shows the box, so the message box it opens is recorded in windows ahead of
    // the About window itself.
    void runAbout(AboutModel& about) override {
        shownAbout = about;
        modalAtAbout = game->timers.modalDepth();
        if (pressSysInfo && about.onSysInfo) about.onSysInfo(about);
        ScriptedUi::runAbout(about);
    }

    // The main window's load has built the world and fitted the window.
    bool WorldBuilt() const {
        // All four must hold: a game is attached, a game path is set, the layout width is non-zero
        // and the form has a Level control.
        return game && !game->GamePath.empty() && game->LayoutWidth != 0 && game->form.find("Level");
    }

    std::vector<bool> splashUpDuringSounds, worldBuiltAtSound;
    // The "(not asked)" and -1 defaults tell a login or About box that never ran apart from one
    // that held an empty value or a depth of zero.
    std::string defaultName = "(not asked)", defaultPassword = "(not asked)";
    bool worldBuiltAtLogin = false;
    int modalAtLogin = -1;
    std::vector<bool> focusAfterOk, hiddenAfterOk;
    AboutModel shownAbout;
    int modalAtAbout = -1;
    bool pressSysInfo = false;
};

class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id plus a counter that persists across SetUp calls gives each fixture its
        // own folder, including the repeated SetUp calls inside the looping tests.
        static std::atomic<int> counter{0};
        folder = fs::temp_directory_path() /
                 ("zorv-startup-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(folder);
        // Only a four-byte watchout.wav holding a RIFF tag is written.
        std::ofstream(folder / "watchout.wav") << "RIFF";
        // The ui must exist first because the Game is constructed from it; the ui gets its game
        // pointer only after WireGame.
        ui_ = std::make_unique<StartUi>();
        game = std::make_unique<Game>(ui(), folder);
        WireGame(*game);
        ui().game = game.get();
        ui().screenWidthPixels = 1152;  // the designed screen: the layout prints nothing
        ui().twips = 15;
    }
    void TearDown() override {
        // The Game is destroyed before the ui it was built from. remove_all takes an error code,
        // so a failed cleanup does not throw from TearDown.
        game.reset();
        ui_.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    Game& g() { return *game; }
    // Each queued answer is used by one press of OK or Cancel, in the order queued, so a refused
    // answer can be followed by an accepted one.
    void Login(const std::string& name, const std::string& password) {
        ui().loginAnswers.push_back(LoginAnswer{false, name, password});
        ui().loginQueued = true;
    }
    void Cancel() {
        ui().loginAnswers.push_back(LoginAnswer{true, "", ""});
        ui().loginQueued = true;
    }
    // Lists only the folder's top-level names, compared before and after a run to show that
    // nothing was written.
    std::set<std::string> FolderFiles() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
        return names;
    }

    StartUi& ui() { return *ui_; }

    fs::path folder;
    std::unique_ptr<StartUi> ui_;
    std::unique_ptr<Game> game;
};

// The defaulted == compares size, colour and text; operator<< lets gtest print a mismatching line,
// with the colour in hex and the stream set back to decimal afterwards.
struct Line {
    int size;
    Rgb colour;
    std::string text;
    bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Line& l) {
    return os << l.size << " #" << std::hex << l.colour << std::dec << " \"" << l.text << "\"";
}

std::vector<Line> LinesOf(const Game& g) {
    std::vector<Line> out;
    for (const auto& m : g.form.messages) out.push_back(Line{m.size, m.colour, m.text});
    return out;
}

constexpr Rgb Black = 0x000000, Gold = 0xDAA520, LightCyan = 0x00FFFF, BrightWhite = 0xFFFFFF;

// The eleven lines the welcome prints, with their sizes and colours; the text lines are indented
// with leading blanks.
const std::vector<Line> kWelcome = {
    {14, Black, ""},
    {14, Black, ""},
    {20, Gold, "            Welcome to ZorVAnNE!"},
    {14, Black, ""},
    {14, Black, ""},
    {12, LightCyan, "            Please click on the Compass above to move ..."},
    {12, Black, ""},
    {12, BrightWhite, "                                             Or"},
    {12, Black, ""},
    {12, LightCyan, "            Click on an adjacent room on the map itself."},
    {12, Black, ""},
};

// The 1366-pixel screen makes the layout print its report, built from 1366 × 15 twips = 20490; the
// report takes the first two messages, so the window holds 2 + 11 = 13 lines, and only the first
// line's text is checked.
TEST_F(StartUp, StepsRunInOrderBehindTheSplash) {
    ui().screenWidthPixels = 1366;  // a screen whose layout choice prints its report
    ui().logonName = "ann";
    Login("ann", "");
    Main(g());

    const std::vector<std::string> expected = {
        "splash",
        "sound watchout.wav wait",
        "sound watchout.wav wait",
        "sound watchout.wav wait",
        "close splash",
        "login",
        "login ok",
        "main window",
    };
    EXPECT_EQ(ui().events, expected);

    ASSERT_TRUE(ui().splash.has_value());
    EXPECT_EQ(ui().splash->productName, "ZorVAnNE");
    EXPECT_EQ(ui().splash->companyProduct, "Pexta  proudly presents:");
    EXPECT_EQ(ui().splash->version, "Version 6.2.0");

    // The world and the layout are complete before the first warning, and the splash
    // is up for all three.
    EXPECT_EQ(ui().worldBuiltAtSound, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(ui().splashUpDuringSounds, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(ui().splashShown);
    EXPECT_TRUE(ui().worldBuiltAtLogin);
    // The login is modal: the game's timers wait while it is open.
    EXPECT_GT(ui().modalAtLogin, 0);
    EXPECT_EQ(g().timers.modalDepth(), 0);

    EXPECT_TRUE(ui().mainWindowShown);
    EXPECT_TRUE(g().form.shown);
    EXPECT_FALSE(g().ended);
    // The layout's report came first; the welcome follows it.
    ASSERT_EQ(g().form.messages.size(), 2 + kWelcome.size());
    EXPECT_EQ(g().form.messages[0].text,
              " ~  Resolution width: 1366.  Twips: 15.  Total screen width: 20490 - No change made.");
}

TEST_F(StartUp, TheNameBoxStartsWithTheUsersLogonName) {
    struct Case {
        std::string logon;
    } cases[] = {{"ann"}, {"Mr Smith"}, {""}};
    // Each case gets a fresh fixture, and no login answer is queued, so only the box's defaults
    // are checked.
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        ui().logonName = c.logon;
        Main(g());
        EXPECT_EQ(ui().defaultName, c.logon);
        EXPECT_EQ(ui().defaultPassword, "");
    }
}

TEST_F(StartUp, EachAcceptedLogin) {
    struct Case {
        const char* what;
        std::string name, password;
        std::string zorvName, label5;
        bool welcome;
    };
    // Label5 wraps the trimmed name in one blank each side, so "  Ann Lee  " becomes "Ann Lee" and
    // then " Ann Lee ". A name of only blanks trims to "" but still gives "  " and the welcome;
    // only two empty boxes skip the welcome.
    const Case cases[] = {
        {"a name", "Ann", "", "Ann", " Ann ", true},
        {"blanks round the name are dropped, inner ones kept", "  Ann Lee  ", "", "Ann Lee", " Ann Lee ", true},
        {"a password beside a name is ignored", "Bob", "wrong", "Bob", " Bob ", true},
        {"blanks only pass as a name, and become nothing", "   ", "", "", "  ", true},
        {"both boxes empty", "", "", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Login(c.name, c.password);
        Main(g());
        EXPECT_EQ(g().ZorvName, c.zorvName);
        EXPECT_EQ(g().form["Label5"].caption, c.label5);
        // On the designed screen the layout prints nothing: the window holds the welcome or nothing.
        EXPECT_EQ(LinesOf(g()), c.welcome ? kWelcome : std::vector<Line>{});
        // Each accepted case has exactly one OK, and that OK hides the box.
        EXPECT_EQ(ui().hiddenAfterOk, std::vector<bool>{true});
        EXPECT_TRUE(ui().mainWindowShown);
        EXPECT_FALSE(ui().programEnded);
        EXPECT_FALSE(g().ended);
        EXPECT_TRUE(ui().windows.empty());
    }
}

TEST_F(StartUp, APasswordWithoutANameIsRefusedAndTheLoginWaitsAgain) {
    // The first answer is refused and the second accepted; the refusal shows as a single message
    // box and a first OK that leaves the box visible.
    Login("", "opensesame");
    Login("Cat", "");
    Main(g());

    ASSERT_EQ(ui().windows.size(), 1u);
    EXPECT_TRUE(ui().windows[0].messageBox);
    EXPECT_EQ(ui().windows[0].caption, "Login");
    EXPECT_EQ(ui().windows[0].header, "Invalid Password, try again!");
    EXPECT_EQ(ui().windows[0].buttons, std::vector<std::string>{"OK"});
    // Refused: the box stays open with the password selected; then the name gets in.
    EXPECT_EQ(ui().hiddenAfterOk, (std::vector<bool>{false, true}));
    EXPECT_TRUE(ui().focusAfterOk.at(0));
    EXPECT_EQ(g().ZorvName, "Cat");
    EXPECT_EQ(LinesOf(g()), kWelcome);
    EXPECT_TRUE(ui().mainWindowShown);
}

TEST_F(StartUp, CancelEndsTheProgramWithNothingWritten) {
    struct Case {
        const char* what;
        bool refusedFirst;
    } cases[] = {{"at once", false}, {"after a refused password", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const auto before = FolderFiles();
        if (c.refusedFirst) Login("", "pw");
        Cancel();
        Main(g());

        EXPECT_TRUE(g().ended);
        EXPECT_TRUE(ui().programEnded);
        EXPECT_FALSE(ui().mainWindowShown);
        EXPECT_FALSE(g().form.shown);
        EXPECT_EQ(ui().events.back(), "end program");
        EXPECT_EQ(ui().events[ui().events.size() - 2], "login cancel");
        EXPECT_EQ(g().ZorvName, "");
        EXPECT_TRUE(g().form.messages.empty());
        // The folder's file names are the same after the cancelled start as before it.
        EXPECT_EQ(FolderFiles(), before);
    }
}

TEST_F(StartUp, TheStaminaLabelShowsTheHeroFromTheStart) {
    // No line is printed at all (designed screen, both boxes empty), and still the
    // label shows the hero's stamina rather than its design text.
    Login("", "");
    Main(g());
    ASSERT_TRUE(g().form.messages.empty());
    // The caption is the hero's Stamina(11) converted by Str and padded with one blank each side.
    EXPECT_EQ(g().form["Label6"].caption, " " + Str(g().Stamina(11)) + " ");
    EXPECT_NE(g().form["Label6"].caption, " 15  ");
}

TEST_F(StartUp, AboutBoxShowsTitleAndVersionAndHasNoSystemTool) {
    ui().pressSysInfo = true;
    // pressSysInfo makes runAbout invoke the system-information handler before the box is shown.
    ASSERT_TRUE(RunMenuCommand(g(), "mnuHelpAbout"));

    EXPECT_EQ(ui().shownAbout.title, "About zorv600");
    EXPECT_EQ(ui().shownAbout.appTitle, "Zorv620");
    EXPECT_EQ(ui().shownAbout.version, "Version 6.2.0");
    EXPECT_EQ(ui().shownAbout.description, "App Description");
    EXPECT_GT(ui().modalAtAbout, 0);
    EXPECT_EQ(g().timers.modalDepth(), 0);

    // The system information button: the message box first, then the About box
    // itself, still open under it.
    ASSERT_EQ(ui().windows.size(), 2u);
    EXPECT_TRUE(ui().windows[0].messageBox);
    EXPECT_EQ(ui().windows[0].caption, "Zorv620");
    EXPECT_EQ(ui().windows[0].header, "System Information Is Unavailable At This Time");
    EXPECT_FALSE(ui().windows[1].messageBox);
    EXPECT_EQ(ui().windows[1].caption, "About zorv600");
    EXPECT_TRUE(ui().startedPrograms.empty());
}

}  // namespace
}  // namespace zorv
