// The five VIPs who walk on their own, one step for each move of the hero: Bocko and
// Zandu follow him through the tower, Even Harbek strolls about his floor, Glebb roams
// the Sulphur Pits and the Dark Hemp Piper the House of Mirrors. Their icons are wiped
// from the drawing grid at the old places; the room check draws them at the new.
#include "characters/characters.h"
#include "core/core.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

struct Place {
    i16 floor, row, col;
};

Place Where(const Game& g, int v) { return {g.VipFloor(v), g.VipRow(v), g.VipCol(v)}; }

void PutBack(Game& g, int v, const Place& p) {
    g.VipRow(v) = p.row;
    g.VipCol(v) = p.col;
}

bool InRange(int n, int lo, int hi) { return n >= lo && n <= hi; }

// One step by a draw of four: south, east, north or west.
void StepOfFour(Game& g, int v) {
    switch (g.Draw(4)) {
        case 0: g.VipRow(v) = Sat16(g.VipRow(v) + 1); break;
        case 1: g.VipCol(v) = Sat16(g.VipCol(v) + 1); break;
        case 2: g.VipRow(v) = Sat16(g.VipRow(v) - 1); break;
        default: g.VipCol(v) = Sat16(g.VipCol(v) - 1); break;
    }
}

// Bocko and Zandu: a floor toward the hero while more than `margin` floors away, else
// a draw of seven that may also take them a floor up or down. Only row and column are
// put back; the floor has no bound of its own.
void Follow(Game& g, int v, int margin) {
    const Place was = Where(g, v);
    if (g.CurrentFloor > was.floor + margin) {
        g.VipFloor(v) = Sat16(was.floor + 1);
    } else if (g.CurrentFloor < was.floor - margin) {
        g.VipFloor(v) = Sat16(was.floor - 1);
    } else {
        switch (g.Draw(7)) {
            case 0: break;
            case 1: g.VipRow(v) = Sat16(was.row + 1); break;
            case 2: g.VipCol(v) = Sat16(was.col + 1); break;
            case 3: g.VipFloor(v) = Sat16(was.floor - 1); break;
            case 4: g.VipRow(v) = Sat16(was.row - 1); break;
            case 5: g.VipFloor(v) = Sat16(was.floor + 1); break;
            default: g.VipCol(v) = Sat16(was.col - 1); break;
        }
    }
    if (!InRange(g.VipRow(v), 0, 4) || !InRange(g.VipCol(v), 0, 5)) PutBack(g, v, was);
}

// Within one floor's rooms (Even Harbek) or the squares of the pit world (Glebb).
void Stroll(Game& g, int v, int firstRow, int lastRow, int firstCol, int lastCol) {
    const Place was = Where(g, v);
    StepOfFour(g, v);
    if (!InRange(g.VipRow(v), firstRow, lastRow) || !InRange(g.VipCol(v), firstCol, lastCol)) PutBack(g, v, was);
}

// The Dark Hemp Piper keeps to the House of Mirrors, floors 33 to 37.
void PiperStep(Game& g) {
    constexpr int v = vip::DarkHempPiper;
    const Place was = Where(g, v);
    switch (g.Draw(6)) {
        case 0: g.VipRow(v) = Sat16(was.row + 1); break;
        case 1: g.VipCol(v) = Sat16(was.col + 1); break;
        case 2: g.VipFloor(v) = Sat16(was.floor - 1); break;
        case 3: g.VipRow(v) = Sat16(was.row - 1); break;
        case 4: g.VipFloor(v) = Sat16(was.floor + 1); break;
        default: g.VipCol(v) = Sat16(was.col - 1); break;
    }
    if (!InRange(g.VipRow(v), 0, 4) || !InRange(g.VipCol(v), 0, 5) || !InRange(g.VipFloor(v), 33, 37)) {
        PutBack(g, v, was);
        g.VipFloor(v) = was.floor;
    }
}

}  // namespace

void MoveVips(Game& g) {
    // Glebb's icon on the tower floor he shares with the pits, wherever the hero is.
    const Place glebb = Where(g, vip::Glebb);
    if (glebb.floor == g.CurrentFloor) RecordInRoom(g, g.CurrentFloor, glebb.row, glebb.col, mark::Glebb, 0);

    // While the hero is in the pits the tower walkers wait for him.
    if (!InPitWorld(g)) {
        const Place harbek = Where(g, vip::EvenHarbek);
        // Mended: Even Harbek's cell is the one where any VIP met in a room is drawn;
        // it is wiped only while it holds his own icon, never another VIP's.
        if (RecordedInRoom(g, harbek.floor, harbek.row, harbek.col, mark::Vip) == tile::Vip(vip::EvenHarbek))
            RecordInRoom(g, harbek.floor, harbek.row, harbek.col, mark::Vip, 0);
        // Mended: Bocko and Zandu may wander below floor 0 or above floor 53, where
        // there is no drawing grid; their cells are wiped only on floors 0..53.
        const Place bocko = Where(g, vip::Bocko), zandu = Where(g, vip::Zandu);
        RecordInRoom(g, bocko.floor, bocko.row, bocko.col, mark::Bocko, 0);
        RecordInRoom(g, zandu.floor, zandu.row, zandu.col, mark::Zandu, 0);

        Follow(g, vip::Bocko, 1);
        Follow(g, vip::Zandu, 2);
        Stroll(g, vip::EvenHarbek, 0, 4, 0, 5);
    }
    Stroll(g, vip::Glebb, pit::FirstRow, pit::LastRow, pit::FirstCol, pit::LastCol);
    PiperStep(g);
}

}  // namespace zorv
