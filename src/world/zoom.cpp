// Placeholder bodies until the zoom view lands.
#include "world/zoom.h"

namespace zorv {

void SetHeroXandY(Game&) {}
void SetZoomHero(Game& g) { g.ZoomView = 1; }
void ReDrawZoomFloor(Game& g) { g.ZoomView = 1; }
void ZOOM_T_Timer(Game&) {}
void SCROLL_T_Timer(Game&) {}

}  // namespace zorv
