// Zoning: the room described again, with every room check run once more as if the
// hero had just arrived (the Z key and the compass's zone field), and the look into
// a neighbouring room that the 205xtcy chips allow (a right click on the map or on a
// compass direction).
#include <algorithm>
#include <string>
#include <vector>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "movement/detection.h"
#include "movement/movement.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

// The banner over every room description.
constexpr const char* Separator = "$$!@%*&_()!@%*&_()!@%*&_()!@%*&_()!@%*&_()!@%*&_()!@%*&_()!@%*&_()!@_$";
static_assert(std::char_traits<char>::length(Separator) == 70);

// The message window's height once the mini map gives its place back.
// Mended: 570 pixels, its normal height (the mini map's own rule works in pixels too);
// taken as twips, as it was written, the window shrank to a sliver.
constexpr int MessageWindowPixels = 570;

// What the hero sees around him, by where he stands.
std::vector<const char*> AreaLines(const Game& g) {
    const int f = g.CurrentFloor;
    if (InPitWorld(g) && f == 11)
        return {"You're on a Crystal Bridgeway. Reddened clouds violently rush by your face.",
                "Far below you make out the smouldering lunar landscape of the Sulphur Pits."};
    if (InPitWorld(g))
        return {"You're on a Stone Bridgeway in a Varnok's Inferno landscape. Dr Quibbet obviously",
                "designed this maze thru the deadly Sulphorus Pits. Through the rising Mists you",
                "discern a Strange New Tower, over your shoulder, a familiar old evil one!"};
    if (f < 2) return {" You are in the Bowels."};
    if (f == 2)
        return {"It appears that you are in a Disused Car Park. Daubed on the charred and",
                "blackened concrete walls are the words * Control Zone Zero *. By the look",
                "of the concrete roofing, you may be in some type of abandoned Building."};
    if (f == 3)
        return {" The Car park continues on this Floor. Daubed on the charred and blackened",
                "  concrete walls are the words * Control Zone One *. Rotting corpses",
                "   litter the area and the maggot laiden smell is making vomiting an option."};
    if (f == 4)
        return {" The Car park continues on this Floor. Daubed on the chipped and battered",
                "  concrete walls are the words * Control Zone Two *. Signs of a ferocious",
                "   fight are obvious. Even the concrete floor is riddled with bullet holes."};
    if (f == 5)
        return {" Twisted metal. Broken glass. This once was the Mezzanine Floor that separated",
                "  car park from the building proper. The words * Control Zone Three * is daubed."};
    if (f == 6)
        return {" What was once the Foyer of the building above has now been transformed by",
                "  countless bones and skulls. The words * Control Zone Four * drips Human Blood."};
    if (f >= 7 && f <= 9)
        return {" The first floors of the building proper are awash with blood.",
                "  Crazed blood handpaintings coat the walls in a sickening fashion."};
    if (f == 10 || f == 28 || f == 40) return {"   HUD experiencing difficulties ... Please Wait ... "};
    if (f >= 11 && f <= 15)
        return {" Mounds of skulls with shiny fresh red skin still attached and ",
                "  bodies mounted and pieced on large spikes confront your senses."};
    if (f >= 16 && f <= 20)
        return {" A long abondoned living chamber of a forgotten cleric. Long cobwebs hang down",
                "  shrouding the possible exits. You can vaguely make out a Cross and Altar."};
    if ((f >= 21 && f <= 27) || (f >= 29 && f <= 32) || f == 38 || f == 39)
        return {" The building and walls at this point seem to have more in common with",
                "  the inside lining of intestines, a heartbeat pulses in the surface veins."};
    if (f >= 33 && f <= 37) return {" Welcome to the House of Mirrors."};
    if (f >= 41 && f <= 51)
        return {" The walls are literally shaking like reddish jelly. Strewn as far as the",
                "  eye can see are slimy incubating egg pods about 3 feet high."};
    return {"An hideous room of torture and debauchery ..."};
}

// The status labels show the hero's floor again after a map card showed a zone.
void RestoreFloorLabels(Game& g) {
    if (g.Zoning != -1) return;
    g.Zoning = 0;
    Control& l7 = g.form["Label7"];
    l7.caption = " Floor ";
    l7.back = ButtonFace;
    g.form["Label8"].back = ButtonFace;
    // Mended: in a pit world the labels name the hero's road or platform again, as his
    // entry did; they named the tower floor beside the world.
    NameHeroPlace(g);
    g.form["Label16"].back = ButtonFace;
}

// The mini map of an obelisk covers the message window; zoning offers to put it away.
void OfferMiniMapReset(Game& g) {
    if (!g.form["OverallMap"].visible) return;
    if (Ask(g, "Reset Map", " Take Notice !!!", {" The Mini Map will disappear!"}, "Yes", "No", BlackOnYellow)) {
        Control& rtb = g.form["Rtb1"];
        rtb.visible = true;
        g.form["OverallMap"].visible = false;
        rtb.height = MessageWindowPixels * std::max(1, g.ui.twipsPerPixel());
    }
}

