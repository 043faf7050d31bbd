// Using carried items: the item found by a line, the activation's lines and dialog, the
// automap cards with their zoning labels and views (and the floors beyond the tower
// refused), the Hardware Menu, the Scribe Card and the lists of Items by Type; and what
// is taken while the zoom glide still runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "chips/chips.h"
#include "chips/item_handlers.h"
#include "core/colour.h"
#include "menus/menus.h"
#include "movement/movement.h"
#include "pits/pits.h"
#include "support/quiet_world.h"
#include "world/world.h"

namespace zorv::test {
namespace {

using Lines = std::vector<std::string>;

// Keeps every list dialog as it was shown, its size, buttons and style included.
struct ActivationUi : TimelineUi {
    // Each model is copied before the base class handles it, so the record keeps the caption,
    // lines, buttons and sizes as the code under test built them, whatever the scripted answer
    // does afterwards.
    std::vector<ListDialogModel> shown;
    std::vector<std::size_t> depth;  // how many dialogs were on the screen, this one included
    void runListDialog(ListDialogModel& d) override {
        shown.push_back(d);
        // With no game attached the depth is recorded as 0 instead of asking for the dialogs on
        // screen.
        depth.push_back(game ? game->shownDialogs().size() : 0);
        TimelineUi::runListDialog(d);
    }
};

// Fixture for the activation tests: a quiet world whose UI records every list dialog, plus helpers
// that script answers, carry items and read back messages, captions and labels.
class Activation : public ::testing::Test {
protected:
    // The tests that zone back or refuse a card expect MapCardFloor to end at 9999, so the fixture
    // starts it there as well.
    Activation() { w.g.MapCardFloor = 9999; }

    // Loops call this between cases so that dialogs, depths and unused scripted answers from one
    // case cannot leak into the next, where a left-over answer would be taken by the wrong dialog.
    void Reset() {
        w.Clear();
        w.ui.shown.clear();
        w.ui.depth.clear();
        w.ui.dialogAnswers.clear();
    }
    // Answers are queued in order; the Items by Type test shows them taken one per dialog, in the
    // order the dialogs open.
    void Answer(DialogAnswer::Kind kind, std::string text = "") {
        w.ui.dialogAnswers.push_back({kind, std::move(text)});
    }
    // 99 is the location these tests treat as carried; elsewhere they use 77 for an item kept
    // elsewhere and 100 for the Dog Collar used up.
    void Carry(std::initializer_list<int> items) {
        for (int i : items) g.ItemLoc(i) = 99;
    }
    // Each handler is run through g.RunEvent rather than called bare, so it runs the way the game
    // runs an event.
    void Event(const std::function<void()>& f) { g.RunEvent(f); }
    // Hotkeys go through Form_KeyPress inside an event, the same route the 'U', 'd' and 'a' tests
    // rely on.
    void Key(char c) {
        Event([&] { Form_KeyPress(g, c); });
    }
    // Only the text is kept; tests that check a message's colour read g.form.messages directly.
    Lines Messages() const {
        Lines m;
        for (const auto& line : g.form.messages) m.push_back(line.text);
        return m;
    }
    // Captions come in the order the dialogs were shown, nested ones included, so a menu that
    // reopens appears once for each time it opened.
    Lines Captions() const {
        Lines c;
        for (const auto& d : w.ui.shown) c.push_back(d.caption);
        return c;
    }
    std::string Label(const char* name) { return g.form[name].caption; }
    // True if any picture drawn on the current level carries the given name, whatever else is
    // drawn.
    bool DrawnPicture(const std::string& name) {
        for (const auto& p : w.level().pictures())
            if (p.name == name) return true;
        return false;
    }

