#include "world/animations.h"

#include <string>

#include "core/core.h"
#include "world/world.h"

namespace zorv {

namespace {

constexpr int GroundFloor = 2;  // Ysmeralt's floor, ringed by the volcanoes
constexpr int CrystalFloor = 11;
constexpr int ShownOwnFloor = 9999;  // MapCardFloor while no automap card is up

// Mended: a frame counter that somehow left its range starts its animation again rather
// than asking a sheet for a cell beyond the animation.
int FrameOf(i16 counter, int frames) { return counter >= 0 && counter < frames ? counter : 0; }
i16 NextFrame(int frame, int frames) { return static_cast<i16>(frame + 1 < frames ? frame + 1 : 0); }

// Floor 2 is on show and the hero is on it, not in the Sulphur Pits beside it, and
// no automap card shows another floor.
bool GroundFloorShown(const Game& g) {
    return (g.MapCardFloor == GroundFloor || g.MapCardFloor == ShownOwnFloor) && !InPitWorld(g) &&
           (g.CurrentFloor == GroundFloor || g.MapCardFloor == GroundFloor);
}

struct WarpSquare {
    int road;
    int stage;     // WarpStage at least
    int row, col;  // the square in the road's section
};
// The warps the chain has reached, one on each of four roads; the fifth warp has no
// animation.
constexpr WarpSquare Warps[] = {{6, 1, 0, 0}, {5, 2, 3, 1}, {3, 3, 4, 5}, {0, 4, 4, 0}};

}  // namespace

void YSMERALT_T_Timer(Game& g) {
    const bool zoomed = g.ZoomView == 1;
    // During a glide the view is repainted every step; her frame would flicker.
    if (zoomed && Gliding(g)) return;
    if ((zoomed && g.HeroRow < 3) || g.HeroCol < 2) return;
    if (!GroundFloorShown(g)) return;

    const int frame = FrameOf(g.YsmeraltFrame, anim::YsmeraltFrames);
    Canvas& c = g.ui.canvas("Level");
    if (zoomed) {
        // The zoom cell of row 3, column 1 of her room.
        c.drawCell(std::string(SheetZoomZorv.name), anim::YsmeraltFirstCell + frame,
                   zoom::RoomPixels * g.VipCol(vip::Ysmeralt) + 252 - g.Flags(fl::ZoomCameraX),
                   zoom::RoomPixels * g.VipRow(vip::Ysmeralt) + 266 - g.Flags(fl::ZoomCameraY));
    } else {
        // Her workshop, room (4, 4) of the floor map: the cell of row 3, column 1.
        c.drawCell(std::string(SheetZorv600.name), anim::YsmeraltFirstCell + frame, 420, 460);
    }
    g.YsmeraltFrame = NextFrame(frame, anim::YsmeraltFrames);
}

void VOLCANO_T_Timer(Game& g) {
    if (g.ZoomView != 1) return;
    // From the six centre rooms the window shows none of the volcanoes.
    if (g.HeroRow >= 1 && g.HeroRow <= 3 && (g.HeroCol == 2 || g.HeroCol == 3)) return;
    if (!GroundFloorShown(g)) return;

    const int frame = FrameOf(g.VolcanoFrame, anim::VolcanoFrames);
    Canvas& c = g.ui.canvas("Level");
    const int cx = g.Flags(fl::ZoomCameraX), cy = g.Flags(fl::ZoomCameraY);
    for (int i = 0; i < 8; ++i) c.drawCell("VolcanoClip", frame, zoom::VolcanoX[i] - cx, zoom::VolcanoY[i] - cy);
    g.VolcanoFrame = NextFrame(frame, anim::VolcanoFrames);
}

void WARP_T_Timer(Game& g) {
    if (!InPitWorld(g) || g.CurrentFloor != CrystalFloor) return;
    // Mended: the warp is painted only onto the hero's own platform section; it used to
    // land on whatever the map box showed, an automap card's floor or section too.
    if (!g.heroPlatformShown) return;
    const int road = g.Flags(fl::PitRoad);
    for (const WarpSquare& w : Warps) {
        if (w.road != road) continue;
        if (g.Flags(fl::WarpStage) < w.stage) return;
        const int frame = FrameOf(g.WarpFrame, anim::WarpFrames);
        // The cell of row 3, column 1 of the warp's square.
        g.ui.canvas("Level").drawCell(std::string(SheetVip616.name), anim::WarpFirstCell + frame,
                                      grid::RoomPixels * w.col + 20, grid::RoomPixels * w.row + 60);
        g.WarpFrame = NextFrame(frame, anim::WarpFrames);
        return;
    }
}

}  // namespace zorv
