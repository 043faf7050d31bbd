// Kills of tower entities and their rewards: the kill counted, stamina for the victor,
// the genocide of a whole type, the Lucky Mould's gifts, and the remains (bones, or the
// entity's jewels) left on the room's corpse spot. The pit kills' Lucky Mould too.
#include <cmath>

#include "chips/chips.h"
#include "combat/combat.h"
#include "combat/strikes.h"
#include "core/core.h"
#include "world/world.h"

namespace zorv {

void PaintCorpseSpot(Game& g, int n) {
    Canvas& level = g.ui.canvas("Level");
    if (g.ZoomView == 1) PaintTile(level, n, g.ZoomHeroX, g.ZoomHeroY + grid::ZoomCellPixels, true);
    // Mended: while an automap card shows another floor, the remains wait for the hero's
    // own floor (the record below); they were painted into that floor's room.
    else if (!OtherFloorShown(g))
        PaintTile(level, n, g.HeroX, g.HeroY + grid::CellPixels);
    // Remembered on the floor map whichever view is shown, so a redraw keeps it.
    RecordTile(g, g.CurrentFloor, g.HeroX, g.HeroY + grid::CellPixels, n);
}

void DeathToMonsters(Game& g, int t, int c) {
    g.KillsByType(t) = Sat16(g.KillsByType(t) + 1);
    // Mended: a jewel kind outside the eight is not written into the dead mark, where
    // it would pass for a corpse already drained of its souls; such jewels are not
    // announced or drawn.
    const int given = g.EntityJewelKind(c, t);
    g.EntityLife(c, t) = static_cast<i16>(9990 + (given >= 0 && given <= 7 ? given : 0));
    SPrompt(g, "        Yes! It FALLS and immediately starts decomposing!");
    CPrompt(g, 2, "            The Kill has given you extra Stamina!");
    SPrompt(g, "");
    PlaySound(g, 1, 5);

    // The victor's own strength counts, not the victim's.
    const long long reward = g.Draw(g.KillBonus(t)) + static_cast<long long>(std::floor(g.Strength(11) / 3.0));
    g.Stamina(11) += reward;

    DieBabyScream(g, t);
    CheckMould(g);

    if (g.EntityJewels(c, t) < 1) {
        g.EntityJewels(c, t) = -1;
        SPrompt(g, " Amongst the stench & rotting flesh are BONES.");
        PaintCorpseSpot(g, tile::Corpse);
    } else if (given >= 0 && given <= 7) {
        // The jewels' kind is the one the dead mark carries.
        const int k = CorpseJewelKind(g, c, t);
        CPrompt(g, 14, " Amongst the stench & rotting flesh are " + g.JewelNames(k));
        PaintCorpseSpot(g, tile::Jewel + k);
    }
    SPrompt(g, "");
}

void DieBabyScream(Game& g, int t) {
    for (int c = 0; c <= 6; ++c)
        if (g.EntityLife(c, t) < 9990) return;
    g.Initiative(11) += 1;
    g.Flags(fl::GenocideWisdom) = Sat16(g.Flags(fl::GenocideWisdom) + 50);
    g.Defence(11) += 2;
    PlaySound(g, 1, 13);

    const std::string line =
        "Your Initiative is " + Str(g.Initiative(11)) + " and your Defence is " + Str(g.Defence(11));
    ListDialogModel& d = g.Dlg();
    d.caption = "Genocide";
    d.header = " You Little pisser!!!";
    d.lines.push_back(line);
    CPrompt(g, 14, line);
    SetDialog(g, 0, 10);
    g.ShowDlg();
}

void CheckMould(Game& g) {
    // The chance is drawn whether or not the mould is carried.
    const bool lucky = g.Draw(13 - g.Flags(fl::MouldLuck)) == 0;
    if (!lucky || !Carried(g, item::LuckyMould)) return;

    const char* word = "";
    switch (g.Draw(8)) {
        case 0:
            word = "STRENGTH";
            g.Strength(11) += 1;
            break;
        case 1:
            word = "INTELLIGENCE";
            g.Flags(fl::Intelligence) = Sat16(g.Flags(fl::Intelligence) + 1);
            break;
        case 2:
            word = "DEFENCE";
            g.Defence(11) += 1;
            break;
        case 3:
            // The mould may lift the hero past his maximum stamina.
            word = "STAMINA";
            g.Stamina(11) += 49;
            break;
        case 4:
            word = "INITIATIVE";
            g.Initiative(11) += 1;
            break;
        case 5:
            word = "SOULS";
            g.Flags(fl::Souls) = Sat16(g.Flags(fl::Souls) + 68);
            break;
        case 6:
            word = "THROB";
            g.Flags(fl::Throb) = Sat16(g.Flags(fl::Throb) + 1);
            break;
        default:
            word = "CRACKLE";
            g.Flags(fl::Crackle) = Sat16(g.Flags(fl::Crackle) + 1);
            break;
    }
    g.MessageText = word;
    PlaySound(g, 0, 13);
    SPrompt(g, "");
    const std::string line = " Your Lucky Mould has a Positive effect on " + g.MessageText;
    CPrompt(g, 11, line);
    Notice(g, "Lucky Mould", " You're the Best!", {line});
}

void SulphurMould(Game& g) {
    const bool lucky = g.Draw(25 - g.Flags(fl::MouldLuck)) == 0;
    if (!lucky || !Carried(g, item::LuckyMould)) return;

    g.Stamina(11) += 3 * g.Flags(fl::WisdomLevel);
    // One of the chip types from 201xtcy to 704xtcy, each as likely.
    const int c = g.Draw(19) + chip::NameIndex(chip::Xtcy201);
    GrantChip(g, c + 1);
    PlaySound(g, 0, 13);
    SPrompt(g, "");
    CPrompt(g, 11, " Your Lucky Mould has a Positive effect on " + g.ChipNames(c));
    Notice(g, "Lucky Mould", " You're the Best ...  Temporary Stamina relief!",
           {" You have gained a " + g.ChipNames(c) + " chip !!!"});
}

}  // namespace zorv
