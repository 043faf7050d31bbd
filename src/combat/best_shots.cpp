// A new best shot: the tower strikes, the pit strike and the bazooka keep the hardest
// blow of each attack category and announce a new one. The lines of the records (and
// the page that lists them) belong to the Advanced menu.
#include "combat/combat.h"
#include "combat/strikes.h"
#include "core/core.h"
#include "menus/menus.h"

namespace zorv {

std::optional<int> BestShotElement(int c) {
    if (c >= 0 && c <= 10) return fl::BestShotRecord + c;
    if (c == 11) return fl::DingoShotRecord;
    if (c == 15) return fl::RabidDingoShotRecord;
    return std::nullopt;
}

bool NewBestShot(Game& g, int c, int damage, const std::string& header) {
    const auto element = BestShotElement(c);
    // A blow that did no damage is no shot at all, whatever the record says; a record
    // at the counter's top stays there, so a harder blow is no new record.
    const int shot = Sat16(damage);
    if (!element || shot < 1 || shot <= g.Flags(*element)) return false;
    g.Flags(*element) = static_cast<i16>(shot);
    // The announcement starts from an empty dialog, whatever was being prepared.
    g.Dlg() = ListDialogModel{};
    g.Dlg().caption = "Best Shots Update";
    g.Dlg().header = header;
    BestShots(g, c);
    g.ShowDlg();
    return true;
}

}  // namespace zorv
