// The Interactions menu: the hero acting on what he carries and on what stands in his
// room. The list pages offer what can be done at this moment; a double-click carries
// the choice on by the page's caption (app/dialog_routes.cpp). The other commands hand
// over to the procedure that does the work. Convert Jewels is in jewel_pages.cpp.
#include <string>

#include "characters/characters.h"
#include "chips/chips.h"
#include "core/core.h"
#include "menus/menus.h"

namespace zorv {

namespace {

// clang-format off
// The map cards, in the order the page lists them.
constexpr int kMaps[] = {
    item::UpAutomapCard, item::DownAutomapCard,
    item::NorthRoadAutomapCard, item::EastRoadAutomapCard, item::SouthRoadAutomapCard, item::WestRoadAutomapCard,
    item::NortheastRoadAutomapCard, item::SoutheastRoadAutomapCard, item::SouthwestRoadAutomapCard,
    item::NorthwestRoadAutomapCard,
    item::Crystal1AutomapCard, item::Crystal2AutomapCard, item::Crystal3AutomapCard, item::Crystal4AutomapCard,
    item::Crystal5AutomapCard, item::Crystal6AutomapCard, item::Crystal7AutomapCard, item::Crystal8AutomapCard,
};

// The items some VIP will take in exchange for something useful, in the page's order.
constexpr int kExchangeable[] = {
    item::RoboticArm, item::MechanicalHand, item::IgnitionKey, item::UnlockingDevice, item::Underpants,
    // what the Dead Heart Scroll counts
    item::EndowedBush, item::SculpturedBong, item::GoldZippo, item::Microwave, item::CeramicBowl, item::Water,
    item::VegemiteJar, item::HerbiGrinder, item::ShinyBatteries, item::PipeTobacco, item::BronzeCone,
    // Morvo's body parts
    item::MorvosLiver, item::MorvosHeart, item::MorvosBrain, item::MorvosSpinalCord, item::MorvosIntestines,
    item::MorvosLungs, item::MorvosNervousSystem, item::MorvosSoul, item::MorvosTongue,
    item::CrowsFeather, item::LeatherStrip, item::LumpOfSteel, item::IvoryTusk, item::TinCan, item::Nut,
    item::Bolt, item::String, item::Egg,
};

constexpr int kReadable[] = {item::HolyScripture, item::DeadHeartScroll, item::BookOfSubQuests, item::Journal};

struct ActivatableChip {
    int type;  // chip::
    const char* text;
};
constexpr ActivatableChip kActivatableChips[] = {
    {chip::Xtcy302, ": Personal Attributes."},
    {chip::Xtcy402, ": Brainstormage."},
    {chip::Xtcy502, ": Entity Attributes."},
    {chip::Xtcy601, ": Flip Chips."},
    {chip::Xtcy602, ": Hack Cubes."},
};
// clang-format on

// The tableaus that can hang in the rooms.
constexpr int kTableaus = 10;

// The list pages that carry a choice on show Cancel in place of OK.
void CancelOnly(ListDialogModel& d) {
    d.cancel.visible = true;
    d.ok.visible = false;
}

bool InHeroRoom(const Game& g, int floor, int row, int col) {
    return floor == g.CurrentFloor && row == g.HeroRow && col == g.HeroCol;
}

bool VipInHeroRoom(const Game& g, int v) { return InHeroRoom(g, g.VipFloor(v), g.VipRow(v), g.VipCol(v)); }

DialogAction ShowReadPage(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Read";
    d.header = " DOUBLE CLICK on the item or tableau to read it.";
    CancelOnly(d);
    for (int i : kReadable)
        if (Carried(g, i)) d.lines.push_back(g.ItemNames(i));
    for (int t = 0; t < kTableaus; ++t)
        if (InHeroRoom(g, g.TableauFloor(t), g.TableauRow(t), g.TableauCol(t))) d.lines.emplace_back("Tableau");
    for (int v = vip::FirstObelisk; v <= vip::LastObelisk; ++v)
        if (VipInHeroRoom(g, v)) d.lines.emplace_back("Obelisk");
    return g.ShowDlg();
}

}  // namespace

void mnuCompMap_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Activate Map";
    d.header = " Maps you allow you to display different areas. DOUBLE CLICK on a map to display it.";
    CancelOnly(d);
    for (int i : kMaps) {
        // There is nothing below floor zero for the Down card to show.
        if (i == item::DownAutomapCard && g.CurrentFloor == 0) continue;
        // Mended: nor above the top floor for the Up card; it was offered there and
        // showed a floor beyond the tower.
        if (i == item::UpAutomapCard && g.CurrentFloor == 53) continue;
        if (Carried(g, i)) d.lines.push_back(g.ItemNames(i));
    }
    g.ShowDlg();
}

void mnuCompActC_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Activate Xtcy Chip";
    d.header = " DOUBLE CLICK on the chip type to activate it.";
    CancelOnly(d);
    for (const ActivatableChip& c : kActivatableChips)
        if (g.ChipLevels(c.type) >= 1) d.lines.push_back(g.ChipNames(chip::NameIndex(c.type)) + c.text);
    g.ShowDlg();
}

void mnuCompActI_Click(Game& g) { ActivateHardware(g); }

void mnuCompObject_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Activate Object";
    d.header =
        " Some rooms have Objects which can be activated.   If an Object is present"
        " it shows up below. DOUBLE CLICK the Object to use it ...";
    CancelOnly(d);
    if (VipInHeroRoom(g, vip::Incubator)) d.lines.emplace_back("Handprint");
    if (VipInHeroRoom(g, vip::NaturalSpring)) d.lines.emplace_back("Lever");
    // One button rides either shaft.
    if (VipInHeroRoom(g, vip::UpElevatorShaft) || VipInHeroRoom(g, vip::DownElevatorShaft))
        d.lines.emplace_back("Button");
    g.ShowDlg();
}

void mnuCompExch_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Exchange Items";
    d.header = " Certain Vips will exchange useful items for the ones below ...";
    // Only a list to look at: the exchanges happen in the conversations.
    for (int i : kExchangeable)
        if (Carried(g, i)) d.lines.push_back(g.ItemNames(i));
    g.ShowDlg();
}

void mnuCompPut_Click(Game& g) { PutItems(g); }

// Mended: the page comes back after each reading as a loop here; it used to be opened
// again from the end of the reading, one modal level deeper per reading.
void mnuCompRead_Click(Game& g) {
    while (ShowReadPage(g) == DialogAction::DoubleClick) {
    }
}

void mnuCompSpeak_Click(Game& g) { SpeakVips(g); }

void mnuCompTake_Click(Game& g) { TakeItems(g); }

}  // namespace zorv
