// The zoom glide's arrival: the camera's steps are the zoom view's (world/zoom.cpp);
// once it stands on the new room, the work that follows every move is done here.
#include "core/core.h"
#include "movement/movement.h"
#include "world/world.h"

namespace zorv {

void FinishGlide(Game& g) {
    // The camera closes in 20 pixels a tick; this is far more ticks than any glide.
    for (int tick = 0; tick < 1000 && g.ZoomMovePending == 1 && g.timers.enabled("ZOOM_T"); ++tick) ZOOM_T_Timer(g);
}

void ZOOM_T_Timer(Game& g) {
    if (!GlideStep(g)) return;

    // Arrived: the work that follows every move, then the rest of the world's turn.
    if (g.timers.has("ZOOM_T")) g.timers.disable("ZOOM_T");
    // Mended: switched to the floor map during the glide, the hero is shown in his new
    // room there; the floor map used to keep him in the room he left.
    if (g.ZoomView == 0 && !InPitWorld(g)) ReDrawCurrentFloor(g, g.CurrentFloor);
    AfterHeroMoves(g);
    EntitiesTurn(g);
    CheckHero(g);
    g.ZoomMovePending = 0;
}

}  // namespace zorv
