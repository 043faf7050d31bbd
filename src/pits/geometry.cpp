// The pit worlds' geometry: the few parts of it that are not worked out in the header.
#include "core/core.h"
#include "pits/pits.h"

namespace zorv {

namespace pit {

// The sections' first cells are the roads' first squares, five cells a square.
static_assert([] {
    for (int road = 0; road < Roads; ++road)
        if (SectionFirstRow[road] != CellsPerSquare * (RoadFirstRow[road] - FirstRow) ||
            SectionFirstCol[road] != CellsPerSquare * (RoadFirstCol[road] - FirstCol) ||
            SectionX0(road) != CellPixels * SectionFirstCol[road] ||
            SectionY0(road) != CellPixels * SectionFirstRow[road])
            return false;
    return true;
}());

std::string PlatformLabel(int road) { return " Crystal Platform " + Str(PlatformNumber(road)) + " "; }

std::string SulphurRoadLabel(int road) {
    static constexpr const char* Labels[Roads] = {" North Wind Rd ", " Sulphur Pits ",  " East Wind Rd ",
                                                  " Sulphur Pits ",  " South Wind Rd ", " Sulphur Pits ",
                                                  " West Wind Rd ",  " Sulphur Pits "};
    return IsRoad(road) ? Labels[road] : " Sulphur Pits ";
}

}  // namespace pit

bool HeroOnRoad(const GameState& s) {
    if (!InPitWorld(s) || !pit::IsWorldFloor(s.CurrentFloor)) return false;
    const pit::RoadPlace p = pit::PlaceOf(s.HeroRow, s.HeroCol);
    return p.road >= 0 && p.road == s.Flags(fl::PitRoad) && p.row == s.Flags(fl::HeroRoadRow) &&
           p.col == s.Flags(fl::HeroRoadCol);
}

}  // namespace zorv
