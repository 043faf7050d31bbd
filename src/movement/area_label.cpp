// The area label beside the floor number: which part of the world the hero (or a map
// card) is looking at.
#include "movement/movement.h"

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

}  // namespace zorv
