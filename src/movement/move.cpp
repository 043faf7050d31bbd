// Carrying out an accepted step on a tower floor, and the work that ends every
// counted move.
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "movement/movement.h"
#include "saves/saves.h"
#include "world/world.h"

namespace zorv {

namespace {

// Room changes of the eight compass directions (1 NW .. 8 W).
constexpr int RowStep[9] = {0, -1, -1, -1, 0, 1, 1, 1, 0};
constexpr int ColStep[9] = {0, -1, 0, 1, 1, 1, 0, -1, -1};

void StartTimer(Game& g, const char* name, int interval) {
    if (!g.timers.has(name)) return;
    // Mended: a running timer is left alone; restarting it on every step pushed its
    // next tick away for as long as the hero kept walking.
    if (!g.timers.enabled(name)) g.timers.enable(name, interval);
}

void StopTimer(Game& g, const char* name) {
    if (g.timers.has(name)) g.timers.disable(name);
}

}  // namespace

int PassageTile(int E, int direction, int floor, int chips204) {
    int base = -1;
    switch (E) {
        // clang-format off
        case 0: case 2: case 4: case 6: case 7: case 9: case 25: case 47:
            base = 9;
            break;
        case 21:  // the House diagonals are remembered only with the fifth 204xtcy chip
            if (chips204 >= 5) base = 9;
            break;
        case ex::Cave:
            base = 279;
            break;
        case ex::BowelsStairs: case ex::OrbStairs: case ex::MedallionStairs: case 48:
            base = 39;
            break;
        case 17: case ex::AbbeyEntry: case 32:
            if (chips204 >= 2) base = 39;
            break;
        case 62:
            if (chips204 >= 5) base = 39;
            break;
        case ex::Stairs:
            // The deeper the cave, the more chips it takes to remember its stairs;
            // floor 35 never remembers them.
            if ((chips204 >= 1 && floor < 15) || (chips204 >= 4 && floor < 35) || (chips204 >= 7 && floor > 35))
                base = 39;
            break;
        case 49:
            base = 1;
            break;
        case ex::TrapRoom:
            base = 29;
            break;
        default:
            break;
            // clang-format on
    }
    return base < 0 ? 0 : base + direction;
}

void MoveHero(Game& g) {
    const int dir = g.MoveDirection;
    Canvas& level = g.ui.canvas("Level");

    g.OldHeroY = g.HeroY;
    g.HeroY = Sat16(g.HeroY + g.StepY);
    g.OldHeroX = g.HeroX;
    g.HeroX = Sat16(g.HeroX + g.StepX);

    // The Scribe Card leaves a figure in the centre of every room the hero leaves.
    if (g.Flags(fl::ScribeCardOn) == 1) RecordTile(g, g.CurrentFloor, g.OldHeroX, g.OldHeroY, tile::WhiteFigure);

    if (g.ZoomView == 0) {
        PaintTile(level, tile::Floor, g.OldHeroX, g.OldHeroY);
        PaintTile(level, tile::Floor, g.OldHeroX, g.OldHeroY + 20);
    } else if (g.timers.has("ZOOM_T") && !g.timers.enabled("ZOOM_T")) {
        g.timers.enable("ZOOM_T", 1);
    }

    Prompt(g, 0);

    // The way just used, by the code on this side of it (read before the hero leaves).
    const int E = g.Exits(g.CurrentFloor, g.HeroRow, g.HeroCol, dir);
    const int passage = PassageTile(E, dir, g.CurrentFloor, g.ChipLevels(chip::Xtcy204));
    if (passage != 0) {
        const int x = g.OldHeroX + g.PassageX, y = g.OldHeroY + g.PassageY;
        if (g.ZoomView == 0) PaintTile(level, passage, x, y);
        RecordTile(g, g.CurrentFloor, x, y, passage);
    }

    if (dir >= 1 && dir <= 8) {
        g.HeroRow = Sat16(g.HeroRow + RowStep[dir]);
        g.HeroCol = Sat16(g.HeroCol + ColStep[dir]);
    } else {
        g.CurrentFloor = Sat16(g.CurrentFloor + (dir == 9 ? 1 : -1));
        g.TempText1 = Str(g.CurrentFloor - 2);
        g.form["Label8"].caption = " " + g.TempText1 + " ";
        SetTower(g, g.CurrentFloor);
    }

    if (g.HeroRow < 0 || g.HeroRow > 4 || g.HeroCol < 0 || g.HeroCol > 5) {
        g.Stamina(11) = 0;
        SPrompt(g, "");
        CPrompt(g, 12, " You fall out of Zorvanne Tower to your DEATH!");
        YouAreDead(g);
        return;
    }

    g.Exits(g.CurrentFloor, g.HeroRow, g.HeroCol, 0) = 1;

    if (g.ZoomView == 1 && (dir == 9 || dir == 10)) {
        ReDrawZoomFloor(g, g.CurrentFloor);
        level.drawCell("CharClip1", g.Flags(fl::CharacterSprite) + 2, g.ZoomHeroX, g.ZoomHeroY);
    }

    // Mended: the step puts the hero's own floor back on the map box, so the view of an
    // automap card is over; left at the card's floor until the next zoning, the floor-2
    // animations and the Crow Lord took the hero's floor for the card's.
    g.MapCardFloor = 9999;
    if (g.ZoomView == 0) {
        ReDrawCurrentFloor(g, g.CurrentFloor);
        PaintTile(level, tile::HeroMarker, g.HeroX, g.HeroY);
        AfterHeroMoves(g);
    } else {
        // The glide draws the way and runs the after-move work when it arrives.
        g.ZoomMovePending = 1;
    }

    // The regenners act only on the pit floors, once their quest stage has come.
    const int quest = g.Flags(fl::QuestNumber);
    if ((quest > 16 && g.CurrentFloor == 11) || (quest > 7 && g.CurrentFloor == 2)) {
        StartTimer(g, "REGFIRE_T", 10000);
        StartTimer(g, "REGMOVE_T", 20000);
    } else {
        StopTimer(g, "REGFIRE_T");
        StopTimer(g, "REGMOVE_T");
    }

    g.Flags(fl::TrapEscape) = 0;
}

void AfterHeroMoves(Game& g) {
    g.Flags(fl::MoveCount) = Sat16(g.Flags(fl::MoveCount) + 1);
    // Mended: reaching or passing the mark ends the day, so a mark that a load or an
    // edit left behind the count cannot stop the days from ending.
    if (g.Flags(fl::MoveCount) >= g.Flags(fl::DayEndMove)) Dream(g);
    CheckVirus(g);
    CheckItems(g);
    CheckVips(g);
    CheckTraps(g);
    CheckCrows(g);
    CheckTableaus(g);
}

}  // namespace zorv
