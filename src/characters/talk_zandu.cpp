// Zandu turns Wisdom points into Wisdom levels: one level a conversation, when the
// points cover its price, with a point of the attribute the new game drew for that
// level and a burst of stamina.
#include <string>

#include "characters/conversations.h"
#include "core/core.h"

namespace zorv {

namespace {

// The attribute a level's reward kind raises, and its word.
const char* Reward(Game& g, int kind) {
    switch (kind) {
        case 0:
        case 4: g.Strength(11) += 1; return "STRENGTH";
        case 1: g.Initiative(11) += 1; return "INITIATIVE";
        case 2: g.Defence(11) += 1; return "DEFENCE";
        case 3: g.Flags(fl::Intelligence) = Sat16(g.Flags(fl::Intelligence) + 1); return "INTELLIGENCE";
        case 5: g.Flags(fl::Throb) = Sat16(g.Flags(fl::Throb) + 1); return "THROB";
        case 6: g.Flags(fl::Crackle) = Sat16(g.Flags(fl::Crackle) + 1); return "CRACKLE";
        default: return "";  // the set-up draws 0..6; nothing else is ever stored
    }
}

}  // namespace

void TalkZandu(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.header = " Zandu is at your service ...";
    g.Flags(fl::ZanduSpoken) = 1;

    const int level = g.Flags(fl::WisdomLevel);
    // Mended: the titles end at level 71; Zandu granted levels past them, whose title
    // the Wisdom pages then read beyond the end of the table.
    if (level >= TopWisdomLevel) {
        d.lines.push_back(" Zandu says, 'You have reached the highest Wisdom there is, Honey!'");
        d.lines.push_back("");
        d.lines.push_back("   There is nothing more I can grant you ...");
        return;
    }
    if (Wazzo(g) > 0) {
        d.lines.push_back(" Zandu says, 'Shame on you for Asking, Honey! You need more Wisdom.'");
        d.lines.push_back("");
        d.lines.push_back("   Check the Wisdom command ...");
        return;
    }

    const std::string word = Reward(g, g.WisdomRewardKind(level));
    PlaySound(g, 1, 40);
    const int raised = level + 1;
    g.Flags(fl::WisdomLevel) = static_cast<i16>(raised);
    g.Stamina(11) += 15 + g.Draw(raised);
    SPrompt(g, "");
    CPrompt(g, 10, " >>>>>>>> Zandu says 'You get some temporary Stamina!");
    SPrompt(g, "");
    CPrompt(g, 14, " You gain a " + word);
    d.lines.push_back(" You Reach A New Height Of Enlightenment with Bonus " + word);
    d.lines.push_back("");
    d.lines.push_back("       You feel a tremor of Stamina rushing through your Veins ...");
}

}  // namespace zorv
