// The Crow Lord's chase: a floor or a diagonal room step a tick toward the hero, the
// strike in his room and its death, the steps that would leave the floor's rooms, and
// where his strike and his leaving are painted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/room_checks.h"
#include "characters/room_world.h"

namespace zorv::test {
namespace {

const std::string Tear = "msg  ~   The Crow Lord tears at you viciously ... Hurry and find the Grenade ...";

struct LordWorld : RoomWorld {
    LordWorld() {
        Place(8, 3, 2);  // marker (240, 340): the crow point (240, 320)
        g.Stamina(11) = 100;
        g.Flags(fl::CrowLordStage) = 3;
        g.timers.enable("CROW_T", 500);
        // Every room of floor 8 seen, so the map shows them all.
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 5; ++c) g.Exits(8, r, c, 0) = 1;
        Forget();
    }
    void Lord(int floor, int row, int col) { PutVip(vip::CrowLord, floor, row, col); }
    std::vector<int> LordAt() const {
        return {g.VipFloor(vip::CrowLord), g.VipRow(vip::CrowLord), g.VipCol(vip::CrowLord)};
    }
    void Tick() {
        g.TimerTick("CROW_T");
        ui.Flush();
    }
};

TEST(CrowLord, ClimbsAFloorATickThenCrossesTheFloorDiagonallyAndStrikes) {
    LordWorld w;
    w.Lord(5, 0, 0);
    const std::vector<std::vector<int>> path = {{6, 0, 0}, {7, 0, 0}, {8, 0, 0}, {8, 1, 1}, {8, 2, 2}, {8, 3, 2}};
    for (const auto& step : path) {
        w.Tick();
        EXPECT_EQ(w.LordAt(), step);
    }
    EXPECT_EQ(w.g.Stamina(11), 100);
    // Off his floor nothing of him is painted; on it each step wipes the room he left.
    EXPECT_EQ(w.Painted(), (std::vector<std::string>{"Zorv600 1 @40,20", "Zorv600 1 @140,120", "Zorv600 1 @240,220"}));
    EXPECT_TRUE(w.Lines().empty());

    w.Forget();
    w.Tick();
    EXPECT_EQ(w.LordAt(), (std::vector<int>{8, 3, 2}));
    EXPECT_EQ(w.Timeline(), (std::vector<std::string>{"msg  ~  ", Tear, "sound grunt.wav"}));
    EXPECT_EQ(w.g.form.messages.at(1).colour, ColourOf(12));
    EXPECT_EQ(w.Sounds(), (std::vector<std::string>{Sound(1, false)}));
    EXPECT_EQ(w.Painted(), (std::vector<std::string>{"Zorv600 72 @240,320"}));
    EXPECT_EQ(w.g.Stamina(11), 90);
    EXPECT_EQ(w.g.MapGrid(8, 16, 12), 0);  // the strike is not recorded
    EXPECT_TRUE(w.g.timers.enabled("CROW_T"));
}

TEST(CrowLord, AStrikeAtTenStaminaOrLessKills) {
    for (int stamina : {11, 10, 3}) {
        SCOPED_TRACE(stamina);
        LordWorld w;
        w.Lord(8, 3, 2);
        w.g.Stamina(11) = stamina;
        w.Tick();
        const auto t = w.Timeline();
        if (stamina > 10) {
            EXPECT_EQ(t, (std::vector<std::string>{"msg  ~  ", Tear, "sound grunt.wav"}));
            EXPECT_EQ(w.g.Stamina(11), stamina - 10);
            EXPECT_TRUE(w.g.timers.enabled("CROW_T"));
            continue;
        }
        ASSERT_GE(t.size(), 6u);
        EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 6),
                  (std::vector<std::string>{"msg  ~  ", Tear, "sound grunt.wav", "msg  ~  ",
                                            "msg  ~    The Crow lands a FATAL blow to your temple ...",
                                            "sound " + SoundFileName(2)}));
        EXPECT_EQ(w.Dialogs().at(0), "Death Roll| Please don't go! Try again!! Yay!!!");
        EXPECT_FALSE(w.g.timers.enabled("CROW_T"));
    }
}

TEST(CrowLord, FollowsAHeroWhoLeavesTheRoom) {
    LordWorld w;
    w.Lord(8, 3, 2);
    w.Tick();
    w.Place(8, 4, 3);
    w.Forget();
    w.Tick();
    EXPECT_EQ(w.LordAt(), (std::vector<int>{8, 4, 3}));
    EXPECT_EQ(w.Painted(), (std::vector<std::string>{"Zorv600 1 @240,320"}));
    EXPECT_TRUE(w.Lines().empty());
    w.Tick();
    EXPECT_EQ(w.Painted().back(), "Zorv600 72 @340,420");
}

// A hero out on a pit road stands on a square outside the floor's rooms: the Crow Lord
// comes to his floor and waits at the edge of its rooms, never striking there.
TEST(CrowLord, WaitsAtTheEdgeForAHeroInThePits) {
    LordWorld w;
    w.PlaceInPits(11, -3, 9);
    w.Lord(9, 1, 4);
    for (int i = 0; i < 8; ++i) w.Tick();
    EXPECT_EQ(w.LordAt(), (std::vector<int>{11, 0, 5}));
    EXPECT_EQ(w.g.Stamina(11), 100);
    // The map box shows a pit section: nothing of him is painted on it.
    EXPECT_TRUE(w.Painted().empty());
}

TEST(CrowLord, IsPaintedOnlyWhereTheMapShowsHisFloor) {
    {
        SCOPED_TRACE("the zoom view");
        LordWorld w;
        w.Zoom();
        w.Lord(8, 2, 1);
        w.Tick();
        w.Tick();
        // The camera rests on room (3, 2): room (2, 1) lies one room up and left.
        EXPECT_EQ(w.Painted(), (std::vector<std::string>{"ZoomZorv 1 @124,42", "ZoomZorv 72 @284,202"}));
    }
    {
        SCOPED_TRACE("an automap card showing the floor above");
        LordWorld w;
        w.g.MapCardFloor = 9;
        w.g.Exits(9, 3, 2, 0) = 1;
        w.Lord(9, 3, 2);
        w.Tick();
        w.Tick();
        EXPECT_EQ(w.LordAt(), (std::vector<int>{8, 3, 2}));
        EXPECT_EQ(w.g.Stamina(11), 90);
        // His step off floor 9 wipes its map; his strike on floor 8 is not shown.
        EXPECT_EQ(w.Painted(), (std::vector<std::string>{"Zorv600 1 @240,320"}));
    }
}

TEST(CrowLord, LeavingARoomPutsBackItsMarkAndKeepsAnUnseenRoomCovered) {
    LordWorld w;
    w.g.MapGrid(8, 1, 2) = 69;  // a tableau at the crow point of room (0, 0)
    w.g.Exits(8, 1, 1, 0) = 0;  // room (1, 1) not yet seen
    w.Lord(8, 0, 0);
    w.Tick();
    w.Tick();
    w.Tick();
    EXPECT_EQ(w.LordAt(), (std::vector<int>{8, 3, 2}));
    EXPECT_EQ(w.Painted(), (std::vector<std::string>{"Zorv600 69 @40,20", "Zorv600 1 @240,220"}));
}

}  // namespace
}  // namespace zorv::test
