// What the grave, the spring, Bexor, the Real You, Mr Nobody, Quilla, the Enigma Master
// and Even Harbek say and do, stage by stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/quest_world.h"
#include "characters/talk_walk.h"
#include "world/world.h"

namespace zorv::test {
namespace {

using Lines = std::vector<std::string>;

// Stage setup that sets one flag before the talk, with the value cast to the flags' i16 type.
auto SetFlag(int f, int value) {
    return [f, value](SpeakWorld& w) { w.g.Flags(f) = static_cast<i16>(value); };
}

// --- The grave, the spring, Bexor, the Real You, Mr Nobody -------------------------------

TEST(TalkTowerQuests, TheGravePutsTheVaporiserIntoPlayOnce) {
    SpeakWorld w;
    const std::string grave = " You cannot speak to a grave.";
    // The three draws are floor, row and column: 0.999 gives floor 49, 0.2 gives row 1 and 0.5
    // gives column 3. The second stage queues no draws and moves the Vaporiser to 99, and the
    // check after the walk shows that talking again leaves it there. MorvoDugUp -1 switches the
    // grave to its last line.
    WalkStages(w, vip::Morvo,
               {{"first: the Vaporiser on a floor 0..49",
                 {},
                 {0.999, 0.2, 0.5},
                 grave,
                 {" You must dig up Morvo!"},
                 {{item::DirtVaporiser, 49, 1, 3}},
                 {{fl::MorvoStage, 1}}},
                {"again: it stays where it lies, carried or not",
                 [](SpeakWorld& s) { s.g.ItemLoc(item::DirtVaporiser) = 99; },
                 {},
                 grave,
                 {" You must dig up Morvo!"}},
                {"dug up", SetFlag(fl::MorvoDugUp, -1), {}, grave, {" Locate Morvos body."}}});
    EXPECT_EQ(w.g.ItemLoc(item::DirtVaporiser), 99);
}

TEST(TalkTowerQuests, TheFixturesSayWhatToDo) {
    SpeakWorld w;
    WalkStages(w, vip::NaturalSpring,
               {{"the spring", {}, {}, " You cannot speak to the natural spring.", {" But you notice a lever!"}}});
    WalkStages(w, vip::MrNobody,
               {{"the well",
                 {},
                 {},
                 " Mr Nobody is at the well.",
                 {" Theres something at the bottom of the well but I can't raise it."}}});
    const std::string real = " You cannot speak to the Real You.";
    // The armour count, first unset and shown as 0, then 12, goes into the line and into
    // TempText1. The stage names TempText1 and the check below reads it.
    WalkStages(w, vip::TheRealYou,
               {{"no armour",
                 {},
                 {},
                 real,
                 {" But you notice 0 layers of laser armour surrounding the Real You!"},
                 {},
                 {},
                 {},
                 {"TempText1"}},
                {"twelve layers",
                 SetFlag(fl::RealYouArmour, 12),
                 {},
                 real,
                 {" But you notice 12 layers of laser armour surrounding the Real You!"},
                 {},
                 {},
                 {},
                 {"TempText1"}}});
    EXPECT_EQ(w.g.TempText1, "12");
}

TEST(TalkTowerQuests, BexorWantsHerDogBack) {
    SpeakWorld w;
    const std::string bexa = " Big Gay Bexa is looking particularly gay.";
    const Lines please = {" Please bring me my super special little friend. Please, please !!!"};
    // Only DogCollared 1 brings the thanks; the value 2 gets the same plea as having no dog.
    WalkStages(w, vip::BigGayBexor,
               {{"without the dog", {}, {}, bexa, please},
                {"the collar opened and closed", SetFlag(fl::DogCollared, 2), {}, bexa, please},
                {"the dog collared",
                 SetFlag(fl::DogCollared, 1),
                 {},
                 bexa,
                 {" Why you've returned my faithful friend! Well you've really earnt yourself", "",
                  "  a super special surprise!!!"}}});
}

TEST(TalkTowerQuests, QuillaHidesTheBookForACarriedFeather) {
    SpeakWorld w;
    const std::string hi = " 'Hi!', says the beautiful blonde princess ...";
    const Lines please = {" Please bring me a Crow Feather for my experiments."};
    // Only a carried feather, at location 99, counts; one lying on the floor at the hero's own
    // square still gets the plea. Three draws of 0.999 put the Book on floor 14, row 4, column 5.
    // The feather's location then becomes 100, so it is no longer carried and the last stage hears
    // the plea again.
    WalkStages(w, vip::Quilla,
               {{"no feather", {}, {}, hi, please},
                {"the feather at her feet",
                 [](SpeakWorld& s) {
                     s.g.ItemLoc(item::CrowsFeather) = s.g.CurrentFloor;
                     s.g.ItemRow(item::CrowsFeather) = s.g.HeroRow;
                     s.g.ItemCol(item::CrowsFeather) = s.g.HeroCol;
                 },
                 {},
                 hi,
                 please},
                {"the feather carried: the Book on a floor 0..14",
                 [](SpeakWorld& s) { s.g.ItemLoc(item::CrowsFeather) = 99; },
                 {0.999, 0.999, 0.999},
                 hi,
                 {" Wow! Thanks for the beautiful crows feather. I've hidden an item",
                  "   that is very useful and valuable somewhere in the Tower."},
                 {{item::BookOfSubQuests, 14, 4, 5}, {item::CrowsFeather, 100, 1, 1}},
                 {{fl::QuillaDone, 1}}},
                {"afterwards she asks again", {}, {}, hi, please}});
}

// --- The Enigma Master -------------------------------------------------------------------

TEST(TalkEnigmaMaster, OneTryADayAndTheCableForAPass) {
    SpeakWorld w;
    const std::string shake = " He shakes your hand.";
    const Lines tomorrow = {" Come back tommorrow."};
    // EnigmaStage goes from 0 to 1 with the offer, then to 2 after a try; setting it back to 1
    // stands for a new day. The first draw is the test, and the next two are the cable's row and
    // column on floor 6. At intelligence 0, a draw of 0.14 passes, and 0.4 and 0.5 give row 2,
    // column 3.
    WalkStages(
        w, vip::EnigmaMaster,
        {{"first: the offer, whatever the intelligence",
          SetFlag(fl::Intelligence, 9),
          {},
          shake,
          {" I can test your intelligence. To try, please Speak again."},
          {},
          {{fl::EnigmaStage, 1}}},
         {"second: one in seven fails at 0.15",
          SetFlag(fl::Intelligence, 0),
          {0.15},
          shake,
          {" Fail. Come back tommorrow and try again."},
          {},
          {{fl::EnigmaStage, 2}}},
         {"third the same day", {}, {}, shake, tomorrow},
         {"a day later: 0.14 passes, the cable on this floor",
          SetFlag(fl::EnigmaStage, 1),
          {0.14, 0.4, 0.5},
          shake,
          {" Pass. Your reward is now hidden on this level ..."},
          {{item::HackerCable, 6, 2, 3}},
          {{fl::EnigmaStage, 2}},
          {Heard(0, false)}},
         {"the cable not yet taken", {}, {}, shake, tomorrow},
         {"a day later with the cable carried: the try is kept",
          [](SpeakWorld& s) {
              // With the cable carried and stage 1, the refusal leaves the stage at 1, so the
              // day's try is not spent.
              s.g.Flags(fl::EnigmaStage) = 1;
              s.g.ItemLoc(item::HackerCable) = 99;
          },
          {},
          shake,
          {" You already have the cable."},
          {},
          {{fl::EnigmaStage, 1}}},
         {"tried today, cable carried", SetFlag(fl::EnigmaStage, 2), {}, shake, {" You already have the cable."}},
         {"the cable lost: a pass hides it again",
          [](SpeakWorld& s) {
              // Location 30 is not the carried 99, so a pass places the cable again, and draws of
              // 0.0 give row 0, column 0.
              s.g.Flags(fl::EnigmaStage) = 1;
              s.g.ItemLoc(item::HackerCable) = 30;
          },
          {0.0, 0.0, 0.0},
          shake,
          {" Pass. Your reward is now hidden on this level ..."},
          {{item::HackerCable, 6, 0, 0}},
          {{fl::EnigmaStage, 2}},
          {Heard(0, false)}}});
}

TEST(TalkEnigmaMaster, TheOddsFollowTheIntelligence) {
    // A pass gives the Pass line and a placed cable; a fail gives the Fail line and leaves the
    // cable at 77. EnigmaStage ends at 2 either way.
    struct Case {
        int intelligence;
        double draw;
        bool passes;
    } cases[] = {
        {0, 1.0 / 7 - 1e-9, true}, {0, 1.0 / 7 + 1e-9, false}, {5, 0.49, true},      {5, 0.5, false},
        {6, 0.999999, true},       {7, 0.999999, true},        {30, 0.999999, true},
    };
    // The cases pin the odds. At intelligence 0 the cut lies at 1/7: a draw just under passes and
    // one just over fails. At 5 it lies at 0.5: 0.49 passes and 0.5 fails. From 6 up, even
    // 0.999999 passes.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.intelligence) + " at " + std::to_string(c.draw));
        SpeakWorld w;
        w.g.Flags(fl::Intelligence) = static_cast<i16>(c.intelligence);
        w.g.Flags(fl::EnigmaStage) = 1;
        // Only the test draw is queued, since the checks look at the line, the cable's floor and
        // the stage, not the cable's row and column.
        w.g.rnd.Queue(c.draw);
        // TalkTo returns the conversation shown; its first line starts with Pass or Fail.
        const ListDialogModel d = w.TalkTo(vip::EnigmaMaster);
        EXPECT_EQ(d.lines.at(0).substr(0, 5), c.passes ? " Pass" : " Fail");
        EXPECT_EQ(w.g.ItemLoc(item::HackerCable), c.passes ? 6 : 77);
        EXPECT_EQ(w.g.Flags(fl::EnigmaStage), 2);
    }
}

// --- Even Harbek -------------------------------------------------------------------------

struct Harbek : SpeakWorld {
    // The hero meets Even in room (4, 1) of `floor`, where the room check drew him.
    void MeetOn(int floor) {
        // The hero stands in room (4, 1) and Even is placed there, with his icon recorded in that
        // room's Vip cell as the room check would leave it. The talk must clear that cell.
        Place(floor, 4, 1);
        PutVipHere(vip::EvenHarbek);
        RecordInRoom(g, floor, 4, 1, mark::Vip, tile::Vip(vip::EvenHarbek));
    }
    // Reads back the Vip cell of room (4, 1) on a floor; it is 0 once cleared.
    int Cell(int floor) const { return RecordedInRoom(g, floor, 4, 1, mark::Vip); }
};

TEST(TalkHarbek, EightPresentsOnHisFloorsInTurnThenHeStays) {
    Harbek w;
    const std::string header =
        " Even shakes your hand vigorously, 'Here, I've hidden a pressie around here somewhere ...'";
    const Lines vanishes = {" He mysteriously vanishes."};
    // Each meeting gives the floor he is met on, his present and the floor he goes to next. Floor
    // 0 appears twice with different presents, so the floor alone does not pick the present;
    // HarbekStage does.
    struct Meeting {
        int floor, item, next;
    } meetings[] = {
        {15, item::StarOfAgility, 25},   {25, item::CrossOfAgility, 2},     {2, item::CrescentOfAgility, 33},
        {33, item::PendantOfAgility, 0}, {0, item::IconOfAgility, 39},      {39, item::BeltOfAgility, 0},
        {0, item::EarringOfAgility, 45}, {45, item::CodpieceOfAgility, 52},
    };
    // Counts the meetings; after each talk, HarbekStage equals this number, from 1 to 8.
    int stage = 0;
    for (const Meeting& m : meetings) {
        ++stage;
        w.MeetOn(m.floor);
        // Draws of 0.4 and 0.999 give the present row 2, column 5 on the floor where he is met.
        WalkStages(w, vip::EvenHarbek,
                   {{"present " + std::to_string(stage),
                     {},
                     {0.4, 0.999},
                     header,
                     vanishes,
                     {{m.item, m.floor, 2, 5}},
                     {{fl::HarbekStage, stage}},
                     {},
                     {"VipFloor", "MapGrid"}}});
        EXPECT_EQ(w.g.VipFloor(vip::EvenHarbek), m.next);
        // Same room on his next floor.
        EXPECT_EQ(w.g.VipRow(vip::EvenHarbek), 4);
        EXPECT_EQ(w.g.VipCol(vip::EvenHarbek), 1);
        // Gone from this floor's map and its grid.
        EXPECT_EQ(w.Cell(m.floor), 0);
        // The floor tile painted at his cell erases his icon from the screen as well as from the
        // grid.
        EXPECT_EQ(w.PaintedAt(120, 460), "Zorv600 " + std::to_string(tile::Floor));
    }
    // On floor 52 after his last present he stays, and stays drawn.
    w.MeetOn(52);
    // At HarbekStage 8 he neither gives a present nor moves, yet shows the same header and line.
    WalkStages(w, vip::EvenHarbek, {{"after the eighth", {}, {}, header, vanishes}});
    EXPECT_EQ(w.g.VipFloor(vip::EvenHarbek), 52);
    EXPECT_EQ(w.Cell(52), tile::Vip(vip::EvenHarbek));
    // Nothing is painted, so his icon stays on screen.
    EXPECT_EQ(w.PaintedAt(120, 460), "");
}

TEST(TalkHarbek, TheToadstoolHearsThePresent) {
    Harbek w;
    // The Toadstool is carried at location 99, so the present hidden on this floor makes it
    // report.
    w.g.ItemLoc(item::MetallicToadstool) = 99;
    w.MeetOn(15);
    w.Speak();
    // The report is the second message the talk leaves.
    EXPECT_EQ(w.Messages().at(1), Msg(" Toadstool Consciousness Reports: ITEM on this FLOOR ..."));
}

TEST(TalkHarbek, InTheZoomViewHisIconGoesFromTheZoomPicture) {
    Harbek w;
    w.MeetOn(15);
    // With ZoomView 1, the erase goes to the zoom picture instead of the floor map.
    w.g.ZoomView = 1;
    w.Speak();
    EXPECT_EQ(w.Cell(15), 0);
    // Painted over at his cell of the zoom view, in the zoom view's tiles.
    const int x = zoom::RoomsLeft + zoom::RoomPixels * 1 + 32 - w.g.Flags(fl::ZoomCameraX);
    const int y = zoom::RoomsTop + zoom::RoomPixels * 4 + 96 - w.g.Flags(fl::ZoomCameraY);
    // His Vip cell in the zoom view sits 32 across and 96 down within the room, less the camera.
    // The floor-map pixel 120, 460 stays unpainted.
    EXPECT_EQ(w.PaintedAt(x, y), "ZoomZorv " + std::to_string(tile::Floor));
    EXPECT_EQ(w.PaintedAt(120, 460), "");
}

TEST(TalkHarbek, AnotherVipsIconInHisCellIsLeftAlone) {
    Harbek w;
    w.MeetOn(15);
    RecordInRoom(w.g, 15, 4, 1, mark::Vip, tile::Vip(vip::Gnome));  // drawn over him
    w.Speak();
    // He still leaves for floor 25, but neither the other icon in the cell nor the screen is
    // touched.
    EXPECT_EQ(w.g.VipFloor(vip::EvenHarbek), 25);
    EXPECT_EQ(w.Cell(15), tile::Vip(vip::Gnome));
    EXPECT_EQ(w.PaintedAt(120, 460), "");
}

TEST(TalkHarbek, InTheSulphurPitsHisIconGoesFromTheHerosSquare) {
    // Floor 2, where his second present sends him, is the Sulphur Pits' floor too: he is
    // met on the pit square that bears his room's numbers, and drawn there.
    QuestWorld w;
    // The hero stands on pit square row 1, column 2 of floor 2. With HarbekStage 2, Even is met
    // there and sent on to floor 33, like the third meeting in the list above.
    w.PlaceInPits(2, 1, 2);
    w.g.Flags(fl::HarbekStage) = 2;
    w.g.VipFloor(vip::EvenHarbek) = 2;
    w.g.VipRow(vip::EvenHarbek) = 1;
    w.g.VipCol(vip::EvenHarbek) = 2;
    const int icon = tile::Vip(vip::EvenHarbek);
    RecordInRoom(w.g, 2, 1, 2, mark::Vip, icon);  // met in that tower room before
    // His pit tile is at the hero square's corner, 40 back from the hero's pixel position, plus
    // the Vip mark's offset.
    const int x = w.g.HeroX - 40 + mark::Vip.dx, y = w.g.HeroY - 40 + mark::Vip.dy;
    RecordPitTile(w.g, 0, x, y, icon);
    // The talk runs inside RunEvent, and ui.Flush is called before the paints are read.
    w.g.RunEvent([&] { SpeakVips(w.g); });
    w.ui.Flush();
    EXPECT_EQ(w.g.VipFloor(vip::EvenHarbek), 33);
    // Painted over on the hero's square of the section, and gone from the pits' grid
    // that the next redraw of the section reads.
    const int sx = 100 * w.g.Flags(fl::HeroRoadCol) + mark::Vip.dx;
    const int sy = 100 * w.g.Flags(fl::HeroRoadRow) + mark::Vip.dy;
    // Exactly one paint is expected: tile 1 at the hero's section square, at 100 pixels a square,
    // plus the Vip offset.
    EXPECT_EQ(w.ui.paints, Lines{"Zorv600 1 @" + std::to_string(sx) + "," + std::to_string(sy)});
    EXPECT_EQ(RecordedPitTile(w.g, 0, x, y), 0);
    // He has left floor 2: its tower grid forgets him too.
    EXPECT_EQ(RecordedInRoom(w.g, 2, 1, 2, mark::Vip), 0);
}

}  // namespace
}  // namespace zorv::test
