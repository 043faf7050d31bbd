// A step of the hero inside a pit world: the trail on the road's map, the warps of the
// Crystal Platforms, the road rule, the section and the mini map, and the checks of the
// square reached. A pit step is not a tower move: it counts in the world's own path
// counter and never ends the day.
#include "characters/characters.h"
#include "core/core.h"
#include "movement/movement.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

constexpr int OwnPlaceShown = 9999;  // MapCardFloor while the map shows the hero's own place

constexpr int RowStep[11] = {0, -1, -1, -1, 0, 1, 1, 1, 0, 0, 0};
constexpr int ColStep[11] = {0, -1, 0, 1, 1, 1, 0, -1, -1, 0, 0};

// The warp squares of the Crystal Platforms: a step off one, whatever its direction,
// lands elsewhere. Tested in this order; the first that matches applies (0: any
// direction; the Up and Down of the warp at (-1, 0) share a row).
struct Warp {
    int row, col;
    int dir;
    int toRow, toCol;
};
// clang-format off
constexpr Warp Warps[] = {
    {-5, 0, 0, 5, -2},
    {0, -6, 0, 9, -1},
    {8, -5, 0, 7, 0},
    {9, 11, 0, 1, 9},
    {-1, 0, 1, -2, 0},
    {-1, 0, 2, -1, 2},
    {-1, 0, 3, -2, 1},
    {-1, 0, 4, -2, 2},
    {-1, 0, 5, -1, 4},
    {-1, 0, 6, -2, 3},
    {-1, 0, 7, -2, 4},
    {-1, 0, 8, -1, 5},
    {-1, 0, 9, -3, -3},
    {-1, 0, 10, -3, -3},
};
// clang-format on

const Warp* WarpFrom(int row, int col, int dir) {
    for (const Warp& w : Warps)
        if (w.row == row && w.col == col && (w.dir == 0 || w.dir == dir)) return &w;
    return nullptr;
}

// The trail tile a step along `code` leaves in its world's layer, or 0 for none: paths
// always, secret paths once the 204xtcy chips map them (three in the Sulphur Pits, six
// on the platforms); the platforms' Up and Down (52) never. Only while the road's map
// is shown.
int TrailTile(const Game& g, bool crystal, int code, int dir) {
    if (g.Flags(fl::RoadMapShown) != 1) return 0;
    const int chips204 = g.ChipLevels(chip::Xtcy204);
    if (crystal && code == ex::CrystalSecretPath && chips204 >= 6) return tile::Of(tile::CrystalSecretPath, dir);
    if (!crystal && code == ex::SulphurSecretPath && chips204 >= 3) return tile::Of(tile::LavaSecretPath, dir);
    if (crystal && code == ex::CrystalPath) return tile::Of(tile::CrystalPath, dir);
    if (!crystal && code == ex::SulphurPath) return tile::Of(tile::LavaPath, dir);
    return 0;
}

// The road's map is shown while its cards are carried: in the Sulphur Pits its Sulphur
// card, on the platforms its Crystal card and its Sulphur card as well.
bool RoadMapCarried(const Game& g, bool crystal, int road) {
    if (crystal && !Carried(g, pit::CrystalCard[road])) return false;
    return Carried(g, pit::SulphurCard[road]);
}

// The section of the hero's own road, drawn afresh; the road drawn is his.
void DrawOwnSection(Game& g, bool crystal) {
    g.Flags(fl::DrawnRoad) = g.Flags(fl::PitRoad);
    if (crystal)
        ReDrawCrystalPlatform(g);
    else
        ReDrawSulphurPit(g);
}

}  // namespace

