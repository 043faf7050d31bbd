// The quest items' handlers, each through the activation of its item: the lines of its
// dialog, its message lines and sounds, and the quest switch it sets, case by case in
// the order of its tests.
#include <algorithm>
#include <functional>
#include <string>

#include "chips/object_fixture.h"

namespace zorv::test {
namespace {

// One activation of an item. A null setUp or check is skipped, and messages are listed without the
// " ~  " prefix that Run adds before comparing.
struct Case {
    const char* name;
    const char* item;
    std::function<void(Game&)> setUp;
    Lines lines;     // of the activation's dialog
    Lines messages;  // printed by the handler, prefix left out
    Lines sounds;
    // Runs after the output comparisons, on the same game that the following cases go on from.
    std::function<void(Game&)> check;
};

class QuestItemHandlers : public ObjectTest {
protected:
    // Puts the hero at floor 8, row 1, column 4; the cases place a VIP at those same values to
    // stand it beside him. Forget drops the output of the set-up.
    QuestItemHandlers() {
        w.Place(8, 1, 4);
        Forget();
    }
    // Location 99 is what these tests use for a carried item. The count runs over consecutive
    // items from MorvosLiver, so 9 covers MorvosLiver through MorvosTongue.
    void CarryBodyParts(int count) {
        for (int i = 0; i < count; ++i) g.ItemLoc(item::MorvosLiver + i) = 99;
    }
    // Each case in turn on the same game: its set-up, the item activated, then what the
    // player saw and heard, and its own checks of the state.
    void Run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            if (c.setUp) c.setUp(g);
            Forget();
            // A single dialog line per activation, ending with the hero's position, e.g.
            // "Activating Dog Collar| OK then! @8,1,4".
            Use(c.item);
            EXPECT_EQ(Only("dialog "), Lines{std::string("Activating ") + c.item + "| OK then! @" +
                                             Str(g.CurrentFloor) + "," + Str(g.HeroRow) + "," + Str(g.HeroCol)});
            EXPECT_EQ(LastLines(), c.lines);
            // The messages after the activation's own two lines.
            Lines m = Only("msg "), expected;
            // The min keeps the erase inside the vector when an activation printed fewer than two
            // lines.
            m.erase(m.begin(), m.begin() + std::min<std::size_t>(2, m.size()));
            for (const auto& text : c.messages) expected.push_back(" ~  " + text);
            EXPECT_EQ(m, expected);
            EXPECT_EQ(Only("sound "), c.sounds);
            // A success is heard without holding the game; the refusal horn waits.
            for (const PlayedSound& s : w.ui.sounds) EXPECT_EQ(s.wait, s.file == "horn.wav") << s.file;
            if (c.check) c.check(g);
        }
    }
};

TEST_F(QuestItemHandlers, PuzzleBoardExplainsThePuzzleInThePuzzleRoomAndChangesNothing) {
    Carry({item::PuzzleBoard});
    // Snapshot for the final check that the board changed nothing but what the cases set up.
    const GameState before = g;
    const std::vector<Case> cases = {
        {"outside the puzzle room",
         "Puzzle Board",
         nullptr,
         {" You need to find the puzzle room ..."},
         {},
         {},
         nullptr},
        {"in the puzzle room",
         "Puzzle Board",
         [](Game& g) { g.VipFloor(vip::PR) = 8, g.VipRow(vip::PR) = 1, g.VipCol(vip::PR) = 4; },
         {"  Three numbers have now been randomised between 000 and 999 ...",
          "   Enter your guess in the form: 'SOLVE 1 2 3' or 'SO 6 7 6' ...",
          "    A yellow light indicates a correct number in the correct order ...",
          "     A red light indicates a correct number in incorrect order ..."},
         {" You have activated the ancient puzzle board ..."},
         {},
         nullptr},
    };
    Run(cases);
    GameState after = g;
    after.VipFloor(vip::PR) = before.VipFloor(vip::PR);
    after.VipRow(vip::PR) = before.VipRow(vip::PR);
    after.VipCol(vip::PR) = before.VipCol(vip::PR);
    // Every activation also changes MapCardFloor, so it is restored along with the three values
    // the set-up changed before the whole state is compared.
    after.MapCardFloor = before.MapCardFloor;  // any activation leaves the map's own view
    EXPECT_TRUE(after == before);
}

TEST_F(QuestItemHandlers, ChipViewerShowsBockosTwoChipsWithTheirPrices) {
    Carry({item::XtcyChipViewer});
    // The two flags pick the title indices shown, 0 and 28, which come out as 101xtcy for 7 COINS
    // and 701xtcy for 7 SAPPHIRES.
    g.Flags(fl::BockoChip1) = 0;
    g.Flags(fl::BockoChip2) = 28;
    const std::vector<Case> cases = {
        {"101xtcy and 701xtcy",
         "Xtcy Chip Viewer",
         nullptr,
         {" You can see that Bocko has for sale :", "", "101xtcy: " + g.ChipTitles(0) + " costs 7 COINS",
          "701xtcy: " + g.ChipTitles(28) + " costs 7 SAPPHIRES"},
         {},
         {},
         nullptr},
    };
    Run(cases);
}

