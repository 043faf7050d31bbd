#include "saves/saves.h"
#include "shell/flags.h"
#include "shell/shell.h"

namespace zorv {

namespace {

void PutVip(Game& g, int vip, int floor, int row, int col) {
    g.VipFloor(vip) = static_cast<i16>(floor);
    g.VipRow(vip) = static_cast<i16>(row);
    g.VipCol(vip) = static_cast<i16>(col);
}

// Older saves stored the VIP icons as tiles 230..279 of the map sheet; they now live
// on the VIP sheet, addressed from 1000 on.
template <class Grid>
void RenumberVipTiles(Grid& grid) {
    for (i16& v : grid)
        if (v >= 230 && v <= 279) v = static_cast<i16>(v + 770);
}

// The cells in which a move draws its passage mark: the four corners, the four edge
// middles, and (1, 1) for Up and (3, 3) for Down.
constexpr int kMarkCells[10][2] = {{0, 0}, {0, 4}, {4, 0}, {4, 4}, {0, 2},
                                   {2, 0}, {2, 4}, {4, 2}, {1, 1}, {3, 3}};

void RebuildVisitedRooms(Game& g) {
    for (int col = 0; col <= 5; ++col)
        for (int row = 0; row <= 4; ++row)
            for (int floor = 0; floor <= 53; ++floor) {
                i16& visited = g.Exits(floor, row, col, 0);
                visited = 0;
                for (const auto& cell : kMarkCells)
                    if (g.MapGrid(floor, 5 * row + cell[0], 5 * col + cell[1]) > 0) {
                        visited = 1;
                        break;
                    }
            }
}

void ApplyRevision(Game& g, int step) {
    switch (step) {
        case 1: {
            // A secret stair up from floor 25 that needs the Crystal Medallion.
            int col = g.Draw(6);
            int row = g.Draw(5);
            g.Exits(25, row, col, 9) = 28;
            break;
        }
        case 2:
            // The Natural Spring stands where the Water lay; the Water waits for the
            // spring's lever.
            PutVip(g, 43, g.ItemLoc(26), g.ItemRow(26), g.ItemCol(26));
            g.ItemLoc(26) = 100;
            break;
        case 3:
            g.ItemLoc(17) = 100;
            g.ItemLoc(67) = 100;
            PutVip(g, 44, 2, -3, 2);
            PutVip(g, 45, 2, -5, 11);
            break;
        case 4:
            PutVip(g, 48, 2, -1, -3);
            g.VipFloor(46) = 1;
            Rcole(g, 0, g.VipRow(46), g.VipCol(46));
            break;
        case 5:
            PutVip(g, 50, 14, 2, 2);
            PutVip(g, 51, 15, 2, 2);
            for (int row = 0; row <= 4; ++row)
                for (int col = 0; col <= 5; ++col) {
                    g.Exits(14, row, col, 9) = 60;
                    g.Exits(15, row, col, 10) = 61;
                }
            RenumberVipTiles(g.MapGrid);
            RenumberVipTiles(g.PitMapGrid);
            break;
        case 6:
            PutVip(g, 52, 11, 0, -6);
            PutVip(g, 53, 11, 8, -5);
            PutVip(g, 54, 11, 9, 11);
            PutVip(g, 55, 11, -1, 0);
            PutVip(g, 56, 11, -5, 0);
            break;
        case 7: {
            PutVip(g, 49, 11, -4, 11);
            static constexpr int obelisks[16][3] = {
                {2, -1, 0},  {2, -5, 6}, {2, 0, 6},  {2, 9, 6},  {2, 9, 5},  {2, 9, -1}, {2, 3, -5},  {2, -3, -6},
                {11, 3, -5}, {11, 9, -6}, {11, 9, 4}, {11, 5, 11}, {11, 2, 11}, {11, -3, 9}, {11, -3, 5}, {11, -2, -6}};
            for (int k = 0; k < 16; ++k) PutVip(g, 57 + k, obelisks[k][0], obelisks[k][1], obelisks[k][2]);
            break;
        }
        case 8:
            PutVip(g, 73, 11, 8, -2);
            break;
        case 9:
            g.VipFloor(74) = static_cast<i16>(33 + g.Draw(6));
            break;
        case 10:
            g.VipFloor(75) = static_cast<i16>(45 + g.Draw(6));
            Rcole(g, 0, g.VipRow(75), g.VipCol(75));
            Rcole(g, 0, g.VipRow(74), g.VipCol(74));
            break;
        case 11:
            // Each Up stair has its Down stair in the same room of the floor above.
            PutVip(g, 76, 2, 0, 3);
            PutVip(g, 78, 3, 0, 3);
            PutVip(g, 77, 2, 2, 0);
            PutVip(g, 79, 3, 2, 0);
            PutVip(g, 80, 3, 0, 5);
            PutVip(g, 82, 4, 0, 5);
            PutVip(g, 81, 3, 1, 1);
            PutVip(g, 83, 4, 1, 1);
            break;
        case 12:
            PutVip(g, 84, 3, 3, 0);
            PutVip(g, 85, 4, 3, 0);
            break;
        default:
            break;
    }
}

}  // namespace

// Brings a game (a loaded save, or the fresh world of a new game) up to the current
// revision one step at a time, then rebuilds the visited rooms once in the game's life.
void LoadUpdates(Game& g) {
    for (int step = 1; step <= 12; ++step) {
        if (g.Flags(fl::SaveRevision) != step - 1) continue;
        ApplyRevision(g, step);
        g.Flags(fl::SaveRevision) = static_cast<i16>(step);
    }
    if (g.Flags(fl::RoomsRebuilt) == 0) {
        g.Flags(fl::RoomsRebuilt) = 1;
        RebuildVisitedRooms(g);
    }
}

}  // namespace zorv
