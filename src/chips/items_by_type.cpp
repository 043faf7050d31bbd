// Items by Type: the categories of the items the hero carries. The menu itself and its
// return after each category are the Essential menu's (mnuEssItems_Click); here a chosen
// line opens its category. Five categories are other commands' lists; the keys, the
// weapons and armour and the items that work by themselves are listed here.
#include <algorithm>
#include <iterator>
#include <string>

#include "characters/characters.h"
#include "chips/chips.h"
#include "chips/item_handlers.h"
#include "core/core.h"
#include "menus/menus.h"

namespace zorv {

namespace {

// clang-format off
constexpr int kKeys[] = {
    item::OrbOfCreation, item::FlamingTorch, item::VortexMask, item::CrystalMedallion, item::SilverKey,
    item::PaperTiger, item::BambooMonkey, item::PorcellanOx, item::ChinaDragon, item::TigerTesticles,
    item::MonkeysNuts, item::OxTongue, item::DragonClaw, item::CrystalAccessCard,
};

constexpr int kArmour[] = {
    item::ElectricProd, item::FibreOpticSinglet, item::DeathBeam, item::CosmicShield, item::PowerPendant,
    item::Level1BeamUpgrade, item::BreastPlate, item::LeftHandUpgrade, item::IronLegArmour, item::Level2BeamUpgrade,
    item::ForearmArmour, item::QuartzCollar, item::StarOfAgility, item::CrossOfAgility, item::CrescentOfAgility,
    item::ArmouredLeathers, item::CricketPads, item::PendantOfAgility, item::IconOfAgility, item::SeratedClaws,
    item::BeltOfAgility, item::EarringOfAgility, item::IvoryFangs, item::SightingMechanism, item::AimingMechanism,
    item::Level3BeamUpgrade, item::Level3ProdUpgrade, item::BeamAccuracyUpgrade, item::ProdAccuracyUpgrade,
};

// What some other list shows (or, for the Bazooka, what is launched), and so does not
// activate itself. The Real You Alert Belt reports by itself too, so it stays out of here.
constexpr int kOtherwiseUsed[] = {
    item::Bazooka,
    // exchanged
    item::EndowedBush, item::SculpturedBong, item::GoldZippo, item::Microwave, item::CeramicBowl, item::Water,
    item::VegemiteJar, item::HerbiGrinder, item::ShinyBatteries, item::PipeTobacco, item::BronzeCone,
    item::MorvosLiver, item::MorvosHeart, item::MorvosBrain, item::MorvosSpinalCord, item::MorvosIntestines,
    item::MorvosLungs, item::MorvosNervousSystem, item::MorvosSoul, item::MorvosTongue,
    item::RoboticArm, item::MechanicalHand, item::IgnitionKey, item::UnlockingDevice, item::Underpants,
    item::LeatherStrip, item::LumpOfSteel, item::IvoryTusk, item::Nut, item::Bolt, item::TinCan, item::String,
    item::CrowsFeather, item::Egg,
    // activated
    item::LockOfLife, item::SoulExtractionDevice, item::ScribeCard, item::DirtVaporiser, item::HammerOfHarmony,
    item::LevitationOfLightness, item::MorphineSyringe, item::BloodOfSethric, item::DogCollar, item::HackerCable,
    item::SurgicalInstruments, item::XtcyChipViewer, item::PuzzleBoard,
    // read
    item::DeadHeartScroll, item::HolyScripture, item::Journal, item::BookOfSubQuests,
    // maps
    item::UpAutomapCard, item::DownAutomapCard, item::NorthRoadAutomapCard, item::EastRoadAutomapCard,
    item::SouthRoadAutomapCard, item::WestRoadAutomapCard, item::NortheastRoadAutomapCard,
    item::SoutheastRoadAutomapCard, item::SouthwestRoadAutomapCard, item::NorthwestRoadAutomapCard,
    item::Crystal1AutomapCard, item::Crystal2AutomapCard, item::Crystal3AutomapCard, item::Crystal4AutomapCard,
    item::Crystal5AutomapCard, item::Crystal6AutomapCard, item::Crystal7AutomapCard, item::Crystal8AutomapCard,
};
// clang-format on

template <std::size_t N>
bool In(const int (&set)[N], int i) {
    return std::find(std::begin(set), std::end(set), i) != std::end(set);
}

bool SelfActivating(int i) { return !In(kKeys, i) && !In(kArmour, i) && !In(kOtherwiseUsed, i); }

// A long list moves up and grows to show its lines; the keys never run that long.
constexpr int kLongList = 17;

// The carried items that pass `test`, in the order of their numbers.
void ShowCarried(Game& g, const char* caption, const char* header, bool (*test)(int), bool mayGrow) {
    ListDialogModel& d = g.Dlg();
    d.caption = caption;
    d.header = header;
    int count = 0;
    for (int i = 0; i < item::Count; ++i)
        if (Carried(g, i) && test(i)) {
            ++count;
            d.lines.push_back(g.ItemNames(i));
        }
    if (mayGrow && count > kLongList) {
        d.top = 500;
        d.height = 9800;
        d.listHeight = 8360;
    }
    g.ShowDlg();
}

}  // namespace

void DisplayKeys(Game& g) {
    ShowCarried(
        g, "Display Keys", " A list of your keys.", [](int i) { return In(kKeys, i); }, false);
}

void DisplayArmour(Game& g) {
    ShowCarried(
        g, "Display Armour", " A list of your weapons and armour.", [](int i) { return In(kArmour, i); }, true);
}

void DisplaySelf(Game& g) {
    ShowCarried(g, "Display Self Activating items", " These items activate themselves.", SelfActivating, true);
}

void DisplayItems(Game& g, const std::string& jstr) {
    g.UnloadDlg();
    const std::string key = jstr.substr(0, 4);
    if (key == "Weap")
        DisplayArmour(g);
    else if (key == "Exch")
        mnuCompExch_Click(g);
    else if (key == "Acti")
        mnuCompActI_Click(g);
    else if (key == "Maps")
        mnuCompMap_Click(g);
    else if (key == "Keys")
        DisplayKeys(g);
    else if (key == "Self")
        DisplaySelf(g);
    else if (key == "Read")
        mnuCompRead_Click(g);
    else if (key == "All ")
        CheckPossessions(g, 0);
    // The menu is not shown again from here: its own command shows it again after
    // every choice, as a loop (mnuEssItems_Click).
}

}  // namespace zorv
