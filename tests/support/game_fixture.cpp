/*
 * Builds a whole game on the fixture's own scripted window layer and wires it.
 */
#include "support/game_fixture.h"

#include "app/app.h"
#include "core/core.h"
#include "newgame/newgame.h"

namespace zorv::test {

// `ui` is declared before `game`, so it is constructed before the Game receives it.
TestGame::TestGame(std::filesystem::path folder) : game(std::make_unique<Game>(ui, std::move(folder))) {
    WireGame(*game);
}

}  // namespace zorv::test
