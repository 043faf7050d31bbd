// The ways into and out of the pit worlds: the gateways of floors 2 and 11, the ways
// back into the tower, and the pit timers they start and stop.
#include <algorithm>

#include "core/core.h"
#include "movement/movement.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

// Room changes of the eight compass directions (1 NW .. 8 W); Up and Down change none.
constexpr int RowStep[11] = {0, -1, -1, -1, 0, 1, 1, 1, 0, 0, 0};
constexpr int ColStep[11] = {0, -1, 0, 1, 1, 1, 0, -1, -1, 0, 0};

int RowAfter(const Game& g) { return g.HeroRow + RowStep[g.MoveDirection]; }
int ColAfter(const Game& g) { return g.HeroCol + ColStep[g.MoveDirection]; }

// The four Wind Roads of floor 2, in the order the floor's edges are tested.
struct WindRoad {
    int road;
    int chips206;  // at least
    int guardian;  // the item that opens it
    const char* sign;
    const char* statue;
};
// clang-format off
constexpr WindRoad North{0, 1, item::PaperTiger,
    "A sign! The Grand Gateway of the North Wind Road! Enter at your Peril!",
    "    A statue of a huge Tiger towers over you. It chuckles merrily ..."};
constexpr WindRoad East{2, 2, item::BambooMonkey,
    "A sign! - The Grand Gateway of the East Wind Road! Enter at your Peril!",
    "       A statue of an adult Monkey leers at you. Its lips curl ..."};
constexpr WindRoad South{4, 3, item::PorcellanOx,
    "A sign! - The Grand Gateway of the South Wind Road! Enter at your Peril!",
    "       A statue of a large Ox towers over you. It smiles benignly ..."};
constexpr WindRoad West{6, 4, item::ChinaDragon,
    "A sign! - The Grand Gateway of the West Wind Road! Enter at your Peril!",
    "       A statue of a mighty Dragon hovers over you. It laughs gaily ..."};
// clang-format on

// The gateway of a floor-2 room: by the edge the room lies on, north first, then east,
// west and south, so a corner room counts for the first edge tested.
const WindRoad* WindRoadOf(int row, int col) {
    if (row == 0) return &North;
    if (col == 5) return &East;
    if (col == 0) return &West;
    if (row == 4) return &South;
    return nullptr;
}

// The item that lets the hero back out of a Sulphur road; -1 for the diagonal roads,
// which have none.
int ReturnItem(int road) {
    switch (road) {
        case 0: return item::TigerTesticles;
        case 2: return item::MonkeysNuts;
        case 4: return item::OxTongue;
        case 6: return item::DragonClaw;
        default: return -1;
    }
}

constexpr const char* Girders = " Years ago, the Tower was pierced by giant needle like crystal girders. Go see!";

void Enable(Game& g, const char* name, int interval) {
    if (g.timers.has(name)) g.timers.enable(name, interval);
}

void Refuse(Game& g) {
    SPrompt(g, "");
    SPrompt(g, "Unfortunately, the free world must wait for salvation! Doh!!!");
    SPrompt(g, "");
    PlaySound(g, 1, 34);
    Notice(
        g, "Attention!", " No entry to the Sulphur Pits.",
        {" You requriements are twofold:", "", "   1) sufficient 206xtcy Access chips", "", "   2) the Guardian item"});
}

}  // namespace

