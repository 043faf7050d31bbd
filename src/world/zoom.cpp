// The zoom view: its redraw, the steps of the camera's glide after a move with the
// walking sprite, and the edge scroll. What follows the glide's arrival is the
// movement's (movement/glide.cpp).
#include <algorithm>
#include <cstdlib>

#include "core/core.h"
#include "world/world.h"

namespace zorv {

namespace {

int CameraX(const Game& g) { return g.Flags(fl::ZoomCameraX); }
int CameraY(const Game& g) { return g.Flags(fl::ZoomCameraY); }

void PutCamera(Game& g, int x, int y) {
    g.Flags(fl::ZoomCameraX) = Sat16(x);
    g.Flags(fl::ZoomCameraY) = Sat16(y);
}

// The camera and its target at rest on the hero's room.
void RestCamera(Game& g) {
    PutCamera(g, zoom::RoomPixels * g.HeroCol, zoom::RoomPixels * g.HeroRow);
    g.ZoomTargetX = static_cast<i16>(CameraX(g));
    g.ZoomTargetY = static_cast<i16>(CameraY(g));
}

}  // namespace

bool Gliding(const Game& g) { return g.timers.enabled("ZOOM_T"); }

void ReDrawZoomFloor(Game& g) { ReDrawZoomFloor(g, g.CurrentFloor); }

void ReDrawZoomFloor(Game& g, int L) {
    // Mended: the map box shows the pit section while the hero is in a pit world; the
    // tower's zoom view is not painted over it.
    if (InPitWorld(g)) return;
    if (L < 0 || L > 53) return;
    g.ZoomView = 1;
    g.heroPlatformShown = false;

    Canvas& c = g.ui.canvas("Level");
    const int cx = CameraX(g), cy = CameraY(g);
    const int w = c.width(), h = c.height();

    // Where the window reaches past the picture it shows the box's own background.
    c.clear();
    c.drawPicture(L == 2 ? "ZoomFloor" : "ZoomTower", -cx, -cy);

    // While the glide runs the walking animation paints the hero instead.
    if (!Gliding(g))
        c.drawCell("CharClip1", g.Flags(fl::CharacterSprite) + 2, zoom::RoomPixels * g.HeroCol + zoom::CentreX - cx,
                   zoom::RoomPixels * g.HeroRow + zoom::CentreY - cy);

    // The remembered tiles, column by column.
    // Mended: the cells that reach into the window the camera shows are painted, so no
    // strip is left bare while the camera glides or after it has scrolled.
    for (int i = 0; i < grid::Cols; ++i) {
        const int x = zoom::RoomsLeft + zoom::CellPixels * i - cx;
        if (x + zoom::CellPixels <= 0 || x >= w) continue;
        for (int j = 0; j < grid::Rows; ++j) {
            const int y = zoom::RoomsTop + zoom::CellPixels * j - cy;
            if (y + zoom::CellPixels <= 0 || y >= h) continue;
            PaintTile(c, g.MapGrid(L, j, i), x, y, true);
        }
    }

    ReDrawTrapRoom(g, L);

    // Rooms not yet visited stay black, over their tiles and traps.
    for (int col = 0; col <= 5; ++col)
        for (int row = 0; row <= 4; ++row)
            if (g.Exits(L, row, col, 0) == 0)
                c.drawPicture("ZoomBlack", zoom::RoomsLeft + zoom::RoomPixels * col - cx,
                              zoom::RoomsTop + zoom::RoomPixels * row - cy);

    if (g.CurrentFloor == 2)
        for (int k = 0; k < 8; ++k)
            c.drawCell("VolcanoClip", g.VolcanoFrame, zoom::VolcanoX[k] - cx, zoom::VolcanoY[k] - cy);
}

void SetHeroXandY(Game& g) {
    g.OldHeroX = g.HeroX;
    g.OldHeroY = g.HeroY;
    g.HeroX = Sat16(100 * g.HeroCol + 40);
    g.HeroY = Sat16(100 * g.HeroRow + 40);
    RestCamera(g);
    if (!InPitWorld(g)) ReDrawZoomFloor(g, g.CurrentFloor);
}

void SetZoomHero(Game& g) {
    g.ZoomHeroX = zoom::CentreX;
    g.ZoomHeroY = zoom::CentreY;
    RestCamera(g);
    ReDrawZoomFloor(g, g.CurrentFloor);
}

void ZoomPaint(Game& g) {
    // Mended: a glide goes on when the player switches to the floor map halfway (the Z
    // key); the camera still moves, but the zoom view is not painted over the floor map.
    if (InPitWorld(g) || g.ZoomView != 1) return;
    ReDrawZoomFloor(g, g.CurrentFloor);
    const int k = g.WalkFrame;
    if (k < 0 || k > 7) return;
    g.ui.canvas("Level").drawCell("CharClip1", g.Flags(fl::CharacterSprite) + k, g.ZoomHeroX, g.ZoomHeroY);
    // The two frames of a direction alternate: 0-1, 2-3, 4-5, 6-7.
    g.WalkFrame = static_cast<i16>(k ^ 1);
}

bool GlideStep(Game& g) {
    int cx = CameraX(g), cy = CameraY(g);
    const int tx = g.ZoomTargetX, ty = g.ZoomTargetY;
    // Every writer keeps the target a multiple of 20 away from the camera.
    // Mended: should one ever fail to, the last step lands on the target instead of
    // stepping past it forever (the glide would never end, and no move be taken again).
    const int sx = std::min(zoom::GlideStep, std::abs(tx - cx));
    const int sy = std::min(zoom::GlideStep, std::abs(ty - cy));

    bool stepped = true;
    if (cx < tx && cy < ty) {
        cy += sy;
        cx += sx;
    } else if (cy > ty && cx < tx) {
        cy -= sy;
        cx += sx;
    } else if (cx > tx && cy < ty) {
        cy += sy;
        cx -= sx;
    } else if (cx > tx && cy > ty) {
        cy -= sy;
        cx -= sx;
    } else if (cy < ty) {
        cy += sy;
    } else if (cy > ty) {
        cy -= sy;
    } else if (cx < tx) {
        cx += sx;
    } else if (cx > tx) {
        cx -= sx;
    } else {
        stepped = false;
    }
    if (stepped) {
        PutCamera(g, cx, cy);
        ZoomPaint(g);
    }
    return CameraX(g) == g.ZoomTargetX && CameraY(g) == g.ZoomTargetY;
}

void SetScroll(Game& g) {
    if (g.timers.has("SCROLL_T")) g.timers.disable("SCROLL_T");
    g.ZoomHeroX = Sat16(g.ZoomHeroX + g.ScrollShiftX);
    g.ZoomHeroY = Sat16(g.ZoomHeroY + g.ScrollShiftY);
    g.ScrollShiftX = 0;
    g.ScrollShiftY = 0;
}

void SCROLL_T_Timer(Game& g) {
    // Mended: a scroll left running when the view changed (to the floor map or a pit
    // section) is committed and ends; it never paints the zoom view over another view.
    if (g.ZoomView != 1 || InPitWorld(g)) {
        SetScroll(g);
        g.EdgeScroll = 0;
        return;
    }
    // Mended: the glide owns the camera while it runs; the scroll waits instead of
    // moving the camera under it.
    if (Gliding(g)) return;

    const Canvas& c = g.ui.canvas("Level");
    const int w = c.width(), h = c.height();
    const int cx = CameraX(g), cy = CameraY(g);
    constexpr int m = zoom::ScrollMargin, s = zoom::ScrollStep;

    if (g.EdgeMouseX + m > w && cx < zoom::ScrollMaxX) {
        g.ScrollShiftX = Sat16(g.ScrollShiftX - s);
        PutCamera(g, cx + s, cy);
        g.ZoomTargetX = static_cast<i16>(CameraX(g));
    } else if (g.EdgeMouseY + m > h && cy < zoom::ScrollMaxY) {
        g.ScrollShiftY = Sat16(g.ScrollShiftY - s);
        PutCamera(g, cx, cy + s);
        g.ZoomTargetY = static_cast<i16>(CameraY(g));
    } else if (g.EdgeMouseX - m < 0 && cx > zoom::ScrollMin) {
        g.ScrollShiftX = Sat16(g.ScrollShiftX + s);
        PutCamera(g, cx - s, cy);
        g.ZoomTargetX = static_cast<i16>(CameraX(g));
    } else if (g.EdgeMouseY - m < 0 && cy > zoom::ScrollMin) {
        g.ScrollShiftY = Sat16(g.ScrollShiftY + s);
        PutCamera(g, cx, cy - s);
        g.ZoomTargetY = static_cast<i16>(CameraY(g));
    } else {
        return;
    }
    ReDrawZoomFloor(g, g.CurrentFloor);
}

}  // namespace zorv
