// Loading a save: the game comes back whole, a damaged file changes nothing, and the
// timers follow the game that was loaded.
#include <gtest/gtest.h>

#include <map>

#include "core/tables.h"
#include "saves/save_files.h"
#include "saves/save_fixture.h"
#include "saves/save_format.h"
#include "saves/saves.h"
#include "support/quiet_world.h"

namespace zorv {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Adds a view of the enabled timers by interval, a check for one timer, and the quick save's
// bytes. Tests use them to compare timers and files before and after a load.
struct LoadGameTest : test::SaveGameTest {
    // The enabled timers and their intervals.
    std::map<std::string, int> Timers() const {
        std::map<std::string, int> on;
        for (const auto& [name, timer] : g.timers.all())
            if (timer.enabled) on[name] = timer.interval;
        return on;
    }
    bool On(const char* timer) const { return g.timers.enabled(timer); }
    std::string SaveText() { return ReadBytes(File("Ann.use")); }
};

TEST_F(LoadGameTest, AGameSavedAndLoadedIsTheGameThatWasSaved) {
    test::PlaceHero(g, 7, 3, 5);
    // These are values of several kinds: a flag, a chip level, a fractional wisdom value, and a
    // text with a comma in it.
    g.Flags(fl::QuestNumber) = 5;
    g.ChipLevels(chip::Xtcy204) = 2;
    g.WisdomPoints(3) = 17.25;
    g.SaveText4 = "a note, with a comma";
    ASSERT_TRUE(SaveGame(g, 1));
    const std::string saved = SaveText();

    // Another game runs when the save is loaded.
    test::PlaceHero(g, 30, 0, 0);
    g.Flags(fl::QuestNumber) = 9;
    g.ChipLevels.fill(1);
    g.SaveText4 = "";
    // ItemLoc(300), TrapFloor(55) and MessageText are expected to keep these values through the
    // load.
    g.ItemLoc(300) = 5;
    g.TrapFloor(55) = 3;
    g.MessageText = "kept";
    ASSERT_EQ(LoadGame(g, 1), LoadResult::Loaded);

    // Writing the loaded game out again must give the same bytes, which proves every field the
    // file holds came back.
    EXPECT_EQ(WriteSaveText(g), saved) << "every stored field is back";
    EXPECT_EQ(g.CurrentFloor, 7);
    EXPECT_EQ(g.SaveText4, "a note, with a comma");
    // What the file does not hold keeps its value.
    EXPECT_EQ(g.ItemLoc(300), 5);
    EXPECT_EQ(g.TrapFloor(55), 3);
    EXPECT_EQ(g.MessageText, "kept");
    EXPECT_EQ(g.ZorvName, "Ann");
    // The camera stands on the hero's room: column 5, row 3.
    EXPECT_EQ(g.Flags(fl::ZoomCameraX), 800);
    EXPECT_EQ(g.Flags(fl::ZoomCameraY), 480);
    // The zoom target is set to the same spot as the camera.
    EXPECT_EQ(g.ZoomTargetX, 800);
    EXPECT_EQ(g.ZoomTargetY, 480);
}

TEST_F(LoadGameTest, NoFileChangesNothing) {
    const auto before = std::make_unique<GameState>(static_cast<const GameState&>(g));
    EXPECT_EQ(LoadGame(g, 1), LoadResult::NoFile);
    // With no file, the GameState, compared whole with ==, is unchanged and no message is given.
    EXPECT_TRUE(static_cast<const GameState&>(g) == *before);
    EXPECT_TRUE(Messages().empty());
}

// --- Damaged files --------------------------------------------------------------------

std::vector<std::string> SplitLines(const std::string& text) {
    // Returns only text ended by CR LF. Whatever follows the last CR LF is dropped, so a save line
    // without one is lost.
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    return lines;
}
std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    // Every line, the last included, gets CR LF, to match SplitLines.
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}
// The first n lines.
std::vector<std::string> Head(const std::string& text, std::size_t n) {
    auto lines = SplitLines(text);
    // resize pads with empty lines when the text has fewer than n.
    lines.resize(n);
    return lines;
}
// The first n items of a line.
std::string FirstItems(const std::string& line, int n) {
    std::size_t at = 0;
    // at moves past each comma in turn, and the result stops before the nth one. For "a,b,c" with
    // n 2, at ends at 4 and the result is "a,b".
    for (int i = 0; i < n; ++i) at = line.find(',', at) + 1;
    return line.substr(0, at - 1);
}
// The text with line `line` (from 1) changed by `edit`.
template <class F>
std::string EditLine(const std::string& text, int line, F edit) {
    auto lines = SplitLines(text);
    edit(lines[static_cast<std::size_t>(line - 1)]);
    return Join(lines);
}
std::string SetItem(const std::string& text, int line, int item, const std::string& value) {
    return EditLine(text, line, [&](std::string& l) {
        std::size_t from = 0;
        // Items count from 1. from lands after item-1 commas, and the item ends at the next comma
        // or at the line's end. In "5,6,7", item 2 runs from 2 to 3, so only "6" is replaced.
        for (int i = 1; i < item; ++i) from = l.find(',', from) + 1;
        const std::size_t to = l.find(',', from);
        l.replace(from, to == std::string::npos ? std::string::npos : to - from, value);
    });
}

