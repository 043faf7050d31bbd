// The Take command: the items of the room in number order, the Orb, the Crows Nest's
// two meetings, the cards that need the visor, the pit deposits with their bonus jewel,
// and the jewels of the room's corpses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/room_world.h"
#include "world/world.h"

namespace zorv::test {
namespace {

// The fraction that makes Int(Rnd * n) come out as k.
double Roll(int k, int n) { return (k + 0.5) / n; }

// Gap is the blank message line that comes before each take line.
const std::string Gap = " ~  ";
// Took builds the take line from the game's own item names, so the tests do not spell the names
// out.
std::string Took(const Game& g, int i) { return " ~   >>>>>>>>  You take the " + g.ItemNames(i); }

// The hero stands on floor 5 in room (3, 0): his marker at (40, 340), an item's cell
// at (60, 320), grid cell (16, 3).
struct TakeWorld : RoomWorld {
    TakeWorld() {
        // The stamina of 300 is the baseline that the Orb, Nest and stage tests compare against:
        // 310, 1 and 300.
        Place(5, 3, 0);
        g.Stamina(11) = 300;
        // Forget drops what the set-up recorded, so the tests see only what Take produces.
        Forget();
    }
    void Take() { Run(TakeItems); }
    int ItemCell() const { return g.MapGrid(5, 16, 3); }
    std::vector<std::string> Captions() const {
        std::vector<std::string> out;
        // Caption and header are joined with "|" to match strings such as "Attention!| A Shining
        // Light!".
        for (const auto& d : ui.windows) out.push_back(d.caption + "|" + d.header);
        return out;
    }
};

TEST(TakeItems, TakesEveryItemOfTheRoomInNumberOrder) {
    TakeWorld w;
    w.g.Flags(fl::ItemTaken) = 0;
    // Water is placed before the torch, but the torch is taken first because items go in number
    // order.
    w.PutItemHere(item::Water);           // 26
    w.PutItemHere(item::FlamingTorch);    // 5
    // The Microwave lies in room (3, 1), next door, so it stays at location 5.
    w.PutItem(item::Microwave, 5, 3, 1);  // next door
    // The item cell is marked with Water's tile so the test can check that Take clears it to 0.
    w.g.MapGrid(5, 16, 3) = tile::Item(item::Water);
    // There is one roll per item taken. Roll(0, 2) = 0.25 gives Int(0.5) = 0, and Roll(1, 2) =
    // 0.75 gives Int(1.5) = 1. These appear as sounds 19 and 20 in that order.
    w.g.rnd.Queue(Roll(0, 2));
    w.g.rnd.Queue(Roll(1, 2));
    w.Take();

    EXPECT_EQ(w.Lines(), (std::vector<std::string>{Gap, Took(w.g, 5), Gap, Took(w.g, 26)}));
    EXPECT_EQ(w.Sounds(), (std::vector<std::string>{Sound(19, false), Sound(20, false)}));
    EXPECT_TRUE(w.Dialogs().empty());
    EXPECT_EQ(w.g.ItemLoc(item::FlamingTorch), 99);
    EXPECT_EQ(w.g.ItemLoc(item::Water), 99);
    EXPECT_EQ(w.g.ItemLoc(item::Microwave), 5);
    // Taking keeps the room the item lay in.
    EXPECT_EQ(w.g.ItemRow(item::Water), 3);
    EXPECT_EQ(w.g.ItemCol(item::Water), 0);
    EXPECT_EQ(w.g.Flags(fl::ItemTaken), 1);
    // The icon is painted over and forgotten.
    EXPECT_EQ(w.Painted(), (std::vector<std::string>{"Zorv600 1 @60,320", "Zorv600 1 @60,320"}));
    EXPECT_EQ(w.ItemCell(), 0);
}

TEST(TakeItems, PaintsOverTheIconInTheViewShown) {
    struct Case {
        const char* name;
        int floor, row, col;
        bool zoom;
        std::string painted;
    };
    // Layer below 0 means floor 5, which uses the main grid cell (16, 3). The pit floors use the
    // pit grid at row 5*(row+5)+1 and column 5*(col+6)+3. For (-3, 9) that is 5*2+1 = 11 and
    // 5*15+3 = 78.
    const Case cases[] = {
        {"zoom view", 5, 3, 0, true, "ZoomZorv 1 @316,202"},
        {"Sulphur Pits", 2, -3, 9, false, "Zorv600 1 @360,220"},
        {"Crystal Platforms", 11, -3, 9, false, "Zorv600 1 @360,220"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TakeWorld w;
        if (c.floor != 5) w.PlaceInPits(c.floor, c.row, c.col);
        if (c.zoom) w.Zoom();
        w.PutItemHere(item::Water);
        const int layer = pit::LayerOf(c.floor);
        const int cellRow = layer < 0 ? 16 : 5 * (c.row + 5) + 1, cellCol = layer < 0 ? 3 : 5 * (c.col + 6) + 3;
        // The cell is marked non-zero, so the check after Take shows that it was cleared.
        if (layer < 0)
            w.g.MapGrid(5, cellRow, cellCol) = 106;
        else
            w.g.PitMapGrid(layer, cellRow, cellCol) = 106;
        w.Take();
        ASSERT_FALSE(w.Painted().empty());
        EXPECT_EQ(w.Painted().front(), c.painted);
        EXPECT_EQ(layer < 0 ? w.g.MapGrid(5, cellRow, cellCol) : w.g.PitMapGrid(layer, cellRow, cellCol), 0);
        EXPECT_EQ(w.g.ItemLoc(item::Water), 99);
    }
}

// Each of five cards lies between the torch and the Journal. A card is refused unless both the Hud
// Visor and the Primary Automap Card are carried. A refusal shows one dialog with one line and
// leaves the card at 5.
TEST(TakeItems, TheCardsNeedTheVisorAndThePrimaryCard) {
    const std::string refusal = "Attention!| You are stopped from taking this item!";
    struct Case {
        std::vector<int> carried;
        bool refused;
    };
    const Case cases[] = {
        {{}, true},
        {{item::HudVisor}, true},
        {{item::PrimaryAutomapCard}, true},
        {{item::HudVisor, item::PrimaryAutomapCard}, false},
    };
    for (int card : {item::RobotAutotrackCard, item::DroidAutotrackCard, item::UpAutomapCard, item::DownAutomapCard,
                     item::BiotAutotrackCard})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(card) + " with " + std::to_string(c.carried.size()) + " carried");
            TakeWorld w;
            // Location 99 means carried, the same value a taken item ends with.
            for (int i : c.carried) w.PutItem(i, 99, 0, 0);
            w.PutItemHere(item::FlamingTorch);
            w.PutItemHere(card);
            w.PutItemHere(item::Journal);
            w.Take();
            EXPECT_EQ(w.Captions(), c.refused ? std::vector<std::string>{refusal} : std::vector<std::string>{});
            if (c.refused) {
                EXPECT_EQ(w.ui.windows[0].lines,
                          std::vector<std::string>{" You need the Hud and Primary Automap Card!"});
            }
            EXPECT_EQ(w.g.ItemLoc(card), c.refused ? 5 : 99);
            // The items on either side of a refused card are taken all the same.
            EXPECT_EQ(w.g.ItemLoc(item::FlamingTorch), 99);
            EXPECT_EQ(w.g.ItemLoc(item::Journal), 99);
        }
}

TEST(TakeItems, TheOrbMovesTheQuestOnOnlyAtItsStage) {
    const std::vector<std::string> thanks = {" 'Thanks Awfully', chirps the Wise Oracle dusting Himself Off. I am",
                                             "  the Keeper of the Orb Of Creation. When the Orb became unstable, the",
                                             "  Dark Ones knew their chance of Ultimate Power had arrived. This is  ",
                                             "  the ancient sign that the Twin Moons are approaching Conjunction.   "};
    // Only at quest 1 does the Orb raise stamina by 10 (300 to 310), move the quest to 2, play
    // sound 0 and open a second window, "Quests". At quest 3 the take sounds 20 from Roll(1, 2),
    // and nothing else changes. The thanks dialog and the take line come in both cases.
    for (int quest : {1, 3}) {
        SCOPED_TRACE(quest);
        TakeWorld w;
        w.g.Flags(fl::QuestNumber) = static_cast<i16>(quest);
        w.PutItemHere(item::OrbOfCreation);
        w.g.rnd.Queue(Roll(1, 2));
        w.Take();
        ASSERT_GE(w.ui.windows.size(), 1u);
        EXPECT_EQ(w.Captions()[0], "Attention!| A Shining Light!");
        EXPECT_EQ(w.ui.windows[0].lines, thanks);
        EXPECT_EQ(w.g.ItemLoc(item::OrbOfCreation), 99);
        EXPECT_EQ(w.Lines(), (std::vector<std::string>{Gap, Took(w.g, 1)}));
        if (quest == 1) {
            EXPECT_EQ(w.g.Stamina(11), 310);
            EXPECT_EQ(w.g.Flags(fl::QuestNumber), 2);
            EXPECT_EQ(w.Sounds(), std::vector<std::string>{Sound(0, false)});
            ASSERT_EQ(w.ui.windows.size(), 2u);
            EXPECT_EQ(w.ui.windows[1].caption, "Quests");
        } else {
            EXPECT_EQ(w.g.Stamina(11), 300);
            EXPECT_EQ(w.g.Flags(fl::QuestNumber), 3);
            EXPECT_EQ(w.Sounds(), std::vector<std::string>{Sound(20, false)});
            EXPECT_EQ(w.ui.windows.size(), 1u);
        }
    }
}

TEST(TakeItems, TheNestAtTheFirstMeetingCostsStaminaAndMayKill) {
    // 151 and 150 are the two sides of the cost. At 151 the hero survives with 1, so the first
    // meeting takes 150. At 150 he dies.
    for (int stamina : {150, 151}) {
        SCOPED_TRACE(stamina);
        TakeWorld w;
        w.g.Stamina(11) = static_cast<i16>(stamina);
        w.PutItemHere(item::CrowsNest);
        w.PutItemHere(item::FlamingTorch);
        w.g.rnd.Queue(Roll(0, 2));
        w.Take();
        const auto t = w.Timeline();
        std::vector<std::string> start = {"dialog Attention!| Stone the Crows! @5,3,0", "msg  ~  ",
                                          "msg  ~   The room fills with intense red light ..."};
        // The red light is followed by six plays of sound 1, each waited on.
        for (int k = 0; k < 6; ++k) start.push_back("sound " + SoundFileName(1));
        ASSERT_GE(t.size(), start.size());
        // The iterator offset is cast to long because start.size() is unsigned.
        EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + static_cast<long>(start.size())), start);
        EXPECT_EQ(w.ui.windows[0].lines,
                  (std::vector<std::string>{" The Male Crowlord, Ruler Of The Underworlds, Stares At You ...", "",
                                            "   He Slowly Cackles, 'Stranger! I am prepared to do a deal with your",
                                            "  Worthless Soul. If you stay out of the Abbey Of Saints, I will spare",
                                            "   your pitiful existance. It will be a pleasure to have you working",
                                            "    for me. You may come in useful in my overall scheme!'"}));
        for (int k = 0; k < 6; ++k) EXPECT_TRUE(w.ui.sounds[static_cast<std::size_t>(k)].wait);
        // On death the Crow Lord's line follows the sounds. HeroAlive becomes 0 and a Death Roll
        // window opens. The rest of the command is skipped, so not even the torch is taken.
        if (stamina == 150) {
            EXPECT_EQ(t[start.size()], "msg  ~  ");
            EXPECT_EQ(t[start.size() + 1], "msg  ~     The Crow Lord strikes you dead ...");
            EXPECT_EQ(w.g.HeroAlive, 0);
            EXPECT_EQ(w.ui.windows[1].caption, "Death Roll");
            // Nothing more of the command: no take line at all.
            EXPECT_EQ(std::count_if(t.begin(), t.end(),
                                    [](const std::string& s) { return s.find("You take") != std::string::npos; }),
                      0);
        } else {
            EXPECT_EQ(w.g.Stamina(11), 1);
            EXPECT_EQ(w.g.Flags(fl::CrowLordStage), 1);
            EXPECT_EQ(w.g.ItemLoc(item::CrowsNest), 99);
            EXPECT_EQ(w.g.ItemLoc(item::FlamingTorch), 99);
            // When the hero lives, CrowLordStage becomes 1. The line after the gap is the take of
            // item 0, and the torch is taken too.
            EXPECT_EQ(t[start.size() + 1], "msg " + Took(w.g, 0));
        }
    }
}

