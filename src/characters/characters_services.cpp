// Until this subsystem is built, its services do nothing the player can see.
#include "characters/characters.h"

namespace zorv {

void TakeItems(Game&) {}
void PutItems(Game&) {}
void PutItem(Game&, const std::string&) {}
void ReadItems(Game&, const std::string&) {}
void LaunchItems(Game&) {}

}  // namespace zorv