void StartPitTimers(Game& g) {
    const int floor = g.CurrentFloor;
    const int evolutionary = floor == pit::SulphurFloor   ? g.ChipLevels(chip::Xtcy110)
                             : floor == pit::CrystalFloor ? g.ChipLevels(chip::Xtcy704)
                                                          : 0;
    // Mended: the refresh comes every 60 - 5n seconds for n chips; the chips stop at
    // eleven, but a count beyond it must never make the timer fire without pause.
    if (evolutionary >= 1) Enable(g, "XTCY110_T", std::max(5000, (60 - 5 * evolutionary) * 1000));
    Enable(g, "ENTREGEN_T", 30000);
    Enable(g, "ENTMOVE_T", 15000);
    if (!Carried(g, item::OxygenChewingGum)) Enable(g, "OXYGEN_T", 20000);
    const int quest = g.Flags(fl::QuestNumber);
    if (!g.timers.enabled("REGFIRE_T") &&
        ((quest > 16 && floor == pit::CrystalFloor) || (quest > 7 && floor == pit::SulphurFloor))) {
        Enable(g, "REGFIRE_T", 10000);
        Enable(g, "REGMOVE_T", 20000);
    }
    Enable(g, "ROUND_T", 2000);
    Enable(g, "BAZOOKA_T", 3000);
    Enable(g, "RADIATION_T", 4000);
}

void SulphurExit(Game& g) {
    for (const char* t : pit::OnlyTimers)
        if (g.timers.has(t)) g.timers.disable(t);
}

void ClearPitWorlds(Game& g) {
    g.PitExits.fill(0);
    g.PitEntityFloor.fill(0);
    g.PitEntityRow.fill(0);
    g.PitEntityCol.fill(0);
    g.PitEntitySpareA.fill(0);
    g.PitEntitySpareB.fill(0);
    g.PitEntityLife.fill(0);
    g.PitEntityLevel.fill(0);
}

bool SulphurEnter(Game& g) {
    const int floor = g.CurrentFloor;
    // Mended: the gateways lie on floors 2 and 11; one anywhere else (only a damaged
    // world could hold it) is closed, where it used to open a world that is not there.
    if (!pit::IsWorldFloor(floor) || g.MoveDirection < 1 || g.MoveDirection > 10) return false;

    SPrompt(g, "");
    if (floor == pit::CrystalFloor) {
        if (g.HeroCol == 5) {
            CPrompt(g, 13, Girders);
        } else if (g.ChipLevels(chip::Xtcy206) >= 5 && Carried(g, item::CrystalAccessCard)) {
            CPrompt(g, 13, Girders);
        } else {
            SPrompt(g, " You need 5 206xtcy chips and the Crystal Access Card ...");
            Refuse(g);
            return false;
        }
    } else {
        const WindRoad* w = WindRoadOf(g.HeroRow, g.HeroCol);
        if (w) {
            SPrompt(g, w->sign);
            SPrompt(g, "");
            SPrompt(g, w->statue);
            SPrompt(g, "");
        }
        if (!w || g.ChipLevels(chip::Xtcy206) < w->chips206 || !Carried(g, w->guardian)) {
            SPrompt(g, "You need the Sulphur GUARDIAN Item AND sufficient 206xtcy Chips ...");
            PlaySound(g, 1, 34);
            Refuse(g);
            return false;
        }
    }
    // Mended: a gateway must lead onto a road of the world; one that points back into the
    // floor (only a damaged world could hold it) refuses the hero, where it used to let
    // him in without a square to stand on.
    if (!pit::IsRoadSquare(RowAfter(g), ColAfter(g))) {
        Refuse(g);
        return false;
    }
    if (floor == pit::SulphurFloor) {
        const WindRoad* w = WindRoadOf(g.HeroRow, g.HeroCol);
        g.Flags(fl::PitRoad) = static_cast<i16>(w->road);
        g.form["Label8"].caption = pit::SulphurRoadLabel(w->road);
    } else if (g.HeroCol == 5) {
        // The barter's gateway leaves the trap damage of the floor behind.
        g.Flags(fl::PitRoad) = 2;
        if (g.timers.has("TRAP_T")) g.timers.disable("TRAP_T");
    } else {
        g.Flags(fl::PitRoad) = 6;
    }

    g.form["Label16"].visible = false;
    StartPitTimers(g);
    if (floor == pit::SulphurFloor)
        ReDrawSulphurPit(g);
    else
        ReDrawCrystalPlatform(g);

    // The secret gateways are remembered on the tower map once the 204xtcy chips show
    // secret passages there.
    const int code = g.Exits(floor, g.HeroRow, g.HeroCol, g.MoveDirection);
    const int chips204 = g.ChipLevels(chip::Xtcy204);
    if ((code == ex::WindRoadGateway && chips204 >= 3) || (code == ex::CrystalGateway && chips204 >= 6))
        RecordTile(g, floor, g.HeroX + g.PassageX, g.HeroY + g.PassageY,
                   tile::Of(tile::SecretPassage, g.MoveDirection));
    PlaySound(g, 0, 24);
    return true;
}

