// The deaths that pay rewards of their own: a head honcho (an attribute point, then a
// chip or jewels) and a regenner of the pit worlds (Wisdom and Initiative).
#include "chips/chips.h"
#include "combat/combat.h"
#include "combat/strikes.h"
#include "core/core.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

struct HonchoReward {
    const char* text;
    int element;
};

// clang-format off
constexpr HonchoReward HonchoRewards[6] = {
    {"BAZOOKA accuracy! This enhances your Accuracy ...",    fl::BazookaAccuracyBonus},
    {"RIGHT HAND accuracy! This enhances your Accuracy ...", fl::RightHandAccuracyBonus},
    {"LEFT HAND accuracy! This enhances your Accuracy ...",  fl::LeftHandAccuracyBonus},
    {"THROB point! This enhances your Right Hand ...",       fl::Throb},
    {"SOULSUCKAGE point! This increases your Souls ...",     fl::Soulsuckage},
    {"CRACKLE point! This enhances your Left Hand ...",      fl::Crackle},
};
// clang-format on

}  // namespace

void DeathToHonchos(Game& g, int n) {
    // Mended: the honcho's jewel kind is checked before it names a jewel; one outside
    // the eight leaves a plain dead mark and no jewels.
    const int j = g.HonchoJewelKind(n);
    const bool jewelled = j >= 0 && j <= 7;
    g.Flags(fl::HonchoLife + n) = static_cast<i16>(9990 + (jewelled ? j : 0));
    PaintCorpseSpot(g, tile::Corpse);
    CPrompt(g, 14, "        The HONCHO spews forth its poisoness intestines as it splits in TWO.");

    const HonchoReward& reward = HonchoRewards[g.Draw(6)];
    g.Flags(reward.element) = Sat16(g.Flags(reward.element) + 1);
    g.MessageText = reward.text;
    g.Dlg().header = " You Gain a " + g.MessageText;
    SPrompt(g, "");
    CPrompt(g, 11, " You gain a " + g.MessageText);

    // Each chance is drawn whatever the chips held.
    bool bonus = true;
    const bool chance302 = g.Draw(100) < 16;
    if (chance302 && g.ChipLevels(chip::Xtcy302) < 8) {
        g.MessageText = "a bonus 302xtcy Personal Monitoring Chip.";
        GrantChip(g, chip::Xtcy302);
    } else if (const bool chance301 = g.Draw(100) < 60; chance301 && g.ChipLevels(chip::Xtcy301) < 14) {
        g.MessageText = "a bonus 301xtcy Consciousness Reporting Chip.";
        GrantChip(g, chip::Xtcy301);
    } else if (jewelled) {
        g.MessageText = "6 " + g.JewelNames(j);
        g.JewelCount(j) = Sat16(g.JewelCount(j) + 6);
    } else {
        bonus = false;
    }
    g.Flags(fl::HonchoWisdom) = Sat16(g.Flags(fl::HonchoWisdom) + 6LL * n);
    g.Flags(fl::HeadHonchoKills) = Sat16(g.Flags(fl::HeadHonchoKills) + 1);
    PlaySound(g, 0, 5);

    // The header still holds the reward; the list tells the bonus.
    ListDialogModel& d = g.Dlg();
    d.caption = "The Head Honcho is dead.";
    if (bonus) d.lines.push_back(" You RECEIVE " + g.MessageText);
    SetDialog(g, 0, 10);
    g.ShowDlg();
    if (bonus) {
        SPrompt(g, "");
        CPrompt(g, 14, " You Receive " + g.MessageText);
    }
}

void DeathToRegenners(Game& g) {
    // Mended: the area comes from the state and is checked before it picks a regenner.
    const int road = g.Flags(fl::PitRoad);
    if (!pit::IsRoad(road)) return;
    if (g.VipFloor(vip::Regenner(road)) >= 1) return;

    g.Flags(fl::RegennerWisdom) = Sat16(g.Flags(fl::RegennerWisdom) + 35);
    SPrompt(g, "");
    CPrompt(g, 14, " The Regenner Explodes and crumples to the floor in a shroud of");
    CPrompt(g, 14, "   Black Smoke and Blue Sparks...  You gain INITIATIVE !!!");
    PlaySound(g, 1, 20);
    SPrompt(g, "");
    g.Initiative(11) += 1;
    PlaySound(g, 1, 31);
    for (int k = 0; k < 3; ++k) PlaySound(g, 1, 30);
}

}  // namespace zorv