    // w uses ActivationUi, so w.ui is the recording UI that the helpers above read and clear.
    QuietWorldOn<ActivationUi> w;
    // g is declared after w and so is bound only once w exists; moving it above w would bind it to
    // an unbuilt member.
    Game& g = w.g;
};

// The fixed start of every announcement line; the tests append the item's name, for example
// kActivate + "Lock Of Life".
constexpr const char* kActivate = " ~   >>>>>>>>  You activate the ";

// --- The item a line names -------------------------------------------------------------

TEST_F(Activation, ALineNamesTheLowestItemSharingItsFirstNineCharacters) {
    // Only the first nine characters are compared and the lowest numbered match wins: "Memory
    // Stick 7" cuts to "Memory St", which all ten sticks share, so it resolves to MemoryStick0.
    const struct {
        const char* line;
        int item;
    } cases[] = {
        {"Up Automap", item::UpAutomapCard},
        {"Down Automap", item::DownAutomapCard},
        {"Up Automap Card", item::UpAutomapCard},
        {"Memory Stick 7", item::MemoryStick0},  // the ten sticks share "Memory St"
        {"Memory St", item::MemoryStick0},
        {"Lock Of Life", item::LockOfLife},
        {"Lock Of Lifeless", item::LockOfLife},  // only nine characters count
        {"Water", item::Water},                  // a name shorter than nine
        {"Nut", item::Nut},
        {"lock of life", NoItemName},  // letter case counts
        {"Wate", NoItemName},          // a shorter line is compared whole
        {"Lock", NoItemName},
        {"", NoItemName},
        {"No such thing at all", NoItemName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ItemOfLine(g, c.line), c.item);
    }
}

// --- The activation's frame --------------------------------------------------------------

TEST_F(Activation, ALineThatNamesNoItemDoesNothing) {
    // A value other than the fixture's 9999, so that any write by the activation would show.
    g.MapCardFloor = 7;
    // The empty line, a name no item has and a lower-case item name all have to leave everything
    // untouched.
    for (const char* line : {"", "Nothing Here", "up automap"}) {
        SCOPED_TRACE(line);
        Reset();
        Event([&] { ActivateItems(g, line); });
        EXPECT_TRUE(Messages().empty());
        EXPECT_TRUE(w.ui.shown.empty());
        EXPECT_FALSE(g.hasPreparedDialog());
        EXPECT_EQ(g.MapCardFloor, 7);
        EXPECT_TRUE(w.ui.sounds.empty());
    }
}

// The Lock of Life opens its own unstyled "Medicine Junky" dialog and, unlike the Memory Stick
// below, which sets MapCardFloor to -1, keeps MapCardFloor as it was.
TEST_F(Activation, TheLockOfLifeIsTheStaminaReportAndLeavesTheMapAlone) {
    Carry({item::LockOfLife});
    g.MapCardFloor = 9999;
    Event([&] { ActivateItems(g, "Lock Of Life"); });
    EXPECT_EQ(Messages(), (Lines{" ~  ", std::string(kActivate) + "Lock Of Life"}));
    EXPECT_EQ(g.form.messages[1].colour, ColourOf(11));
    ASSERT_EQ(Captions(), Lines{"Medicine Junky"});
    EXPECT_FALSE(w.ui.shown[0].styled);
    EXPECT_EQ(g.MapCardFloor, 9999);
}

TEST_F(Activation, AnItemWithoutAHandlerIsAnnouncedAndShowsNoDialog) {
    // Every Memory Stick is announced as the first of them.
    Event([&] { ActivateItems(g, "Memory Stick 4"); });
    EXPECT_EQ(Messages(), (Lines{" ~  ", std::string(kActivate) + "Memory Stick 0"}));
    EXPECT_TRUE(w.ui.shown.empty());
    // The map card floor is still set to -1, even though this item shows no dialog.
    EXPECT_EQ(g.MapCardFloor, -1);
    // Its prepared dialog is dropped, not handed to the next list.
    EXPECT_FALSE(g.hasPreparedDialog());
    // Opening the jewel list afterwards shows only its own caption, which is how the test sees
    // that no dialog was left prepared.
    Event([&] { mnuEssJewel_Click(g); });
    EXPECT_EQ(Captions(), Lines{"Jewels and Booty"});
}

// --- The automap cards -------------------------------------------------------------------

struct CardCase {
    // One row of the card table: the card, the hero's floor, the label texts expected, the floor
    // the card shows and which map picture and first tile should be drawn.
    int item;
    int floor;
    const char* zone;  // Label8
    const char* area;  // Label16
    // The floor the card shows, or -1 for the pit cards; in the tower rows the zone label is this
    // number minus 2, so Up on floor 2 shows floor 3 labelled " 1 ".
    int mapCardFloor;
    const char* picture;
    // For the road cards the section follows the compass order from North at 0 to Northwest at 7;
    // the crystal cards run backwards, Crystal 1 at 6 to Crystal 7 at 0, with Crystal 8 at 7.
    int section;  // the pit section drawn (-1: a tower floor)
};

// Drives every automap card through ActivateItems and checks the dialog, the announcement, the
// zoning labels, the map floor and which view was painted.
TEST_F(Activation, EveryCardShowsItsViewWithItsZoneAndArea) {
    // clang-format off
    const CardCase cases[] = {
        {item::UpAutomapCard,            2, " 1 ",  " Zorvanne Tower ",    3,  "TowerMap",   -1},
        {item::UpAutomapCard,            15, " 14 ", " Abbey of Saints ",  16, "TowerMap",   -1},
        {item::UpAutomapCard,            52, " 51 ", " Zorvanne Tower ",   53, "TowerMap",   -1},
        {item::DownAutomapCard,          5, " 2 ",  " Zorvanne Tower ",    4,  "TowerMap",   -1},
        {item::DownAutomapCard,          3, " 0 ",  " Zorvanne Tower ",    2,  "TowerMap",   -1},
        {item::DownAutomapCard,          1, " -2 ", " Bowels ",            0,  "TowerMap",   -1},
        {item::NorthRoadAutomapCard,     5, " 0 ",  " Sulphur Pits ",      -1, "SulphurMap", 0},
        {item::NortheastRoadAutomapCard, 5, " 1 ",  " Sulphur Pits ",      -1, "SulphurMap", 1},
        {item::EastRoadAutomapCard,      5, " 2 ",  " Sulphur Pits ",      -1, "SulphurMap", 2},
        {item::SoutheastRoadAutomapCard, 5, " 3 ",  " Sulphur Pits ",      -1, "SulphurMap", 3},
        {item::SouthRoadAutomapCard,     5, " 4 ",  " Sulphur Pits ",      -1, "SulphurMap", 4},
        {item::SouthwestRoadAutomapCard, 5, " 5 ",  " Sulphur Pits ",      -1, "SulphurMap", 5},
        {item::WestRoadAutomapCard,      5, " 6 ",  " Sulphur Pits ",      -1, "SulphurMap", 6},
        {item::NorthwestRoadAutomapCard, 5, " 7 ",  " Sulphur Pits ",      -1, "SulphurMap", 7},
        {item::Crystal1AutomapCard,      5, " 1 ",  " Crystal Platforms ", -1, "CrystalMap", 6},
        {item::Crystal2AutomapCard,      5, " 2 ",  " Crystal Platforms ", -1, "CrystalMap", 5},
        {item::Crystal3AutomapCard,      5, " 3 ",  " Crystal Platforms ", -1, "CrystalMap", 4},
        {item::Crystal4AutomapCard,      5, " 4 ",  " Crystal Platforms ", -1, "CrystalMap", 3},
        {item::Crystal5AutomapCard,      5, " 5 ",  " Crystal Platforms ", -1, "CrystalMap", 2},
        {item::Crystal6AutomapCard,      5, " 6 ",  " Crystal Platforms ", -1, "CrystalMap", 1},
        {item::Crystal7AutomapCard,      5, " 7 ",  " Crystal Platforms ", -1, "CrystalMap", 0},
        {item::Crystal8AutomapCard,      5, " 8 ",  " Crystal Platforms ", -1, "CrystalMap", 7},
    };
    // clang-format on
    // Each section and each floor holds a tile of its own in its first cell (an item icon,
    // 80 + its number), so the view drawn tells which it was.
    for (int layer : {pit::SulphurLayer, pit::CrystalLayer})
        for (int s = 0; s < 8; ++s) g.PitMapGrid(layer, pit::SectionFirstRow[s], pit::SectionFirstCol[s]) = 80 + s;
    // Floors 0 to 53 each get a first tile of 100 plus the floor and an open room at (0, 0) and at
    // (2, 3), so a tower view shows which floor it drew.
    for (int f = 0; f <= 53; ++f) {
        g.MapGrid(f, 0, 0) = static_cast<i16>(100 + f);
        g.Exits(f, 0, 0, 0) = 1;
        g.Exits(f, 2, 3, 0) = 1;  // the room under the hero's marker
    }
    // A road that no card below has, kept to check that showing a card does not move the hero onto
    // another road.
    g.Flags(fl::PitRoad) = 3;
    for (const CardCase& c : cases) {
        // The item's own name is both the line activated and the text expected in the caption and
        // the announcement.
        const std::string name = g.ItemNames(c.item);
        SCOPED_TRACE(name + " on floor " + std::to_string(c.floor));
        Reset();
        w.Place(c.floor, 2, 3);
        // Set to 1 so that the card's switch back to 0 can be seen.
        g.ZoomView = 1;
        Carry({c.item});
        Event([&] { ActivateItems(g, name); });

        ASSERT_EQ(w.ui.shown.size(), 1u);
        const ListDialogModel& d = w.ui.shown[0];
        EXPECT_EQ(d.caption, "Activating " + name);
        EXPECT_EQ(d.header, " OK then!");
        EXPECT_EQ(d.lines, Lines{" Click on Zone to redisplay your current floor."});
        EXPECT_EQ(d.listBack, ColourOf(6));
        EXPECT_EQ(Messages(), (Lines{" ~  ", std::string(kActivate) + name}));

        EXPECT_EQ(g.Zoning, -1);
        EXPECT_EQ(Label("Label7"), " Zoning ");
        EXPECT_EQ(Label("Label8"), c.zone);
        EXPECT_EQ(Label("Label16"), c.area);
        for (const char* l : {"Label7", "Label8", "Label16"}) EXPECT_EQ(g.form[l].back, ColourOf(10)) << l;
        EXPECT_EQ(g.MapCardFloor, c.mapCardFloor);
        EXPECT_EQ(g.ZoomView, 0);
        EXPECT_TRUE(DrawnPicture(c.picture));
        // Worked example: Up on floor 2 has mapCardFloor 3 and no section, so the first cell must
        // read "Zorv600 103"; the East Road card has section 2, giving "Zorv600 82".
        const int first = c.section >= 0 ? 80 + c.section : 100 + c.mapCardFloor;
        EXPECT_EQ(w.PaintedAt(0, 0), "Zorv600 " + std::to_string(first));
        if (c.section < 0) {
            EXPECT_EQ(w.PaintedAt(g.HeroX, g.HeroY), "Zorv600 5");  // the other-floor marker
        }
        // The hero stays where he is, his road too.
        EXPECT_EQ(g.CurrentFloor, c.floor);
        EXPECT_EQ(g.Flags(fl::PitRoad), 3);
        // Put away so that the next row carries only its own card.
        g.ItemLoc(c.item) = 77;
    }
}

// Cancel closes the card's dialog, but the view and labels are set all the same; only zoning
// clears them.
TEST_F(Activation, ACardClosedWithCancelShowsItsViewAllTheSameAndZoningEndsIt) {
    w.Place(5, 1, 1);
    Carry({item::DownAutomapCard});
    Answer(DialogAnswer::Cancel);
    Event([&] { ActivateItems(g, "Down Automap Card"); });
    // Down from floor 5 shows floor 4, labelled " 2 " under the minus-2 rule.
    EXPECT_EQ(g.MapCardFloor, 4);
    EXPECT_EQ(Label("Label8"), " 2 ");
    // Moving leaves the labels in zoning mode; zoning puts them back.
    Event([&] { Zone(g, 0); });
    EXPECT_EQ(g.Zoning, 0);
    EXPECT_EQ(g.MapCardFloor, 9999);
    EXPECT_EQ(Label("Label7"), " Floor ");
    EXPECT_EQ(Label("Label8"), " 3 ");
    EXPECT_EQ(g.form["Label16"].back, ButtonFace);
}

// Places the hero in the Sulphur Pits on road 0 and uses the South Road card, section 4, which is
// not his road.
TEST_F(Activation, ACardUsedInThePitsLeavesTheHerosRoad) {
    g.Flags(fl::InPits) = -1;
    g.CurrentFloor = pit::SulphurFloor;
    g.HeroRow = -3;
    g.HeroCol = 2;
    g.Flags(fl::PitRoad) = 0;
    Carry({item::SouthRoadAutomapCard});
    Event([&] { ActivateItems(g, "South Road Automap Card"); });
    // The road flag keeps the hero on road 0 even though section 4 was drawn.
    EXPECT_EQ(g.Flags(fl::PitRoad), 0);
    EXPECT_EQ(g.MapCardFloor, -1);
    EXPECT_EQ(Label("Label8"), " 4 ");
    // The hero's marker belongs to his own road only.
    for (const auto& [at, cell] : w.level().cells()) EXPECT_NE(cell.cell, 73);
}

// The floors beyond the tower: the keys, the compass and the activation itself refuse
// the Up card on the top floor and the Down card on floor zero before anything shows.
TEST_F(Activation, NoCardShowsAFloorBeyondTheTower) {
    // Each row pairs a card and a floor at the tower's edge with one way of using it and the
    // refusal line that must result.
    const struct {
        int item;
        int floor;
        std::function<void()> use;
        const char* line;
    } cases[] = {
        {item::UpAutomapCard, 53, [&] { Key('U'); }, " There is no floor above you to show."},
        {item::DownAutomapCard, 0, [&] { Key('d'); }, " There is no floor below you to show."},
        {item::UpAutomapCard, 53, [&] { Event([&] { Compass4_MouseDown(g, RightButton, 0, 110, 10); }); },
         " There is no floor above you to show."},
        {item::DownAutomapCard, 0, [&] { Event([&] { Compass4_MouseDown(g, RightButton, 0, 110, 81); }); },
         " There is no floor below you to show."},
        {item::UpAutomapCard, 53, [&] { Event([&] { ActivateItems(g, "Up Automap Card"); }); },
         " There is no floor above you to show."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(g.ItemNames(c.item)) + " on floor " + std::to_string(c.floor));
        Reset();
        w.Place(c.floor, 2, 2);
        // Both cards are put away first, so each case carries just the one it tests.
        g.ItemLoc(item::UpAutomapCard) = 77;
        g.ItemLoc(item::DownAutomapCard) = 77;
        Carry({c.item});
        // Known values planted so the checks below can tell that the refusal changed none of them;
        // " x " is a label text that no floor produces.
        g.MapCardFloor = 9999;
        g.Zoning = 0;
        g.form["Label8"].caption = " x ";
        c.use();
        // The refusal is a message and a horn that waits, with no dialog and no change to the view
        // or the floor.
        EXPECT_EQ(Messages(), (Lines{" ~  ", std::string(" ~  ") + c.line}));
        ASSERT_EQ(w.ui.sounds.size(), 1u);
        EXPECT_EQ(w.ui.sounds[0].file, "horn.wav");
        EXPECT_TRUE(w.ui.sounds[0].wait);
        EXPECT_TRUE(w.ui.shown.empty());
        EXPECT_EQ(g.MapCardFloor, 9999);
        EXPECT_EQ(g.Zoning, 0);
        EXPECT_EQ(Label("Label8"), " x ");
        EXPECT_EQ(g.CurrentFloor, c.floor);
    }
    // The map list does not offer them there.
    for (int floor : {0, 53}) {
        Reset();
        w.Place(floor, 2, 2);
        Carry({item::UpAutomapCard, item::DownAutomapCard});
        Event([&] { mnuCompMap_Click(g); });
        ASSERT_EQ(w.ui.shown.size(), 1u);
        EXPECT_EQ(w.ui.shown[0].lines, Lines{floor == 0 ? "Up Automap Card" : "Down Automap Card"});
    }
}

// A double click in the map list opens the chosen card's own activation dialog straight after it,
// shown by the two captions in order.
TEST_F(Activation, ADoubleClickInTheMapListShowsTheCard) {
    w.Place(10, 0, 0);
    Carry({item::UpAutomapCard, item::Crystal8AutomapCard});
    Answer(DialogAnswer::DoubleClick, "Crystal 8");
    Event([&] { mnuCompMap_Click(g); });
    EXPECT_EQ(Captions(), (Lines{"Activate Map", "Activating Crystal 8 Automap Card"}));
    EXPECT_EQ(Label("Label8"), " 8 ");
}

// Whatever is taken while the zoom glide still runs (its ticks wait while a list is
// open) meets the room as the hero finds it: the glide arrives first, with its room
// checks, and nothing of the arrival comes after to draw over what was shown.
TEST_F(Activation, ACommandTakenDuringAGlideLetsTheHeroArriveFirst) {
    // Each row is one command that can run while a glide is pending, and the first message it must
    // put after the Grenade arrival line.
    const struct {
        const char* what;
        std::function<void(Game&)> action;
        std::string first;  // the command's first line, which must follow the arrival's
        bool card = false;
    } rows[] = {
        {"an item", [](Game& g) { ActivateItems(g, "Up Automap Card"); },
         " ~   >>>>>>>>  You activate the Up Automap Card", true},
        {"automatic combat's start", [](Game& g) { ActivateBoS(g, 0); }, " ~  There are no Entities to Attack!!!"},
        {"automatic combat's tick",
         [](Game& g) {
             // The combat timer is switched on and ticked once by hand, so the tick's own path
             // runs and not the command's.
             g.timers.enable("AUTOKILL_T", 1000);
             g.TimerTick("AUTOKILL_T");
         },
         " ~  There are no Entities to Attack!!!"},
        {"a spell", [](Game& g) { CastSpell(g, g.SpellNames(0)); },
         " ~   This has Invoked a Level 1 Spell at a cost of 15 Souls."},
        {"an object", [](Game& g) { ActivateObject(g, "Lever"); },
         " ~   The lever won't budge without a container below it ..."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        w.Quiet();
        w.Place(5, 2, 1);
        g.ZoomView = 1;
        // Enough stamina, souls and soulcast that the level 1 spell, at 15 souls, is cast rather
        // than refused.
        g.Stamina(11) = 100;
        g.Flags(fl::Souls) = 100;
        g.Flags(fl::Soulcast) = 100;
        Carry({item::UpAutomapCard, item::BloodOfSethric});
        // An open room on floor 6 at (2, 2), straight above where the hero lands, so the Up card
        // has his room to mark.
        g.Exits(6, 2, 2, 0) = 1;
        w.Code(4, 0);  // an open way East, into a room where the Grenade lies
        g.ItemLoc(item::Grenade) = 5;
        g.ItemRow(item::Grenade) = 2;
        g.ItemCol(item::Grenade) = 2;
        // Stepping East from (2, 1) lands on (2, 2), where the Grenade lies; the glide is left
        // pending, not finished.
        w.Step(4);
        ASSERT_EQ(g.ZoomMovePending, 1);
        // Reset falls between the step and the command, yet the glide must still be pending when
        // the command runs, and the check after it expects the command to have settled it.
        Reset();
        Event([&] { row.action(g); });
        EXPECT_EQ(g.ZoomMovePending, 0);
        const Lines m = Messages();
        const auto arrival = std::find(m.begin(), m.end(), " ~   >>>>>>>>  Grenade here");
        const auto first = std::find(m.begin(), m.end(), row.first);
        EXPECT_NE(first, m.end());
        // The arrival line has to come before the command's first line; if it is missing, find
        // returns end and the check fails.
        EXPECT_LT(arrival - m.begin(), first - m.begin());
        // Nothing of the glide is left to come.
        for (int tick = 0; tick < 100 && g.timers.enabled("ZOOM_T"); ++tick) g.TimerTick("ZOOM_T");
        const Lines after = Messages();
        // Exactly one arrival line: the glide settled once and did not arrive again after the
        // command.
        EXPECT_EQ(std::count(after.begin(), after.end(), " ~   >>>>>>>>  Grenade here"), 1);
        // The card's view of the floor above stays up, the hero's room marked there.
        if (row.card) {
            // Up from floor 5 shows floor 6, and the hero's room there carries the other-floor
            // marker.
            EXPECT_EQ(g.MapCardFloor, 6);
            EXPECT_EQ(w.PaintedAt(g.HeroX, g.HeroY), "Zorv600 5");
        }
        // The combat rows can leave these timers on; switching them off keeps them from ticking
        // into the next row.
        g.timers.disable("AUTOKILL_T");
        g.timers.disable("SLASH_T");
    }
}

// --- The Hardware Menu -------------------------------------------------------------------

TEST_F(Activation, TheHardwareMenuListsWhatIsHeldInItsOwnOrder) {
    // The fourteen items the Hardware Menu can show; the expected lines below list them in exactly
    // the reverse of this order.
    const int all[] = {
        item::ScribeCard,       item::HackerCable, item::BloodOfSethric,       item::LevitationOfLightness,
        item::HammerOfHarmony,  item::DogCollar,   item::SurgicalInstruments,  item::XtcyChipViewer,
        item::RealYouAlertBelt, item::PuzzleBoard, item::SoulExtractionDevice, item::DirtVaporiser,
        item::MorphineSyringe,  item::LockOfLife};
    const Lines everything = {
        "Lock Of Life", "Morphine Syringe",    "Dirt Vaporiser",          "Soul Extraction Device",
        "Puzzle Board", "Real You Alert Belt", "Xtcy Chip Viewer",        "Surgical Instruments",
        "Dog Collar",   "Hammer Of Harmony",   "Levitation Of Lightness", "Blood of Sethric",
        "Hacker Cable", "Scribe Card"};
    // The full list without one name, the order kept, for cases where one item is left out.
    auto without = [&](const std::string& name) {
        Lines l;
        for (const auto& n : everything)
            if (n != name) l.push_back(n);
        return l;
    };
    const struct {
        const char* what;
        int floor;
        bool pits;
        // -1 leaves every menu item carried; -2 carries none of them.
        int usedUp;  // an item of the menu not carried
        Lines lines;
    } cases[] = {
        {"everything, on floor 5", 5, false, -1, everything},
        {"in the caves of floor 10", 10, false, -1, without("Blood of Sethric")},
        {"in the caves of floor 28", 28, false, -1, without("Blood of Sethric")},
        {"in the caves of floor 40", 40, false, -1, without("Blood of Sethric")},
        {"on floor 11, no cave", 11, false, -1, everything},
        {"in the Sulphur Pits", 2, true, -1, without("Scribe Card")},
        {"the Dog Collar used up", 5, false, item::DogCollar, without("Dog Collar")},
        {"nothing held", 5, false, -2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // Every item goes elsewhere first, so only the items set below count.
        for (int i = 0; i < item::Count; ++i) g.ItemLoc(i) = 77;
        // Items no menu line names are never offered.
        Carry({item::Bazooka, item::Crystal8AutomapCard, item::CrystalScooper, item::MemoryStick3});
        if (c.usedUp != -2) {
            for (int i : all) g.ItemLoc(i) = 99;
            // 100 leaves that one item not carried while the others stay at 99.
            if (c.usedUp >= 0) g.ItemLoc(c.usedUp) = 100;
        }
        g.CurrentFloor = static_cast<i16>(c.floor);
        g.Flags(fl::InPits) = c.pits ? -1 : 0;
        // Cancel closes the menu, so no item is activated and no message is written.
        Answer(DialogAnswer::Cancel);
        Event([&] { ActivateHardware(g); });
        ASSERT_EQ(w.ui.shown.size(), 1u);
        const ListDialogModel& d = w.ui.shown[0];
        EXPECT_EQ(d.caption, "Hardware Menu");
        EXPECT_EQ(d.header,
                  " Items you acquire give you extra command functionality. DOUBLE CLICK on a command to execute it.");
        EXPECT_TRUE(d.cancel.visible);
        EXPECT_FALSE(d.ok.visible);
        EXPECT_FALSE(d.styled);
        EXPECT_EQ(d.lines, c.lines);
        // Cancel activates nothing.
        EXPECT_TRUE(Messages().empty());
    }
}

// Checks both ways of opening the Hardware Menu, the 'a' hotkey and the compass's hardware cell.
TEST_F(Activation, TheHotkeyAAndTheCompassOpenTheHardwareMenuAndADoubleClickUsesTheItem) {
    Carry({item::ScribeCard, item::LockOfLife});
    Answer(DialogAnswer::DoubleClick, "Scribe Card");
    Key('a');
    EXPECT_EQ(Captions(), (Lines{"Hardware Menu", "Activating Scribe Card"}));
    EXPECT_EQ(g.Flags(fl::ScribeCardOn), 1);
    Reset();
    // The compass's hardware cell: the right button on row 3, column 4.
    Answer(DialogAnswer::Cancel);
    Event([&] { Compass4_MouseDown(g, RightButton, 0, 4 * 33 + 5, 2 * 33 + 5); });
    EXPECT_EQ(Captions(), Lines{"Hardware Menu"});
    // Cancel activates nothing, so the Scribe Card stays as the double click above left it.
    EXPECT_EQ(g.Flags(fl::ScribeCardOn), 1);
}

// --- The Scribe Card ------------------------------------------------------------------------

TEST_F(Activation, TheScribeCardLaysATrailAndSwitchingItOffWipesOnlyItsMarks) {
    Carry({item::ScribeCard});
    w.Place(5, 2, 2);
    Event([&] { ActivateItems(g, "Scribe Card"); });
    EXPECT_EQ(g.Flags(fl::ScribeCardOn), 1);
    ASSERT_EQ(w.ui.shown.size(), 1u);
    EXPECT_EQ(w.ui.shown[0].header, " The Scribe card is now Activated!");
    EXPECT_EQ(w.ui.shown[0].lines, Lines{" To deactivate the Scribe card, just activate it again."});
    EXPECT_EQ(Messages().back(), " ~   The Scribe card is now Activated!");
    EXPECT_EQ(g.form.messages.back().colour, ColourOf(14));

    // Three rooms walked out of carry the mark, the room he stands in does not.
    for (int d : {4, 4, 6}) {
        w.Code(d, 2);  // an ordinary passage
        w.Step(d);
        // Each step's glide is ticked to its end, capped at 20 ticks, before the next step is
        // taken.
        for (int i = 0; i < 20 && Gliding(g); ++i) g.TimerTick("ZOOM_T");
    }
    ASSERT_EQ(std::tuple(int{g.HeroRow}, int{g.HeroCol}), std::tuple(3, 4));
    EXPECT_EQ(g.MapGrid(5, 12, 12), 5);
    EXPECT_EQ(g.MapGrid(5, 12, 17), 5);
    EXPECT_EQ(g.MapGrid(5, 12, 22), 5);
    EXPECT_EQ(g.MapGrid(5, 17, 22), 0);

    // Marks on the top floors go too; what else stands in a centre cell stays.
    g.MapGrid(53, 22, 27) = 5;
    g.MapGrid(52, 2, 2) = 5;
    g.MapGrid(0, 7, 7) = 5;
    g.MapGrid(7, 2, 2) = 73;
    g.MapGrid(8, 12, 7) = 80 + item::Water;
    g.MapGrid(9, 11, 7) = 5;  // not a centre cell
    Reset();
    Event([&] { ActivateItems(g, "Scribe Card"); });
    EXPECT_EQ(g.Flags(fl::ScribeCardOn), 0);
    ASSERT_EQ(w.ui.shown.size(), 1u);
    EXPECT_EQ(w.ui.shown[0].header, " The Scribe card is now Deactivated!");
    EXPECT_EQ(w.ui.shown[0].lines, Lines{" To activate the Scribe card, just activate it again."});
    EXPECT_EQ(Messages().back(), " ~   The Scribe card is now Deactivated!");
    // Every 5 in a centre cell is cleared, the trail's three marks and the planted ones alike.
    for (auto [f, r, c] : {std::tuple(5, 12, 12), {5, 12, 17}, {5, 12, 22}, {53, 22, 27}, {52, 2, 2}, {0, 7, 7}})
        EXPECT_EQ(g.MapGrid(f, r, c), 0) << f << " " << r << " " << c;
    EXPECT_EQ(g.MapGrid(7, 2, 2), 73);
    EXPECT_EQ(g.MapGrid(8, 12, 7), 80 + item::Water);
    EXPECT_EQ(g.MapGrid(9, 11, 7), 5);
}

// --- Items by Type ------------------------------------------------------------------------

TEST_F(Activation, TheCategoryListsHoldTheirCarriedItemsInNumberOrder) {
    // Each row names a category line, the items carried and the dialog expected; items outside the
    // category are carried too, to show that they are left out.
    const struct {
        const char* line;
        std::vector<int> carried;
        const char* caption;
        const char* header;
        Lines lines;
    } cases[] = {
        {"Keys",
         {item::CrystalAccessCard, item::OrbOfCreation, item::DragonClaw, item::Bazooka, item::ElectricProd},
         "Display Keys",
         " A list of your keys.",
         {"Orb Of Creation", "Dragon Claw", "Crystal Access Card"}},
        {"Weapons and Armour",
         {item::ProdAccuracyUpgrade, item::ElectricProd, item::Bazooka, item::OrbOfCreation},
         "Display Armour",
         " A list of your weapons and armour.",
         {"Electric Prod", "Prod Accuracy Upgrade"}},
        // The belt reports by itself, so it stands here as well as in the Hardware Menu;
        // the Bazooka is in no category; the scooper is no map card.
        {"Self Activated",
         {item::MemoryStick9, item::RealYouAlertBelt, item::CrowsNest, item::Bazooka, item::CrystalScooper,
          item::LockOfLife, item::Crystal8AutomapCard, item::Journal, item::Egg, item::ElectricProd, item::SilverKey},
         "Display Self Activating items",
         " These items activate themselves.",
         {"Crows Nest", "Real You Alert Belt", "Crystal Scooper", "Memory Stick 9"}},
        {"Keys", {}, "Display Keys", " A list of your keys.", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Reset();
        // Everything goes elsewhere first, so the list holds only what this case carries.
        for (int i = 0; i < item::Count; ++i) g.ItemLoc(i) = 77;
        for (int i : c.carried) g.ItemLoc(i) = 99;
        Event([&] { DisplayItems(g, c.line); });
        ASSERT_EQ(w.ui.shown.size(), 1u);
        EXPECT_EQ(w.ui.shown[0].caption, c.caption);
        EXPECT_EQ(w.ui.shown[0].header, c.header);
        EXPECT_EQ(w.ui.shown[0].lines, c.lines);
        EXPECT_FALSE(w.ui.shown[0].styled);
    }
}

TEST_F(Activation, OnlyMoreThanSeventeenLinesEnlargeTheListAndTheKeysNever) {
    // A default-built model supplies the normal size to compare against when a list is not
    // enlarged.
    const ListDialogModel design;
    const int armour[] = {2, 3, 4, 12, 13, 15, 19, 33, 36, 37, 38, 65, 81, 82, 83, 89, 90, 92};
    const int keys[] = {1, 5, 7, 16, 20, 49, 50, 51, 52, 54, 55, 56, 57, 117};
    const struct {
        const char* line;
        int count;
        bool enlarged;
    } cases[] = {{"Weapons and Armour", 17, false}, {"Weapons and Armour", 18, true}, {"Keys", 14, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " " + std::to_string(c.count));
        Reset();
        for (int i = 0; i < item::Count; ++i) g.ItemLoc(i) = 77;
        // The first letter of the line chooses the key table or the armour table.
        for (int k = 0; k < c.count; ++k) g.ItemLoc(c.line[0] == 'K' ? keys[k] : armour[k]) = 99;
        Event([&] { DisplayItems(g, c.line); });
        ASSERT_EQ(w.ui.shown.size(), 1u);
        const ListDialogModel& d = w.ui.shown[0];
        EXPECT_EQ(d.lines.size(), static_cast<std::size_t>(c.count));
        // An enlarged list is moved to top 500 with height 9800 and list height 8360; an
        // unenlarged one keeps the default model's values.
        EXPECT_EQ(d.top, c.enlarged ? 500 : design.top);
        EXPECT_EQ(d.height, c.enlarged ? 9800 : design.height);
        EXPECT_EQ(d.listHeight, c.enlarged ? 8360 : design.listHeight);
    }
    // The self-activating list grows past seventeen too.
    Reset();
    // Ten memory sticks and eight other self-activating items make 18 lines, one past the limit.
    for (int i = item::MemoryStick0; i <= item::MemoryStick9; ++i) g.ItemLoc(i) = 99;
    Carry({item::CrowsNest, item::BackpackOfInfinity, item::LuckyMould, item::MetallicToadstool,
           item::RobotAutotrackCard, item::HudVisor, item::PrimaryAutomapCard, item::FlyingCape});
    Event([&] { DisplayItems(g, "Self Activated"); });
    ASSERT_EQ(w.ui.shown.size(), 1u);
    EXPECT_EQ(w.ui.shown[0].lines.size(), 18u);
    EXPECT_EQ(w.ui.shown[0].top, 500);
}

// The empty line and "weapons" open nothing: a line must match a category exactly, letter case
// included.
TEST_F(Activation, EachLineOfItemsByTypeOpensItsList) {
    Carry({item::Water});
    const struct {
        const char* line;
        Lines captions;
    } cases[] = {
        {"All Items", {"Precious Possessions"}},
        {"", {}},
        {"Maps", {"Activate Map"}},
        {"Keys", {"Display Keys"}},
        {"Readable", {"Read"}},
        {"Exchangeable", {"Exchange Items"}},
        {"Activateable", {"Hardware Menu"}},
        {"Self Activated", {"Display Self Activating items"}},
        {"Weapons and Armour", {"Display Armour"}},
        {"weapons", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Reset();
        Event([&] { DisplayItems(g, c.line); });
        EXPECT_EQ(Captions(), c.captions);
    }
}

// The scripted answers pick Keys, close it, pick Weapons, close it and then cancel; after each
// list closes, Items by Type opens again.
TEST_F(Activation, ItemsByTypeComesBackAfterEachListUntilItIsLeft) {
    Carry({item::SilverKey, item::ElectricProd});
    Answer(DialogAnswer::DoubleClick, "Keys");
    Answer(DialogAnswer::Ok);  // the keys
    Answer(DialogAnswer::DoubleClick, "Weapons");
    Answer(DialogAnswer::Ok);  // the armour
    Answer(DialogAnswer::Cancel);
    Event([&] { mnuEssItems_Click(g); });
    EXPECT_EQ(Captions(), (Lines{"Items by Type", "Display Keys", "Items by Type", "Display Armour", "Items by Type"}));
    EXPECT_EQ(w.ui.shown[1].lines, Lines{"Silver Key"});
    EXPECT_EQ(w.ui.shown[3].lines, Lines{"Electric Prod"});
    // The menu comes back at the level it started from; only the list it opens stands
    // on top of it.
    EXPECT_EQ(w.ui.depth, (std::vector<std::size_t>{1, 2, 1, 2, 1}));
}

}  // namespace
}  // namespace zorv::test
