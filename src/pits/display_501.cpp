// The 501xtcy chips' creature display: markers on the map box for the live creatures
// in the rooms or squares around the hero, more neighbours the more chips he holds, and
// from ten chips every creature in sight. The markers are only painted: the next full
// redraw of the map takes them away, and in the pits each display wipes its own last
// markers before painting the new ones.
#include "core/core.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

struct Neighbour {
    int dr, dc;
    int tower, pits, regenner;  // the 501xtcy level each display needs
};

// In the order they are tested.
// clang-format off
constexpr Neighbour Neighbours[8] = {
    {-1,  0, 1, 3, 0},  // north
    { 1,  0, 1, 3, 0},  // south
    { 0, -1, 2, 3, 0},  // west
    { 0,  1, 2, 3, 0},  // east
    {-1, -1, 5, 5, 5},  // north-west
    {-1,  1, 5, 5, 5},  // north-east
    { 1,  1, 6, 6, 6},  // south-east
    { 1, -1, 6, 6, 6},  // south-west
};
// clang-format on

constexpr int AllInSight = 10;

// The neighbour lies inside the 5 by 6 grid of the floor or the road.
bool InsideGrid(const Neighbour& n, int row, int col) {
    return (n.dr >= 0 || row > 0) && (n.dr <= 0 || row < 4) && (n.dc >= 0 || col > 0) && (n.dc <= 0 || col < 5);
}

// The neighbour (dr, dc) of the hero that a creature at offset (dRow, dCol) stands in,
// when the display's level covers it; nullptr when none does.
template <int Neighbour::*Need>
const Neighbour* Covered(int dRow, int dCol, int heroRow, int heroCol, int level) {
    for (const Neighbour& n : Neighbours)
        if (dRow == n.dr && dCol == n.dc && InsideGrid(n, heroRow, heroCol) && level >= n.*Need) return &n;
    return nullptr;
}

// Clears the section's squares but the hero's to bare floor, each at its spot (x, y)
// within the square, where the display paints its creatures.
void ClearSection(Canvas& map, int heroRow, int heroCol, int x, int y) {
    for (int r = 0; r < pit::RoadRows; ++r)
        for (int c = 0; c < pit::RoadCols; ++c)
            if (r != heroRow || c != heroCol) PaintTile(map, tile::Floor, pit::SectionX(c, x), pit::SectionY(r, y));
}

}  // namespace

void Check501(Game& g, int& L) {
    // Mended: a floor outside the tower's 54 shows nothing; an automap card of the
    // floor above the top floor used to read its rooms beyond the tables.
    if (L < 0 || L > 53) return;
    const int level = g.ChipLevels(chip::Xtcy501);
    Canvas& map = g.ui.canvas("Level");
    const bool zoom = g.ZoomView == 1;
    for (int c = 0; c <= 6; ++c)
        for (int t = 0; t <= 10; ++t) {
            if (g.EntityLife(c, t) >= 9990) continue;
            const int row = g.EntityRow(c, t), col = g.EntityCol(c, t);
            if (row < 0 || row > 4 || col < 0 || col > 5) continue;
            if (g.EntityFloor(c, t) != L || g.Exits(L, row, col, ex::Visited) == 0) continue;
            int dr = row - g.HeroRow, dc = col - g.HeroCol;
            if (level < AllInSight) {
                const Neighbour* n = Covered<&Neighbour::tower>(dr, dc, g.HeroRow, g.HeroCol, level);
                if (!n) continue;
            }
            if (zoom)
                map.drawCell("ZoomEntity", 4, g.ZoomHeroX + grid::ZoomRoomPixels * dc,
                             g.ZoomHeroY + grid::ZoomCellPixels + grid::ZoomRoomPixels * dr);
            else if (level >= AllInSight)
                PaintTile(map, tile::Entity, 100 * col + 40, 100 * row + 60);
            else
                PaintTile(map, tile::Entity, g.HeroX + 100 * dc, g.HeroY + 20 + 100 * dr);
        }
}

void Sulphur501(Game& g) {
    if (!InPitWorld(g)) return;
    const int road = g.Flags(fl::PitRoad);
    if (!pit::IsRoad(road)) return;
    const int heroRow = g.Flags(fl::HeroRoadRow), heroCol = g.Flags(fl::HeroRoadCol);
    Canvas& map = g.ui.canvas("Level");
    ClearSection(map, heroRow, heroCol, 40, 60);

    const int level = g.ChipLevels(chip::Xtcy501);
    for (int s = 0; s <= 10; ++s) {
        if (g.PitEntityLife(road, s) <= 0 || g.PitEntityFloor(road, s) != g.CurrentFloor) continue;
        const int row = g.PitEntityRow(road, s), col = g.PitEntityCol(road, s);
        if (level < AllInSight && !Covered<&Neighbour::pits>(row - heroRow, col - heroCol, heroRow, heroCol, level))
            continue;
        PaintTile(map, tile::Entity, pit::SectionX(col, 40), pit::SectionY(row, 60));
    }
}

void Regenner501(Game& g) {
    if (!InPitWorld(g)) return;
    const int road = g.Flags(fl::PitRoad);
    if (!pit::IsRoad(road)) return;
    const int heroRow = g.Flags(fl::HeroRoadRow), heroCol = g.Flags(fl::HeroRoadCol);
    Canvas& map = g.ui.canvas("Level");
    ClearSection(map, heroRow, heroCol, 60, 40);

    const int v = vip::Regenner(road);
    if (g.VipFloor(v) <= 0) return;
    const Neighbour* n = Covered<&Neighbour::regenner>(g.VipRow(v) - g.HeroRow, g.VipCol(v) - g.HeroCol, heroRow,
                                                       heroCol, g.ChipLevels(chip::Xtcy501));
    if (n) PaintTile(map, tile::Vip(v), pit::SectionX(heroCol + n->dc, 60), pit::SectionY(heroRow + n->dr, 40));
}

}  // namespace zorv
