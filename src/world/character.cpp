// Until the character choice is built, choosing one changes nothing.
#include "world/character.h"

namespace zorv {

void SelectCharacter(Game&) {}

}  // namespace zorv
