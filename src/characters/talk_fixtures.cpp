// The talks of the tower's shops and fixtures: the Gift Shoppe's price list, and the
// things that cannot be spoken to (the elevator shafts, the stairs, the cubes, the
// obelisks, the warps), which only say what to do with them instead.
#include <string>

#include "characters/conversations.h"
#include "core/core.h"

namespace zorv {

namespace {

// The Gift Shoppe's goods, items 108..116, at 85 crystal and 10 more for each after
// the first; the price texts are written out, as the keepers say them.
constexpr int FirstGood = item::Crystal1AutomapCard, LastGood = item::Crystal8AutomapCard;

void Says(Game& g, const char* header, const char* line) {
    ListDialogModel& d = g.Dlg();
    d.header = header;
    d.lines.push_back(line);
}

}  // namespace

void TalkGiftShoppe(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.header = " Wendo and Kurtax stand before you in the Gift Shoppe, bickering intently ...";
    // Only what is still in their glass case (not in play) is offered.
    for (int i = FirstGood; i <= LastGood; ++i) {
        if (g.ItemLoc(i) != 77) continue;
        d.lines.push_back("");
        d.lines.push_back(g.ItemNames(i) + "  -  costs " + Str(85 + 10 * (i - FirstGood)) + " crystal ...");
    }
}

void TalkElevatorShaft(Game& g) {
    Says(g, " You cannot speak to the elevator shaft ...", " But you do notice a button ...");
}

void TalkStairs(Game& g) {
    Says(g, " A computerised voice booms ...",
         " To go Up or Down, click on the Up or Down icon on the Yellow compass ...");
}

void TalkCube(Game& g) { Says(g, " You cannot speak to a Cube!", " You must activate your hacker cable ..."); }

void TalkObelisk(Game& g) { Says(g, " You cannot speak to an Obelisk!", " You can read this Obelisk ..."); }

void TalkWarp(Game& g) { Says(g, " You cannot speak to a Warp!", " The warp is humming ..."); }

}  // namespace zorv
