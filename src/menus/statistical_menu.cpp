// The Statistical menu: two halls of fame and the logo, each a salute to the player.
// The game keeps no score table, so the halls show the table's header alone, in a
// pair of colours drawn afresh each time.
#include <string>

#include "core/core.h"
#include "menus/menus.h"

namespace zorv {

namespace {

// The colours a hall of fame may draw: the palette below bright white.
constexpr int kDrawnColours = 15;

// clang-format off
const char* const kHallHeader[] = {
    "RELEASE      DATE AND TIME     DAYS   FLOOR   JEWELS  JOURNEYS    RANK.    ",
    "     CHARACTER            YEAR  GENOCIDE VICTIMS  ITEMS     WISDOM         ",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "",
};

// The game's name in large letters. The page shows it in a font of fixed pitch, so
// the rows line up whatever font the desktop has.
const char* const kLogo[] = {
    "  #########    #####    ########   ##     ##     ###     ##     ##  ##     ##  #########",
    "        ##    ##   ##   ##     ##  ##     ##    ## ##    ###    ##  ###    ##  ##",
    "       ##    ##     ##  ##     ##  ##     ##   ##   ##   ####   ##  ####   ##  ##",
    "      ##     ##     ##  ########    ##   ##   ##     ##  ## ##  ##  ## ##  ##  #######",
    "     ##      ##     ##  ##  ##      ##   ##   #########  ##  ## ##  ##  ## ##  ##",
    "    ##       ##     ##  ##   ##      ## ##    ##     ##  ##   ####  ##   ####  ##",
    "   ##         ##   ##   ##    ##     ## ##    ##     ##  ##    ###  ##    ###  ##",
    "  #########    #####    ##     ##     ###     ##     ##  ##     ##  ##     ##  #########",
};
// clang-format on

std::string Salute(const Game& g) { return g.ZorvName + ",  You're the Best!"; }

// The halls of fame and the logo share the dialog's place and size.
void PlaceBanner(ListDialogModel& d) {
    d.left = 500;
    d.top = 500;
    d.width = 9900;
    d.height = 7800;
    d.listWidth = 9200;
    d.listHeight = 6360;
}

void HallOfFame(Game& g, const char* caption) {
    ListDialogModel& d = g.Dlg();
    d.caption = caption;
    d.header = Salute(g);
    PlaceBanner(d);
    for (const char* line : kHallHeader) d.lines.emplace_back(line);
    const int fore = g.Draw(kDrawnColours);
    int back = fore;
    while (back == fore) back = g.Draw(kDrawnColours);
    d.lines.emplace_back("");
    d.listFore = ColourOf(fore);
    d.listBack = ColourOf(back);
    d.lines.push_back(" Fore Colour = " + Str(fore) + ", Back Colour = " + Str(back));
    g.ShowDlg();
}

}  // namespace

void mnuStatGuns_Click(Game& g) { HallOfFame(g, "Guns of Zorvanne"); }

void mnuStatAll_Click(Game& g) { HallOfFame(g, "All Guns of Zorvanne"); }

void mnuStatLogo_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Logo";
    d.header = Salute(g);
    PlaceBanner(d);
    d.listFixedPitch = true;
    d.lines.emplace_back("");
    for (const char* line : kLogo) d.lines.emplace_back(line);
    g.ShowDlg();
}

}  // namespace zorv
