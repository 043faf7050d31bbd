// Placeholder bodies until the builders land.
#include "world/builders.h"

namespace zorv {

void MapZorvanneTower(Game&) {}
void MapUpperTower(Game&) {}
void MapGroundFloor(Game&) {}
void MapTowerWindows(Game&) {}

}  // namespace zorv
