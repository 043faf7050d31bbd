// The Interactions menu's list pages, each read from a fixture state: what the hero
// carries and what stands in his room.
#include <string>
#include <vector>

#include "menus/menu_fixture.h"

namespace zorv {
namespace {

using Lines = std::vector<std::string>;

// The helpers place items and VIPs in the game and check the one list page a menu command shows.
// Reset between clicks keeps the game's state, as the cards carried before it still show after it.
class Interactions : public test::MenuTest {
protected:
    // Each test starts with no item anywhere and every VIP and tableau parked on floor 77, so none
    // shares a room with the hero, who stands in room (2, 4) of floor 3.
    Interactions() {
        for (auto& v : g.ItemLoc) v = 0;
        for (auto& v : g.VipFloor) v = 77;
        for (auto& v : g.TableauFloor) v = 77;
        g.CurrentFloor = 3;
        g.HeroRow = 2;
        g.HeroCol = 4;
    }
    // Location 99 is what these tests use for an item the hero carries; items not named keep
    // location 0.
    void Carry(std::initializer_list<int> items) {
        for (int i : items) g.ItemLoc(i) = 99;
    }
    // Appends the names in the order given, so the caller's list fixes the expected order of the
    // page, whatever order the items were carried in.
    void Names(Lines& out, std::initializer_list<int> items) {
        for (int i : items) out.push_back(g.ItemNames(i));
    }
    void PutVip(int v, int floor, int row, int col) {
        g.VipFloor(v) = static_cast<i16>(floor);
        g.VipRow(v) = static_cast<i16>(row);
        g.VipCol(v) = static_cast<i16>(col);
    }
    // With cancelOnly true the page must show only Cancel; with false it must show OK and hide
    // Cancel, as the exchange page does.
    void Expect(const char* caption, const char* header, const Lines& lines, bool cancelOnly = true) {
        const ListDialogModel& d = Only();
        EXPECT_EQ(d.caption, caption);
        EXPECT_EQ(d.header, header);
        EXPECT_EQ(d.lines, lines);
        EXPECT_EQ(d.cancel.visible, cancelOnly);
        EXPECT_EQ(d.ok.visible, !cancelOnly);
    }
};

constexpr const char* kMapHeader =
    " Maps you allow you to display different areas. DOUBLE CLICK on a map to display it.";

TEST_F(Interactions, ActivateMapListsTheCardsCarriedAndNoDownCardOnFloorZero) {
    // With nothing carried the page still opens, with an empty list.
    mnuCompMap_Click(g);
    Expect("Activate Map", kMapHeader, {});

    // Every map card, carried in another order than the page's, and the scooper
    // among them, which is no map.
    Carry({item::Crystal8AutomapCard, item::CrystalScooper, item::DownAutomapCard, item::NorthwestRoadAutomapCard,
           item::Crystal1AutomapCard, item::Crystal2AutomapCard, item::Crystal3AutomapCard, item::Crystal4AutomapCard,
           item::Crystal5AutomapCard, item::Crystal6AutomapCard, item::Crystal7AutomapCard, item::UpAutomapCard,
           item::NorthRoadAutomapCard, item::EastRoadAutomapCard, item::SouthRoadAutomapCard, item::WestRoadAutomapCard,
           item::NortheastRoadAutomapCard, item::SoutheastRoadAutomapCard, item::SouthwestRoadAutomapCard});
    Lines all;
    // The expected names, in the page's own order. On floor 0 the second of them is taken out: the
    // card the test's name calls the down card.
    Names(all, {42, 43, 45, 46, 47, 48, 58, 59, 60, 61, 108, 109, 110, 111, 113, 114, 115, 116});
    // Floor 3 first, then floor 0. The carried cards survive the Reset, so only the floor differs
    // between the two passes.
    for (int floor : {3, 0}) {
        SCOPED_TRACE(floor);
        Reset();
        g.CurrentFloor = static_cast<i16>(floor);
        mnuCompMap_Click(g);
        Lines want = all;
        // begin() + 1 is the second of the eighteen names, so seventeen are expected on floor 0.
        if (floor == 0) want.erase(want.begin() + 1);
        Expect("Activate Map", kMapHeader, want);
    }
}

TEST_F(Interactions, ActivateChipListsTheActivatableTypesFromTheirFirstChip) {
    constexpr const char* header = " DOUBLE CLICK on the chip type to activate it.";
    mnuCompActC_Click(g);
    Expect("Activate Xtcy Chip", header, {});

    Reset();
    // Five types at level 1, set in the reverse of the order the page lists them in (302 up to
    // 602).
    for (int t : {chip::Xtcy602, chip::Xtcy601, chip::Xtcy502, chip::Xtcy402, chip::Xtcy302}) g.ChipLevels(t) = 1;
    g.ChipLevels(chip::Xtcy303) = 5;  // not a chip that is activated
    mnuCompActC_Click(g);
    Expect("Activate Xtcy Chip", header,
           {"302xtcy: Personal Attributes.", "402xtcy: Brainstormage.", "502xtcy: Entity Attributes.",
            "601xtcy: Flip Chips.", "602xtcy: Hack Cubes."});

    Reset();
    // Reset leaves the levels set above in place. Zeroing three of them leaves only 302 and 502 on
    // the page, because a type at level 0 is not listed.
    for (int t : {chip::Xtcy602, chip::Xtcy601, chip::Xtcy402}) g.ChipLevels(t) = 0;
    mnuCompActC_Click(g);
    Expect("Activate Xtcy Chip", header, {"302xtcy: Personal Attributes.", "502xtcy: Entity Attributes."});
}

TEST_F(Interactions, ActivateObjectShowsTheFixturesOfTheHerosRoom) {
    constexpr const char* header =
        " Some rooms have Objects which can be activated.   If an Object is present it shows up below. "
        "DOUBLE CLICK the Object to use it ...";
    // here and near hold VIP numbers; lines is the expected page.
    struct Case {
        const char* what;
        std::vector<int> here;  // fixtures in the hero's room
        std::vector<int> near;  // fixtures one room off
        Lines lines;
    } cases[] = {
        {"an empty room", {}, {vip::Incubator, vip::UpElevatorShaft}, {}},
        {"every fixture, both shafts give one button",
         {vip::DownElevatorShaft, vip::NaturalSpring, vip::UpElevatorShaft, vip::Incubator},
         {},
         {"Handprint", "Lever", "Button"}},
        {"the down shaft alone", {vip::DownElevatorShaft}, {vip::NaturalSpring}, {"Button"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // Every fixture is parked on floor 77 first. Reset keeps the game's state, so a fixture
        // placed by the previous case would otherwise still stand in the room.
        for (int v : {vip::Incubator, vip::NaturalSpring, vip::UpElevatorShaft, vip::DownElevatorShaft})
            PutVip(v, 77, 0, 0);
        for (int v : c.here) PutVip(v, 3, 2, 4);
        // Column 3 is the room beside the hero's (2, 4) on the same floor and row, so fixtures
        // placed there must not appear.
        for (int v : c.near) PutVip(v, 3, 2, 3);
        mnuCompObject_Click(g);
        Expect("Activate Object", header, c.lines);
    }
}

TEST_F(Interactions, ExchangeItemListsTheWantedItemsInItsOrderAndKeepsOk) {
    constexpr const char* header = " Certain Vips will exchange useful items for the ones below ...";
    mnuCompExch_Click(g);
    // Even with nothing to exchange, this page shows OK rather than Cancel alone, hence the false.
    Expect("Exchange Items", header, {}, false);

    Reset();
    // Eight items are carried. The Bazooka is not an exchange item, and the other seven come back
    // in the page's order, not the carrying order.
    Carry({item::Egg, item::MorvosTongue, item::RoboticArm, item::Water, item::CrowsFeather, item::Bazooka,
           item::String, item::LeatherStrip});
    mnuCompExch_Click(g);
    Lines want;
    Names(want, {item::RoboticArm, item::Water, item::MorvosTongue, item::CrowsFeather, item::LeatherStrip,
                 item::String, item::Egg});
    Expect("Exchange Items", header, want, false);
}

TEST_F(Interactions, ReadListsReadablesTableausAndObelisks) {
    constexpr const char* header = " DOUBLE CLICK on the item or tableau to read it.";
    mnuCompRead_Click(g);
    Expect("Read", header, {});

    Reset();
    // The Bazooka is not readable here either, so only four item names are expected.
    Carry({item::Journal, item::HolyScripture, item::BookOfSubQuests, item::DeadHeartScroll, item::Bazooka});
    // Tableaus 2 and 9 hang in the hero's room (3, 2, 4) and give one "Tableau" line each.
    for (int t : {2, 9}) {
        g.TableauFloor(t) = 3;
        g.TableauRow(t) = 2;
        g.TableauCol(t) = 4;
    }
    g.TableauFloor(10) = 3;  // past the tableaus that hang in rooms
    g.TableauRow(10) = 2;
    g.TableauCol(10) = 4;
    // Obelisk3 is in the hero's room. Obelisk4 has the same row and column but is on floor 4, so
    // only one "Obelisk" line appears.
    PutVip(vip::Obelisk3, 3, 2, 4);
    PutVip(vip::Obelisk4, 4, 2, 4);
    mnuCompRead_Click(g);
    Lines want;
    Names(want, {item::HolyScripture, item::DeadHeartScroll, item::BookOfSubQuests, item::Journal});
    // Tableau and obelisk lines follow the item names.
    for (const char* l : {"Tableau", "Tableau", "Obelisk"}) want.emplace_back(l);
    Expect("Read", header, want);
}

TEST_F(Interactions, ReadComesBackAfterEveryReadingWithoutStacking) {
    // The answers are queued replies to the dialogs in the order they open: read the Journal,
    // close it, read it again, close it, then cancel the Read page.
    Carry({item::Journal});
    // Each reading shows over the page it was chosen in; the page then comes back alone.
    Answer(DialogAnswer::DoubleClick, g.ItemNames(item::Journal));
    Answer(DialogAnswer::Ok);
    Answer(DialogAnswer::DoubleClick, g.ItemNames(item::Journal));
    Answer(DialogAnswer::Ok);
    Answer(DialogAnswer::Cancel);
    mnuCompRead_Click(g);
    // Five pages in all, alternating Read and Read Journal. Depth 2 for each reading shows it on
    // top of the Read page. Depth 1 after it shows the Read page is the only one left, not a
    // second copy.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Read", "Read Journal", "Read", "Read Journal", "Read"}));
    EXPECT_EQ(ui.depth, (std::vector<std::size_t>{1, 2, 1, 2, 1}));
    // The final Cancel is counted once.
    EXPECT_EQ(g.Cancel, 1);
}

}  // namespace
}  // namespace zorv
