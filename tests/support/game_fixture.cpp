#include "support/game_fixture.h"

namespace zorv::test {

TestGame::TestGame(std::filesystem::path folder) : game(std::make_unique<Game>(ui, std::move(folder))) {}

}  // namespace zorv::test
