// The area label beside the floor number: which part of the world the hero (or a map
// card) is looking at; and the floor and area labels together, naming where the hero
// stands.
#include "core/core.h"
#include "movement/movement.h"
#include "pits/pits.h"

namespace zorv {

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
            g.CurrentFloor == pit::CrystalFloor ? pit::PlatformLabel(road) : pit::SulphurRoadLabel(road);
        g.form["Label16"].visible = false;
        return;
    }
    g.form["Label8"].caption = " " + g.TempText1 + " ";
    SetTower(g, g.CurrentFloor);
}

}  // namespace zorv
