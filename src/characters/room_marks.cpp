// The marks the room checks leave where the hero stands: one geometry for the floor map,
// the zoom view and the pit sections, so an item, a tableau or a VIP lands in the same
// cell of its room in every view and in the drawing grid that the next redraw reads.
#include "characters/characters.h"
#include "characters/room_checks.h"
#include "core/core.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

// The zoom view is the floor map enlarged 1.6 times: an offset of 20 pixels is 32.
constexpr int Zoomed(int d) { return d * grid::ZoomCellPixels / grid::CellPixels; }

bool IsTowerRoom(int row, int col) { return row >= 0 && row <= 4 && col >= 0 && col <= 5; }

// The top-left corner of the hero's room on the floor map (and, in a pit world, of his
// square in the world's pixels less the world's offset): his marker stands 40 pixels in.
int HereX(const Game& g) { return g.HeroX - grid::Centre.x; }
int HereY(const Game& g) { return g.HeroY - grid::Centre.y; }

}  // namespace

void PaintHere(Game& g, RoomCell at, int v) {
    Canvas& level = g.ui.canvas("Level");
    if (InPitWorld(g)) {
        // Mended: a 205xtcy look across into the next road takes that road's frame for
        // the square, while the map box still shows the hero's own road; its marks are
        // recorded for that road's map and not painted over a square of this one.
        if (g.Flags(fl::ZoneMode) == 1 && g.Flags(fl::PitRoad) != g.Flags(fl::DrawnRoad)) return;
        // The map box shows the hero's road: his square within it is where to paint.
        PaintTile(level, v, pit::SectionX(g.Flags(fl::HeroRoadCol), at.dx),
                  pit::SectionY(g.Flags(fl::HeroRoadRow), at.dy));
    } else if (g.ZoomView != 0) {
        // Beside the walking sprite, which stands 64 pixels into the hero's room.
        const int corner = Zoomed(grid::Centre.x);
        PaintTile(level, v, g.ZoomHeroX - corner + Zoomed(at.dx), g.ZoomHeroY - corner + Zoomed(at.dy), true);
    } else {
        // Mended: while an automap card shows another floor's map, a mark of the hero's
        // room is recorded for his floor but not painted over that map, where it stood
        // in a room of the wrong floor.
        if (FloorOnScreen(g) != g.CurrentFloor) return;
        PaintTile(level, v, HereX(g) + at.dx, HereY(g) + at.dy);
    }
}

bool RecordHere(Game& g, RoomCell at, int v) {
    if (InPitWorld(g)) {
        // Mended: a mark goes to the layer of the world the hero is in; the game wrote a
        // VIP met on the Crystal Platforms into the Sulphur Pits' layer, and the pit
        // fixtures into a fixed layer wherever they were met.
        const int layer = pit::LayerOf(g.CurrentFloor);
        return layer >= 0 && RecordPitTile(g, layer, HereX(g) + at.dx, HereY(g) + at.dy, v);
    }
    return RecordTile(g, g.CurrentFloor, HereX(g) + at.dx, HereY(g) + at.dy, v);
}

int RecordedHere(const Game& g, RoomCell at) {
    if (InPitWorld(g)) {
        const int layer = pit::LayerOf(g.CurrentFloor);
        return layer >= 0 ? RecordedPitTile(g, layer, HereX(g) + at.dx, HereY(g) + at.dy) : 0;
    }
    return RecordedTile(g, g.CurrentFloor, HereX(g) + at.dx, HereY(g) + at.dy);
}

void MarkHere(Game& g, RoomCell at, int v) {
    PaintHere(g, at, v);
    RecordHere(g, at, v);
}

void PaintInRoom(Game& g, int row, int col, RoomCell at, int v) {
    Canvas& level = g.ui.canvas("Level");
    if (g.ZoomView != 0)
        PaintTile(level, v, zoom::RoomsLeft + zoom::RoomPixels * col + Zoomed(at.dx) - g.Flags(fl::ZoomCameraX),
                  zoom::RoomsTop + zoom::RoomPixels * row + Zoomed(at.dy) - g.Flags(fl::ZoomCameraY), true);
    else
        PaintTile(level, v, grid::RoomPixels * col + at.dx, grid::RoomPixels * row + at.dy);
}

bool RecordInRoom(GameState& s, int floor, int row, int col, RoomCell at, int v) {
    if (!IsTowerRoom(row, col)) return false;
    return RecordTile(s, floor, grid::RoomPixels * col + at.dx, grid::RoomPixels * row + at.dy, v);
}

int RecordedInRoom(const GameState& s, int floor, int row, int col, RoomCell at) {
    if (!IsTowerRoom(row, col)) return 0;
    return RecordedTile(s, floor, grid::RoomPixels * col + at.dx, grid::RoomPixels * row + at.dy);
}

}  // namespace zorv
