// The end of a Zorvanne day, reached every thirty counted moves.
#include "core/flags.h"
#include "saves/saves.h"

namespace zorv {

void Dream(Game& g) {
    // The next day ends thirty counted moves from now.
    g.Flags(fl::DayEndMove) = Sat16(g.Flags(fl::MoveCount) + 30);
    g.rnd.ReseedFromClock();
}

}  // namespace zorv
