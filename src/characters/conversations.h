#pragma once
// The conversations of the Speak command, for this folder and its tests. Each VIP
// standing in the hero's room gets one conversation: the first row of the chain whose
// test holds for him fills the Speak dialog (its header, its lines, its buttons) and
// does what he does; the closing then names him and shows the dialog.
#include <vector>

#include "core/game.h"

namespace zorv {

// A row of the chain: its test on the VIP's number and the state, and its talk.
struct ChainRow {
    const char* talk;  // the talk's name, for tests
    bool (*holds)(const GameState& s, int v);
    void (*run)(Game& g);
};

// The chain, in the order its tests are tried.
const std::vector<ChainRow>& Chain();
// The row whose test holds first for VIP v (1 for the first row), 0 when none does.
int ChainRowOf(const GameState& s, int v);

// One conversation with VIP v, who stands in the hero's room: his talk, the closing
// lines, the Speak dialog shown.
void Converse(Game& g, int v);

// --- The talks ---------------------------------------------------------------------------
// Each prepares the Speak dialog (g.Dlg()) and shows nothing itself.
void TalkOldMan(Game& g);
void TalkGiftShoppe(Game& g);
void TalkElevatorShaft(Game& g);
void TalkStairs(Game& g);
void TalkIncubator(Game& g);
void TalkBadger(Game& g);
void TalkBadgerDone(Game& g);
void TalkDougal(Game& g);
void TalkGoblin(Game& g);
void TalkSurvivor(Game& g);
void TalkEggLayer(Game& g);
void TalkOldWoman(Game& g);
void TalkYsmeralt(Game& g);
void TalkGlebbHandOver(Game& g);
void TalkGlebbLeash(Game& g);
void TalkGlebbArmour(Game& g);
void TalkGlebb(Game& g);
void TalkOzzoFirst(Game& g);
void TalkOzzo(Game& g);
void TalkBocko(Game& g);
void TalkZandu(Game& g);
void TalkVirtualDude(Game& g);
void TalkSethric(Game& g);
void TalkCube(Game& g);
void TalkObelisk(Game& g);
void TalkWarp(Game& g);
void TalkSparky(Game& g);
void TalkPiper(Game& g);
void TalkMorvo(Game& g);
void TalkSpring(Game& g);
void TalkBexorCollared(Game& g);
void TalkBexor(Game& g);
void TalkRealYou(Game& g);
void TalkMrNobody(Game& g);
void TalkQuillaFeather(Game& g);
void TalkQuilla(Game& g);
void TalkEnigmaMaster(Game& g);
void TalkHarbek(Game& g);
void TalkGnome(Game& g);

// Zandu never raises a hero past the last Wisdom title.
inline constexpr int TopWisdomLevel = 71;

}  // namespace zorv
