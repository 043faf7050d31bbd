// The floor map: one tower floor at 100 pixels a room, drawn whole from the game
// state on every call, and the trap rooms the 203xtcy chips reveal.
#include "core/core.h"
#include "world/world.h"

namespace zorv {

namespace {

// Where each of the ten trap tiles (30 NW .. 39 Down) sits in its room, on the floor
// map and in the zoom view (1.6 times larger).
struct TrapCell {
    int dx, dy, ex, ey;
};
// clang-format off
constexpr TrapCell TrapRing[10] = {
    {0, 0, 0, 0},      {40, 0, 64, 0},     {80, 0, 128, 0},   {80, 40, 128, 64}, {80, 80, 128, 128},
    {40, 80, 64, 128}, {0, 80, 0, 128},    {0, 40, 0, 64},    {20, 20, 32, 32},  {60, 60, 96, 96},
};
// clang-format on

}  // namespace

void ReDrawCurrentFloor(Game& g, int floor) {
    Canvas& level = g.ui.canvas("Level");
    g.ZoomView = 0;
    g.heroPlatformShown = false;
    level.clear();
    level.drawPicture("TowerMap", 0, 0);

    // On the hero's own floor the black figure; on a floor shown by a map card the
    // white figure marks the room at his row and column.
    PaintTile(level, floor == g.CurrentFloor ? tile::HeroMarker : tile::WhiteFigure, g.HeroX, g.HeroY);

    // The remembered tiles go over the marker: a tile in the marker's cell covers it.
    RedrawMapGrid(level, g, floor);

    ReDrawTrapRoom(g, floor);

    // Rooms not yet seen are black, whatever was painted in them.
    for (int c = 0; c <= 5; ++c)
        for (int r = 0; r <= 4; ++r)
            if (g.Exits(floor, r, c, 0) == 0) level.fillRect(100 * c, 100 * r, 100, 100, 0x000000);
}

void ReDrawTrapRoom(Game& g, int floor) {
    Canvas& level = g.ui.canvas("Level");
    int drawn = 0;
    for (int t = 0; t <= 54; ++t) {
        // Each 203xtcy chip reveals one known trap room of the floor, lowest trap first.
        if (g.TrapFloor(t) != floor || drawn >= g.ChipLevels(chip::Xtcy203)) continue;
        const int r = g.TrapRow(t), c = g.TrapCol(t);
        if (g.Exits(floor, r, c, 0) == 0) continue;
        ++drawn;
        for (int d = 0; d < 10; ++d) {
            const TrapCell& k = TrapRing[d];
            const int n = tile::Of(tile::TrapPassage, d + 1);
            if (g.ZoomView == 0)
                PaintTile(level, n, 100 * c + k.dx, 100 * r + k.dy);
            else
                PaintTile(level, n, 160 * c + 220 + k.ex - g.Flags(fl::ZoomCameraX),
                          160 * r + 170 + k.ey - g.Flags(fl::ZoomCameraY), true);
        }
    }
}

}  // namespace zorv
