// The Hardware Menu: the items the hero carries that can be activated, in a fixed
// order. A double-click on one ("Har...") activates it.
#include "chips/chips.h"
#include "core/core.h"

namespace zorv {

namespace {

bool InTheCaves(const Game& g) { return g.CurrentFloor == 10 || g.CurrentFloor == 28 || g.CurrentFloor == 40; }

struct Hardware {
    int item;
    bool (*offered)(const Game& g);  // a condition beyond being carried; none when null
};

// clang-format off
// The menu's order, which is not the items' numbering.
constexpr Hardware kHardware[] = {
    {item::LockOfLife,            nullptr},
    {item::MorphineSyringe,       nullptr},
    {item::DirtVaporiser,         nullptr},
    {item::SoulExtractionDevice,  nullptr},
    {item::PuzzleBoard,           nullptr},
    {item::RealYouAlertBelt,      nullptr},
    {item::XtcyChipViewer,        nullptr},
    {item::SurgicalInstruments,   nullptr},
    {item::DogCollar,             nullptr},
    {item::HammerOfHarmony,       nullptr},
    {item::LevitationOfLightness, nullptr},
    // No fighting in the caves, automatic or not.
    {item::BloodOfSethric,        [](const Game& g) { return !InTheCaves(g); }},
    {item::HackerCable,           nullptr},
    // The trail is laid on the tower's floor maps only.
    {item::ScribeCard,            [](const Game& g) { return !InPitWorld(g); }},
};
// clang-format on

}  // namespace

void ActivateHardware(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Hardware Menu";
    d.header = " Items you acquire give you extra command functionality. DOUBLE CLICK on a command to execute it.";
    d.cancel.visible = true;
    d.ok.visible = false;
    for (const Hardware& h : kHardware)
        if (Carried(g, h.item) && (!h.offered || h.offered(g))) d.lines.push_back(g.ItemNames(h.item));
    g.ShowDlg();
}

}  // namespace zorv
