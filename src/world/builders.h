#pragma once
// The builders of the tower's exit tables (and, later, of the House of Mirrors and
// the pit worlds).
#include "shell/game.h"

namespace zorv {

void MapZorvanneTower(Game& g);
void MapUpperTower(Game& g);
void MapGroundFloor(Game& g);
void MapTowerWindows(Game& g);

}  // namespace zorv