TEST(TakeItems, TheNestAtTheSecondMeetingStartsTheChase) {
    // At stage 2 the Crow Lord, parked on floor 77, is moved into the hero's room (5, 3, 0).
    // Agility drops from 40 to 0 and the stage becomes 3. The CROW_T timer starts at 500. The
    // nine-line dialog is styled with list background colour 4.
    TakeWorld w;
    w.g.Flags(fl::CrowLordStage) = 2;
    w.g.Flags(fl::Agility) = 40;
    w.PutVip(vip::CrowLord, 77, 0, 0);
    w.PutItemHere(item::CrowsNest);
    w.Take();
    ASSERT_EQ(w.ui.windows.size(), 1u);
    EXPECT_EQ(w.Captions()[0], "Attention!| Stone the Crows!");
    EXPECT_EQ(w.ui.windows[0].lines.size(), 9u);
    EXPECT_EQ(w.ui.windows[0].lines[8], "  Now is safely hidden ABOVE the Abbey of Saints, Moohaha Caw Caw Caw ...'");
    EXPECT_TRUE(w.ui.lastStyled);
    EXPECT_EQ(w.ui.lastListBack, ColourOf(4));
    EXPECT_EQ(w.g.Flags(fl::CrowLordStage), 3);
    EXPECT_EQ(w.g.Flags(fl::Agility), 0);
    EXPECT_EQ(w.g.VipFloor(vip::CrowLord), 5);
    EXPECT_EQ(w.g.VipRow(vip::CrowLord), 3);
    EXPECT_EQ(w.g.VipCol(vip::CrowLord), 0);
    EXPECT_TRUE(w.g.timers.enabled("CROW_T"));
    EXPECT_EQ(w.g.timers["CROW_T"].interval, 500);
    EXPECT_EQ(w.g.ItemLoc(item::CrowsNest), 99);
    // He shows himself above the hero's marker.
    EXPECT_EQ(w.Painted().front(), "Zorv600 72 @40,320");
}

