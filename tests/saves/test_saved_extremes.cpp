// Saves edited to hold the largest and smallest numbers a line can carry, loaded by the
// game's own Quick Load, then one ordinary action. Built with the sanitizers, any
// overflow or bad index that such a save could reach stops the test. A number the game
// cannot take is refused and the running game goes on as it was; one it takes leaves
// every combatant's number within its bounds after the action.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/core.h"
#include "saves/save_files.h"
#include "saves/save_fixture.h"
#include "saves/save_format.h"
#include "support/script_driver.h"

namespace zorv::test {
namespace {

// An item of the save's text changed: the line of record `record`'s line `k`, item
// `item` (from 1).
struct Edit {
    int record, k, item;
};
// The items of record 4 (a combatant's numbers, entry `t` on line t).
Edit Defence(int t) { return {4, t, 1}; }
Edit Initiative(int t) { return {4, t, 2}; }
Edit Strength(int t) { return {4, t, 4}; }
Edit KillBonus(int t) { return {4, t, 5}; }
Edit Stamina(int t) { return {4, t, 6}; }
Edit Armour(int t) { return {4, t, 7}; }
constexpr int Hero = 11;

std::string EditSave(const std::string& text, const std::vector<Edit>& edits, long long value) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    for (const Edit& e : edits) {
        std::string& line = lines.at(static_cast<std::size_t>(FileLine(e.record, e.k) - 1));
        std::size_t from = 0;
        for (int i = 1; i < e.item; ++i) from = line.find(',', from) + 1;
        std::size_t to = line.find(',', from);
        if (to == std::string::npos) to = line.find('\r', from);
        line.replace(from, to - from, std::to_string(value));
    }
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

struct Case {
    const char* what;
    std::vector<std::string> scene;  // driver lines that stage the action, before the save
    std::vector<Edit> edits;
    std::vector<std::string> action;
    // What the action made of the top value (every edited item at Stat::Limit).
    std::function<void(const Game&)> atTheTop = [](const Game&) {};
};

// An entity of type 1 in the start room (floor 2, room (3, 0)) with `life`.
std::vector<std::string> EntityHere(int life) {
    return {"set EntityFloor(0,1) 2", "set EntityRow(0,1) 3", "set EntityCol(0,1) 0",
            "set EntityLife(0,1) " + std::to_string(life)};
}
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The road west of floor 2's gateway in the Sulphur Pits, at quest stage 8.
const std::vector<std::string> InTheSulphurPits = {
    "build MapSulphur", "set Flags(0) 8", "set Exits(2,3,0,1) 42", "set ItemLoc(52) 99", "set ChipLevels(19) 4",
    "set HeroRow 3",    "set HeroCol 0",  "set HeroX 40",          "set HeroY 340",      "click compass 15 15"};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        // The maximum stamina (ten times the initiative and the rest), asked by every move.
        {"a move", {}, {Initiative(Hero)}, {"key Up", "settle", "key Right", "settle"}},
        {"the day's end", {"set Flags(17) 29"}, {Initiative(Hero), Stamina(Hero)}, {"key Up", "settle"}},
        // Stamina lost.
        {"a trap's dose",
         {"set TrapFloor(0) 2", "set TrapRow(0) 3", "set TrapCol(0) 0"},
         {Stamina(Hero)},
         {"key Z", "tick TRAP_T"},
         [](const Game& g) { EXPECT_LT(g.Stamina(Hero), Stat::Limit); }},
        {"an illness",
         {"set Flags(81) -1"},
         {Stamina(Hero)},
         {"key Down", "settle"},
         [](const Game& g) { EXPECT_LT(g.Stamina(Hero), Stat::Limit); }},
        {"the fumes and the refresh of the pits",
         InTheSulphurPits,
         {Stamina(Hero), Initiative(Hero)},
         {"tick OXYGEN_T", "tick RADIATION_T", "tick ENTREGEN_T"},
         [](const Game& g) {
             EXPECT_TRUE(InPitWorld(g));
             EXPECT_LT(g.Stamina(Hero), Stat::Limit);
         }},
        {"a pit creature's blow",
         InTheSulphurPits,
         {Stamina(Hero), Defence(Hero), Armour(Hero), Initiative(Hero)},
         {"set PitEntityFloor(6,0) 2", "set PitEntityRow(6,0) 0", "set PitEntityCol(6,0) 5",
          "set PitEntityLife(6,0) 50", "set PitEntityLevel(6,0) 8", "key K", "tick ROUND_T 3"}},
        // Stamina gained: the Orb and the Crows Nest taken.
        {"the Crows Nest taken",
         {"set Flags(210) 1", "set ItemLoc(0) 2", "set ItemRow(0) 3", "set ItemCol(0) 0", "key Z"},
         {Stamina(Hero)},
         {"key T"},
         [](const Game& g) { EXPECT_EQ(g.Stamina(Hero), Stat::Limit - 150); }},
        {"the Orb taken",
         {"set Flags(0) 1", "set ItemLoc(" + std::to_string(item::OrbOfCreation) + ") 2",
          "set ItemRow(" + std::to_string(item::OrbOfCreation) + ") 3",
          "set ItemCol(" + std::to_string(item::OrbOfCreation) + ") 0", "key Z"},
         {Stamina(Hero), Initiative(Hero)},
         {"key T"},
         [](const Game& g) {
             EXPECT_TRUE(Carried(g, item::OrbOfCreation));
             EXPECT_EQ(g.Stamina(Hero), Stat::Limit);
         }},
        // Strikes both ways: the hands' hit and armour rolls, the entity's blow.
        {"a strike at an entity",
         Join(EntityHere(60), {"set ItemLoc(" + std::to_string(item::ElectricProd) + ") 99"}),
         {Defence(1), Armour(1), Initiative(1)},
         {"key K", "tick STRIKE_T", "key K"}},
        {"an entity's strike at the hero",
         EntityHere(60),
         {Defence(Hero), Armour(Hero), Stamina(Hero), Initiative(1)},
         {"key K", "tick STRIKE_T", "key K"}},
        // Rewards: a kill, Zandu.
        {"a kill's reward",
         EntityHere(1),
         {Strength(Hero), KillBonus(1), Stamina(Hero), Initiative(Hero), Defence(Hero)},
         {"key K", "tick STRIKE_T", "key K", "tick STRIKE_T", "key K"},
         [](const Game& g) {
             EXPECT_EQ(g.KillsByType(1), 1);
             EXPECT_EQ(g.Stamina(Hero), Stat::Limit);
         }},
        {"Zandu's reward",
         {"set VipFloor(19) 2", "set VipRow(19) 3", "set VipCol(19) 0", "set WisdomPoints(0) 250",
          "set WisdomRewardKind(0) 2"},
         {Stamina(Hero), Defence(Hero), Initiative(Hero)},
         {"key S"},
         [](const Game& g) {
             EXPECT_EQ(g.Flags(fl::WisdomLevel), 1);
             EXPECT_EQ(g.Stamina(Hero), Stat::Limit);
             EXPECT_EQ(g.Defence(Hero), Stat::Limit);
         }},
        // A quest stage that revives a group as strong as the hero.
        {"quest stage 22's revival",
         {"set Flags(0) 22", "set Flags(213) 2", "set CurrentFloor 51", "set Exits(51,3,0,0) 1"},
         {Stamina(Hero), Initiative(Hero), Defence(Hero)},
         {"key Up", "settle"},
         [](const Game& g) {
             EXPECT_EQ(g.Flags(fl::QuestNumber), 23);
             EXPECT_EQ(g.Stamina(Hero), Stat::Limit);
             EXPECT_EQ(g.Defence(6), Stat::Limit);
         }},
    };
    return cases;
}

