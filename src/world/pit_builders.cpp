// The two pit worlds beside the tower: the Sulphur Pits (layer 0, entered from floor 2)
// and the Crystal Platforms (layer 1, entered from floor 11). Both are fixed mazes,
// the same in every game: no random draws here.
#include "world/builders.h"

namespace zorv {

namespace {

// One layout per road, [road][road row][road column]. Each cell lists the ways out
// of that square that are not the layer's plain wall; a direction alone is the
// layer's path. Layer 0: 40 path, 41 way back into the tower, 43 boulders, 44 secret
// path. Layer 1: 51 path, 52 the warp squares' secret paths, 53 secret path, 55 way
// back, 56 boulders.
// clang-format off
const char* const kSulphurRoads[8][5][6] = {
    {  // Road 0, top middle: pit rows -5..-1, pit columns 0..5
        {"S", "SE, S 44, SW", "E, SW", "E, SE, W", "SE, W", "E, S"},
        {"N, NE, SE, S", "N 44, NE", "NW, SW", "E, SW", "NW, SW, W", "NW, N, SE"},
        {"N", "NW, NE, S", "NE", "NE, S", "SE, SW", "NE, SW"},
        {"E", "N, E, W", "SW 44, W", "N, NE, SE", "NE, SW", "NW, E"},
        {"E", "NE 44, E, W", "E, W", "NE, S 41, W", "NW, E", "E, W"},
    },
    {  // Road 1, top right: pit rows -5..-1, pit columns 6..11
        {"W", "SE, SW", "E, SW", "SE, W", "E, SW", "W"},
        {"NE, SW", "NE, S", "NW, SE", "NE, SW", "NW, SE", "SW"},
        {"NW", "N, E, SW 44", "NE, W", "NW, E", "NE, W", "NW"},
        {"NE 44, E, W", "SE, W", "SE, SW", "SE, SW", "SE, SW", "S, SW"},
        {"E, W", "NE, W", "NW, NE", "NW, NE", "NW, NE", "NW, N"},
    },
    {  // Road 2, middle right: pit rows 0..4, pit columns 6..11
        {"SE", "E 44, SW", "E, SE, W 44", "S, W", "E, SE", "SW, W"},
        {"NE, SE", "NW, SE, SW", "SE, SW", "NW, N, SE, SW", "NE, SW", "NW, S"},
        {"NE, W 41", "NW, NE", "NW, NE", "NW, NE", "NW, SE", "N, SW"},
        {"SE, S", "SE, SW 44", "SE, SW", "SE, SW", "NE, SW", "NW, S"},
        {"N, NE 44, SE", "NW, NE", "NW, NE", "NW, NE", "NW, SW 44", "N, S"},
    },
    {  // Road 3, bottom right: pit rows 5..9, pit columns 6..11
        {"E, S", "NW, SE, S, W", "E, W", "NE 44, SE, W", "S 44, SW", "N, S"},
        {"N, E, S", "N, S, W", "NW, SE", "NE, SW", "NW, N 44, S", "N, S"},
        {"N, E", "N, SE, SW, W", "NE, SW", "NW, SE", "N, SE, SW", "N, SW 44"},
        {"NE, SE, S", "NE, SE", "NW, SW", "NE, S", "NW, NE 44", "NW, S"},
        {"N", "NW, NE", "NW", "N, E", "E, W", "N, W"},
    },
    {  // Road 4, bottom middle: pit rows 5..9, pit columns 0..5
        {"E", "E, W", "NE 41, E 44, SE, S, W", "SE, W 44", "SW", "S, SW 44"},
        {"NW, NE, SW", "SE, SW", "N, SE, SW", "NW, NE", "NW, NE 44, SE", "N, SW"},
        {"NW, NE, SE, SW", "NW, NE, SE, SW", "NW, SE, SW", "NW, SE", "NE, SW", "NW, S"},
        {"NW, NE, SE, SW", "NW, NE, SE, SW", "NW, SE, SW", "NW, NE, SW", "NW, SE", "N"},
        {"NW, NE", "NW, NE", "NW, NE", "NW, E", "W", "NW"},
    },
    {  // Road 5, bottom left: pit rows 5..9, pit columns -6..-1
        {"E", "SW, W", "SE, SW", "SE, SW", "E", "E, SE, SW, W"},
        {"NE, SE", "NE, SW", "NE, SW", "NW, SW 44", "NW, NE, SE, SW", "SE, SW"},
        {"NE", "NW, NE", "NE 44, SE, SW", "NW", "NE, SE", "NW, NE, SE, SW"},
        {"SE", "NE, SE", "SE, SW", "NW, NE, SE, S", "NE", "NW, NE, SE, SW 44"},
        {"E", "NW, NE, W", "NW, E", "NW, N, W", "NW, NE 44", "NE"},
    },
    {  // Road 6, middle left: pit rows 0..4, pit columns -6..-1
        {"N 43, SE 44", "E, SW 43", "N 44, NE 44, S 44, W 43", "E 44", "SE 43, S", "NW, SW 43"},
        {"NE 44, E 43, S", "NW 43, S, W 44", "E 44, S", "E 44", "N 43, NE 44, SE, W 43", "NW 44, S, SW 43"},
        {"E 43, S", "E 43, W", "E 43, W", "E 44, S 43, W", "NE 44, E, W 43", "NW 43, N 43, SE 41, S"},
        {"N 43, S", "E, S 43", "SE 43, S, W 43", "N 44, E, SW 43", "E 43, SE", "N 43, W"},
        {"N 43, E", "N, W 43", "N 43, NE", "NW, W 43", "E 43, W", "NW 43, W"},
    },
    {  // Road 7, top left: pit rows -5..-1, pit columns -6..-1
        {"SE 43, S", "E 43, S", "E 43, S, W 44", "E 43, W", "SE 43, W", "S, SW 43"},
        {"N 43, S", "NW 44, N 43, SE, S 43", "N 43, SE", "E, SW 43", "NE, W 43", "NW, N 43"},
        {"N 43, E", "N, NE 43, SW 44, W 43", "NW 43, NE, E 43, SW 44", "E 43, W", "S 43, W", "S 43, SW"},
        {"NE, SE 44", "N, NE 43, SW 44", "N, E 44, W", "E 44", "N, NE 43", "N, S 43"},
        {"NE 43, S 44", "NW", "N 44, W", "S 44", "E, SE 43", "N, W 43"},
    },
};
// clang-format on
// Kept: some ways of the warp squares point off the world, as they always did; the
// step in the pits must refuse them.
// clang-format off
const char* const kCrystalRoads[8][5][6] = {
    {  // Road 0, top middle: pit rows -5..-1, pit columns 0..5
        {"S 52, SW 52", "W", "SW", "W", "W", "SW 53"},
        {"N, S", "W", "NW", "SW", "W", "NW"},
        {"N", "NW", "W", "NW", "W", "NW, N, W"},
        {"N, NE, S 53", "NW, N, SE 53", "NW, N, NE, W 53", "NW, N, SE 53", "N, W 53", "N"},
        {"NW 52, N 52, NE 52, E 52, SE 52, S 52, SW 52, W 52, Up 52, Down 52", "NW 53, S 55", "S 55, W 53", "NW", "S 55, W 53", "NW 53, N"},
    },
    {  // Road 1, top right: pit rows -5..-1, pit columns 6..11
        {"SW 53", "W", "SW, W", "W 53", "E", "SW 53"},
        {"NW", "W", "NW 53", "NW, N, NE", "E, SW", "S"},
        {"S", "E, W 53", "W", "NW", "NW", "W"},
        {"W", "N", "SW", "NE", "E", "N 53"},
        {"NE", "W", "E", "NW", "NW", "NW"},
    },
    {  // Road 2, middle right: pit rows 0..4, pit columns 6..11
        {"NW 53, W 55", "SW", "W", "NW, NE", "NE, S", "W"},
        {"SE, S 53, SW 55", "NW 53, SE, S", "N 53, S", "N, NE, SE, S, W 53", "E, SE", "N"},
        {"NE 53, S", "S 53", "SW", "N, S", "SE", "SW"},
        {"S", "SE, S", "NE", "S", "NW, SE", "SW"},
        {"W 55", "NE", "N", "NE, E", "E, W", "W"},
    },
    {  // Road 3, bottom right: pit rows 5..9, pit columns 6..11
        {"E, S 53", "SE", "E, SE, S", "W", "E, SE, S", "W"},
        {"W", "NW 53, NE", "NW, N", "NW, E, SW 53", "N, W", "NW"},
        {"NE, SE", "SE", "NW", "E", "NE, E 53", "NW, S 53"},
        {"NE, E, W", "S 53, W", "N", "N, NE", "N, SE 53, S, W", "NW, SW 53"},
        {"N, W", "NW, E 53, W", "NE", "N 53, NE 53, W", "NE, W", "NW 52, NE 52, SE 52, SW 52"},
    },
    {  // Road 4, bottom middle: pit rows 5..9, pit columns 0..5
        {"NW, W", "SE", "NE 55, E, SE 53", "E", "N 55, E, SE, S 53, W", "N 55, S"},
        {"NE", "NW, NE 53", "SE", "E, SE 53", "NE", "NW, N"},
        {"N, E, S", "E", "NW 53, SE", "SW", "N, E", "NW, N, E 53, W"},
        {"E", "SW", "E", "NW, E", "SE, W", "W"},
        {"E", "E", "NW, NE, E", "E, W", "W", "N"},
    },
    {  // Road 5, bottom left: pit rows 5..9, pit columns -6..-1
        {"E, SE 53", "E", "NE", "E", "E, SE 53", "NE 55"},
        {"N", "E", "NE", "NW, SE 53, S", "W", "N, S 53"},
        {"N", "NW, E 53", "E, SW 53", "N", "SE, SW 53", "NW"},
        {"N", "NW 52, NE 52, E 52, SE 52, SW 52, W 52", "NW 53, NE", "SW, W 53", "NW", "S, W 53"},
        {"E", "NW 53, E, W", "E, W", "E, W", "W", "W"},
    },
    {  // Road 6, middle left: pit rows 0..4, pit columns -6..-1
        {"NW 52, N 52, NE 52, E 56, SE 52, S 52, SW 52, W 52", "E 56, W 53", "SE, W", "E, SE 53, SW 53", "E, W 56", "SW, W 56"},
        {"E, S 56", "SE, W 56", "NE 53, E", "NW, W", "NW 53, NE, SE, S", "S"},
        {"N, S 56", "E, S", "NW, SE, W", "E, SE, SW", "N 56, W", "NW, N, S 53"},
        {"N, S 56", "N", "NE 56, SW", "NW, E, SW", "NW, E 56, SE 56, W 56", "N 53, SW 56, W"},
        {"N, E 56", "NE 56, E 53, W", "NE, E 53, W 56", "NE, E 53, W 56", "N 53, NE, E 53, W 56", "NW, E 56"},
    },
    {  // Road 7, top left: pit rows -5..-1, pit columns -6..-1
        {"SE", "SW", "E", "E, SE", "E", "SW"},
        {"E", "NW, NE, S 53, SW", "NW", "NE", "E, SW", "N"},
        {"NE", "E, SE, S, SW", "NE", "NW", "W", "S, W"},
        {"NE", "SW", "NE", "NE 53, E 53, SE", "NE, E 53, SE 53", "SW"},
        {"E", "E", "N 53, NE 53, E", "NW", "W", "SE 55"},
    },
};
// clang-format on

// The centre block of each layer is the tower floor itself and stays walled in.
void LayRoads(Game& g, int layer, const char* const (&roads)[8][5][6], int pathCode) {
    for (int road = 0; road < 8; ++road)
        for (int rr = 0; rr <= 4; ++rr)
            for (int rc = 0; rc <= 5; ++rc) {
                int row = pit::RoadFirstRow[road] + rr + 5;
                int col = pit::RoadFirstCol[road] + rc + 6;
                for (auto [d, code] : ParseLayoutCell(roads[road][rr][rc], pathCode))
                    g.PitExits(layer, row, col, d) = static_cast<i16>(code);
            }
}

}  // namespace

void MapSulphur(Game& g) {
    // Wall in every square of both worlds on all ten sides; the deposits (element 0)
    // are left as they lie.
    for (int row = 0; row <= 14; ++row)
        for (int col = 0; col <= 17; ++col)
            for (int d = 1; d <= 10; ++d) {
                g.PitExits(0, row, col, d) = 39;
                g.PitExits(1, row, col, d) = 50;
            }
    LayRoads(g, 0, kSulphurRoads, 40);
}

void MapCrystal(Game& g) { LayRoads(g, 1, kCrystalRoads, 51); }

}  // namespace zorv