// Each case writes a damaged quick save and expects a refusal naming the file, the place and the
// fault. The game state and the running timers must stay exactly as before. The cases cover the
// file's shape, each item's text and range, and values that clash with the rest of the game. The
// binary case spells out its length, 13, so its leading zero byte stays in the string.
TEST_F(LoadGameTest, ADamagedFileIsRefusedAndTheRunningGameGoesOnAsItWas) {
    ASSERT_TRUE(SaveGame(g, 1));
    const std::string good = SaveText();
    // FileLine(9, 0) is the base for the flag edits below, which reach their lines as flags + 2,
    // flags + 3 and so on.
    const int flags = FileLine(9, 0);
    struct Case {
        const char* what;
        std::string bytes;
        std::string says;  // the refusal's second line, after "Ann.use"
    } cases[] = {
        {"empty", "", ": the file is empty."},
        {"truncated at a line's end", Join(Head(good, 3000)), ", line 3001: the file ends before this line"},
        {"truncated in a line", Join(Head(good, 3000)) + FirstItems(Head(good, 3001).back(), 5),
         ", line 3001: the line holds 5 items where 11 belong."},
        {"a line short", EditLine(good, 10, [](std::string& l) { l.erase(l.rfind(',')); }),
         ", line 10: the line holds 17 items where 18 belong."},
        {"a line long", EditLine(good, 80, [](std::string& l) { l += ",0"; }),
         ", line 80: the line holds more than the 30 items that belong."},
        {"lines joined", EditLine(good, 100, [](std::string& l) { l += "," + l; }), ", line 100: the line holds more"},
        {"a line split", EditLine(good, 100, [](std::string& l) { l.replace(l.find(','), 1, "\r\n"); }),
         ", line 100: the line holds 1 item where 30 belong."},
        {"a line too many", good + "0\r\n", ": the file goes on after line 6705"},
        {"a non-number", SetItem(good, 100, 3, "x"), ", line 100: item 3 is not a number."},
        {"an empty item", SetItem(good, 100, 3, ""), ", line 100: item 3 is empty."},
        {"a fraction where a whole number belongs", SetItem(good, 100, 3, "1.5"), "item 3 is not a whole number"},
        {"out of 16-bit range", SetItem(good, 100, 3, "40000"),
         ", line 100: item 3 is out of range: a whole number from -32768 to 32767 belongs here."},
        {"a text without its closing quote", SetItem(good, 52, 5, "\"abc"), "item 5 has no closing double quote"},
        {"a decimal that is no number", SetItem(good, FileLine(18, 0), 2, "1.5e"), "item 2 is not a number"},
        {"a single out of its range", SetItem(good, FileLine(21, 0), 1, "1e50"), "item 1 is out of range"},
        {"binary bytes", std::string("\x00\xff\x13\x10\x7f garbage", 13), ", line 1: item 1 is not a number."},
        {"the floor out of the tower", SetItem(good, 51, 1, "54"), "line 51: item 1: CurrentFloor is 54"},
        {"a room off the floor", SetItem(good, 51, 3, "6"), "line 51: item 3: HeroCol is 6"},
        {"InPits neither -1 nor 0", SetItem(good, flags + 2, 10, "1"), "InPits is 1 where -1 to 0 belongs"},
        {"in a pit world in a tower room", SetItem(good, flags + 2, 10, "-1"), "in a room of the tower"},
        {"a road beyond the eight", SetItem(good, flags + 2, 17, "8"), "PitRoad is 8"},
        {"a Wisdom level without a title", SetItem(good, flags + 3, 10, "72"), "WisdomLevel is 72"},
        {"research beyond the nine topics", SetItem(good, flags, 9, "10"), "ResearchDone is 10"},
        {"a character between rows", SetItem(good, flags + 11, 16, "12"), "starts no character's row"},
        {"a colour off the palette", SetItem(good, flags + 9, 5, "16"), "PromptColour is 16"},
        {"a negative chip level", SetItem(good, FileLine(22, 0), 5, "-1"), "a chip level of -1"},
        {"a pit creature's level", SetItem(good, FileLine(15, 2), 8, "9"), "a pit creature's level is 9"},
        {"an entity's jewel kind", SetItem(good, FileLine(14, 0), 5, "8"), "an entity's jewel kind is 8"},
        {"a trap in no room of its floor", SetItem(good, FileLine(13, 0), 2, "9"),
         "line 6606: item 2: trap 0 on floor"},
        {"a combatant's number past its bounds", SetItem(good, FileLine(4, 11), 6, "2147483647"),
         ", line " + std::to_string(FileLine(4, 11)) +
             ": item 6 is out of range: a whole number from -1000000 to 1000000 belongs here."},
        {"a combatant's number below its bounds", SetItem(good, FileLine(4, 3), 1, "-1000001"),
         ", line " + std::to_string(FileLine(4, 3)) + ": item 1 is out of range"},
        {"the marker off the hero's room", SetItem(good, 51, 8, "540"),
         ", line 51: item 8: HeroX is 540, not the middle of the hero's column (40)."},
        {"the marker far off the map", SetItem(good, 51, 9, "32766"), "item 9: HeroY is 32766"},
        {"a step longer than a room", SetItem(good, 51, 4, "300"), "item 4: StepX is 300"},
        {"the Crow Lord hunting from no room", SetItem(SetItem(good, flags + 9, 20, "3"), FileLine(1, 7), 16, "-1"),
         "line 8: item 16: the Crow Lord hunts the hero from floor -1"},
    };
    for (const Case& c : cases) {
        WriteBytes(File("Ann.use"), c.bytes);
        // Two timers run before each load, so a refused load can be seen to leave them on with
        // their intervals.
        g.timers.enable("TRAP_T", 3000);
        g.timers.enable("ENTMOVE_T", 15000);
        // The copy is taken after the file is written and the timers are enabled, so the
        // comparison covers only the load.
        const auto before = std::make_unique<GameState>(static_cast<const GameState&>(g));
        const auto timers = Timers();
        Forget();
        EXPECT_EQ(LoadGame(g, 1), LoadResult::Refused) << c.what;
        // == compares the whole GameState, so a refusal must change no field, not even one.
        EXPECT_TRUE(static_cast<const GameState&>(g) == *before) << c.what << ": the running game changed";
        EXPECT_EQ(Timers(), timers) << c.what;
        const auto m = Messages();
        ASSERT_EQ(m.size(), 4u) << c.what;
        EXPECT_EQ(m[1], " ~   This save is damaged and was not loaded ...") << c.what;
        EXPECT_EQ(m[2].rfind(" ~    Ann.use", 0), 0u) << c.what << ": " << m[2];
        // The case's text may appear anywhere in the third line, after the file's name.
        EXPECT_NE(m[2].find(c.says), std::string::npos) << c.what << ": " << m[2];
        EXPECT_EQ(Sounds(), std::vector<std::string>{"horn.wav"}) << c.what;
    }
}

