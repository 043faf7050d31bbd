// The special moves of the tower: the cave passages of the cave floors, the masked
// dimensional vortices and the open windows in the tower's outer wall.
#include <string>

#include "combat/combat.h"
#include "core/core.h"
#include "movement/movement.h"
#include "world/world.h"

namespace zorv {

namespace {

// The step was not taken, so the zoom camera stays where it is instead of gliding
// toward the room the input handler aimed it at.
void KeepCamera(Game& g) {
    g.ZoomTargetX = g.Flags(fl::ZoomCameraX);
    g.ZoomTargetY = g.Flags(fl::ZoomCameraY);
}

// The tile of the way tried, in its passage cell of the view shown.
void PaintWayTile(Game& g, int tileNo) {
    Canvas& level = g.ui.canvas("Level");
    // Mended: over an automap card's floor the way is only remembered (see Blocked).
    if (CardFloorShown(g)) return;
    if (g.ZoomView == 0) {
        PaintTile(level, tileNo, g.HeroX + g.PassageX, g.HeroY + g.PassageY);
    } else {
        PaintTile(level, tileNo, g.ZoomHeroX + g.ZoomStepX, g.ZoomHeroY + g.ZoomStepY, true);
        KeepCamera(g);
    }
}

// Plain floor over the cell where whatever stands in the room is drawn.
void ClearOccupant(Game& g) {
    Canvas& level = g.ui.canvas("Level");
    if (CardFloorShown(g)) return;
    if (g.ZoomView == 0) {
        PaintTile(level, tile::Floor, g.HeroX, g.HeroY + 20);
    } else {
        PaintTile(level, tile::Floor, g.ZoomHeroX, g.ZoomHeroY + 32, true);
        KeepCamera(g);
    }
}

// Remembered on the floor map in both views, placed by the floor-map position.
void RecordWayTile(Game& g, int tileNo) {
    g.MapGrid(g.CurrentFloor, (g.HeroY + g.PassageY) / 20, (g.HeroX + g.PassageX) / 20) = static_cast<i16>(tileNo);
}

// The way marker of a vortex or a window: its tile in the passage cell, plain floor
// on the occupant cell, and the tile remembered.
void PaintWayMarker(Game& g, int base) {
    const int t = tile::Of(base, g.MoveDirection);
    PaintWayTile(g, t);
    ClearOccupant(g);
    RecordWayTile(g, t);
}

void Die(Game& g, int colour, const std::string& line) {
    g.Stamina(11) = 0;
    CPrompt(g, colour, line);
    YouAreDead(g);
}

}  // namespace

void CaveMove(Game& g) {
    const int dir = g.MoveDirection;
    // The draw is made for Up and Down too, though they never lead on.
    const int r = g.Draw(10);
    const bool vertical = dir == 9 || dir == 10;
    if (!vertical && r > 4) {
        SPrompt(g, " A winding darkened passageway Leads to ...");
        MoveHero(g);
        return;
    }
    // A cave never leads up or down: the ladder is marked as blocked for good. A
    // compass direction is left unmarked, for it may lead on at the next try.
    if (vertical) {
        const int t = tile::Of(tile::Refused, dir);
        PaintWayTile(g, t);
        RecordWayTile(g, t);
    }
    ClearOccupant(g);
    SPrompt(g, " A short passageway Ends in a Mass Of Debris.");
}

void Vortex(Game& g) {
    // Marked before the draws: the vortex stays on the map whatever it does.
    PaintWayMarker(g, tile::VortexMark);
    if (g.Draw(3) != 0) {
        SPrompt(g, " A magical electrical aura stops you. Masked is a Dimensional Vortex.");
        return;
    }
    SPrompt(g, "");
    if (g.Draw(8) == 0) {
        // Nine 301xtcy chips override a failing vortex.
        if (g.ChipLevels(chip::Xtcy301) >= 9) {
            CPrompt(g, 11, " Consciousness Reporting System chip 9: Vortex Failure Overrided!");
            SPrompt(g, "");
        } else {
            Die(g, 12, " This VORTEX becomes unstable and you FAIL to REMOLECULARISE!");
            return;
        }
    }
    // Anywhere on the same floor, the room he stands in included.
    Rcole(g, 0, g.HeroRow, g.HeroCol);
    g.Exits(g.CurrentFloor, g.HeroRow, g.HeroCol, 0) = 1;
    g.ZoomHeroX = zoom::CentreX;
    g.ZoomHeroY = zoom::CentreY;
    SetHeroXandY(g);
    // Mended: the zoom view of his own floor is up now, an automap card's view is over.
    g.MapCardFloor = 9999;
    CPrompt(g, 13, " You have Vortexed ...");
    AfterHeroMoves(g);
    PlaySound(g, 1, 16);
    Notice(g, "Attention: Vortex Alert!", " You have vortexed ...", {" Trippy !!!"});
}

void Window(Game& g) {
    PaintWayMarker(g, tile::Window);
    SPrompt(g, "");
    if (!Carried(g, item::FlyingCape)) {
        Die(g, 13, " You climb out the Window and fall to your death ...");
        return;
    }
    if (g.Draw(5) == 0) {
        Die(g, 12, " You climb out the Window but an ARCHANGEL flies down and rips you in two ...");
        return;
    }
    CPrompt(g, 13, " You climb out the Window but manage to glide back in with your Flying Cape!");
    PlaySound(g, 1, 16);
    if (g.CurrentFloor < 33 || g.CurrentFloor > 37) return;

    // Around the House of Mirrors: along the side the window is on. The row test comes
    // first, so from a corner the glide runs along the north or south side.
    if (g.HeroRow == 0 || g.HeroRow == 4) {
        g.HeroCol = static_cast<i16>(g.Draw(6));
    } else if (g.HeroCol == 0 || g.HeroCol == 5) {
        g.HeroRow = static_cast<i16>(g.Draw(5));
    }
    // Mended: the room glided into is seen; left unvisited, the redraw would cover the
    // hero with the black of an unknown room.
    g.Exits(g.CurrentFloor, g.HeroRow, g.HeroCol, 0) = 1;
    g.ZoomHeroX = zoom::CentreX;
    g.ZoomHeroY = zoom::CentreY;
    SetHeroXandY(g);
    // Mended: as after the vortex, the view of an automap card is over.
    g.MapCardFloor = 9999;
    AfterHeroMoves(g);
    Notice(g, "Attention: Window Alert!", " You have glided around with your Flying Cape ...", {" Wild !!!"});
}

}  // namespace zorv
