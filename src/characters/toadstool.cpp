// The Metallic Toadstool: carried, it tells whether an item lies near the hero (on his
// floor, his road of the Sulphur Pits, his segment of the Crystal Platforms) without
// saying what or where. In the pit worlds it needs the 301xtcy chips to hear it.
#include "characters/characters.h"
#include "core/core.h"
#include "pits/pits.h"

namespace zorv {

namespace {

// The 301xtcy chips the Toadstool needs to report in each pit world.
constexpr int SulphurChips = 4;
constexpr int CrystalChips = 9;

// The bands of pit rows and columns: north of, beside or south of the tower floor, and
// west of, beside or east of it. A band holds every square beyond its edge too.
enum Band { Before, Beside, Beyond };
Band RowBand(int row) { return row < 0 ? Before : row <= 4 ? Beside : Beyond; }
Band ColBand(int col) { return col < 0 ? Before : col <= 5 ? Beside : Beyond; }

// On the Crystal Platforms each road is a segment of its own: one area of squares.
bool InSegment(int road, int row, int col) {
    constexpr Band rows[pit::Roads] = {Before, Before, Beside, Beyond, Beyond, Beyond, Beside, Before};
    constexpr Band cols[pit::Roads] = {Beside, Beyond, Beyond, Beyond, Beside, Before, Before, Before};
    return RowBand(row) == rows[road] && ColBand(col) == cols[road];
}

// In the Sulphur Pits roads 2k and 2k + 1 are one road of two areas; the four roads go
// round the tower floor, which belongs to none.
bool OnRoad(int road, int row, int col) {
    switch (road / 2) {
        case 0: return row < 0 && col >= 0;
        case 1: return row >= 0 && col >= 6;
        case 2: return row >= 5 && col < 6;
        default: return row < 5 && col < 0;
    }
}

void Report(Game& g, const char* where) {
    SPrompt(g, "");
    CPrompt(g, 13, std::string(" Toadstool Consciousness Reports: ITEM ") + where + " ...");
}

}  // namespace

void CheckToadstool(Game& g) {
    if (!Carried(g, item::MetallicToadstool)) return;
    const int floor = g.CurrentFloor;
    const int chips = g.ChipLevels(chip::Xtcy301);
    const int road = g.Flags(fl::PitRoad);

    if (!InPitWorld(g)) {
        // Only the rooms of the floor count: an item lying in the pit world beside
        // floor 2 or 11 has pit squares for its room and is not on the floor.
        for (int i = 0; i <= 200; ++i)
            if (g.ItemLoc(i) == floor && g.ItemRow(i) >= 0 && g.ItemRow(i) <= 4 && g.ItemCol(i) >= 0 &&
                g.ItemCol(i) <= 5) {
                Report(g, "on this FLOOR");
                return;
            }
        return;
    }
    // A road that names no section finds nothing.
    if (!pit::IsRoad(road)) return;
    if (floor == pit::CrystalFloor) {
        if (chips < CrystalChips) return;
        // Each item of the segment is reported by itself.
        for (int i = 0; i <= 200; ++i)
            if (g.ItemLoc(i) == floor && InSegment(road, g.ItemRow(i), g.ItemCol(i))) Report(g, "in this SEGMENT");
    } else if (floor == pit::SulphurFloor) {
        if (chips < SulphurChips) return;
        for (int i = 0; i <= 200; ++i)
            if (g.ItemLoc(i) == floor && OnRoad(road, g.ItemRow(i), g.ItemCol(i))) {
                Report(g, "on this road");
                return;
            }
    }
}

}  // namespace zorv
