// Until zoning is built, it does nothing the player can see.
#include "movement/zoning.h"

namespace zorv {

void Zone(Game&, int) {}
void Check205(Game&) {}

}  // namespace zorv
