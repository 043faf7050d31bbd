// The folk of the Sulphur Pits: the Old Man and the Old Woman, who from quest stage 8
// hand the hero the Bazooka and then the Radiation Gloves and afterwards advise him on
// the pits' economy; the Survivor, who only warns; and the Egg Layer, who hides her Egg
// in the pits the first time she is spoken to.
#include "characters/characters.h"
#include "characters/conversations.h"
#include "core/core.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

// The stage from which the pit folk hand their gear over.
constexpr int GearQuest = 8;

// clang-format off
const char* const JewelAdvice[] = {
    " By collecting loads of Jewels:",
    "",
    "   increase your Right Hand damage with 103xtcy chips.",
    "",
    "   increase your Left Hand damage with 104xtcy chips.",
    "",
    "   increase your Maximum Stamina with 101xtcy chips.",
    "",
    "   increase your Armour with 109xtcy chips.",
};
const char* const RegennerAdvice[] = {
    " Once the regenner in an area is killed with the Bazooka, all quartz entity",
    "  regeneration stops. So, to maximise your haul of jewels don't kill the",
    "   regenners immediately. Cash in first !!!",
};
// clang-format on

// Drops `it` at the hero's feet on his pit square: it lies there (not carried) until
// he takes it, announced by the room's item check. The item check draws every item on
// the square in item order, so the gift is painted and kept on the map once more after
// it: an item numbered higher lying there (the Ceramic Bowl, the Hammer Of Harmony)
// must not end on top of what was just handed over.
void HandOver(Game& g, int it, int stage) {
    g.Dlg().lines.push_back(" Have this ...");
    g.Flags(fl::OldManStage) = static_cast<i16>(stage);
    g.ItemLoc(it) = pit::SulphurFloor;
    g.ItemRow(it) = g.HeroRow;
    g.ItemCol(it) = g.HeroCol;
    CheckItems(g);
    PlaySound(g, 0, 0);
    MarkHere(g, mark::Item, tile::Item(it));
}

}  // namespace

void TalkOldMan(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.header = " An old man is crouched in a low rock hut ...";
    if (g.Flags(fl::QuestNumber) < GearQuest) {
        d.lines.push_back(" Each Quartz entity will drop quartz and jewels, make sure you take it all ...");
    } else if (g.Flags(fl::OldManStage) == 0) {
        HandOver(g, item::Bazooka, 1);
    } else {
        for (const char* line : JewelAdvice) d.lines.push_back(line);
    }
}

void TalkOldWoman(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.header = " An old woman is crouched in a low rock hut ...";
    if (g.Flags(fl::QuestNumber) < GearQuest) {
        d.lines.push_back(" Each Quartz entity will drop quartz and jewels, make sure you take it all!");
    } else if (g.Flags(fl::OldManStage) == 0) {
        d.lines.push_back(" Talk to the Old Man first !!!");
    } else if (g.Flags(fl::OldManStage) == 1) {
        HandOver(g, item::RadiationGloves, 2);
    } else {
        for (const char* line : RegennerAdvice) d.lines.push_back(line);
    }
}

void TalkSurvivor(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.header = " A battered dood lies hunched and bleeding ...";
    d.lines.push_back(" He moans, 'Don't fight more than one monster at any one time ...'");
    d.lines.push_back("           ' or you'll end up like me ...'");
}

void TalkEggLayer(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.header = " An egg laying mother fucking beast ...";
    d.lines.push_back(" Utterly shocked at your appearance, the Egg Layer tries to protect its egg ...");
    g.Flags(fl::EggLayerDone) = 1;
    // Somewhere on the pits' two western roads, not said where.
    g.ItemLoc(item::Egg) = pit::SulphurFloor;
    g.ItemRow(item::Egg) = static_cast<i16>(g.Draw(10) - 5);
    g.ItemCol(item::Egg) = static_cast<i16>(g.Draw(6) - 6);
    PlaySound(g, 0, 0);
}

}  // namespace zorv
