// The Gnome keeps an item in a glass case and trades it for Underpants. The first talk
// hides the Underpants in the tower; each time the hero brings them the Gnome hides
// them again on another floor and puts the next item of his list in the room east of
// his own, eight trades in all. GnomeTrade: 0 never spoken to, 1..8 the next trade,
// 9 all traded.
#include <string>

#include "characters/characters.h"
#include "characters/conversations.h"
#include "core/core.h"

namespace zorv {

namespace {

constexpr int LastTrade = 8;
constexpr int AllTraded = LastTrade + 1;
// Where a traded item is put: the room east of the Gnome's.
constexpr int HandOverFloor = 2, HandOverRow = 0, HandOverCol = 5;
// Where the first talk hides the Underpants: a random room of this floor.
constexpr int FirstHidingFloor = 3;

struct Trade {
    int item;       // what this trade hands over (and what is on offer before it)
    int hideFloor;  // where the Underpants go next
    int hideRow;    // their room there; -1: a random room
    int hideCol;
};

// clang-format off
// Trade n (GnomeTrade n) is entry n - 1.
constexpr Trade Trades[LastTrade] = {
    {item::HudVisor,          1, -1, -1},
    {item::ArmouredLeathers,  7, -1, -1},
    {item::Level1BeamUpgrade, 0,  1,  5},
    {item::CricketPads,      10, -1, -1},
    {item::AutokillCard,      0, -1, -1},
    {item::QuartzScooper,    17, -1, -1},
    {item::LeftHandUpgrade,  40, -1, -1},
    {item::QuartzCollar,     51, -1, -1},
};
// clang-format on

const char* const Welcome = " A very neat area unlike the rest of the building. ";

void HideUnderpants(Game& g, int floor, int row, int col) {
    g.ItemLoc(item::Underpants) = static_cast<i16>(floor);
    if (row < 0) {
        // The row is drawn before the column.
        g.ItemRow(item::Underpants) = static_cast<i16>(g.Draw(5));
        g.ItemCol(item::Underpants) = static_cast<i16>(g.Draw(6));
    } else {
        g.ItemRow(item::Underpants) = static_cast<i16>(row);
        g.ItemCol(item::Underpants) = static_cast<i16>(col);
    }
}

}  // namespace

void TalkGnome(Game& g) {
    g.Flags(fl::GnomeMet) = 1;
    ListDialogModel& d = g.Dlg();
    const int trade = g.Flags(fl::GnomeTrade);

    // Mended: once the eighth trade is made nothing more is offered, and he says so.
    // His list went on to an item no trade ever handed over, and carried Underpants got
    // no answer at all.
    if (trade >= AllTraded) {
        d.header = std::string(Welcome) + "The small glass case stands empty.";
        d.lines.push_back(" You've had all my property! I have nothing more to TRADE.");
        d.lines.push_back("  Keep your Underpants, they equals Profit, you know.");
        return;
    }

    // The item on offer is the one the next trade hands over (at 0, the first trade's).
    g.TempText1 = g.ItemNames(Trades[trade <= 1 ? 0 : trade - 1].item);
    d.header = std::string(Welcome) + "A small glass case securely contains an ITEM! " +
               "The Gnome will TRADE his property :-   >>>   " + g.TempText1;

    if (Carried(g, item::Underpants) && trade >= 1) {
        const Trade& t = Trades[trade - 1];
        d.lines.push_back(" Ooooer! Gimme, Gimme, Gimme those Underpants. Here have this ...");
        HideUnderpants(g, t.hideFloor, t.hideRow, t.hideCol);
        g.ItemLoc(t.item) = HandOverFloor;
        g.ItemRow(t.item) = HandOverRow;
        g.ItemCol(t.item) = HandOverCol;
        g.Flags(fl::GnomeTrade) = static_cast<i16>(trade + 1);
    } else if (trade == 0) {
        d.lines.push_back(" Boo! Well if you want my property, it'll cost you Underpants.");
        d.lines.push_back("  They equals Profit, you know.");
        HideUnderpants(g, FirstHidingFloor, -1, -1);
        g.Flags(fl::GnomeTrade) = 1;
    } else {
        d.lines.push_back(" I'm fully prepared to give you a groovy Item! Just get me some Underpants!");
        d.lines.push_back("  They equals Profit, you know.");
    }
}

}  // namespace zorv
