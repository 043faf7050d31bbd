// Bocko's barter: seven jewels of a chip's kind for one chip of the day, at most two
// of one type a day. The chip takes effect at once, the robot installs it (the held
// chips are shown), and the conversation begins again with the new jewel counts.
#include <string>

#include "characters/characters.h"
#include "chips/chips.h"
#include "core/core.h"
#include "movement/movement.h"

namespace zorv {

namespace {

constexpr int Price = 7;
constexpr int PerTypeADay = 2;

// The day's barters: three slots of (chip, count), the flags 94..99. A slot is free
// while its count is 0.
constexpr int Slots = 3;
int SlotChip(int s) { return fl::BarterChip1 + 2 * s; }
int SlotCount(int s) { return fl::BarterCount1 + 2 * s; }

void Refuse(Game& g, const char* text) {
    SPrompt(g, "");
    SPrompt(g, text);
    PlaySound(g, 1, 34);
}

constexpr const char* DailyLimit = " Sorry! You can only Barter 2 of any one chip type per day ...";

// A running research is cut by three days, to no less than one.
void ShortenResearch(Game& g) {
    const int left = g.Flags(fl::ResearchDaysLeft);
    if (left <= 0) return;
    const int now = left > 3 ? left - 3 : 1;
    g.Flags(fl::ResearchDaysLeft) = static_cast<i16>(now);
    SPrompt(g, "");
    CPrompt(g, 11, " Research days left has decreased from " + Str(left) + " to " + Str(now));
}

void Raise(Game& g, int flag, int by) { g.Flags(flag) = Sat16(g.Flags(flag) + by); }

// What a chip does the moment it is installed. The 202xtcy and 204xtcy chips take
// effect in the grant itself.
void ImmediateEffect(Game& g, int type) {
    switch (type) {
        case chip::Xtcy101: g.Initiative(11) += 1; break;
        case chip::Xtcy102: g.Strength(11) += 1; break;
        case chip::Xtcy103: g.StrikePower(11) += 1; break;
        case chip::Xtcy105: g.Defence(11) += 1; break;
        case chip::Xtcy106: g.Stamina(11) += g.Flags(fl::WisdomLevel); break;
        case chip::Xtcy107:
            Raise(g, fl::Intelligence, 1);
            ShortenResearch(g);
            break;
        case chip::Xtcy108: Raise(g, fl::Souls, 98); break;
        case chip::Xtcy111: Raise(g, fl::Throb, 1); break;
        case chip::Xtcy112: Raise(g, fl::Crackle, 1); break;
        case chip::Xtcy113: Raise(g, fl::Soulcast, 6); break;
        case chip::Xtcy401:
            Raise(g, fl::Soulcast, 1);
            Raise(g, fl::Souls, 21);
            break;
        default: break;
    }
}

}  // namespace

void BarterChips(Game& g, const std::string& jstr) {
    const int i = ChipNameIndex(g, jstr);
    // Bocko sells only his two chips of the day; a line naming another (his list never
    // shows one) is refused as a line that names no chip.
    const bool ofTheDay = i == g.Flags(fl::BockoChip1) || i == g.Flags(fl::BockoChip2);
    if (jstr.size() < 4 || jstr[3] != 'x' || i == NoChipName || !ofTheDay) {
        PlaySound(g, 1, 34);
        SPrompt(g, "");
        SPrompt(g, " Please DOUBLE CLICK on the Chip Type !!!");
        return;
    }
    const int k = ChipJewel(i);
    if (g.JewelCount(k) < Price) {
        Refuse(g, " 'Has Sir forgotten his wallet', the Bubble Headed Robot sadly remarks.");
        return;
    }

    int slot = 0;
    while (slot < Slots && g.Flags(SlotChip(slot)) != i && g.Flags(SlotCount(slot)) != 0) ++slot;
    // Mended: with all three slots taken by other chips the barter went uncounted; it
    // is refused like a third chip of one type.
    if (slot == Slots) {
        Refuse(g, DailyLimit);
        return;
    }
    g.Flags(SlotChip(slot)) = static_cast<i16>(i);
    // Kept: a refused third barter still counts, so the day's count can pass 2.
    g.Flags(SlotCount(slot)) = Sat16(g.Flags(SlotCount(slot)) + 1);
    if (g.Flags(SlotCount(slot)) > PerTypeADay) {
        Refuse(g, DailyLimit);
        return;
    }

    const int type = chip::FromNameIndex(i);
    if (!GrantChip(g, type)) return;
    g.JewelCount(k) = static_cast<i16>(g.JewelCount(k) - Price);
    ImmediateEffect(g, type);

    SPrompt(g, "");
    CPrompt(g, 14, "You barter the " + jstr);
    g.UnloadDlg();
    CheckHero(g);
    PlaySound(g, 0, 20);
    CheckChips(g, 1);
    SpeakVips(g);
}

}  // namespace zorv
