// Glebb keeps three things for the hero and gives them out in turn: the Unlocking
// Device for Ysmeralt's workshop, the Gay Dogs Leash the Virtual Dude left with him,
// and, for every 99 black quartz, a layer of laser armour around the Real You (after
// which he waits in the Real You's room). Otherwise he offers a shrine he cannot build
// without the quartz.
#include "characters/characters.h"
#include "characters/conversations.h"
#include "core/core.h"
#include "world/world.h"

namespace zorv {

namespace {

// What the armour costs.
constexpr int QuartzForArmour = 99;
// The Real You's room, where Glebb waits once he has built a layer.
constexpr int RealYouRow = 0, RealYouCol = 1;

// Put down where the hero stands (not carried: he takes it himself), drawn there at
// once and announced with the room's other items.
void HandOverHere(Game& g, int item) {
    g.ItemLoc(item) = g.CurrentFloor;
    g.ItemRow(item) = g.HeroRow;
    g.ItemCol(item) = g.HeroCol;
    // Mended: the mark goes where the hero is shown, in the zoom view beside his
    // sprite; it was painted at floor-map pixels there, a stray tile over the zoom view.
    MarkHere(g, mark::Item, tile::Item(item));
    CheckItems(g);
    PlaySound(g, 0, 0);
}

}  // namespace

void TalkGlebbHandOver(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.header = " Hi ...";
    d.lines.push_back(" Oh, you're looking for the Unlocking Device. And with a wink he gives it to you!");
    g.Flags(fl::WorkshopStage) = 5;  // the device in play: Ysmeralt waits for it
    HandOverHere(g, item::UnlockingDevice);
}

void TalkGlebbLeash(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.header = " Hi ...";
    d.lines.push_back(" Ah, you're looking for Gay Dogs Leash. And with a wink he throws it in the air!");
    g.Flags(fl::VirtualDudeStage) = 2;
    HandOverHere(g, item::GayDogsLeash);
}

void TalkGlebbArmour(Game& g) {
    PlaySound(g, 0, 37);
    ListDialogModel& d = g.Dlg();
    d.header = " Yo Yo Yo ...";
    d.lines.push_back(" I will build Laser Armour around the Real You, to protect from Dark Attacks.");
    d.lines.push_back("    He vanishes ...");
    // One layer a conversation, whatever the quartz held.
    g.Flags(fl::RealYouArmour) = Sat16(g.Flags(fl::RealYouArmour) + 1);
    g.Flags(fl::BlackQuartz) = Sat16(g.Flags(fl::BlackQuartz) - QuartzForArmour);

    if (InPitWorld(g)) {
        // He stood on the hero's square; the Real You's room is not on this section.
        PaintHere(g, mark::Glebb, tile::Floor);
        RecordHere(g, mark::Glebb, tile::None);
    } else {
        // Mended: in the zoom view both icons are painted at the zoom view's place of
        // their rooms; they were painted at floor-map pixels over the zoom picture.
        const int row = g.VipRow(vip::Glebb), col = g.VipCol(vip::Glebb);
        PaintInRoom(g, row, col, mark::Glebb, tile::Floor);
        RecordInRoom(g, g.CurrentFloor, row, col, mark::Glebb, tile::None);
        PaintInRoom(g, RealYouRow, RealYouCol, mark::Glebb, tile::Vip(vip::Glebb));
        RecordInRoom(g, g.CurrentFloor, RealYouRow, RealYouCol, mark::Glebb, tile::Vip(vip::Glebb));
    }
    g.VipRow(vip::Glebb) = RealYouRow;
    g.VipCol(vip::Glebb) = RealYouCol;
}

void TalkGlebb(Game& g) {
    PlaySound(g, 0, 34);
    ListDialogModel& d = g.Dlg();
    d.header = " I can build a shrine for you ...";
    d.lines.push_back(" Sorry, you do not have the required 99 Black Quartz.");
}

}  // namespace zorv
