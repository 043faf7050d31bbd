// Using a carried item: every list that offers items to use (the map cards, the
// Hardware Menu) and the automap keys hand the item's name here. The item is found by
// its name, announced, given the "Activating ..." dialog, and handed to its handler.
#include <string>
#include <string_view>

#include "chips/chips.h"
#include "chips/item_handlers.h"
#include "core/core.h"
#include "menus/menus.h"
#include "movement/movement.h"

namespace zorv {

namespace {

// Names are told apart by their first nine characters: "Up Automap" and "Down Automap",
// which the keys pass, name their cards.
constexpr std::size_t kNameKey = 9;

struct Handler {
    int item;
    void (*use)(Game& g, int item);
};

template <void (*Use)(Game&)>
void Plain(Game& g, int) {
    Use(g);
}

// clang-format off
// Each item has at most one handler; an item not listed is announced and nothing more.
constexpr Handler kHandlers[] = {
    {item::DownAutomapCard,          ShowAutomapCard},
    {item::UpAutomapCard,            ShowAutomapCard},
    {item::NorthRoadAutomapCard,     ShowAutomapCard},
    {item::EastRoadAutomapCard,      ShowAutomapCard},
    {item::SouthRoadAutomapCard,     ShowAutomapCard},
    {item::WestRoadAutomapCard,      ShowAutomapCard},
    {item::NortheastRoadAutomapCard, ShowAutomapCard},
    {item::SoutheastRoadAutomapCard, ShowAutomapCard},
    {item::SouthwestRoadAutomapCard, ShowAutomapCard},
    {item::NorthwestRoadAutomapCard, ShowAutomapCard},
    {item::Crystal1AutomapCard,      ShowAutomapCard},
    {item::Crystal2AutomapCard,      ShowAutomapCard},
    {item::Crystal3AutomapCard,      ShowAutomapCard},
    {item::Crystal4AutomapCard,      ShowAutomapCard},
    {item::Crystal5AutomapCard,      ShowAutomapCard},
    {item::Crystal6AutomapCard,      ShowAutomapCard},
    {item::Crystal7AutomapCard,      ShowAutomapCard},
    {item::Crystal8AutomapCard,      ShowAutomapCard},
    {item::BloodOfSethric,           [](Game& g, int) { ActivateBoS(g, 0); }},
    {item::RealYouAlertBelt,         Plain<UseAlertBelt>},
    {item::MorphineSyringe,          Plain<UseMorphineSyringe>},
    {item::DirtVaporiser,            Plain<UseDirtVaporiser>},
    {item::SoulExtractionDevice,     Plain<ExtractSouls>},
    {item::PuzzleBoard,              Plain<UsePuzzleBoard>},
    {item::XtcyChipViewer,           Plain<UseChipViewer>},
    {item::SurgicalInstruments,      Plain<UseSurgicalInstruments>},
    {item::DogCollar,                Plain<UseDogCollar>},
    {item::HammerOfHarmony,          Plain<UseHammerOfHarmony>},
    {item::LevitationOfLightness,    Plain<UseLevitation>},
    {item::ScribeCard,               Plain<ToggleScribeCard>},
    {item::HackerCable,              Plain<HackCube>},
};
// clang-format on

void RefuseCard(Game& g, int n) {
    SPrompt(g, "");
    SPrompt(g, n == item::UpAutomapCard ? " There is no floor above you to show."
                                        : " There is no floor below you to show.");
    PlaySound(g, 1, 34);
}

}  // namespace

int ItemOfLine(const GameState& s, std::string_view line) {
    const std::string_view key = line.substr(0, kNameKey);
    // Mended: the search ends with the item names; a line that names none finds nothing
    // rather than reading on past the table.
    for (int n = 0; n < item::Count && n < s.ItemNames.size(); ++n)
        if (std::string_view(s.ItemNames(n)).substr(0, kNameKey) == key) return n;
    return NoItemName;
}

void ActivateItems(Game& g, const std::string& jstr) {
    const int n = ItemOfLine(g, jstr);
    // Mended: a line that names no item activates nothing: no lines, no dialog, and the
    // map keeps the view it shows.
    if (n == NoItemName) return;
    // Mended: an item used while the zoom glide still ran acted on the new room before
    // the hero had arrived (its honchos not met, its room checks not made), and a card's
    // view was drawn over by the arrival; the glide now arrives first.
    FinishGlide(g);
    // Mended: the Up card on the top floor and the Down card on floor zero would show a
    // floor outside the tower; the keys and the compass reach them whatever the floor,
    // so they are refused here before anything is announced or changed.
    if (!AutomapCardShowsAFloor(g, n)) {
        RefuseCard(g, n);
        return;
    }

    // The list the item was chosen from closes; the dialog below starts afresh.
    g.UnloadDlg();
    SPrompt(g, "");
    CPrompt(g, 11, " >>>>>>>>  You activate the " + g.ItemNames(n));

    // The Lock Of Life is the stamina report and nothing else; the map keeps its view.
    if (n == item::LockOfLife) {
        mnuEssMedicine_Click(g);
        return;
    }

    ListDialogModel& d = g.Dlg();
    d.caption = "Activating " + g.ItemNames(n);
    d.header = " OK then!";
    SetDialog(g, 0, 6);
    g.MapCardFloor = -1;

    for (const Handler& h : kHandlers)
        if (h.item == n) {
            h.use(g, n);
            break;
        }
    // A handler with nothing to say leaves its dialog unshown; it must not become the
    // next list's dialog.
    if (g.hasPreparedDialog()) g.UnloadDlg();
}

}  // namespace zorv
