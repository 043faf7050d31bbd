#include "characters/characters.h"
#include "core/core.h"

namespace zorv {

// Scatters the crows still flying over the three crow floors 7..9, never onto the
// hero's own floor; a crow that is gone (99) stays gone.
void CrowShit(Game& g) {
    for (int c = 0; c <= 4; ++c) {
        if (g.CrowFloor(c) == 99) continue;
        i16 floor = static_cast<i16>(7 + g.Draw(3));
        while (floor == g.CurrentFloor) floor = static_cast<i16>(7 + g.Draw(3));
        g.CrowFloor(c) = floor;
        Rcole(g, 0, g.CrowRow(c), g.CrowCol(c));
    }
}

}  // namespace zorv
