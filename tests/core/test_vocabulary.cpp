// The named numbers (core/vocabulary.h) against the name tables the set-up builds:
// every item, VIP and head honcho has one name, and it is the game's own name made
// into an identifier, so item::OrbOfCreation is the item the game calls "Orb Of
// Creation".
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "core/game_state.h"
#include "core/tables.h"
#include "core/vocabulary.h"

namespace zorv {
namespace {

// The named numbers of one namespace of vocabulary.h, by value, read from the header
// (the counts and the chips' total aside).
std::multimap<int, std::string> Declared(const std::string& space) {
    std::ifstream in(std::string(ZORV_SOURCE_DIR) + "/src/core/vocabulary.h");
    std::multimap<int, std::string> names;
    const std::regex constant(R"(^inline constexpr int (\w+) = (\d+);.*$)");
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "namespace " + space + " {")
            inside = true;
        else if (line.rfind("}  // namespace " + space, 0) == 0)
            inside = false;
        std::smatch m;
        if (inside && std::regex_match(line, m, constant) && m[1] != "Count" && m[1] != "Types" && m[1] != "Total")
            names.emplace(std::stoi(m[2]), m[1]);
    }
    return names;
}

// A name of the game as an identifier: each word capitalised, blanks and signs left
// out, a leading digit spelled out.
std::string Identifier(const std::string& name) {
    std::string id;
    bool wordStart = true;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            wordStart = true;
            continue;
        }
        id += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    if (id.rfind("2", 0) == 0) id = "Two" + id.substr(1);
    return id;
}

struct Vocabulary : ::testing::Test {
    GameState s;
    void SetUp() override { BuildNameTables(s); }
};

TEST_F(Vocabulary, EveryItemByItsName) {
    const auto names = Declared("item");
    ASSERT_EQ(s.ItemNames.size(), item::Count);
    for (int n = 0; n < item::Count; ++n) {
        SCOPED_TRACE(s.ItemNames(n));
        ASSERT_EQ(names.count(n), 1u);
        EXPECT_EQ(names.find(n)->second, Identifier(s.ItemNames(n)));
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(item::Count)) << "one name each";
}

TEST_F(Vocabulary, EveryVipByItsNameAndPlaceAmongItsNamesakes) {
    const auto names = Declared("vip");
    ASSERT_EQ(s.VipNames.size(), vip::Count);
    std::map<std::string, int> seen, total;
    for (int v = 0; v < vip::Count; ++v) ++total[s.VipNames(v)];
    for (int v = 0; v < vip::Count; ++v) {
        SCOPED_TRACE(s.VipNames(v));
        const std::string& name = s.VipNames(v);
        std::string id = Identifier(name);
        if (total[name] > 1) id += std::to_string(seen[name]++);
        ASSERT_EQ(names.count(v), 1u);
        EXPECT_EQ(names.find(v)->second, id);
    }
    EXPECT_EQ(vip::Regenner(0), vip::Regenner0);
    EXPECT_EQ(vip::Cube(13), vip::Cube13);
}

TEST_F(Vocabulary, EveryHonchoByItsTribe) {
    const auto names = Declared("vip");
    for (int h = 0; h <= 35; ++h) {
        SCOPED_TRACE(s.EntityNames(h));
        ASSERT_EQ(names.count(vip::Honcho(h)), 1u);
        EXPECT_EQ(names.find(vip::Honcho(h))->second, Identifier(s.EntityNames(h)) + "Honcho");
    }
    EXPECT_EQ(vip::FirstHoncho, 100);
    EXPECT_EQ(vip::LastHoncho, 135);
}

TEST_F(Vocabulary, EveryChipTypeByItsNumber) {
    const auto names = Declared("chip");
    ASSERT_EQ(s.ChipNames.size(), chip::Types);
    for (int type = 1; type <= chip::Types; ++type) {
        const std::string& name = s.ChipNames(chip::NameIndex(type));
        SCOPED_TRACE(name);
        ASSERT_EQ(names.count(type), 1u);
        EXPECT_EQ(names.find(type)->second, "Xtcy" + name.substr(0, 3));
    }
}

}  // namespace
}  // namespace zorv
