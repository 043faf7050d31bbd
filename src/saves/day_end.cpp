// The end of a Zorvanne day, reached every thirty counted moves.
#include "chips/chips.h"
#include "core/flags.h"
#include "saves/saves.h"

namespace zorv {

void Dream(Game& g) {
    // The next day ends thirty counted moves from now.
    g.Flags(fl::DayEndMove) = Sat16(g.Flags(fl::MoveCount) + 30);
    g.rnd.ReseedFromClock();

    // The day's research: the reminder, then a day off the running topic.
    DreamResearch(g);
}

}  // namespace zorv
