// Until this subsystem is built, its services do nothing the player can see.
#include "chips/chips.h"
#include "chips/item_handlers.h"

namespace zorv {

void ActivateObject(Game&, const std::string&) {}

}  // namespace zorv
