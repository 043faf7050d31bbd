// The folk of the Crystal Platforms. The Badger hides the 2 Up and 2 Down Cards in the
// tower the first time he is spoken to; the Crystalline Goblin wants Mr Nobody helped
// and the Enigma test passed, then hides the Rapid Kill Card on the platforms; Dougal
// wants the Goblin helped, then the Virtual Dude, then Glebb found, and at last sends
// the hero after the Puzzle Board and its pieces, hidden about the tower. The
// Incubator is a machine that only shows its console.
#include "characters/characters.h"
#include "characters/conversations.h"
#include "core/core.h"
#include "pits/pits.h"

namespace zorv {

namespace {

// The tower's floors a hidden piece may land on: every one below the top two.
constexpr int HidingFloors = 52;

// Hides `it` in a random room of a random floor 0..51.
void HideInTower(Game& g, int it) {
    g.ItemLoc(it) = static_cast<i16>(g.Draw(HidingFloors));
    Rcole(g, 0, g.ItemRow(it), g.ItemCol(it));
}

// Whether the Goblin counts as helped: by the flag his reward sets, or, in a game
// saved before it did, by his reward having been hidden.
bool GoblinHelped(const Game& g) { return g.Flags(fl::GoblinHelped) != 0 || g.Flags(fl::GoblinDone) == 1; }

}  // namespace

void TalkIncubator(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.header = " You cannot speak to the Incubating Machine ...";
    d.lines.push_back(" A strange depression in the shape of a handprint is on the console ...");
}

void TalkBadger(Game& g) {
    g.Flags(fl::BadgerDone) = 1;
    // The cards are hidden before he says a word: Down first, then Up.
    HideInTower(g, item::TwoDownCard);
    HideInTower(g, item::TwoUpCard);
    ListDialogModel& d = g.Dlg();
    d.header = " Badger loves you ...";
    d.lines.push_back(" Grumpy grumpy, lumpy lumpy, joy joy, mumble mumble ...");
}

void TalkBadgerDone(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.header = " Badger loves you ...";
    d.lines.push_back(" I don't like New years eve, mumble mumble ...");
}

void TalkDougal(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.header = " Dougal the shaggy dog spins in circles, chasing his tail!";
    // Mended: the Goblin's help was never recorded, so Dougal asked for it for ever and
    // the Puzzle Board could never be had. The Goblin's reward now records it.
    if (!GoblinHelped(g)) {
        d.lines.insert(d.lines.end(), {"", " Speak to the Crystalline Goblin and Help him and I'll help you ...", "",
                                       "   I'll give you a very special item !!!"});
    } else if (g.Flags(fl::VirtualDudeStage) == 0) {
        d.lines.push_back(" Help the Virtual Dude and I'll help you ...");
    } else if (g.Flags(fl::VirtualDudeStage) == 1) {
        d.lines.push_back(" Find Glebb and I'll help you ...");
    } else {
        g.Flags(fl::TobbinStage) = 1;
        d.lines.push_back(" The Puzzle Board is a conundrum that has confounded many throughout the ages.");
        d.lines.push_back("  Can you find it, please? Its in many pieces ...");
        for (int it : {item::Nut, item::TinCan, item::Bolt, item::PuzzleBoard, item::String}) HideInTower(g, it);
    }
}

void TalkGoblin(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.header = " A dapper Crystalline Goblin dude ...";
    if (g.Flags(fl::GoblinDone) != 0) return;  // nothing more to say: his header alone
    if (g.Flags(fl::HammerLevitated) == 0) {
        d.lines.insert(d.lines.end(), {"", " Help Mr Nobody and I'll help you ..."});
    } else if (!Carried(g, item::HackerCable)) {
        d.lines.insert(d.lines.end(), {"", " Speak to the Enigma Master and Pass the Enigma test and I'll help you ...",
                                       "", "   I'll give you a very special item !!!"});
    } else {
        d.lines.insert(d.lines.end(), {"", " Excellent! I've hidden your reward ..."});
        g.Flags(fl::GoblinDone) = 1;
        // Mended: nothing recorded that the Goblin had been helped, which Dougal waits for.
        g.Flags(fl::GoblinHelped) = 1;
        // On the platforms' south-western roads.
        g.ItemLoc(item::RapidKillCard) = pit::CrystalFloor;
        g.ItemRow(item::RapidKillCard) = static_cast<i16>(g.Draw(10));
        g.ItemCol(item::RapidKillCard) = static_cast<i16>(g.Draw(6) - 6);
        PlaySound(g, 0, 0);
    }
}

}  // namespace zorv