// Every number a line can carry at the ends of its range, and the combatants' bounds.
constexpr long long Values[] = {2147483647,       -2147483648LL, -2147483647,  2147483646,     Stat::Limit + 1,
                                -Stat::Limit - 1, Stat::Limit,   -Stat::Limit, Stat::Limit - 1};

bool AllWithinBounds(const GameState& s) {
    for (const StatTable* t :
         {&s.Defence, &s.Initiative, &s.StrikePower, &s.Strength, &s.KillBonus, &s.Stamina, &s.Armour})
        for (const Stat& v : t->items())
            if (v < -Stat::Limit || v > Stat::Limit) return false;
    return true;
}

// One case a test, so that the cases run side by side.
class SavedExtremes : public ::testing::TestWithParam<std::size_t> {};

TEST_P(SavedExtremes, AreRefusedOrPlayOnWithinTheirBounds) {
    const Case& c = Cases()[GetParam()];
    for (long long value : Values) {
        SCOPED_TRACE(std::string(c.what) + " with " + std::to_string(value));
        SaveFolder folder;
        ScriptDriver driver(folder.path, 5);
        std::ostringstream sink;
        for (const char* line : {"login \"Ann\" \"\"", "start", "set Flags(207) 1", "set Flags(236) 1"})
            driver.Execute(line, sink);
        for (const std::string& line : c.scene) ASSERT_NO_THROW(driver.Execute(line, sink)) << line;
        Game& g = driver.game();
        const std::string before = WriteSaveText(g);
        ASSERT_EQ(WriteFileWhole(SavePath(g, 1), EditSave(before, c.edits, value)), "");
        driver.Execute("menu mnuFileLoad", sink);

        const bool takes = value >= -Stat::Limit && value <= Stat::Limit;
        if (takes) {
            EXPECT_NE(WriteSaveText(g), before) << "the edited save was not loaded";
        } else {
            // Refused with its line and item named; the game is the one that ran.
            EXPECT_EQ(WriteSaveText(g), before);
            bool named = false;
            // The first item at fault in the file is the one named.
            std::pair<int, int> first{SaveLines + 1, 0};
            for (const Edit& e : c.edits) first = std::min(first, {FileLine(e.record, e.k), e.item});
            const std::string where =
                "line " + std::to_string(first.first) + ": item " + std::to_string(first.second) + " is out of range";
            for (const auto& m : g.form.messages) named = named || m.text.find(where) != std::string::npos;
            EXPECT_TRUE(named) << "no message names " << where;
        }
        for (const std::string& line : c.action) ASSERT_NO_THROW(driver.Execute(line, sink)) << line;
        EXPECT_TRUE(AllWithinBounds(driver.game()));
        if (value == Stat::Limit) c.atTheTop(driver.game());
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, SavedExtremes, ::testing::Range<std::size_t>(0, Cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             std::string name;
                             for (char ch : std::string(Cases()[info.param].what))
                                 if (std::isalnum(static_cast<unsigned char>(ch)))
                                     name += ch;
                                 else if (ch == ' ')
                                     name += '_';
                             return name;
                         });

}  // namespace
}  // namespace zorv::test
