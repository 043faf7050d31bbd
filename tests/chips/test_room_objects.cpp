// The objects of a room: the Handprint of the incubator and its states, the elevator's
// Button between floors 14 and 15, and the Lever at the spring.
#include <string>

#include "chips/object_fixture.h"
#include "saves/saves.h"
#include "world/world.h"

namespace zorv::test {
namespace {

class RoomObjects : public ObjectTest {
protected:
    void Activate(const std::string& line) {
        g.RunEvent([&] { ActivateObject(g, line); });
    }
    // The day's end, as the move that reaches its mark runs it.
    void DayEnds() {
        g.RunEvent([&] { Dream(g); });
    }
};

// --- The Handprint ------------------------------------------------------------------------

class Handprint : public RoomObjects {
protected:
    Handprint() {
        // The incubator's square of the Crystal Platforms.
        g.Flags(fl::InPits) = -1;
        g.CurrentFloor = 11, g.HeroRow = -4, g.HeroCol = 11;
        VipHere(vip::Incubator);
        Forget();
    }
};

TEST_F(Handprint, EachStateOfTheIncubatorAndWhatItAnswers) {
    const struct Case {
        const char* name;
        bool cable, egg;
        int incubation;
        const char* line;
        Lines sounds;
        int incubationAfter, eggAfter;
    } cases[] = {
        {"no cable, the Egg carried", false, true, 0, " You need the Hacker Cable as well !!!", {"horn.wav"}, 0, 99},
        {"no cable, the egg done", false, false, -1, " You need the Hacker Cable as well !!!", {"horn.wav"}, -1, 77},
        {"the Egg carried", true, true, 0, " Your Egg is incubating, come back later !!!", {"tada.wav"}, 6, 100},
        {"a second Egg while one incubates",
         true,
         true,
         2,
         " Your Egg is incubating, come back later !!!",
         {"tada.wav"},
         6,
         100},
        {"incubating", true, false, 3, " Your Egg is incubating, come back later !!!", {}, 3, 77},
        {"nothing in it", true, false, 0, " You have nothing to incubate !!!", {"horn.wav"}, 0, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.ItemLoc(item::HackerCable) = c.cable ? 99 : 77;
        g.ItemLoc(item::Egg) = c.egg ? 99 : 77;
        g.Flags(fl::EggIncubation) = static_cast<i16>(c.incubation);
        Forget();
        Activate("Handprint");
        EXPECT_EQ(Only("msg "), (Lines{" ~  ", std::string(" ~  ") + c.line}));
        EXPECT_EQ(Only("sound "), c.sounds);
        EXPECT_EQ(Dialogs(), 0u);
        EXPECT_EQ(g.Flags(fl::EggIncubation), c.incubationAfter);
        EXPECT_EQ(g.ItemLoc(item::Egg), c.eggAfter);
        EXPECT_EQ(g.ItemLoc(item::StemCells), 77);
    }
}

// Finished, the incubator leaves the Stem Cells on a square of the platforms at each
// use: row -5..9 from a draw of 15, column -6..11 from a draw of 18. Once carried or
// used up they stay where they are, and nothing is drawn.
TEST_F(Handprint, FinishedItLeavesTheStemCellsOnASquareOfThePlatforms) {
    Carry({item::HackerCable});
    g.Flags(fl::EggIncubation) = -1;
    const struct Case {
        int loc;
        double rowDraw, colDraw;
        int locAfter, row, col;
    } cases[] = {
        {77, 0.0, 0.999, 11, -5, 11},
        {11, 0.999, 0.0, 11, 9, -6},  // lying on the platforms: moved again
        {99, 0.5, 0.5, 99, 3, 4},     // carried: kept
        {100, 0.5, 0.5, 100, 3, 4},   // used up: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Stem Cells at " + Str(c.loc));
        g.ItemLoc(item::StemCells) = static_cast<i16>(c.loc);
        g.ItemRow(item::StemCells) = 3, g.ItemCol(item::StemCells) = 4;
        g.rnd.ClearQueue();
        g.rnd.Queue(c.rowDraw);
        g.rnd.Queue(c.colDraw);
        Forget();
        Activate("Handprint");
        EXPECT_EQ(Only("msg "), (Lines{" ~  ", " ~   You must find the incubation results !!!"}));
        EXPECT_EQ(Only("sound "), Lines{});
        EXPECT_EQ(g.Flags(fl::EggIncubation), -1);
        EXPECT_EQ(g.ItemLoc(item::StemCells), c.locAfter);
        EXPECT_EQ(g.ItemRow(item::StemCells), c.row);
        EXPECT_EQ(g.ItemCol(item::StemCells), c.col);
        EXPECT_EQ(g.rnd.Queued(), c.loc >= 99 ? 2u : 0u);
    }
}

// The Egg put in incubates through five day's ends; the sixth finishes it at once.
TEST_F(Handprint, TheEggIsReadyAtTheSixthDaysEndAfterItWentIn) {
    Carry({item::HackerCable, item::Egg});
    Activate("Handprint");
    for (int day = 1; day <= 5; ++day) {
        DayEnds();
        EXPECT_EQ(g.Flags(fl::EggIncubation), 6 - day);
        Forget();
        Activate("Handprint");
        EXPECT_EQ(Only("msg ").back(), " ~   Your Egg is incubating, come back later !!!") << "day " << day;
        EXPECT_EQ(Only("sound "), Lines{});
    }
    DayEnds();
    EXPECT_EQ(g.Flags(fl::EggIncubation), -1);
    Forget();
    Activate("Handprint");
    EXPECT_EQ(Only("msg ").back(), " ~   You must find the incubation results !!!");
    EXPECT_EQ(g.ItemLoc(item::StemCells), 11);
}

// --- The elevator ---------------------------------------------------------------------------

class Elevator : public RoomObjects {
protected:
    Elevator() {
        g.Stamina(11) = 100;
        g.Flags(fl::MoveCount) = 100;
        g.Flags(fl::DayEndMove) = 130;
    }
    void Ride(int floor) {
        w.Place(floor, 2, 3);
        // Only the shaft ridden from: the arrival room is empty.
        g.VipFloor(vip::UpElevatorShaft) = g.VipFloor(vip::DownElevatorShaft) = 77;
        VipHere(floor == 14 ? vip::UpElevatorShaft : vip::DownElevatorShaft);
        Forget();
        Activate("Button");
    }
};

TEST_F(Elevator, TheButtonTakesTheHeroUpFrom14AndDownFromAnyOtherFloor) {
    const struct Case {
        int from, to;
        const char* line;
        const char* label;
    } cases[] = {
        {14, 15, " Bingo  - You go up the elevator!!!", " 13 "},
        {15, 14, " Bingo - You go down the elevator!!!", " 12 "},
        {20, 19, " Bingo - You go down the elevator!!!", " 17 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from floor " + Str(c.from));
        g.Flags(fl::ObjectUsed) = 0;
        g.Exits(c.to, 2, 3, 0) = 0;
        const int moves = g.Flags(fl::MoveCount);
        Ride(c.from);
        EXPECT_EQ(Timeline(), (Lines{Said(""), "sound tada.wav", Said(c.line)}));
        EXPECT_EQ(g.CurrentFloor, c.to);
        EXPECT_EQ(g.HeroRow, 2);
        EXPECT_EQ(g.HeroCol, 3);
        EXPECT_EQ(g.form["Label8"].caption, c.label);
        EXPECT_EQ(g.Flags(fl::ObjectUsed), 1);
        EXPECT_EQ(g.Flags(fl::MoveCount), moves + 1);  // a counted move
        EXPECT_EQ(g.Exits(c.to, 2, 3, 0), 1);          // the arrival room is seen
    }
}

// A shaft on the lowest floor or on a square of a pit world (only a damaged save puts
// one there): the elevator goes nowhere, and the hero stays where he is.
TEST_F(Elevator, OnTheLowestFloorOrInAPitWorldTheButtonGoesNowhere) {
    const struct {
        int floor, row, col;
        bool pits;
        const char* line;
    } cases[] = {
        {0, 2, 3, false, " The elevator goes no lower than this floor !!!"},
        {2, -3, 2, true, " There is no elevator out here !!!"},
        {11, 7, -4, true, " There is no elevator out here !!!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        g.Flags(fl::InPits) = c.pits ? -1 : 0;
        g.CurrentFloor = static_cast<i16>(c.floor);
        g.HeroRow = static_cast<i16>(c.row), g.HeroCol = static_cast<i16>(c.col);
        VipHere(vip::DownElevatorShaft);
        Forget();
        const GameState before = g;
        Activate("Button");
        EXPECT_TRUE(static_cast<const GameState&>(g) == before);
        EXPECT_EQ(Timeline(), (Lines{Said(""), Said(c.line), "sound horn.wav"}));
        EXPECT_EQ(g.CurrentFloor, c.floor);
        EXPECT_EQ(g.Flags(fl::ObjectUsed), 0);
        EXPECT_EQ(g.Flags(fl::MoveCount), 100);
    }
}

// The ride shows the floor map of the arrival floor, whichever view was shown, with
// the hero's room uncovered.
TEST_F(Elevator, TheArrivalFloorIsDrawnWithTheHerosRoomSeen) {
    g.ZoomView = 1;
    Ride(14);
    EXPECT_EQ(g.ZoomView, 0);
    EXPECT_NE(w.PaintedAt(g.HeroX, g.HeroY), "Zorv600 " + Str(tile::BlackCell));
    EXPECT_EQ(w.PaintedAt(g.HeroX, g.HeroY), "Zorv600 " + Str(tile::HeroMarker));
}

// The room checks of the move find a trap in the arrival room; it hurts once.
TEST_F(Elevator, ATrapInTheArrivalRoomHurtsOnce) {
    g.TrapFloor(0) = 15, g.TrapRow(0) = 2, g.TrapCol(0) = 3;
    Ride(14);
    EXPECT_EQ(Only("dialog "), Lines{"Trap Alert!| You're in a Trap! @15,2,3"});
    EXPECT_EQ(Only("sound "), (Lines{"tada.wav", "oi.wav"}));
    EXPECT_EQ(g.Stamina(11), 100 - 2);
}

// --- The Lever ------------------------------------------------------------------------------

TEST_F(RoomObjects, TheLeverFillsTheJarAsOftenAsItIsPulledAndWontBudgeWithoutIt) {
    w.Place(30, 1, 1);
    VipHere(vip::NaturalSpring);
    const struct Case {
        const char* name;
        bool jar;
        const char* line;
        const char* sound;
        int water;
    } cases[] = {
        {"no jar", false, " The lever won't budge without a container below it ...", "horn.wav", 77},
        {"the jar", true, " The lever slowly releases and water spills into the Jar !!!", "tada.wav", 99},
        {"the jar again", true, " The lever slowly releases and water spills into the Jar !!!", "tada.wav", 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.ItemLoc(item::VegemiteJar) = c.jar ? 99 : 77;
        Forget();
        Activate("Lever");
        EXPECT_EQ(Timeline(), (Lines{Said(""), Said(c.line), std::string("sound ") + c.sound}));
        EXPECT_EQ(g.ItemLoc(item::Water), c.water);
        EXPECT_EQ(g.ItemLoc(item::VegemiteJar), c.jar ? 99 : 77);
    }
}

// Any line but the Handprint's and the Button's is taken for the Lever.
TEST_F(RoomObjects, AnyOtherLineIsTheLever) {
    Carry({item::VegemiteJar, item::HackerCable, item::Egg});
    for (const char* line : {"", "handprint", "Button ", "Lever"}) {
        g.ItemLoc(item::Water) = 77;
        Activate(line);
        EXPECT_EQ(g.ItemLoc(item::Water), 99) << "\"" << line << "\"";
    }
    EXPECT_EQ(g.Flags(fl::EggIncubation), 0);
    EXPECT_EQ(g.Flags(fl::ObjectUsed), 0);
}

}  // namespace
}  // namespace zorv::test
