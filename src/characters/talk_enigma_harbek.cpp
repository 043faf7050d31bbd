// Two who reward the hero with something hidden on the floor he stands on. The Enigma
// Master tests his intelligence once a day (the better his intelligence, the likelier
// he passes) and hides the Hacker Cable for a pass. Even Harbek hides one of his eight
// agility presents at each meeting and moves on to the next floor of his round.
#include <cmath>
#include <iterator>

#include "characters/characters.h"
#include "characters/conversations.h"
#include "core/core.h"
#include "world/world.h"

namespace zorv {

namespace {

// The Enigma Master's stages: never spoken to, a try open today, today's try made.
enum Enigma { NotMet = 0, TryOpen = 1, TriedToday = 2 };
// The test's odds are one in (Sure - intelligence): certain from Sure - 1 up.
constexpr int Sure = 7;

// Even's presents in the order he gives them, and the floor he moves on to after each.
struct Present {
    int item;
    int nextFloor;
};
constexpr Present Presents[] = {
    {item::StarOfAgility, 25}, {item::CrossOfAgility, 2}, {item::CrescentOfAgility, 33}, {item::PendantOfAgility, 0},
    {item::IconOfAgility, 39}, {item::BeltOfAgility, 0},  {item::EarringOfAgility, 45},  {item::CodpieceOfAgility, 52},
};
constexpr int PresentCount = static_cast<int>(std::size(Presents));

// Hides `it` in a random room of the hero's floor.
void HideOnThisFloor(Game& g, int it) {
    g.ItemLoc(it) = g.CurrentFloor;
    Rcole(g, 0, g.ItemRow(it), g.ItemCol(it));
}

bool PassesTest(Game& g) {
    // Int(Rnd x (7 - intelligence)) <= 0; from 7 up the factor is 0 or less and the
    // draw never above 0.
    const double factor = Sure - g.Flags(fl::Intelligence);
    return std::floor(g.Rnd() * factor) <= 0;
}

}  // namespace

void TalkEnigmaMaster(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.header = " He shakes your hand.";
    const int stage = g.Flags(fl::EnigmaStage);
    if (stage == NotMet) {
        d.lines.push_back(" I can test your intelligence. To try, please Speak again.");
        g.Flags(fl::EnigmaStage) = TryOpen;
    } else if (Carried(g, item::HackerCable)) {
        d.lines.push_back(" You already have the cable.");
    } else if (stage == TryOpen) {
        if (PassesTest(g)) {
            PlaySound(g, 0, 0);
            d.lines.push_back(" Pass. Your reward is now hidden on this level ...");
            HideOnThisFloor(g, item::HackerCable);
        } else {
            d.lines.push_back(" Fail. Come back tommorrow and try again.");
        }
        g.Flags(fl::EnigmaStage) = TriedToday;
    } else if (stage == TriedToday) {
        d.lines.push_back(" Come back tommorrow.");
    }
}

void TalkHarbek(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.header = " Even shakes your hand vigorously, 'Here, I've hidden a pressie around here somewhere ...'";
    d.lines.push_back(" He mysteriously vanishes.");
    const int stage = g.Flags(fl::HarbekStage);
    // Mended: after his last present Even stays where he is, so he stays on the map too;
    // his icon was painted over though he still stood in the room.
    if (stage < 0 || stage >= PresentCount) return;

    const Present& p = Presents[stage];
    HideOnThisFloor(g, p.item);
    g.Flags(fl::HarbekStage) = static_cast<i16>(stage + 1);
    // He keeps his row and column: on his next floor he stands in the same room.
    const int row = g.VipRow(vip::EvenHarbek), col = g.VipCol(vip::EvenHarbek);
    g.VipFloor(vip::EvenHarbek) = static_cast<i16>(p.nextFloor);
    CheckToadstool(g);

    // Gone from this floor: his icon goes from the map and from the grid the next
    // redraw reads. Mended: in the zoom view it is painted over at its place there,
    // never as a floor-map tile over the zoom picture; and a cell that another VIP's
    // icon has taken over is left alone.
    if (InPitWorld(g)) {
        // Mended: floor 2 is the Sulphur Pits' floor too, where he is met and drawn on
        // the hero's square; that square's record let him be drawn again there after
        // he had gone. The tower's grid of the floor forgets him as well.
        if (RecordedHere(g, mark::Vip) == tile::Vip(vip::EvenHarbek)) {
            PaintHere(g, mark::Vip, tile::Floor);
            RecordHere(g, mark::Vip, tile::None);
        }
        if (RecordedInRoom(g, g.CurrentFloor, row, col, mark::Vip) == tile::Vip(vip::EvenHarbek))
            RecordInRoom(g, g.CurrentFloor, row, col, mark::Vip, tile::None);
        return;
    }
    if (RecordedInRoom(g, g.CurrentFloor, row, col, mark::Vip) != tile::Vip(vip::EvenHarbek)) return;
    PaintInRoom(g, row, col, mark::Vip, tile::Floor);
    RecordInRoom(g, g.CurrentFloor, row, col, mark::Vip, tile::None);
}

}  // namespace zorv
