#include "support/game_fixture.h"

#include "shell/shell.h"

namespace zorv::test {

TestGame::TestGame(std::filesystem::path folder) : game(std::make_unique<Game>(ui, std::move(folder))) {
    RegisterTimers(*game);
}

}  // namespace zorv::test
