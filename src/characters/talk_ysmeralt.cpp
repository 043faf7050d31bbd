// Ysmeralt's manufacturing workshop: she wants four parts back, one at a time (her
// Robotic Arm, her Mechanical Hand, her Ignition Key, and the Unlocking Device that
// Glebb keeps), builds the workshop overnight, gives the Levitation Of Lightness and
// from then on makes things of the raw materials the hero brings. WorkshopStage holds
// where she is: 1..5 a part wanted, 6 building, 7 and on 7 plus the things made.
// Glebb's hand-over of the Unlocking Device is with his other talks.
#include <string>
#include <vector>

#include "characters/characters.h"
#include "characters/conversations.h"
#include "core/core.h"
#include "world/world.h"

namespace zorv {

namespace {

// The stages of the workshop.
namespace workshop {
inline constexpr int WantsArm = 1, WantsHand = 2, WantsKey = 3, DeviceWithGlebb = 4, WantsDevice = 5, Building = 6,
                     Complete = 7;
}

void Line(Game& g, const std::string& text) { g.Dlg().lines.push_back(text); }

void Place(GameState& s, int item, int floor, int row, int col) {
    s.ItemLoc(item) = static_cast<i16>(floor);
    s.ItemRow(item) = static_cast<i16>(row);
    s.ItemCol(item) = static_cast<i16>(col);
}

// Put down where the hero stands, and drawn there at once in the view shown.
void PutDownHere(Game& g, int item) {
    Place(g, item, g.CurrentFloor, g.HeroRow, g.HeroCol);
    // Mended: the mark goes where the hero is shown (the zoom view's cell beside his
    // sprite, or his pit square); it was always painted at floor-map pixels, a stray
    // tile over the zoom view or a pit section.
    MarkHere(g, mark::Item, tile::Item(item));
}

void StillWaiting(Game& g, int item, const std::string& tail = "") {
    Line(g, " I'm still waiting for the " + g.ItemNames(item) + tail);
}

// A product made of a Leather Strip or a Lump of Steel is hidden on a square of the pit
// grid's south-west: rows 5..9, columns -6..-2 (the row drawn first).
void HideInThePits(Game& g, int item) {
    const int row = g.Draw(5) + 5;
    const int col = g.Draw(5) - 6;
    Place(g, item, g.CurrentFloor, row, col);
}

struct Recipe {
    std::vector<int> materials;
    int product;
    bool putDownHere;  // else hidden in the pits
    const char* line;
};

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {{item::LeatherStrip},
         item::DogCollar,
         false,
         " Wow a Leather Strip. Beauty!!! I'll make you a Dog Collar, go find it!"},
        {{item::LumpOfSteel},
         item::SurgicalInstruments,
         false,
         " Wow a Lump of Steel. Cool! I'll make you Surgical Instruments, go find them!"},
        {{item::IvoryTusk}, item::IvoryFangs, true, " Wow a Metal Lump. Beauty!!! I'll make you Dingo Fangs!"},
        {{item::TinCan, item::Nut, item::Bolt, item::String},
         item::XtcyChipViewer,
         true,
         " Wow!!! I'll make you a far out Scanner!"},
    };
    return recipes;
}

// The first recipe whose materials are all carried is made; false when none is.
bool MakeSomething(Game& g) {
    for (const Recipe& r : Recipes()) {
        bool all = true;
        for (int m : r.materials) all = all && Carried(g, m);
        if (!all) continue;
        for (int m : r.materials) g.ItemLoc(m) = 100;
        if (r.putDownHere) {
            PlaySound(g, 0, 0);
            PutDownHere(g, r.product);
        } else {
            HideInThePits(g, r.product);
        }
        Line(g, r.line);
        g.Flags(fl::WorkshopStage) = Sat16(g.Flags(fl::WorkshopStage) + 1);
        return true;
    }
    return false;
}

}  // namespace

void TalkYsmeralt(Game& g) {
    g.Flags(fl::YsmeraltMet) = 1;
    g.Dlg().header = " An extremely sexy babe in a computer monitor, beckons you ...";
    i16& stage = g.Flags(fl::WorkshopStage);
    switch (stage) {
        case 0:
            Line(g, " As you can see I'm an Automated Manufacturing Room!");
            Line(g, "  But I'm desperately searching for my Robotic Arm. I know its on this FLOOR!");
            Place(g, item::RoboticArm, 2, 0, 2);
            stage = workshop::WantsArm;
            return;
        case workshop::WantsArm:
            if (!Carried(g, item::RoboticArm)) return StillWaiting(g, item::RoboticArm);
            PlaySound(g, 0, 0);
            Line(g, " Thanks a Million! Here, have some Wisdom Points! Poof! Kazam!");
            Line(g, "  I'm also looking for my Mechanical Hand. I know its up a few FLOORS!");
            g.ItemLoc(item::RoboticArm) = 100;
            stage = workshop::WantsHand;
            Place(g, item::MechanicalHand, 9, 2, 0);
            return;
        case workshop::WantsHand:
            if (!Carried(g, item::MechanicalHand)) return StillWaiting(g, item::MechanicalHand);
            Line(g, " Thanks a Billion! Here, have some Wisdom Points! Poof! Kazam!");
            Line(g, "  I'm also looking for my Ignition Key. I know its up a few FLOORS!");
            g.ItemLoc(item::MechanicalHand) = 100;
            stage = workshop::WantsKey;
            g.ItemLoc(item::IgnitionKey) = 11;
            Rcole(g, 0, g.ItemRow(item::IgnitionKey), g.ItemCol(item::IgnitionKey));
            return;
        case workshop::WantsKey:
            if (!Carried(g, item::IgnitionKey)) return StillWaiting(g, item::IgnitionKey);
            Line(g, " Thanks a Zillion! Here, have some Wisdom Points! Poof! Kazam!");
            Line(g, "  I'm also looking for my Unlocking Device. Glebb has it!");
            g.ItemLoc(item::IgnitionKey) = 100;
            stage = workshop::DeviceWithGlebb;
            return;
        case workshop::DeviceWithGlebb:
            // Glebb has the device: she has nothing to add until he hands it over.
            return;
        case workshop::WantsDevice:
            if (!Carried(g, item::UnlockingDevice)) return StillWaiting(g, item::UnlockingDevice, ". Glebb has it!");
            Line(g, " Gee Ta! Hey, I'll complete this Manufacturing room for you !!!");
            Line(g, "");
            Line(g, "  Come back tommorrow!");
            g.Flags(fl::WorkshopDay) = g.Flags(fl::DayNumber);
            g.ItemLoc(item::UnlockingDevice) = 100;
            stage = workshop::Building;
            return;
        case workshop::Building:
            if (g.Flags(fl::WorkshopDay) >= g.Flags(fl::DayNumber)) {
                Line(g, " I'm building you a Workshop. Come back tommorrow!");
                return;
            }
            Line(g, " I've completed the Manufacturing Workshop. Bring me raw materials.");
            Line(g, "");
            Line(g, "   This Levitation Device will come in use ...");
            stage = workshop::Complete;
            PlaySound(g, 0, 0);
            PutDownHere(g, item::LevitationOfLightness);
            return;
        default:
            if (stage < workshop::Complete) return;
            if (!MakeSomething(g))
                Line(g, " I can now make things for you. Please bring me any raw materials you may find.");
            return;
    }
}

}  // namespace zorv
