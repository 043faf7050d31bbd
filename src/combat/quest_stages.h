#pragma once
// The entity pass and the quest stages it drives: the live counts the pass gathers and
// the checks that read them once all the entities have stepped.
#include "core/game.h"

namespace zorv {

// The live entities of each group whose extermination ends a quest stage, counted by
// one entity pass before any of them steps. A wave count (w1..., w2...) counts only
// while EntityWave has that value. They live for one pass only.
struct LiveCounts {
    int n13 = 0;     // types 1, 2, 3
    int n45 = 0;     // types 4, 5
    int n67 = 0;     // types 6, 7
    int n0 = 0;      // type 0 (held at 1 while type 0 rests, see MoveEntity)
    int n89 = 0;     // types 8, 9
    int n10 = 0;     // type 10
    int w1_34 = 0;   // types 3, 4 of wave 1
    int w1_57 = 0;   // types 5, 6, 7 of wave 1
    int w1_810 = 0;  // types 8, 9, 10 of wave 1
    int w2_0 = 0;    // type 0 of wave 2
    int w2_12 = 0;   // types 1, 2 of wave 2
    int w2_35 = 0;   // types 3, 4, 5 of wave 2
    int w2_67 = 0;   // types 6, 7 of wave 2

    // Counts one live entity of type t while the wave in force is `wave`.
    void Count(int t, int wave);
};

// The quest stages that the extermination of a group (or the hero's floor, or the
// Dingo) ends, checked in their fixed order at the end of every entity pass. A stage
// that holds writes its quest save, pays its bonus, raises the quest and shows it, then
// changes the world; the next stage is checked at once with the same counts, so one
// pass may carry the quest over several stages.
void QuestStages(Game& g, LiveCounts& n);

// The Real You's room: floor 2, row 0, column 1.
inline constexpr int RealYouFloor = 2, RealYouRow = 0, RealYouCol = 1;

}  // namespace zorv
