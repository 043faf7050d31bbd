// The lists of the player's saves: the quest-save number a line of the Fail Safe list
// names.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "saves/load_lists.h"

namespace zorv {
namespace {

TEST(LoadLists, QuestSaveNumbers) {
    struct Case {
        std::string line;
        std::optional<int> n;
    } cases[] = {
        {"      Quest save game 7:  12/03/2026 10:00:00", 7},
        {"      Quest save game 12:  12/03/2026 10:00:00", 12},
        {"      Quest save game 0:", std::nullopt},
        {"      Quest save game 00:", std::nullopt},
        {"      Quest save game 99:", 99},
        {"      Quest save game 7", std::nullopt},
        {"      Quest save game :", std::nullopt},
        {"      Quest save game x1:", std::nullopt},
        {"      Quest save game 1x:", std::nullopt},
        {"      Quest save game  7:", std::nullopt},
        {"", std::nullopt},
        {"No quest saves.", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(QuestSaveNumber(c.line), c.n) << '"' << c.line << '"';
}

}  // namespace
}  // namespace zorv
