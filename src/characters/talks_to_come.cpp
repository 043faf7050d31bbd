// The side quests' talks, until they are written: each leaves the Speak dialog empty,
// so these VIPs are only named by the closing. A talk moves out of here into a file of
// its own when it is written.
#include "characters/conversations.h"

namespace zorv {

void TalkOldMan(Game&) {}
void TalkIncubator(Game&) {}
void TalkBadger(Game&) {}
void TalkBadgerDone(Game&) {}
void TalkDougal(Game&) {}
void TalkGoblin(Game&) {}
void TalkSurvivor(Game&) {}
void TalkEggLayer(Game&) {}
void TalkOldWoman(Game&) {}
void TalkMorvo(Game&) {}
void TalkSpring(Game&) {}
void TalkBexorCollared(Game&) {}
void TalkBexor(Game&) {}
void TalkRealYou(Game&) {}
void TalkMrNobody(Game&) {}
void TalkQuillaFeather(Game&) {}
void TalkQuilla(Game&) {}
void TalkEnigmaMaster(Game&) {}
void TalkHarbek(Game&) {}

}  // namespace zorv
