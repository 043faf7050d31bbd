// The script driver reads its scripts strictly: a line it cannot run as written stops
// the script with the line named, and a comment is never read.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/script_driver.h"
#include "support/temp_folder.h"

namespace zorv::test {
namespace {

struct Played {
    int status;
    std::string out, err;
};

Played Play(const std::string& script) {
    TempFolder folder("zorv-driver-test");
    ScriptDriver driver(folder, 1u);
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = driver.Run(in, out, err);
    return {status, out.str(), err.str()};
}

const std::string kStarted = "login \"Ann\" \"\"\nstart\n";  // lines 1 and 2

TEST(ScriptDriver, RefusesWhatItCannotRunAsWritten) {
    struct Case {
        const char* what;
        std::string script;
        int line;
        const char* says;
    } cases[] = {
        {"an index past 32 bits", "print Flags(4294967313)", 1, "out of range"},
        {"an empty index", "set Flags(17,) 3", 1, "not a number"},
        {"a pixel past 32 bits", kStarted + "click map 4294967596 10", 3, "out of range"},
        {"a second key", "key Up Down", 1, "too many arguments"},
        {"a word after start", "start now", 1, "too many arguments"},
        {"a word after login cancel", "login cancel now", 1, "too many arguments"},
        {"a word after an answer", "answer ok now", 1, "too many arguments"},
        {"a word after a field", "print CurrentFloor HeroRow", 1, "too many arguments"},
        {"a negative count", "tick ZOOM_T -1", 1, "negative count"},
        {"a clock that is no date", "clock \"tomorrow\"", 1, "a clock is \"YYYY-MM-DD HH:MM:SS\""},
        {"a clock off the calendar", "clock \"2026-02-30 10:00:00\"", 1, "no such moment"},
        {"a clock past the day's end", "clock \"2026-03-01 24:00:00\"", 1, "no such moment"},
        {"a function key past F12", kStarted + "key F13", 3, "unknown key F13"},
        {"a function key past any number", kStarted + "key F99999999999", 3, "unknown key F99999999999"},
        {"a function key with a leading zero", kStarted + "key F01", 3, "unknown key F01"},
        {"the control key with a small letter", kStarted + "key Ctrl+j", 3, "unknown key Ctrl+j"},
        {"a button the dialog lacks", kStarted + "answer button \"Chip Help\"\nkey W", 4,
         "dialog \"Wisdom\" cannot take the answer button \"Chip Help\" (queued at line 3)"},
        {"a Cancel the dialog lacks", kStarted + "answer cancel\nkey W", 4, "cannot take the answer cancel"},
        {"a Cancel the About box lacks", kStarted + "answer cancel\nmenu mnuHelpAbout", 4,
         "About box \"About zorv600\" cannot take the answer cancel (queued at line 3)"},
        {"a line in a message box", kStarted + "answer button \"System Info...\"\nanswer dbl \"x\"\nmenu mnuHelpAbout",
         5, "message box \"Zorv620\" cannot take the answer dbl \"x\" (queued at line 4)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Played p = Play(c.script);
        EXPECT_EQ(p.status, 1);
        EXPECT_EQ(p.err.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << p.err;
        EXPECT_NE(p.err.find(c.says), std::string::npos) << p.err;
    }
}

TEST(ScriptDriver, TheGameReadsTheClockItIsGiven) {
    const Played p = Play("clock \"2026-03-12 10:00:00\"\n" + kStarted +
                          "print FirstLogonTime\nprint FirstLogonDate\n"
                          "clock \"2027-01-02 23:59:58\"\nmenu mnuHelpTime\nprint dialogs\n");
    EXPECT_EQ(p.status, 0) << p.err;
    EXPECT_NE(p.out.find("FirstLogonTime = \"10:00:00\"\nFirstLogonDate = \"03/12/26\"\n"), std::string::npos) << p.out;
    EXPECT_NE(p.out.find("23:59:58"), std::string::npos) << p.out;
}

TEST(ScriptDriver, KeysTakeTheMenusShortcutsAsTheWindowDelivers) {
    // A shortcut runs its menu item; a function key no item claims reaches nobody; the
    // control key with a letter reaches the form as the letter held with Ctrl.
    const Played p = Play(kStarted + "key F9\nkey Ctrl+J\nkey F12\nkey Ctrl+Q\nprint dialogs\n");
    ASSERT_EQ(p.status, 0) << p.err;
    EXPECT_EQ(p.out.find("dialog \"Quests\" \" Quest 1.\"\n"), 0u) << p.out;
    EXPECT_NE(p.out.find("dialog \"Jewels and Booty\""), std::string::npos) << p.out;
    EXPECT_EQ(p.out.find("dialog", p.out.find("Jewels and Booty")), std::string::npos) << p.out;
}

TEST(ScriptDriver, SkipsCommentsBeforeReadingThem) {
    const Played p = Play("# the \"odd quote\n  # \"indented\nprint CurrentFloor\n");
    EXPECT_EQ(p.status, 0) << p.err;
    EXPECT_EQ(p.out, "CurrentFloor = 0\n");
}

TEST(ScriptDriver, TheAboutBoxTakesItsOwnAnswer) {
    // The close box of the About box is its answer; the Wisdom dialog after it finds
    // none queued and is answered OK.
    Played p = Play(kStarted + "answer close\nmenu mnuHelpAbout\nkey W\nprint dialogs\n");
    ASSERT_EQ(p.status, 0) << p.err;
    EXPECT_NE(p.out.find("dialog \"About zorv600\" \"App Description\"\n  buttons \"OK\" \"System Info...\"\n"
                         "  answered close\n"),
              std::string::npos)
        << p.out;
    EXPECT_NE(p.out.find("dialog \"Wisdom\""), std::string::npos) << p.out;
    EXPECT_EQ(p.out.substr(p.out.rfind("answered")), "answered ok\n");

    // Its system information button leaves it open for the next answer, after the
    // message box's.
    p = Play(kStarted +
             "answer button \"System Info...\"\nanswer ok\nanswer button \"OK\"\nmenu mnuHelpAbout\nprint dialogs\n");
    ASSERT_EQ(p.status, 0) << p.err;
    const std::string about = "dialog \"About zorv600\" \"App Description\"\n  buttons \"OK\" \"System Info...\"\n";
    EXPECT_NE(p.out.find(about +
                         "  answered button \"System Info...\"\n"
                         "msgbox \"Zorv620\" \"System Information Is Unavailable At This Time\"\n" +
                         about + "  answered button \"OK\"\n"),
              std::string::npos)
        << p.out;
}

// The game folder and the current directory are written GAME and HERE only where the
// whole path stands: a folder whose name merely begins with theirs is another folder.
TEST(ScriptDriver, WritesOnlyWholePathsAsGameAndHere) {
    TempFolder base("zorv-driver-paths");
    const std::string x = (base.path() / "X").string();
    const std::string here = (base.path() / "H").string();
    std::filesystem::create_directories(x);
    std::filesystem::create_directories(here);
    // The current directory of the test's own, so that neither path holds the other.
    struct Within {
        std::filesystem::path before = std::filesystem::current_path();
        explicit Within(const std::string& dir) { std::filesystem::current_path(dir); }
        ~Within() { std::filesystem::current_path(before); }
    } within(here);
    ScriptDriver driver(x, 1u);
    struct Case {
        std::string text, printed;
    } cases[] = {
        {x, "GAME"},
        {x + "/file", "GAME/file"},
        {"\"" + x + "\" " + x + " " + here + "/f", "\"GAME\" GAME HERE/f"},
        {x + "-cwd/file", x + "-cwd/file"},
        {x + "_1 " + x + "2 " + x + ".bak " + x + "Y", x + "_1 " + x + "2 " + x + ".bak " + x + "Y"},
        {x + "-cwd/file and " + x + "/file", x + "-cwd/file and GAME/file"},
        {here + "-cwd/file", here + "-cwd/file"},
        {"/elsewhere" + x + "/file", "/elsewhere" + x + "/file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        driver.ui().startedPrograms.push_back(c.text);
        std::ostringstream out;
        driver.Execute("print programs", out);
        EXPECT_EQ(out.str(), "program " + Quote(c.printed) + "\n");
    }
}

}  // namespace
}  // namespace zorv::test