void SulphurMove(Game& g) {
    const bool crystal = g.CurrentFloor == pit::CrystalFloor;
    const int layer = crystal ? pit::CrystalLayer : pit::SulphurLayer;
    const int dir = g.MoveDirection;
    if (dir < 1 || dir > 10) return;
    const int code = PitExit(g, layer, g.HeroRow, g.HeroCol, dir);
    const Warp* warp = crystal ? WarpFrom(g.HeroRow, g.HeroCol, dir) : nullptr;
    const int toRow = warp ? warp->toRow : g.HeroRow + RowStep[dir];
    const int toCol = warp ? warp->toCol : g.HeroCol + ColStep[dir];
    // Mended: a step lands on a road of the world; a path that would lead off the world
    // or into the floor's rooms (only a damaged world could hold one) is refused as
    // boulders, where the old step walked the hero off the tables.
    if (!pit::IsWorldFloor(g.CurrentFloor) || !pit::IsRoadSquare(toRow, toCol)) {
        SulphurBlock(g);
        return;
    }

    // Mended: a step ends an automap card's view, as a tower step does. While a card's
    // view may be up (a floor, another road or the other world: MapCardFloor is back at
    // 9999 only once the hero's own place is shown), his own section is drawn afresh
    // first and the trail and his marker go onto it; they used to be painted over the
    // card's map, where they stayed until the road changed or the player zoned. The
    // first step in from a gateway finds the road already drawn by the gateway.
    if (g.MapCardFloor != OwnPlaceShown) {
        if (InPitWorld(g)) DrawOwnSection(g, crystal);
        g.MapCardFloor = OwnPlaceShown;
    }

    Canvas& level = g.ui.canvas("Level");
    g.OldHeroX = g.HeroX;
    g.OldHeroY = g.HeroY;
    g.HeroX = Sat16(g.HeroX + g.StepX);
    g.HeroY = Sat16(g.HeroY + g.StepY);
    g.Flags(fl::PrevRoadRow) = g.Flags(fl::HeroRoadRow);
    g.Flags(fl::PrevRoadCol) = g.Flags(fl::HeroRoadCol);
    const int prevRow = g.Flags(fl::PrevRoadRow), prevCol = g.Flags(fl::PrevRoadCol);

    // The square being left: the marker and the creature below it go, and without its
    // map a platform falls back into the dark.
    PaintTile(level, tile::Floor, pit::SectionX(prevCol, 40), pit::SectionY(prevRow, 40));
    PaintTile(level, tile::Floor, pit::SectionX(prevCol, 40), pit::SectionY(prevRow, 60));
    if (crystal && g.Flags(fl::RoadMapShown) == 0)
        level.drawPicture("CrystalBlank", pit::SectionX(prevCol), pit::SectionY(prevRow));

    if (const int trail = TrailTile(g, crystal, code, dir)) {
        PaintTile(level, trail, pit::SectionX(prevCol, 40 + g.PassageX), pit::SectionY(prevRow, 40 + g.PassageY));
        RecordPitTile(g, layer, g.OldHeroX + g.PassageX, g.OldHeroY + g.PassageY, trail);
    }

    const bool miniMap = g.form["OverallMap"].visible;
    if (miniMap)
        PaintTile(g.ui.canvas("OverallMap"), tile::WhiteFigure, pit::MiniMapX(g.HeroCol), pit::MiniMapY(g.HeroRow));

    g.HeroRow = Sat16(toRow);
    g.HeroCol = Sat16(toCol);
    if (warp) {
        SetHeroXandY(g);
        SPrompt(g, "");
        g.Direction = "You have WARPED elsewhere ...";
    }

    // The road rule.
    g.Flags(fl::RoadMapShown) = 1;
    const pit::RoadPlace place = pit::PlaceOf(g.HeroRow, g.HeroCol);
    g.Flags(fl::PitRoad) = Sat16(place.road);
    g.Flags(fl::HeroRoadRow) = Sat16(place.row);
    g.Flags(fl::HeroRoadCol) = Sat16(place.col);
    if (crystal) g.form["Label8"].caption = pit::PlatformLabel(place.road);
    if (!RoadMapCarried(g, crystal, place.road)) g.Flags(fl::RoadMapShown) = 0;
    g.Flags(fl::InPits) = -1;
    const bool mapShown = g.Flags(fl::RoadMapShown) == 1;

    Prompt(g, warp ? 1 : 0);

    if (g.Flags(fl::PitRoad) != g.Flags(fl::DrawnRoad)) DrawOwnSection(g, crystal);

    const int x = pit::SectionX(place.col), y = pit::SectionY(place.row);
    if (crystal) {
        // A platform the hero has stood on with its map is known from now on.
        if (mapShown)
            g.PitMapGrid(pit::CrystalLayer, pit::CentreCellRow(g.HeroRow), pit::CentreCellCol(g.HeroCol)) =
                tile::HeroMarker;
        level.drawPicture("CrystalRoom", x, y);
        if (mapShown) ReDrawCrystalPlatform(g);
    }
    PaintTile(level, tile::HeroMarker, x + 40, y + 40);
    if (miniMap)
        PaintTile(g.ui.canvas("OverallMap"), tile::YellowFigure, pit::MiniMapX(g.HeroCol), pit::MiniMapY(g.HeroRow));

    CheckItems(g);
    for (int slot = 0; slot <= 10; ++slot) SulphurEntities(g, 0, g.Flags(fl::PitRoad), slot);
    if (crystal) {
        g.Flags(fl::CrystalPathMoves) = Sat16(g.Flags(fl::CrystalPathMoves) + 1);
        CrystalRegenner(g, 1);
    } else {
        g.Flags(fl::SulphurPathMoves) = Sat16(g.Flags(fl::SulphurPathMoves) + 1);
        SulphurRegenner(g, 1);
    }
    CheckVips(g);
    SulphurQuest(g);
    SulphurQuartz(g);
}

}  // namespace zorv