TEST(TakeItems, TheNestAtOtherStagesIsAnItemLikeAnyOther) {
    // At stages 1, 3 and 4 there is no dialog, the stage does not change and stamina stays at 300.
    // The Nest is simply taken.
    for (int stage : {1, 3, 4}) {
        TakeWorld w;
        w.g.Flags(fl::CrowLordStage) = static_cast<i16>(stage);
        w.PutItemHere(item::CrowsNest);
        w.Take();
        EXPECT_TRUE(w.Dialogs().empty()) << stage;
        EXPECT_EQ(w.g.Flags(fl::CrowLordStage), stage);
        EXPECT_EQ(w.g.ItemLoc(item::CrowsNest), 99);
        EXPECT_EQ(w.g.Stamina(11), 300);
    }
}

TEST(TakeItems, ADepositGivesItsAmountAndABonusJewel) {
    struct Case {
        int floor;
        int counter;
        const char* what;
    };
    // Both pit floors run the same path. Only the counter flag and the word used in the line
    // differ.
    for (const Case& c : {Case{2, fl::BlackQuartz, "Black Quartz"}, Case{11, fl::Crystal, "Crystal"}}) {
        SCOPED_TRACE(c.what);
        TakeWorld w;
        w.PlaceInPits(c.floor, -3, 9);
        const int layer = pit::LayerOf(c.floor);
        // The deposit's amount, 7, is read from PitExits(layer, 2, 15, 0). Take adds it to the
        // counter (4 + 7 = 11) and sets the entry to 0.
        w.g.PitExits(layer, 2, 15, 0) = 7;
        w.g.Flags(c.counter) = 4;
        w.g.JewelCount(5) = 2;
        // Roll(5, 8) = 0.6875 gives Int(5.5) = 5, so the bonus is jewel 5, and its count goes from
        // 2 to 3.
        w.g.rnd.Queue(Roll(5, 8));
        w.Take();
        EXPECT_EQ(w.Lines(), (std::vector<std::string>{Gap, std::string(" ~   You take 7 ") + c.what +
                                                                ", Dude! Yea! A Bonus Jewel: " + w.g.JewelNames(5)}));
        EXPECT_EQ(w.Sounds(), std::vector<std::string>{Sound(26, true)});
        EXPECT_EQ(w.g.Flags(c.counter), 11);
        EXPECT_EQ(w.g.JewelCount(5), 3);
        EXPECT_EQ(w.g.PitExits(layer, 2, 15, 0), 0);
        // TempText1 keeps the amount as text.
        EXPECT_EQ(w.g.TempText1, "7");
        EXPECT_EQ(w.Painted(), std::vector<std::string>{"Zorv600 1 @320,240"});

        // The first take's output is dropped, so the second take's refusal stands alone. The
        // counter stays at 11 because the deposit is now 0.
        w.Forget();
        w.Take();
        EXPECT_EQ(w.Lines(),
                  (std::vector<std::string>{Gap, std::string(" ~   Hey! There's no ") + c.what + " Here, Babe!"}));
        EXPECT_EQ(w.g.Flags(c.counter), 11);
    }
}