bool SulphurOut(Game& g) {
    const int floor = g.CurrentFloor;
    const int dir = g.MoveDirection;
    // Mended: a way back leads into a room of the entry floor; one that would lead
    // anywhere else (only a damaged world could hold it) is as good as boulders.
    if (!pit::IsWorldFloor(floor) || dir < 1 || dir > 10 || !IsTowerRoom(floor, RowAfter(g), ColAfter(g))) return false;

    const int road = g.Flags(fl::PitRoad);
    const int needs = floor == pit::CrystalFloor ? -2 : ReturnItem(road);
    if (needs == -1 || (needs >= 0 && !Carried(g, needs))) {
        SPrompt(g, "");
        CPrompt(g, 12, "The bearded straggly haired dude is back! Yer I knew it, Feck,");
        CPrompt(g, 12, " I remember now. I meant to tell you that you can't get back In");
        CPrompt(g, 12, "  without the Item from Out there!");
        SPrompt(g, "");
        PlaySound(g, 0, 34);
        return false;
    }

    SPrompt(g, "");
    CPrompt(g, 13,
            floor == pit::CrystalFloor ? "Returning to Zorvanne Tower floor 9 ... Bitching! Feckin Crystal Softcocks."
                                       : "Returning to Zorvanne Tower ... Phew! Feckin Quartz Softcocks.");
    SPrompt(g, "");
    PlaySound(g, 0, 24);

    g.OldHeroX = g.HeroX;
    g.OldHeroY = g.HeroY;
    g.HeroX = Sat16(g.HeroX + g.StepX);
    g.HeroY = Sat16(g.HeroY + g.StepY);

    // The way back is remembered on the road's map as a secret way once the 204xtcy
    // chips show the world's secret passages.
    if (g.Flags(fl::RoadMapShown) == 1) {
        const int chips204 = g.ChipLevels(chip::Xtcy204);
        const int x = g.OldHeroX + g.PassageX, y = g.OldHeroY + g.PassageY;
        if (floor == pit::SulphurFloor && chips204 >= 3)
            RecordPitTile(g, pit::SulphurLayer, x, y, tile::Of(tile::LavaSecretPath, dir));
        else if (floor == pit::CrystalFloor && chips204 >= 6)
            RecordPitTile(g, pit::CrystalLayer, x, y, tile::Of(tile::CrystalSecretPath, dir));
    }

    PaintTile(g.ui.canvas("Level"), tile::HeroMarker, g.HeroX, g.HeroY);
    g.Flags(fl::InPits) = 0;
    Prompt(g, 0);
    g.HeroRow = Sat16(RowAfter(g));
    g.HeroCol = Sat16(ColAfter(g));
    // Mended: the room the hero comes back into is marked seen, as every room he steps
    // into is; a way back into a room he had never seen left it covered on the map.
    g.Exits(floor, g.HeroRow, g.HeroCol, ex::Visited) = 1;
    SetZoomHero(g);
    g.TempText1 = Str(floor - 2);
    g.form["Label8"].caption = " " + g.TempText1 + " ";
    Control& area = g.form["Label16"];
    area.caption = " Zorvanne Tower ";
    area.visible = true;
    // Mended: the pit timers stop before the step is counted; the day's end it may bring
    // shows its dialogs and saves, and a pit tick held over them would have run in the
    // tower.
    SulphurExit(g);
    AfterHeroMoves(g);
    return true;
}

}  // namespace zorv
