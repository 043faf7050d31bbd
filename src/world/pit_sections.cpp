#include "core/core.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

// The 501xtcy level at which the platform drawing shows the road's creatures, and
// the one at which it shows the regenner too.
constexpr int Creature501Level = 7;
constexpr int Regenner501Level = 8;

// Mended: a road outside 0..7 draws the background alone; the old drawing read its
// section from beyond the tables.
bool ValidRoad(int road) { return pit::IsRoad(road); }

// The automap cards draw other roads (and the other world) by setting PitRoad for
// the time of the drawing, so PitRoad alone does not say the hero stands there.
// Mended: the marker belongs only on the section of the road his own square lies in,
// in the world he is walking; it used to be painted on every section a card showed.
bool HeroOnShownSection(const Game& g, int worldFloor) {
    return InPitWorld(g) && g.CurrentFloor == worldFloor &&
           pit::RoadOfSquare(g.HeroRow, g.HeroCol) == g.Flags(fl::PitRoad);
}

void PaintHeroMarker(Game& g, Canvas& c) {
    c.drawCell(std::string(SheetZorv600.name), tile::HeroMarker,
               pit::SectionX(g.Flags(fl::HeroRoadCol), grid::Centre.x),
               pit::SectionY(g.Flags(fl::HeroRoadRow), grid::Centre.y));
}

}  // namespace

void ReDrawSulphurPit(Game& g) {
    g.ZoomView = 0;
    g.heroPlatformShown = false;
    Canvas& c = g.ui.canvas("Level");
    c.clear();
    c.drawPicture("SulphurMap", 0, 0);

    const int road = g.Flags(fl::PitRoad);
    if (!ValidRoad(road)) return;
    // The marker goes first: a tile remembered in his centre cell covers it.
    if (HeroOnShownSection(g, pit::SulphurFloor)) PaintHeroMarker(g, c);
    RedrawPitSection(c, g, pit::SulphurLayer, pit::SectionFirstRow[road], pit::SectionFirstCol[road]);
}

void ReDrawCrystalPlatform(Game& g) {
    g.ZoomView = 0;
    g.heroPlatformShown = false;
    Canvas& c = g.ui.canvas("Level");
    c.clear();
    c.drawPicture("CrystalMap", 0, 0);

    const int road = g.Flags(fl::PitRoad);
    if (ValidRoad(road)) {
        const int firstRow = pit::SectionFirstRow[road], firstCol = pit::SectionFirstCol[road];
        // A 73 in a square's centre cell records that the hero has mapped the square:
        // it shows as the whole lit platform, never as a tile.
        for (int r = 0; r < pit::RoadRows; ++r)
            for (int col = 0; col < pit::RoadCols; ++col) {
                const pit::Square sq = pit::SquareOf(road, r, col);
                if (g.PitMapGrid(pit::CrystalLayer, pit::CentreCellRow(sq.row), pit::CentreCellCol(sq.col)) ==
                    tile::HeroMarker)
                    c.drawPicture("CrystalRoom", pit::SectionX(col), pit::SectionY(r));
            }
        RedrawPitSection(c, g, pit::CrystalLayer, firstRow, firstCol, tile::HeroMarker);
        // On the platforms the hero stays in sight over everything.
        if (HeroOnShownSection(g, pit::CrystalFloor)) {
            PaintHeroMarker(g, c);
            g.heroPlatformShown = true;
        }
        // Drawn from the tower, it is the gateway's drawing of the road he steps onto
        // (his first step redraws only when the road differs from the one drawn last).
        if (!InPitWorld(g)) g.heroPlatformShown = true;
    }

    const int level = g.ChipLevels(chip::Xtcy501);
    if (level >= Creature501Level) Sulphur501(g);
    if (level >= Regenner501Level) Regenner501(g);
}

}  // namespace zorv
