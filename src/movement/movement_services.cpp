// Until these parts of the movement are built, they do nothing the player can see.
#include "movement/movement.h"

namespace zorv {

void Check201(Game&) {}
void Check202(Game&) {}
void CheckHero(Game&) {}

}  // namespace zorv
