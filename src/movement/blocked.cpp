// Refused steps: the blocked-way marker, the grey message and, for a few ways, a
// dialog that says why; in the pit worlds the boulders.
#include <string>

#include "core/core.h"
#include "movement/movement.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

void Blocked(Game& g) {
    const int dir = g.MoveDirection;
    const int marker = tile::Of(tile::Refused, dir);
    Canvas& level = g.ui.canvas("Level");
    if (g.ZoomView == 0) {
        // Mended: over an automap card's floor the marker is only remembered; it was
        // painted there, on a floor the hero is not on.
        if (!CardFloorShown(g)) {
            PaintTile(level, marker, g.HeroX + g.PassageX, g.HeroY + g.PassageY);
            PaintTile(level, tile::Floor, g.HeroX, g.HeroY + 20);
        }
    } else {
        PaintTile(level, marker, g.ZoomHeroX + g.ZoomStepX, g.ZoomHeroY + g.ZoomStepY, true);
        PaintTile(level, tile::Floor, g.ZoomHeroX, g.ZoomHeroY + 32, true);
        // No glide toward the room that was refused.
        g.ZoomTargetX = g.Flags(fl::ZoomCameraX);
        g.ZoomTargetY = g.Flags(fl::ZoomCameraY);
    }
    // The marker is kept on the floor map in both views, placed by the floor-map position.
    RecordTile(g, g.CurrentFloor, g.HeroX + g.PassageX, g.HeroY + g.PassageY, marker);

    g.Flags(fl::PromptColour) = 8;

    const int e = g.Exits(g.CurrentFloor, g.HeroRow, g.HeroCol, dir);
    if (e == ex::ClosedWindow || e == ex::HouseStraightWindow) {
        SPrompt(g, " The Window is Closed!");
        Notice(g, "Closed Window", " No Exit!",
               {" Up high on Zorvanne Tower you can see far into the distance.",
                "  Scorched plains, a Varnok's Inferno landscape. Paths twist here and",
                "  there through a maze of Sulphorus Pits. Through the rising Mists you",
                "  discern a half finished construction. A large sign says, 'Zorvanne",
                "  Productions Presents: Zorvanne Tower Multiplayer! Coming Soon ...'"});
    } else if (e == ex::HouseExit && g.Flags(fl::DingoWithHero) != -1) {
        SPrompt(g, "The way is Blocked!");
        Notice(g, "Attention!", " You are not permitted to leave the House yet ...", {" The way is blocked."});
    } else if (e == ex::HouseClosedWindow) {
        SPrompt(g, "The Window is Closed!");
    } else {
        SPrompt(g, "The way is Blocked!");
    }
}

void SulphurBlock(Game& g) {
    const bool sulphur = g.CurrentFloor == 2;
    SPrompt(g, sulphur ? "The way is blocked by chunks of sulphurous boulders!"
                       : "The way is blocked by crystal boulders!");
    if (g.Flags(fl::RoadMapShown) == 0) return;

    const int dir = g.MoveDirection;
    const int area = sulphur ? 0 : 1;
    // The passage cell on the whole pit world's map.
    const int x = g.HeroX + g.PassageX, y = g.HeroY + g.PassageY;
    const bool boulders = (sulphur && PitExit(g, 0, g.HeroRow, g.HeroCol, dir) == ex::SulphurBoulders) ||
                          (g.CurrentFloor == 11 && PitExit(g, 1, g.HeroRow, g.HeroCol, dir) == ex::CrystalBoulders);
    if (boulders) {
        const int boulder = tile::Of(tile::Boulder, dir);
        // Mended: as on a tower floor, not painted over an automap card's floor.
        if (!CardFloorShown(g))
            PaintTile(g.ui.canvas("Level"), boulder, pit::SectionX(g.Flags(fl::HeroRoadCol), 40 + g.PassageX),
                      pit::SectionY(g.Flags(fl::HeroRoadRow), 40 + g.PassageY));
        RecordPitTile(g, area, x, y, boulder);
    } else {
        // Any other refusal (the way back included) forgets what the cell showed.
        RecordPitTile(g, area, x, y, tile::None);
    }
}

}  // namespace zorv