void Hint(Game& g, const char* text) {
    SPrompt(g, "");
    CPrompt(g, 14, text);
}

void PitSquareChecks(Game& g, bool crystal) {
    CheckItems(g);
    CheckVips(g);
    if (crystal)
        CrystalRegenner(g, 2);
    else
        SulphurRegenner(g, 2);
    SulphurQuartz(g);
    const int road = g.Flags(fl::PitRoad);
    for (int i = 0; i <= 10; ++i) SulphurEntities(g, 0, road, i);
}

// The section of the pit road the hero stands in, as zoning shows it.
void DrawPitSection(Game& g) {
    if (g.CurrentFloor != 11) {
        ReDrawSulphurPit(g);
        return;
    }
    ReDrawCrystalPlatform(g);
    if (g.Flags(fl::RoadMapShown) == 0) {
        // Without the road's map card the hero's own square is all he sees.
        Canvas& level = g.ui.canvas("Level");
        const int x = pit::SectionX(g.Flags(fl::HeroRoadCol)), y = pit::SectionY(g.Flags(fl::HeroRoadRow));
        level.drawPicture("CrystalRoom", x, y);
        PaintTile(level, tile::HeroMarker, x + 40, y + 40);
    }
}

}  // namespace

bool CardFloorShown(const Game& g) { return g.ZoomView == 0 && g.MapCardFloor >= 0 && g.MapCardFloor <= 53; }

void Zone(Game& g, int Mode) {
    RestoreFloorLabels(g);
    OfferMiniMapReset(g);

    SPrompt(g, "");
    CPrompt(g, 9, Separator);
    SPrompt(g, "");
    const std::string f = Str(g.CurrentFloor - 2), r = Str(g.HeroRow), c = Str(g.HeroCol);
    if (Mode == 0)
        CPrompt(g, 15, "   Zoning room. You are on Floor " + f + " and are in Row " + r + ", Column " + c + ".");
    else
        CPrompt(g, 15, "   205xtcy room Zone. You look into Floor " + f + ", Row " + r + ", Column " + c + ".");
    SPrompt(g, "");

    g.Flags(fl::PromptColour) = 12;
    for (const char* line : AreaLines(g)) SPrompt(g, line);

    CheckToadstool(g);
    g.MapCardFloor = 9999;

    // The companions are only mentioned for the hero's own room.
    if (Mode == 0) {
        if (g.Flags(fl::MorvoStage) == 2) Hint(g, " >>>>>>>>  Brain damaged Morvo here");
        if (g.Flags(fl::DingoWithHero) == -1) Hint(g, " >>>>>>>>  Dingo here");
        if (g.Flags(fl::DogCollared) == 1) Hint(g, " >>>>>>>>  Gay Dog Sparky here");
    }

    // The entity check tells a looked-into room from the hero's own by this.
    g.Flags(fl::ZoneMode) = Sat16(Mode);

    if (InPitWorld(g) && g.CurrentFloor == 11) {
        if (Mode == 0) DrawPitSection(g);
        PitSquareChecks(g, true);
    } else if (InPitWorld(g)) {
        if (Mode == 0) DrawPitSection(g);
        PitSquareChecks(g, false);
    } else {
        if (Mode == 0) {
            // Zoning is also the switch between the zoom view and the floor map.
            if (g.ZoomView == 0) {
                SetZoomHero(g);
            } else {
                g.EdgeScroll = 0;
                ReDrawCurrentFloor(g, g.CurrentFloor);
                PaintTile(g.ui.canvas("Level"), tile::HeroMarker, g.HeroX, g.HeroY);
            }
        }
        CheckItems(g);
        CheckVips(g);
        CheckTraps(g);
        CheckCrows(g);
        CheckTableaus(g);
        CheckEntity(g, 1);
        CheckHoncho(g, 0);
        Check201(g);
        Check202(g);
        ReDrawTrapRoom(g, g.CurrentFloor);
    }

    CheckStamina(g, 1);
    g.Flags(fl::PromptColour) = 8;
    g.Flags(fl::ZoneMode) = 0;
}

