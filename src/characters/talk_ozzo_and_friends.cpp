// The tower's odd folk: Ozzo the Dark Elf, who gives the Metallic Toadstool away the
// first time and only snores after; the Virtual Dude, whose entity repeller needs the
// Hammer of Harmony; Sethric in agony, who puts the Morphine Syringe into play on floor
// 4; and Gay Dog Sparky.
#include <string>

#include "characters/characters.h"
#include "characters/conversations.h"
#include "core/core.h"
#include "world/world.h"

namespace zorv {

namespace {

// What Ozzo always says first: the same in his header and in the message window.
const std::string OzzoDenial = " Ozzo says, 'I'm not Gay, I'm a Dark Elf!'.";

// Where the syringe is hidden: a random room of floor 4.
constexpr int SyringeFloor = 4;

}  // namespace

void TalkOzzoFirst(Game& g) {
    SPrompt(g, " >>>>>>>>" + OzzoDenial);
    ListDialogModel& d = g.Dlg();
    d.header = OzzoDenial;
    g.ItemLoc(item::MetallicToadstool) = g.CurrentFloor;
    g.ItemRow(item::MetallicToadstool) = g.HeroRow;
    g.ItemCol(item::MetallicToadstool) = g.HeroCol;
    d.lines.push_back(" What ... Oh its you ... Take this Fungus away, I'm sleepy.");
    // In the zoom view the room's items are drawn by the check below alone.
    if (g.ZoomView == 0) MarkHere(g, mark::Item, tile::Item(item::MetallicToadstool));
    CheckItems(g);
    PlaySound(g, 0, 0);
}

void TalkOzzo(Game& g) {
    SPrompt(g, "");
    SPrompt(g, " >>>>>>>> Ozzo says, 'I'm as straight as a Camberwell Carrot'.");
    ListDialogModel& d = g.Dlg();
    d.header = OzzoDenial;
    d.lines.push_back(" Zzzzzzzzzzzzzzz pfffart ... zzzzzzzzzzzzz I'm not Gay!");
}

void TalkVirtualDude(Game& g) {
    g.Flags(fl::VirtualDudeMet) = 1;
    ListDialogModel& d = g.Dlg();
    d.header = " This room is wall to wall high tech gear.";
    if (g.Flags(fl::VirtualDudeStage) == 0) {
        d.lines.push_back(" See this radar looking type device? Its kinda like a Mosquito Repeller ...");
        d.lines.push_back(" It keeps those Entities from overruning this Floor. Built it meself with");
        d.lines.push_back(" some help from Ysmeralt. But its starting to breakdown and when it stops");
        d.lines.push_back(" we're all doomed. You'll need to get me the ");
        d.lines.push_back("  Hammer of Harmony.");
    } else {
        d.lines.push_back(" Go see Glebb ...");
    }
}

void TalkSethric(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.header = "Please help me.";
    const int stage = g.Flags(fl::SethricStage);
    if (stage == 1) {
        d.lines.push_back(" Oh my GOD! Oh my GOD! Oh my GOD! Oh my GOD! Oh my GOD!");
    } else if (stage == 0) {
        d.lines.push_back(" He Screams and Writhes in absolute agony, 'END MY SUFFERING!'");
        g.ItemLoc(item::MorphineSyringe) = SyringeFloor;
        g.ItemRow(item::MorphineSyringe) = static_cast<i16>(g.Draw(5));
        g.ItemCol(item::MorphineSyringe) = static_cast<i16>(g.Draw(6));
        g.Flags(fl::SethricStage) = 1;
    }
    // Once injected he has nothing more to say.
}

void TalkSparky(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.header = " Sparky is sporting a gay and bright new pink scarf.";
    d.lines.push_back(" He is humping your leg.");
}

}  // namespace zorv