// A folder with the save's name counts as no file and gives no message. An ordinary file one byte
// over LargestSaveFile is refused with its own message.
TEST_F(LoadGameTest, AFolderOrAHugeFileOfTheSavesNameIsNoSave) {
    // Only an ordinary file is a save; a folder of its name means the slot has none.
    std::filesystem::create_directory(File("Ann.use"));
    const auto before = std::make_unique<GameState>(static_cast<const GameState&>(g));
    EXPECT_EQ(LoadGame(g, 1), LoadResult::NoFile);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(static_cast<const GameState&>(g) == *before);
    std::filesystem::remove(File("Ann.use"));
    Forget();
    WriteBytes(File("Ann.alt"), "");
    // resize_file extends the empty file to one byte past the largest size accepted, without the
    // test writing its contents.
    std::filesystem::resize_file(File("Ann.alt"), LargestSaveFile + 1);
    // Unlike the folder, the oversize file is refused, not treated as missing.
    EXPECT_EQ(LoadGame(g, 2), LoadResult::Refused);
    EXPECT_EQ(Messages().at(2), " ~    Ann.alt: it is far too large to be a save.");
}

// --- What a load sets beside the file -------------------------------------------------

TEST_F(LoadGameTest, TheTimersFollowTheLoadedGame) {
    // One case per timer rule: how the game is saved, which timers run at load, and the expected
    // intervals. An interval of 0 means the timer must be off.
    struct Case {
        const char* what;
        std::function<void(Game&)> saved;   // the game as it is saved
        std::vector<const char*> running;   // the timers running when it is loaded
        std::map<std::string, int> expect;  // the timers of these names after the load
    } cases[] = {
        {"the Crow Lord's hunt",
         [](Game& g) {
             // Stage 3, with the Crow Lord on floor 12, room 0,4, should start CROW_T at 500. At
             // stage 2, a running CROW_T is stopped.
             g.Flags(fl::CrowLordStage) = 3;
             g.VipFloor(vip::CrowLord) = 12;
             g.VipRow(vip::CrowLord) = 0;
             g.VipCol(vip::CrowLord) = 4;
         },
         {},
         {{"CROW_T", 500}}},
        {"no hunt in the loaded game", [](Game& g) { g.Flags(fl::CrowLordStage) = 2; }, {"CROW_T"}, {{"CROW_T", 0}}},
        {"the Ysmeralt", [](Game& g) { g.Flags(fl::YsmeraltTimerOn) = 1; }, {}, {{"YSMERALT_T", 800}}},
        {"no Ysmeralt", [](Game&) {}, {"YSMERALT_T"}, {{"YSMERALT_T", 0}}},
        {"saved in a trap room",
         [](Game& g) {
             // The trap is moved onto the hero's own room, so the loaded game stands in a trap
             // room.
             g.TrapFloor(7) = g.CurrentFloor;
             g.TrapRow(7) = g.HeroRow;
             g.TrapCol(7) = g.HeroCol;
         },
         {},
         {{"TRAP_T", 3000}}},
        {"loaded out of a trap room", [](Game& g) { g.TrapFloor.fill(-1); }, {"TRAP_T"}, {{"TRAP_T", 0}}},
        {"the regenners' floor after quest 7",
         [](Game& g) {
             // Quest 8 on floor 2 starts both regenner timers, while the same quest on floor 9
             // stops them.
             g.Flags(fl::QuestNumber) = 8;
             test::PlaceHero(g, 2, 1, 1);
         },
         {},
         {{"REGFIRE_T", 10000}, {"REGMOVE_T", 20000}}},
        {"another floor",
         [](Game& g) { g.Flags(fl::QuestNumber) = 8; },
         {"REGFIRE_T", "REGMOVE_T"},
         {{"REGFIRE_T", 0}, {"REGMOVE_T", 0}}},
        {"automatic combat", [](Game&) {}, {"AUTOKILL_T", "SLASH_T"}, {{"AUTOKILL_T", 0}, {"SLASH_T", 0}}},
        {"a tower game loaded from a pit world",
         [](Game&) {},
         {"ENTMOVE_T", "ROUND_T", "OXYGEN_T"},
         {{"ENTMOVE_T", 0}, {"ROUND_T", 0}, {"OXYGEN_T", 0}}},
        {"a game saved in a pit world",
         [](Game& g) {
             // These fields match the pit square used in the file menu tests, road 0 at square
             // 2,2. TRAP_T is expected off after this load.
             g.Flags(fl::InPits) = -1;
             g.CurrentFloor = 2;
             g.HeroRow = -3;
             g.HeroCol = 2;
             g.HeroX = 240;
             g.HeroY = -260;
             g.Flags(fl::PitRoad) = 0;
             g.Flags(fl::HeroRoadRow) = 2;
             g.Flags(fl::HeroRoadCol) = 2;
         },
         {},
         {{"ENTMOVE_T", 15000}, {"ENTREGEN_T", 30000}, {"ROUND_T", 2000}, {"TRAP_T", 0}}},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder and game, so no save, flag or timer carries over from an
        // earlier case.
        test::SaveFolder dir;
        test::TestGame other(dir.path);
        Game& h = other.g();
        h.ZorvName = "Ann";
        InitialSetup(h);
        // Every case starts on floor 9, room 2,2, before its own changes.
        test::PlaceHero(h, 9, 2, 2);
        c.saved(h);
        ASSERT_TRUE(SaveGame(h, 1)) << c.what;
        for (const auto& [name, t] : h.timers.all())
            if (t.enabled) h.timers.disable(name);
        // Running timers get 1234, an interval no case expects, so a timer the load set can be
        // told from one left running.
        for (const char* t : c.running) h.timers.enable(t, 1234);
        ASSERT_EQ(LoadGame(h, 1), LoadResult::Loaded) << c.what;
        for (const auto& [name, interval] : c.expect) {
            // A timer expected at 0 must be off after the load, even when it was running before.
            EXPECT_EQ(h.timers.enabled(name), interval != 0) << c.what << ": " << name;
            if (interval != 0) {
                EXPECT_EQ(h.timers[name].interval, interval) << c.what << ": " << name;
            }
        }
    }
}

