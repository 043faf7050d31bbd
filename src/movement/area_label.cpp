// The area label beside the floor number: which part of the world the hero (or a map
// card) is looking at; and the floor and area labels together, naming where the hero
// stands.
#include <array>

#include "core/core.h"
#include "movement/movement.h"
#include "pits/pits.h"

namespace zorv {

namespace {

// The names the Sulphur Pits' roads give the floor label: each Wind Road's gateway
// writes its own name there as the hero walks in (the same texts), and the label keeps
// it while he walks on. The diagonal roads have no gateway and no name of their own;
// there the world's own name stands in.
// clang-format off
constexpr std::array<const char*, pit::Roads> SulphurRoadLabels = {
    " North Wind Rd ", " Sulphur Pits ", " East Wind Rd ", " Sulphur Pits ",
    " South Wind Rd ", " Sulphur Pits ", " West Wind Rd ", " Sulphur Pits "};
// clang-format on

}  // namespace

void SetTower(Game& g, int L) {
    Control& label = g.form["Label16"];
    // The pit entry hides the label; any naming of an area shows it again.
    label.visible = true;
    if (L == -1)
        label.caption = " Sulphur Pits ";
    else if (L == -2)
        label.caption = " Crystal Platforms ";
    else if (L <= 1)
        label.caption = " Bowels ";
    else if (L >= 33 && L <= 37)
        label.caption = " House of Mirrors ";
    else if (L >= 16 && L <= 20)
        label.caption = " Abbey of Saints ";
    else if (L == 10 || L == 28 || L == 40)
        label.caption = " Caves ";
    else
        label.caption = " Zorvanne Tower ";
}

void NameHeroPlace(Game& g) {
    g.TempText1 = Str(g.CurrentFloor - 2);
    const int road = g.Flags(fl::PitRoad);
    if (InPitWorld(g) && pit::IsWorldFloor(g.CurrentFloor) && pit::IsRoad(road)) {
        // In a pit world the labels read as entering the world leaves them: the road or
        // platform named, and no area beside it (a platform's long name runs under it).
        g.form["Label8"].caption =
            g.CurrentFloor == pit::CrystalFloor ? pit::PlatformLabel(road) : SulphurRoadLabels[road];
        g.form["Label16"].visible = false;
        return;
    }
    g.form["Label8"].caption = " " + g.TempText1 + " ";
    SetTower(g, g.CurrentFloor);
}

}  // namespace zorv
