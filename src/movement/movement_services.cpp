// Until these parts of the movement are built, they do nothing the player can see.
#include "movement/movement.h"

namespace zorv {


}  // namespace zorv