namespace {

// Mended: the look's answer is built whole when it is shown; the room checks of the
// look may show dialogs of their own, and each of them took the half-built answer.
void LookNotice(Game& g, const char* header, const char* line = nullptr) {
    Notice(g, "Attention: respect my authoritae!", header,
           line ? std::vector<std::string>{line} : std::vector<std::string>{});
}

void RefuseWall(Game& g) {
    LookNotice(g, " You are stopped from zoning into another room!", " You cannot Zone through a wall!");
}

// Row and column steps of directions 1 NW .. 8 W; Up, Down and anything else stay.
int RowStep(int d) { return (d >= 1 && d <= 3) ? -1 : (d >= 5 && d <= 7) ? 1 : 0; }
int ColStep(int d) { return (d == 1 || d == 7 || d == 8) ? -1 : (d >= 3 && d <= 5) ? 1 : 0; }

struct LookPosition {
    i16 HeroRow, HeroCol, CurrentFloor, HeroX, HeroY, ZoomHeroX, ZoomHeroY;
    i16 PitRoad, HeroRoadRow, HeroRoadCol;
};

LookPosition Save(const Game& g) {
    return {g.HeroRow,
            g.HeroCol,
            g.CurrentFloor,
            g.HeroX,
            g.HeroY,
            g.ZoomHeroX,
            g.ZoomHeroY,
            g.Flags(fl::PitRoad),
            g.Flags(fl::HeroRoadRow),
            g.Flags(fl::HeroRoadCol)};
}

void Restore(Game& g, const LookPosition& p) {
    g.HeroRow = p.HeroRow;
    g.HeroCol = p.HeroCol;
    g.CurrentFloor = p.CurrentFloor;
    g.HeroX = p.HeroX;
    g.HeroY = p.HeroY;
    g.ZoomHeroX = p.ZoomHeroX;
    g.ZoomHeroY = p.ZoomHeroY;
    g.Flags(fl::PitRoad) = p.PitRoad;
    g.Flags(fl::HeroRoadRow) = p.HeroRoadRow;
    g.Flags(fl::HeroRoadCol) = p.HeroRoadCol;
}

}  // namespace

void Check205(Game& g) {
    const int z = g.ChipLevels(chip::Xtcy205);
    if (DetectionOutOfRange(g, z)) {
        LookNotice(g, "205xtcy: You are out of range for your detection level.");
        return;
    }
    if (z <= 0) {
        LookNotice(g, " You are stopped from zoning into another room!", " You need 205xtcy chips!");
        return;
    }
    const int d = g.MoveDirection;
    if (!ExitVisible(DetectedExitCode(g, d), g.CurrentFloor, z)) {
        RefuseWall(g);
        return;
    }

    const int dr = RowStep(d), dc = ColStep(d);
    const int row = g.HeroRow + dr, col = g.HeroCol + dc;
    // Mended: the room checks index the world's tables by the hero's place, so a look
    // may only land on a room (or pit square) that exists; a way that leads anywhere
    // else is as good as a wall to the scan.
    int road = -1;
    if (InPitWorld(g)) {
        road = pit::RoadOfSquare(row, col);
        if (road < 0) {
            RefuseWall(g);
            return;
        }
    } else if (!IsTowerRoom(g.CurrentFloor, row, col)) {
        RefuseWall(g);
        return;
    }

    // Mended: a look taken while an automap card shows a floor first puts the hero's own
    // floor (or pit section) back on the map; the look's marks were painted over the
    // card's floor, which the look's zoning then took for the hero's own.
    if (CardFloorShown(g)) {
        if (InPitWorld(g)) {
            DrawPitSection(g);
        } else {
            ReDrawCurrentFloor(g, g.CurrentFloor);
            PaintTile(g.ui.canvas("Level"), tile::HeroMarker, g.HeroX, g.HeroY);
        }
    }

    // Mended: the labels come back from a card's zone to the hero's own place before
    // the look moves him: its zoning runs on the square looked into, which may lie in
    // the next road, and would name that road.
    RestoreFloorLabels(g);

    const LookPosition saved = Save(g);
    g.HeroRow = Sat16(row);
    g.HeroCol = Sat16(col);
    g.HeroY = Sat16(g.HeroY + 100 * dr);
    g.HeroX = Sat16(g.HeroX + 100 * dc);
    g.ZoomHeroY = Sat16(g.ZoomHeroY + 160 * dr);
    g.ZoomHeroX = Sat16(g.ZoomHeroX + 160 * dc);
    if (road >= 0) {
        // Mended: a square of the next road is seen as part of that road (its tribe,
        // its regenner and its place in that road's section), not of the hero's own.
        const pit::RoadPlace place = pit::PlaceOf(row, col);
        g.Flags(fl::PitRoad) = Sat16(place.road);
        g.Flags(fl::HeroRoadRow) = Sat16(place.row);
        g.Flags(fl::HeroRoadCol) = Sat16(place.col);
    } else {
        g.Flags(fl::HeroRoadRow) = Sat16(g.Flags(fl::HeroRoadRow) + dr);
        g.Flags(fl::HeroRoadCol) = Sat16(g.Flags(fl::HeroRoadCol) + dc);
    }

    Zone(g, 1);

    Restore(g, saved);
    LookNotice(g, " You are zoning into another room!");
}

}  // namespace zorv
