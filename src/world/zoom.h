#pragma once
// The zoom view: the floor enlarged 1.6 times behind a camera that glides after
// each move, the walking hero sprite and edge scrolling.
#include "shell/game.h"

namespace zorv {

void SetHeroXandY(Game& g);
void SetZoomHero(Game& g);
void ReDrawZoomFloor(Game& g);
void ZOOM_T_Timer(Game& g);
void SCROLL_T_Timer(Game& g);

}  // namespace zorv
