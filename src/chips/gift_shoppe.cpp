// The Gift Shoppe's sale: the crystal automap cards and the Crystal Scooper, for the
// crystal scooped on the Crystal Platforms. Wendo and Kurtax list only what they still
// have; a double-click on a line buys it.
#include <string>

#include "chips/chips.h"
#include "core/core.h"

namespace zorv {

namespace {

constexpr int FirstGood = item::Crystal1AutomapCard, LastGood = item::Crystal8AutomapCard;
// The nine names differ within their first eleven characters.
constexpr std::size_t NameKey = 11;

}  // namespace

void BuyChips(Game& g, const std::string& jstr) {
    const std::string key = jstr.substr(0, NameKey);
    int n = FirstGood;
    while (n <= LastGood && g.ItemNames(n).substr(0, NameKey) != key) ++n;
    // The empty lines between the goods buy nothing.
    if (n > LastGood) return;

    const int price = 85 + 10 * (n - FirstGood);
    if (g.Flags(fl::Crystal) < price) {
        SPrompt(g, "");
        SPrompt(g, " Not enough crystal.");
        PlaySound(g, 1, 34);
        return;
    }
    g.ItemLoc(n) = 99;
    g.Flags(fl::Crystal) = static_cast<i16>(g.Flags(fl::Crystal) - price);
    SPrompt(g, "");
    CPrompt(g, 14, " You have bought the " + jstr);
    PlaySound(g, 0, 0);
}

}  // namespace zorv