TEST_F(QuestItemHandlers, SurgicalInstrumentsNeedTheResearchAllNinePartsAndTheSurgerysFloor) {
    Carry({item::SurgicalInstruments});
    // The Surgery is on the hero's floor but at row 3, column 0, a different room. The success
    // case shows that the floor alone is enough.
    g.VipFloor(vip::Surgery) = 8, g.VipRow(vip::Surgery) = 3, g.VipCol(vip::Surgery) = 0;
    const auto stage = [](int s) { return [s](Game& g) { EXPECT_EQ(g.Flags(fl::MorvoStage), s); }; };
    // The refusals come in this order: the research is checked first, even with all nine parts
    // carried, then the parts, then the floor.
    const std::vector<Case> cases = {
        {"not researched, every part carried",
         "Surgical Instruments",
         [this](Game&) { CarryBodyParts(9); },
         {" You are not qualified! Research Surgical Knowledge ..."},
         {},
         {"horn.wav"},
         stage(0)},
        {"researched, eight parts, on the Surgery's floor",
         "Surgical Instruments",
         [](Game& g) {
             // Marks the third research topic as done, which the handler requires before
             // operating.
             g.Flags(fl::ResearchTopicDone + 2) = 999;
             // Moves the last part off the hero, leaving eight of the nine carried.
             g.ItemLoc(item::MorvosTongue) = 8;
         },
         {" You do not have enough body parts to operate on ..."},
         {},
         {"horn.wav"},
         stage(0)},
        {"everything, on another floor",
         "Surgical Instruments",
         [](Game& g) {
             g.ItemLoc(item::MorvosTongue) = 99;
             g.VipFloor(vip::Surgery) = 9;
         },
         {" You need to find the Surgery ..."},
         {},
         {},
         stage(0)},
        {"everything, on the Surgery's floor in another room",
         "Surgical Instruments",
         [](Game& g) { g.VipFloor(vip::Surgery) = 8; },
         {" Your hands are performing like Gods gifts !!!"},
         {},
         {},
         [](Game& g) {
             // Success sets the stage to 2, and the parts and the instruments all stay carried.
             EXPECT_EQ(g.Flags(fl::MorvoStage), 2);
             for (int i = item::MorvosLiver; i <= item::MorvosTongue; ++i) EXPECT_TRUE(Carried(g, i));
             EXPECT_TRUE(Carried(g, item::SurgicalInstruments));
         }},
        {"again, after Morvo has moved on",
         "Surgical Instruments",
         [](Game& g) { g.Flags(fl::MorvoStage) = 5; },
         {" Your hands are performing like Gods gifts !!!"},
         {},
         {},
         stage(2)},
    };
    Run(cases);
}

TEST_F(QuestItemHandlers, DogCollarNeedsTheLeashAndSnapsShutOnTheDogOnce) {
    Carry({item::DogCollar});
    // The dog's row is always 1 in every case; only its floor and the collared flag vary.
    const auto dog = [](int floor, int collared) {
        return [floor, collared](Game& g) {
            EXPECT_EQ(g.VipFloor(vip::GayDogSparky), floor);
            EXPECT_EQ(g.VipRow(vip::GayDogSparky), 1);
            EXPECT_EQ(g.Flags(fl::DogCollared), collared);
        };
    };
    const std::vector<Case> cases = {
        {"next to the dog without the leash",
         "Dog Collar",
         [](Game& g) {
             g.VipFloor(vip::GayDogSparky) = 8, g.VipRow(vip::GayDogSparky) = 1, g.VipCol(vip::GayDogSparky) = 4;
         },
         {" You require the leash to activate the dog collar ..."},
         {},
         {"horn.wav"},
         dog(8, 0)},
        {"with the leash, away from the dog",
         "Dog Collar",
         [](Game& g) {
             // With the leash carried, the dog is moved one column away, so the collar only opens
             // and closes.
             g.ItemLoc(item::GayDogsLeash) = 99;
             g.VipCol(vip::GayDogSparky) = 5;
         },
         {" The collar opens and closes ..."},
         {},
         {},
         dog(8, 0)},
        {"with the leash, next to the dog",
         "Dog Collar",
         [](Game& g) { g.VipCol(vip::GayDogSparky) = 4; },
         {" The dog collar snaps itself around the dogs neck!"},
         {},
         {"tada.wav"},
         dog(100, 1)},
        {"once collared, a dog put back in the room",
         "Dog Collar",
         [](Game& g) { g.VipFloor(vip::GayDogSparky) = 8; },
         {" The collar opens and closes ..."},
         {},
         {},
         dog(8, 1)},
    };
    Run(cases);
}

