// The list dialog's routes. Its caption is both what the player reads and the key of
// its lines: a double-click hands the chosen line to the procedure of the first route
// whose key the caption begins with (its first 3 or 11 characters).
#include "app/dialog_routes.h"

#include "characters/characters.h"
#include "chips/chips.h"
#include "core/list_dialog.h"
#include "core/ui.h"
#include "menus/menus.h"
#include "saves/saves.h"
#include "world/world.h"

namespace zorv {

namespace {

void SelectCharacterLine(Game& g, const std::string& line) { SelectCharacter(g, line); }
void HelpChipsAux(Game& g, const std::string& line) { HelpChips(g, AuxLine(line)); }

// The order matters: the long "Activate Ma"/"Activate Ob" keys must be tried before
// the short "Act", which would otherwise claim the map and object lists.
// clang-format off
const std::vector<DialogRoute> RouteTable = {
    // length  key            procedure            call
    {11,       "Activate Ma", "ActivateItems",     ActivateItems},
    {11,       "Select Char", "SelectCharacter",   SelectCharacterLine},
    {11,       "Activate Ob", "ActivateObject",    ActivateObject},
    {11,       "Items by Ty", "DisplayItems",      DisplayItems},
    {3,        "Act",         "ActivateChips",     ActivateChips},
    {3,        "Aux",         "HelpChips",         HelpChipsAux},
    {11,       "Speak Bocko", "BarterChips",       BarterChips},
    {11,       "Speak Wendo", "BuyChips",          BuyChips},
    // Kept: the day's end "Dreaming" dialog begins with "Dre" too; none of its lines
    // names a save, so a double-click there only closes it and the day goes on.
    {3,        "Dre",         "LoadUp",            LoadUp},
    {3,        "Fai",         "LoadFail",          LoadFail},
    {3,        "Xtc",         "HelpChips",         HelpChips},
    {3,        "Har",         "ActivateItems",     ActivateItems},
    {3,        "Cha",         "HelpAttributes",    HelpAttributes},
    {3,        "Chi",         "HelpChips",         HelpChips},
    {3,        "Con",         "ConvertFromJewel",  ConvertFromJewel},
    {3,        "To ",         "ConvertToJewel",    ConvertToJewel},
    {3,        "Amo",         "ConvertAmount",     ConvertAmount},
    {3,        "Nan",         "JewelChips",        JewelChips},
    {3,        "Ite",         "Help",              Help},
    {3,        "Ent",         "Help",              Help},
    {3,        "Rea",         "ReadItems",         ReadItems},
    {3,        "Put",         "PutItem",           PutItem},
    {3,        "Occ",         "CastSpell",         CastSpell},
    {3,        "Bra",         "Activate402",       Activate402},
    {3,        "Fli",         "FlipChip",          FlipChip},
};
// clang-format on

}  // namespace

const std::vector<DialogRoute>& DialogRoutes() { return RouteTable; }

const DialogRoute* FindDialogRoute(const std::string& caption) {
    // Mended: item activation dialogs are captioned "Activating <item>"; they are
    // questions, not lists of chips, and must not reach the chip activation.
    if (caption.rfind("Activating ", 0) == 0) return nullptr;
    const std::string first3 = caption.substr(0, 3);
    const std::string first11 = caption.substr(0, 11);
    for (const DialogRoute& r : RouteTable)
        if ((r.length == 3 ? first3 : first11) == r.key) return &r;
    return nullptr;
}

std::string AuxLine(const std::string& line) {
    // The held-chips list writes a count and a blank before the chip name.
    std::string s = line.size() > 2 ? line.substr(2, 60) : std::string();
    const auto start = s.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : s.substr(start);
}

void RouteDialogOk(Game& g, const ListDialogModel& d) {
    if (d.ok.caption == "Flip") {
        // The flip chip works from inside a conversation: flip, then talk on.
        ActivateChips(g, "601xtcy");
        SpeakVips(g);
    }
}

void RouteDialogCancel(Game& g, const std::string& caption) {
    // Leaving the held chips returns the player to the conversation they are reached
    // from. The Chip Help list does so itself, when it was opened from a conversation.
    // Mended: only from a conversation (its "Your Chips" button, a barter); from the
    // menu or the Y key, leaving the list started talking to whoever stood in the room.
    if (caption == "Auxilliary Ports") SpeakAgain(g);
}

}  // namespace zorv
