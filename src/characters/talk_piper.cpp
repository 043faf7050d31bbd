// The Dark Hemp Piper waits on the floors 33..37 for a hero who brings everything for
// a smoke: the eleven hemp items. The ritual uses them up and gives the hero the
// Spirit of the Dingo, once a game.
#include "characters/characters.h"
#include "characters/conversations.h"
#include "core/core.h"

namespace zorv {

namespace {

constexpr int FirstHemp = item::EndowedBush, LastHemp = item::BronzeCone;
constexpr int HempItems = LastHemp - FirstHemp + 1;

// clang-format off
// Each line one blank further in than the one before, as the smoke takes hold.
const char* const Ritual[] = {
    " You insert the Batteries into the Microwave and gently persuade the",
    "  moist buds inside as well,  making sure to depress the On button!",
    "   While the Buds rotate, you place the Tobacco in the Ceramic Bowl",
    "    and pour the Water from the Jar into the Bong.  The Cone fits",
    "     snuggly on top of the Water Bong. Now, you use the Grinder to",
    "      Mull the dry Grass and mix it with the Tobacco in the Bowl.",
    "       You pack this Mysterious Man a Cone that the Amazon would be",
    "        proud of! He smokes it in one which prompts His head to",
    "         rotate violently! 'I am the Dark Hemp Piper!', He finally",
    "          announces. I resisted the slavery to the Dark Ones by my",
    "           secret Herbal Powers! I will tell you more later but for",
    "            now, I grant you Free Access to the Upper Zorvanne Tower!",
    "             Also, I give you the Spirit of The Dingo. Farewell for now ...",
};

const char* const NotEnough[] = {
    " I am sorry traveller. I know you come from far with many fine goods,",
    "  but you do not have all we need for a good smokum!",
    "",
    " You must search all areas you have travelled through thoroughly,",
    "  using your TOADSTOOL for guidance ...",
    "",
    " Also, read your Dead Heart Scrolls ...",
};
// clang-format on

}  // namespace

int CheckHemp(Game& g) {
    int n = 0;
    for (int i = FirstHemp; i <= LastHemp; ++i) n += Carried(g, i);
    return n;
}

void TalkPiper(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.header = " Mull up.";
    if (g.Flags(fl::DingoWithHero) == -1) {
        d.lines.push_back(" Hey! You already got the Dog!!!");
        PlaySound(g, 1, 34);
        return;
    }
    if (CheckHemp(g) == HempItems) {
        for (const char* line : Ritual) {
            d.lines.push_back(line);
            d.lines.push_back("");
        }
        g.Flags(fl::DingoWithHero) = -1;
        PlaySound(g, 1, 0);
        for (int i = FirstHemp; i <= LastHemp; ++i) g.ItemLoc(i) = 100;
        return;
    }
    for (const char* line : NotEnough) d.lines.push_back(line);
    PlaySound(g, 1, 34);
}

}  // namespace zorv