TEST_F(QuestItemHandlers, HammerOfHarmonyIsGivenToTheVirtualDudeOnce) {
    Carry({item::HammerOfHarmony});
    // The Hammer stays carried in every case; giving it only advances the stage, and only from 0
    // to 1.
    const auto stage = [](int s) {
        return [s](Game& g) {
            EXPECT_EQ(g.Flags(fl::VirtualDudeStage), s);
            EXPECT_TRUE(Carried(g, item::HammerOfHarmony));
        };
    };
    const std::vector<Case> cases = {
        {"away from the Virtual Dude", "Hammer Of Harmony", nullptr, {}, {" No effect in this room ..."}, {}, stage(0)},
        {"at the Virtual Dude",
         "Hammer Of Harmony",
         [](Game& g) {
             g.VipFloor(vip::VirtualDude) = 8, g.VipRow(vip::VirtualDude) = 1, g.VipCol(vip::VirtualDude) = 4;
         },
         {},
         {" Thanks! By the way, I gave Glebb something to keep. You might as well have it ..."},
         {"tada.wav"},
         stage(1)},
        {"at the Virtual Dude again", "Hammer Of Harmony", nullptr, {}, {" No effect in this room ..."}, {}, stage(1)},
    };
    Run(cases);
}

TEST_F(QuestItemHandlers, LevitationLiftsTheHammerUpMrNobodysWellOnce) {
    Carry({item::LevitationOfLightness});
    // Location 77 is neither carried nor on the hero's floor, so the Hammer starts in the well.
    g.ItemLoc(item::HammerOfHarmony) = 77;
    const std::vector<Case> cases = {
        {"away from Mr Nobody",
         "Levitation Of Lightness",
         nullptr,
         {},
         {"", " Things start to levitate all around you!"},
         {},
         [](Game& g) { EXPECT_EQ(g.Flags(fl::HammerLevitated), 0); }},
        {"at Mr Nobody's well",
         "Levitation Of Lightness",
         [](Game& g) { g.VipFloor(vip::MrNobody) = 8, g.VipRow(vip::MrNobody) = 1, g.VipCol(vip::MrNobody) = 4; },
         {},
         {"", " You levitate the Hammer of Harmony up the well shaft!", "", " >>>>>>>>  Hammer Of Harmony here"},
         {"tada.wav", "tada.wav"},
         [](Game& g) {
             // Lifting sets the flag to -1 and puts the Hammer in the hero's room at floor 8, row
             // 1, column 4. The map cell is set too, and the two tadas come with the two lines.
             EXPECT_EQ(g.Flags(fl::HammerLevitated), -1);
             EXPECT_EQ(g.ItemLoc(item::HammerOfHarmony), 8);
             EXPECT_EQ(g.ItemRow(item::HammerOfHarmony), 1);
             EXPECT_EQ(g.ItemCol(item::HammerOfHarmony), 4);
             EXPECT_EQ(g.MapGrid(8, 6, 23), 149);  // the item cell of room (1, 4)
         }},
        {"at the well again, the Hammer carried",
         "Levitation Of Lightness",
         [](Game& g) { g.ItemLoc(item::HammerOfHarmony) = 99; },
         {},
         {"", " Things start to levitate all around you!"},
         {},
         [](Game& g) { EXPECT_TRUE(Carried(g, item::HammerOfHarmony)); }},
    };
    Run(cases);
}

// The Hammer's icon goes where the hero is shown: beside the hero marker on the floor
// map, beside his sprite in the zoom view (never at floor-map pixels over the zoom).
TEST_F(QuestItemHandlers, TheLevitatedHammersIconIsPaintedWhereTheHeroIsShown) {
    Carry({item::LevitationOfLightness});
    g.VipFloor(vip::MrNobody) = 8, g.VipRow(vip::MrNobody) = 1, g.VipCol(vip::MrNobody) = 4;
    Use("Levitation Of Lightness");
    // With the floor map shown, the icon is painted 20 pixels right of and 20 above the hero
    // marker.
    EXPECT_EQ(w.PaintedAt(g.HeroX + 20, g.HeroY - 20), "Zorv600 149");

    // Clearing the flag lets the lift happen again, this time with the zoom view on.
    g.Flags(fl::HammerLevitated) = 0;
    g.ZoomView = 1;
    Forget();
    Use("Levitation Of Lightness");
    EXPECT_EQ(w.PaintedAt(g.HeroX + 20, g.HeroY - 20), "");
    EXPECT_EQ(w.PaintedAt(g.ZoomHeroX + 32, g.ZoomHeroY - 32), "ZoomZorv 149");
}

}  // namespace
}  // namespace zorv::test