TEST(TakeItems, ADepositShowsTheCreatureOfTheSquareAgain) {
    TakeWorld w;
    w.PlaceInPits(2, -3, 9);  // road 1, square (2, 3) of the section
    w.g.PitExits(0, 2, 15, 0) = 3;
    // The creature is at slot (1, 4), alive with 20, on floor 2 at square (2, 3). After the
    // deposit is taken it is repainted last, at (340, 260).
    w.g.PitEntityFloor(1, 4) = 2;
    w.g.PitEntityRow(1, 4) = 2;
    w.g.PitEntityCol(1, 4) = 3;
    w.g.PitEntityLife(1, 4) = 20;
    w.Take();
    EXPECT_EQ(w.Painted().back(), "Zorv600 70 @340,260");
}

TEST(TakeItems, JewelsComeFromTheCorpsesOfTheRoomOnly) {
    TakeWorld w;
    // put places one entity in the hero's room (3, 0) on the given floor, with the life and jewels
    // given.
    auto put = [&](int c, int t, int floor, int life, int jewels) {
        w.g.EntityFloor(c, t) = static_cast<i16>(floor);
        w.g.EntityRow(c, t) = 3;
        w.g.EntityCol(c, t) = 0;
        w.g.EntityLife(c, t) = static_cast<i16>(life);
        w.g.EntityJewels(c, t) = static_cast<i16>(jewels);
    };
    // The corpses carry life values in the 9990s. Copy 0 is taken before copy 1. Bones (-1
    // jewels), a corpse already emptied (0), the live one and the one on floor 6 are left alone.
    put(1, 2, 5, 9993, 4);   // copy 1: taken second
    put(0, 9, 5, 9996, 2);   // copy 0: taken first
    put(0, 3, 5, 9991, -1);  // bones
    put(0, 4, 5, 9992, 0);   // taken before
    put(2, 0, 5, 40, 5);     // alive
    put(3, 0, 6, 9990, 5);   // another floor
    w.g.JewelCount(6) = 1;
    // The map cell is marked so the test can see that Take clears it.
    w.g.MapGrid(5, 18, 2) = 66;
    w.g.rnd.Queue(Roll(1, 2));
    w.g.rnd.Queue(Roll(0, 2));
    w.Take();
    // Copy 0 yields 2 of jewel 6, raising 1 to 3. Copy 1 yields 4 of jewel 3. Each emptied corpse
    // is left with 0 jewels.
    EXPECT_EQ(w.Lines(), (std::vector<std::string>{Gap, " ~   >>>>>>>> You take 2 " + w.g.JewelNames(6), Gap,
                                                   " ~   >>>>>>>> You take 4 " + w.g.JewelNames(3)}));
    EXPECT_EQ(w.Sounds(), (std::vector<std::string>{Sound(37, true), Sound(19, true)}));
    EXPECT_EQ(w.g.JewelCount(6), 3);
    EXPECT_EQ(w.g.JewelCount(3), 4);
    EXPECT_EQ(w.g.EntityJewels(0, 9), 0);
    EXPECT_EQ(w.g.EntityJewels(1, 2), 0);
    EXPECT_EQ(w.g.EntityJewels(0, 3), -1);
    EXPECT_EQ(w.g.EntityJewels(2, 0), 5);
    EXPECT_EQ(w.g.EntityJewels(3, 0), 5);
    EXPECT_EQ(w.g.MapGrid(5, 18, 2), 0);
    // (40, 360) is 20 below the hero's marker.
    EXPECT_EQ(w.Painted().front(), "Zorv600 74 @40,360");
}

TEST(TakeItems, AnEmptyRoomSaysNothing) {
    // With nothing in the room, Take writes no line, plays no sound and opens no dialog.
    TakeWorld w;
    w.Take();
    EXPECT_TRUE(w.Lines().empty());
    EXPECT_TRUE(w.Sounds().empty());
    EXPECT_TRUE(w.Dialogs().empty());
}

}  // namespace
}  // namespace zorv::test
