// The automap cards: the Up and Down cards show the floor above or below the hero's,
// the eight road cards a section of the Sulphur Pits, the eight crystal cards a section
// of the Crystal Platforms. While a card's view is up the status labels are in zoning
// mode (light green, " Zoning " and the zone's number) until the player zones again.
#include "chips/chips.h"
#include "chips/item_handlers.h"
#include "core/colour.h"
#include "core/core.h"
#include "movement/movement.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

constexpr long long kZoningColour = 10;  // light green
// With this many 501xtcy chips a floor card shows the creatures around the hero's room.
constexpr int kCreatures501Level = 9;
constexpr int kTopFloor = 53;

enum class View { Up, Down, Sulphur, Crystal };

struct Card {
    int item;
    View view;
    int zone;     // the number the floor label shows (the floor cards work theirs out)
    int section;  // the pit section drawn
};

// clang-format off
// The road cards are numbered clockwise from north, as PitRoad numbers the sections;
// the crystal cards count the other way round from section 6.
constexpr Card kCards[] = {
    {item::UpAutomapCard,            View::Up,      0, 0},
    {item::DownAutomapCard,          View::Down,    0, 0},
    {item::NorthRoadAutomapCard,     View::Sulphur, 0, 0},
    {item::NortheastRoadAutomapCard, View::Sulphur, 1, 1},
    {item::EastRoadAutomapCard,      View::Sulphur, 2, 2},
    {item::SoutheastRoadAutomapCard, View::Sulphur, 3, 3},
    {item::SouthRoadAutomapCard,     View::Sulphur, 4, 4},
    {item::SouthwestRoadAutomapCard, View::Sulphur, 5, 5},
    {item::WestRoadAutomapCard,      View::Sulphur, 6, 6},
    {item::NorthwestRoadAutomapCard, View::Sulphur, 7, 7},
    {item::Crystal1AutomapCard,      View::Crystal, 1, 6},
    {item::Crystal2AutomapCard,      View::Crystal, 2, 5},
    {item::Crystal3AutomapCard,      View::Crystal, 3, 4},
    {item::Crystal4AutomapCard,      View::Crystal, 4, 3},
    {item::Crystal5AutomapCard,      View::Crystal, 5, 2},
    {item::Crystal6AutomapCard,      View::Crystal, 6, 1},
    {item::Crystal7AutomapCard,      View::Crystal, 7, 0},
    {item::Crystal8AutomapCard,      View::Crystal, 8, 7},
};
// clang-format on

const Card* CardOf(int item) {
    for (const Card& c : kCards)
        if (c.item == item) return &c;
    return nullptr;
}

// The floor card's view: the floor, its zoning labels, and the creatures when the
// 501xtcy chips reach that far.
void ShowFloor(Game& g, int shown, int zone) {
    CheckZone(g, zone);
    SetTower(g, shown);
    g.form["Label16"].back = ColourOf(kZoningColour);
    ReDrawCurrentFloor(g, shown);
    g.MapCardFloor = static_cast<i16>(shown);
    if (g.ChipLevels(chip::Xtcy501) >= kCreatures501Level) Check501(g, shown);
}

// A pit card's view: the section is drawn as if the hero stood on that road, and his
// own road is put back at once.
void ShowSection(Game& g, const Card& c, bool crystal) {
    CheckZone(g, c.zone);
    SetTower(g, crystal ? -2 : -1);
    g.form["Label16"].back = ColourOf(kZoningColour);
    const i16 road = g.Flags(fl::PitRoad);
    g.Flags(fl::PitRoad) = static_cast<i16>(c.section);
    if (crystal)
        ReDrawCrystalPlatform(g);
    else
        ReDrawSulphurPit(g);
    g.Flags(fl::PitRoad) = road;
}

}  // namespace

bool AutomapCardShowsAFloor(const GameState& s, int item) {
    if (item != item::UpAutomapCard && item != item::DownAutomapCard) return true;
    const int shown = s.CurrentFloor + (item == item::UpAutomapCard ? 1 : -1);
    return shown >= 0 && shown <= kTopFloor;
}

void CheckZone(Game& g, int S) {
    g.Zoning = -1;
    Control& l7 = g.form["Label7"];
    l7.caption = " Zoning ";
    l7.back = ColourOf(kZoningColour);
    Control& l8 = g.form["Label8"];
    l8.caption = " " + Str(S) + " ";
    l8.back = ColourOf(kZoningColour);
}

void ShowAutomapCard(Game& g, int item) {
    const Card* c = CardOf(item);
    if (!c || !AutomapCardShowsAFloor(g, item)) return;

    // The card's dialog only tells how to come back; OK and Cancel both go on to the view.
    g.Dlg().lines.emplace_back(" Click on Zone to redisplay your current floor.");
    g.ShowDlg();

    const int f = g.CurrentFloor;
    switch (c->view) {
        // The floor numbers the player reads are two below the tower's own.
        case View::Up: ShowFloor(g, f + 1, f - 1); break;
        case View::Down: ShowFloor(g, f - 1, f - 3); break;
        case View::Sulphur: ShowSection(g, *c, false); break;
        case View::Crystal: ShowSection(g, *c, true); break;
    }
}

}  // namespace zorv
