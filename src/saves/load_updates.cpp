// The save-data revisions: each step brings a game one revision further.
#include "core/core.h"
#include "saves/saves.h"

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
constexpr int kMarkCells[10][2] = {{0, 0}, {0, 4}, {4, 0}, {4, 4}, {0, 2}, {2, 0}, {2, 4}, {4, 2}, {1, 1}, {3, 3}};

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
            // Kept: the column is drawn before the row here, the other way round from
            // the rooms Rcole draws; a fixed seed replays this order.
            int col = g.Draw(6);
            int row = g.Draw(5);
            g.Exits(25, row, col, ex::DirUp) = ex::MedallionStairs;
            break;
        }
        case 2:
            // The Natural Spring stands where the Water lay; the Water waits for the
            // spring's lever.
            PutVip(g, vip::NaturalSpring, g.ItemLoc(item::Water), g.ItemRow(item::Water), g.ItemCol(item::Water));
            g.ItemLoc(item::Water) = 100;
            break;
        case 3:
            g.ItemLoc(item::Bazooka) = 100;
            g.ItemLoc(item::RadiationGloves) = 100;
            PutVip(g, vip::OldMan, 2, -3, 2);
            PutVip(g, vip::OldWoman, 2, -5, 11);
            break;
        case 4:
            PutVip(g, vip::EggLayer, 2, -1, -3);
            g.VipFloor(vip::SulphurPitSurvivor) = 1;
            Rcole(g, 0, g.VipRow(vip::SulphurPitSurvivor), g.VipCol(vip::SulphurPitSurvivor));
            break;
        case 5:
            PutVip(g, vip::UpElevatorShaft, 14, 2, 2);
            PutVip(g, vip::DownElevatorShaft, 15, 2, 2);
            for (int row = 0; row <= 4; ++row)
                for (int col = 0; col <= 5; ++col) {
                    g.Exits(14, row, col, ex::DirUp) = ex::Elevator;
                    g.Exits(15, row, col, ex::DirDown) = ex::ElevatorFloor;
                }
            RenumberVipTiles(g.MapGrid);
            RenumberVipTiles(g.PitMapGrid);
            break;
        case 6:
            PutVip(g, vip::Warp1, 11, 0, -6);
            PutVip(g, vip::Warp2, 11, 8, -5);
            PutVip(g, vip::Warp3, 11, 9, 11);
            PutVip(g, vip::Warp4, 11, -1, 0);
            PutVip(g, vip::Warp5, 11, -5, 0);
            break;
        case 7: {
            PutVip(g, vip::Incubator, 11, -4, 11);
            // clang-format off
            static constexpr int obelisks[16][3] = {
                {2, -1, 0},  {2, -5, 6}, {2, 0, 6},  {2, 9, 6},  {2, 9, 5},  {2, 9, -1}, {2, 3, -5},  {2, -3, -6},
                {11, 3, -5}, {11, 9, -6}, {11, 9, 4}, {11, 5, 11}, {11, 2, 11}, {11, -3, 9}, {11, -3, 5}, {11, -2, -6}};
            // clang-format on
            for (int k = 0; k < 16; ++k)
                PutVip(g, vip::FirstObelisk + k, obelisks[k][0], obelisks[k][1], obelisks[k][2]);
            break;
        }
        case 8: PutVip(g, vip::CrystallineGoblin, 11, 8, -2); break;
        case 9: g.VipFloor(vip::Surgery) = static_cast<i16>(33 + g.Draw(6)); break;
        case 10:
            g.VipFloor(vip::PR) = static_cast<i16>(45 + g.Draw(6));
            Rcole(g, 0, g.VipRow(vip::PR), g.VipCol(vip::PR));
            Rcole(g, 0, g.VipRow(vip::Surgery), g.VipCol(vip::Surgery));
            break;
        case 11:
            // Each Up stair has its Down stair in the same room of the floor above.
            PutVip(g, vip::StairsLeadingUp0, 2, 0, 3);
            PutVip(g, vip::StairsLeadingDown0, 3, 0, 3);
            PutVip(g, vip::StairsLeadingUp1, 2, 2, 0);
            PutVip(g, vip::StairsLeadingDown1, 3, 2, 0);
            PutVip(g, vip::StairsLeadingUp2, 3, 0, 5);
            PutVip(g, vip::StairsLeadingDown2, 4, 0, 5);
            PutVip(g, vip::StairsLeadingUp3, 3, 1, 1);
            PutVip(g, vip::StairsLeadingDown3, 4, 1, 1);
            break;
        case 12:
            PutVip(g, vip::StairsLeadingUp4, 3, 3, 0);
            PutVip(g, vip::StairsLeadingDown4, 4, 3, 0);
            break;
        default: break;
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