TEST_F(LoadGameTest, TheRegennersGetTheSetUpsLivesBackBeforeTheCrystalPlatformsOpen) {
    // For quest 16, the lives are set back to the start table. For quest 17, the first life keeps
    // the 850 written after the save.
    for (int quest : {16, 17}) {
        g.Flags(fl::QuestNumber) = static_cast<i16>(quest);
        ASSERT_TRUE(SaveGame(g, 1));
        // The lives are set after the save and before the load, so the result shows what the load
        // itself does to them.
        g.RegennerLife = NumTable{850, 800, 750, 700, 650, 600, 550, 900};
        ASSERT_EQ(LoadGame(g, 1), LoadResult::Loaded);
        if (quest <= 16)
            EXPECT_TRUE(g.RegennerLife == StartRegennerLife());
        else
            EXPECT_EQ(g.RegennerLife(0), 850) << "the platforms' lives stand once they are open";
    }
}

TEST_F(LoadGameTest, AnOlderSaveIsBroughtUpToTheCurrentRevision) {
    // Saves of revision 4 and 5 both come back at revision 12 with the Warp1 floor at 11. The map
    // cell changes only for revision 4.
    for (int revision : {4, 5}) {
        g.Flags(fl::SaveRevision) = static_cast<i16>(revision);
        // These values are written before saving, so the upgrade's changes show in the loaded
        // values.
        g.MapGrid(3, 0, 0) = 250;
        g.VipFloor(vip::Warp1) = 77;
        ASSERT_TRUE(SaveGame(g, 1));
        ASSERT_EQ(LoadGame(g, 1), LoadResult::Loaded);
        EXPECT_EQ(g.Flags(fl::SaveRevision), 12);
        EXPECT_EQ(g.VipFloor(vip::Warp1), 11) << "revision 6 ran";
        EXPECT_EQ(g.MapGrid(3, 0, 0), revision < 5 ? 1020 : 250) << "the renumbering runs once, at revision 5";
    }
}

TEST_F(LoadGameTest, ALoadHidesTheVipDetectionLines) {
    ASSERT_TRUE(SaveGame(g, 1));
    // All four labels are made visible first, so the load must hide three of them and leave the
    // area label.
    for (const char* l : {"Label9", "Label13", "Label18", "Label16"}) g.form[l].visible = true;
    ASSERT_EQ(LoadGame(g, 1), LoadResult::Loaded);
    for (const char* l : {"Label9", "Label13", "Label18"}) EXPECT_FALSE(g.form[l].visible) << l;
    EXPECT_TRUE(g.form["Label16"].visible) << "the area label stays";
}

}  // namespace
}  // namespace zorv
