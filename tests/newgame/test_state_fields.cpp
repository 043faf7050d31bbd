// The field table: VisitFields names every field of the game state, once and in the
// order the state declares them. The script driver prints and sets fields through it
// and the save code will walk it, so a field it forgets would silently be neither
// shown nor saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/core.h"
#include "core/state_fields.h"
#include "newgame/newgame.h"
#include "support/game_fixture.h"

namespace zorv {
namespace {

TEST(StateFields, CopyingEveryNamedFieldCopiesASetUpGameWhole) {
    test::TestGame t;
    Game& g = t.g();
    InitialSetup(g);
    // A few fields the set-up leaves at their blank value, so that they count too.
    g.Cancel = 1;
    g.Direction = "You move North";
    g.WisdomPoints(3) = 2.5;
    g.SpareSingles(9) = 1.25f;
    const GameState& from = g;

    GameState copy;
    ASSERT_FALSE(copy == from);
    int named = 0;
    VisitFields(from, [&](const char* name, const auto& field) {
        ++named;
        VisitFields(copy, [&](const char* other, auto& target) {
            if constexpr (std::is_same_v<std::decay_t<decltype(target)>, std::decay_t<decltype(field)>>)
                if (std::string_view(other) == name) target = field;
        });
    });
    EXPECT_TRUE(copy == from) << "a field of GameState is missing from VisitFields";
    EXPECT_GT(named, 0);
}

// The names the state declares, in order, read from its header: the fields a blank
// value could hide from the copy above.
std::vector<std::string> DeclaredFields() {
    std::ifstream in(std::string(ZORV_SOURCE_DIR) + "/src/core/game_state.h");
    std::vector<std::string> names;
    bool inside = false;
    const std::regex member(R"(^\s+[^/(=]*[\s>](\w+)\s*(=[^;]*)?;\s*(//.*)?$)");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("struct GameState {", 0) == 0) {
            inside = true;
            continue;
        }
        if (!inside) continue;
        if (line.rfind("};", 0) == 0) break;
        if (line.find('(') != std::string::npos) continue;  // the comparison, not a field
        std::smatch m;
        if (std::regex_match(line, m, member)) names.push_back(m[1]);
    }
    return names;
}

TEST(StateFields, EveryDeclaredFieldIsNamedOnceInItsOrder) {
    const std::vector<std::string> declared = DeclaredFields();
    ASSERT_GT(declared.size(), 100u) << "game_state.h could not be read";
    std::vector<std::string> visited;
    GameState s;
    VisitFields(s, [&](const char* name, auto&) { visited.emplace_back(name); });
    for (std::size_t i = 0; i < std::min(visited.size(), declared.size()); ++i)
        ASSERT_EQ(visited[i], declared[i]) << "field " << i;
    EXPECT_EQ(visited.size(), declared.size());
}

}  // namespace
}  // namespace zorv
