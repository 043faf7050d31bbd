// The best-shot records: the hardest blow dealt in each attack category. The tower
// strikes, the pit strike and the bazooka write them; the Advanced menu lists them.
#include "combat/combat.h"
#include "combat/strikes.h"
#include "core/core.h"

namespace zorv {

namespace {

struct BestShotCategory {
    int category;
    int element;
    const char* label;
};

// clang-format off
constexpr BestShotCategory Categories[] = {
    {0,  fl::BestShotRecord + 0,    " Tower Right Hand:   "},
    {1,  fl::BestShotRecord + 1,    " Tower Left Hand:   "},
    {2,  fl::BestShotRecord + 2,    " Tower Throb:   "},
    {3,  fl::BestShotRecord + 3,    " Tower Crackle:   "},
    {4,  fl::BestShotRecord + 4,    " Non Tower Right Hand:   "},
    {5,  fl::BestShotRecord + 5,    " Non Tower Left Hand:   "},
    {6,  fl::BestShotRecord + 6,    " Non Tower Throb:   "},
    {7,  fl::BestShotRecord + 7,    " Non Tower Crackle:   "},
    {8,  fl::BestShotRecord + 8,    " Bazooka:   "},
    {9,  fl::BestShotRecord + 9,    " Tower Sliding Tackle:   "},
    {10, fl::BestShotRecord + 10,   " Tower Sliding Tackle and Throb:   "},
    {11, fl::DingoShotRecord,       " Dingo:   "},
    {15, fl::RabidDingoShotRecord,  " Rabid Dingo:   "},
};
// clang-format on

const BestShotCategory* Find(int c) {
    for (const auto& k : Categories)
        if (k.category == c) return &k;
    return nullptr;
}

}  // namespace

std::optional<const char*> BestShotLabel(int c) {
    if (const auto* k = Find(c)) return k->label;
    return std::nullopt;
}

std::optional<int> BestShotElement(int c) {
    if (const auto* k = Find(c)) return k->element;
    return std::nullopt;
}

void BestShots(Game& g, int c) {
    const auto* k = Find(c);
    if (!k) return;
    g.Dlg().lines.push_back(std::string(k->label) + Str(g.Flags(k->element)));
}

bool NewBestShot(Game& g, int c, int damage, const std::string& header) {
    const auto* k = Find(c);
    // A blow that did no damage is no shot at all, whatever the record says.
    // A record at the counter's top stays there: a harder blow is no new record.
    const int shot = Sat16(damage);
    if (!k || shot < 1 || shot <= g.Flags(k->element)) return false;
    g.Flags(k->element) = static_cast<i16>(shot);
    // The announcement starts from an empty dialog, whatever was being prepared.
    g.Dlg() = ListDialogModel{};
    g.Dlg().caption = "Best Shots Update";
    g.Dlg().header = header;
    BestShots(g, c);
    g.ShowDlg();
    return true;
}

}  // namespace zorv
