// Until this subsystem is built, its services do nothing the player can see.
#include "chips/chips.h"
#include "chips/item_handlers.h"

namespace zorv {

void ActivateObject(Game&, const std::string&) {}

// The item handlers not built yet: the item is announced and nothing more happens.
void UsePuzzleBoard(Game&) {}
void UseChipViewer(Game&) {}
void UseSurgicalInstruments(Game&) {}
void UseDogCollar(Game&) {}
void UseHammerOfHarmony(Game&) {}
void UseLevitation(Game&) {}
void HackCube(Game&) {}

}  // namespace zorv
