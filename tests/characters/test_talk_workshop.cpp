// Ysmeralt's workshop and Glebb: every stage walked, with what each conversation says,
// the items it places, the flags it sets and what it draws, in the tower, in the zoom
// view and in the Sulphur Pits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/quest_world.h"
#include "world/world.h"

namespace zorv::test {
namespace {

using Lines = std::vector<std::string>;

// Ysmeralt's header, the same at every stage of the walk.
const std::string Monitor = " An extremely sexy babe in a computer monitor, beckons you ...";
// Her line when the carried items make nothing: before any raw material, with only part of the
// scanner, and after everything is made.
const std::string CanMake = " I can now make things for you. Please bring me any raw materials you may find.";

// The item cell of the hero's room in MapGrid.
int ItemMark(const QuestWorld& w) {
    // Reads the item mark of the room the hero stands in, from MapGrid on the current floor.
    return RecordedInRoom(w.g, w.g.CurrentFloor, w.g.HeroRow, w.g.HeroCol, mark::Item);
}

// Wraps ItemMark as a Visit's final check, expecting tile v there.
std::function<void(QuestWorld&)> Marked(int v) {
    return [v](QuestWorld& w) { EXPECT_EQ(ItemMark(w), v); };
}

TEST(TalkYsmeralt, WalksTheWorkshopFromTheFirstTalkToTheLastThingMade) {
    QuestWorld w(2, 4, 4);  // her room
    // YsmeraltMet 0 makes the first visit the introduction that places the Robotic Arm on her
    // floor.
    w.g.Flags(fl::YsmeraltMet) = 0;
    // Day 3 is the value WorkshopDay records when the device is delivered; raising DayNumber to 4
    // later ends the building.
    w.g.Flags(fl::DayNumber) = 3;
    const int ysm = vip::Ysmeralt;
    // Visits run in order on one world. Each gives its name, the VIP, a setup, the header, the
    // lines, the items as floor,row,col or used, the flags, the sounds and a final check. Nothing
    // is reset between visits, so carried items stay carried from one to the next.
    const std::vector<Visit> walk = {
        {"the first talk places the arm on her floor",
         ysm,
         nullptr,
         Monitor,
         {" As you can see I'm an Automated Manufacturing Room!",
          "  But I'm desperately searching for my Robotic Arm. I know its on this FLOOR!"},
         {{item::RoboticArm, "2,0,2"}},
         {{fl::WorkshopStage, 1}, {fl::YsmeraltMet, 1}},
         {}},
        {"the arm not found yet", ysm, nullptr, Monitor, {" I'm still waiting for the Robotic Arm"}, {}, {}, {}},
        {"a part out of turn counts for nothing",
         ysm,
         [](QuestWorld& w) { w.Carry(item::MechanicalHand); },
         Monitor,
         {" I'm still waiting for the Robotic Arm"},
         {},
         {},
         {}},
        {"the arm lying in her room is not carried",
         ysm,
         [](QuestWorld& w) {
             // The hand carried in the previous visit is moved to 77, so this visit tests only the
             // arm lying in her room.
             w.g.ItemLoc(item::MechanicalHand) = 77;
             w.PutItem(item::RoboticArm, 2, 4, 4);
         },
         Monitor,
         {" I'm still waiting for the Robotic Arm"},
         {},
         {},
         {}},
        {"the arm: the hand goes up to floor 9",
         ysm,
         [](QuestWorld& w) { w.Carry(item::RoboticArm); },
         Monitor,
         {" Thanks a Million! Here, have some Wisdom Points! Poof! Kazam!",
          "  I'm also looking for my Mechanical Hand. I know its up a few FLOORS!"},
         {{item::RoboticArm, "used"}, {item::MechanicalHand, "9,2,0"}},
         {{fl::WorkshopStage, 2}},
         {Tada}},
        {"the hand not found yet", ysm, nullptr, Monitor, {" I'm still waiting for the Mechanical Hand"}, {}, {}, {}},
        {"the hand: the key into a room of floor 11, the row drawn first",
         ysm,
         [](QuestWorld& w) {
             w.Carry(item::MechanicalHand);
             w.g.rnd.Queue(0.5);  // row 2
             w.g.rnd.Queue(0.5);  // column 3
         },
         Monitor,
         {" Thanks a Billion! Here, have some Wisdom Points! Poof! Kazam!",
          "  I'm also looking for my Ignition Key. I know its up a few FLOORS!"},
         {{item::MechanicalHand, "used"}, {item::IgnitionKey, "11,2,3"}},
         {{fl::WorkshopStage, 3}},
         {}},
        {"the key not found yet", ysm, nullptr, Monitor, {" I'm still waiting for the Ignition Key"}, {}, {}, {}},
        {"the key: she sends him to Glebb",
         ysm,
         [](QuestWorld& w) { w.Carry(item::IgnitionKey); },
         Monitor,
         {" Thanks a Zillion! Here, have some Wisdom Points! Poof! Kazam!",
          "  I'm also looking for my Unlocking Device. Glebb has it!"},
         {{item::IgnitionKey, "used"}},
         {{fl::WorkshopStage, 4}},
         {}},
        {"while Glebb has the device she only beckons", ysm, nullptr, Monitor, {}, {}, {}, {}},
        {"Glebb puts the device down in the hero's room",
         vip::Glebb,
         nullptr,
         " Hi ...",
         {" Oh, you're looking for the Unlocking Device. And with a wink he gives it to you!"},
         {{item::UnlockingDevice, "2,4,4"}},
         {{fl::WorkshopStage, 5}},
         {Tada, Tada},
         Marked(tile::Item(item::UnlockingDevice))},
        {"the device lying there is not delivered",
         ysm,
         nullptr,
         Monitor,
         {" I'm still waiting for the Unlocking Device. Glebb has it!"},
         {},
         {},
         {}},
        {"the device: the workshop is built overnight",
         ysm,
         [](QuestWorld& w) { w.Carry(item::UnlockingDevice); },
         Monitor,
         {" Gee Ta! Hey, I'll complete this Manufacturing room for you !!!", "", "  Come back tommorrow!"},
         {{item::UnlockingDevice, "used"}},
         {{fl::WorkshopStage, 6}, {fl::WorkshopDay, 3}},
         {}},
        {"the same day she is still building",
         ysm,
         nullptr,
         Monitor,
         {" I'm building you a Workshop. Come back tommorrow!"},
         {},
         {},
         {}},
        {"a later day: the Levitation Of Lightness, drawn at once",
         ysm,
         [](QuestWorld& w) { w.g.Flags(fl::DayNumber) = 4; },
         Monitor,
         {" I've completed the Manufacturing Workshop. Bring me raw materials.", "",
          "   This Levitation Device will come in use ..."},
         {{item::LevitationOfLightness, "2,4,4"}},
         {{fl::WorkshopStage, 7}},
         {Tada},
         [](QuestWorld& w) {
             // The paint at 460, 420 is room (4, 4) at 100 pixels a room, plus the item mark's 60,
             // 20.
             EXPECT_EQ(ItemMark(w), tile::Item(item::LevitationOfLightness));
             EXPECT_EQ(w.ui.paints, Lines{"Zorv600 150 @460,420"});
             // Drawn, not announced.
             EXPECT_EQ(w.Messages(), (Lines{Msg(""), Msg(" >>>>>>>>  You have spoken with Ysmeralt")}));
         }},
        {"nothing to make of", ysm, nullptr, Monitor, {CanMake}, {}, {}, {}},
        {"a Leather Strip and a Lump of Steel: the collar first, hidden in the pits",
         ysm,
         [](QuestWorld& w) {
             // Both items are carried, yet only the Leather Strip is used this visit. The Lump of
             // Steel stays carried for the next visit, whose setup only queues draws. Nothing is
             // painted, because the collar goes to a pit square, not to this room.
             w.Carry(item::LeatherStrip);
             w.Carry(item::LumpOfSteel);
             w.g.rnd.Queue(0.0);   // row 5
             w.g.rnd.Queue(0.99);  // column -2
         },
         Monitor,
         {" Wow a Leather Strip. Beauty!!! I'll make you a Dog Collar, go find it!"},
         {{item::LeatherStrip, "used"}, {item::DogCollar, "2,5,-2"}},
         {{fl::WorkshopStage, 8}},
         {},
         [](QuestWorld& w) { EXPECT_TRUE(w.ui.paints.empty()); }},
        {"then the instruments",
         ysm,
         [](QuestWorld& w) {
             w.g.rnd.Queue(0.99);  // row 9
             w.g.rnd.Queue(0.0);   // column -6
         },
         Monitor,
         {" Wow a Lump of Steel. Cool! I'll make you Surgical Instruments, go find them!"},
         {{item::LumpOfSteel, "used"}, {item::SurgicalInstruments, "2,9,-6"}},
         {{fl::WorkshopStage, 9}},
         {}},
        {"three of the scanner's four things make nothing",
         ysm,
         [](QuestWorld& w) {
             // TinCan, Nut and Bolt stay carried through the Ivory Tusk visit and are used only
             // when the String arrives.
             for (int i : {item::TinCan, item::Nut, item::Bolt}) w.Carry(i);
         },
         Monitor,
         {CanMake},
         {},
         {},
         {}},
        {"the Ivory Tusk: the fangs put down here",
         ysm,
         [](QuestWorld& w) { w.Carry(item::IvoryTusk); },
         Monitor,
         {" Wow a Metal Lump. Beauty!!! I'll make you Dingo Fangs!"},
         {{item::IvoryTusk, "used"}, {item::IvoryFangs, "2,4,4"}},
         {{fl::WorkshopStage, 10}},
         {Tada},
         Marked(tile::Item(item::IvoryFangs))},
        {"the String completes the scanner",
         ysm,
         [](QuestWorld& w) { w.Carry(item::String); },
         Monitor,
         {" Wow!!! I'll make you a far out Scanner!"},
         {{item::TinCan, "used"},
          {item::Nut, "used"},
          {item::Bolt, "used"},
          {item::String, "used"},
          {item::XtcyChipViewer, "2,4,4"}},
         {{fl::WorkshopStage, 11}},
         {Tada},
         Marked(tile::Item(item::XtcyChipViewer))},
        {"everything made", ysm, nullptr, Monitor, {CanMake}, {}, {}, {}},
    };
    Walk(w, walk);
}

TEST(TalkYsmeralt, HerGiftsAreDrawnWhereTheHeroIsShown) {
    // Mended: the floor map's pixels were painted whatever the view.
    struct Case {
        const char* what;
        std::function<void(QuestWorld&)> place;
        Lines paints;
        std::function<int(const QuestWorld&)> recorded;
    };
    // Each case picks a view, and the gift must be painted and recorded in that view only. In the
    // pits case, square row 2, column 3 of road 1 gives 100*3+60 = 360 and 100*2+20 = 220.
    const Case cases[] = {
        {"the floor map", [](QuestWorld&) {}, {"Zorv600 150 @460,420"}, ItemMark},
        {"the zoom view: beside the sprite", [](QuestWorld& w) { w.Zoom(); }, {"ZoomZorv 150 @316,202"}, ItemMark},
        {"the Sulphur Pits: the hero's square of the section",
         [](QuestWorld& w) { w.PlaceInPits(2, -3, 9); },  // road 1, square row 2, column 3
         {"Zorv600 150 @360,220"},
         [](const QuestWorld& w) {
             // Pit tile of the item mark: the square's corner, 40 back from the marker, plus 60,
             // 20.
             return RecordedPitTile(w.g, 0, pit::MarkerX(9) - 40 + 60, pit::MarkerY(-3) - 40 + 20);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world per case, so one view's paints never reach the next.
        QuestWorld w(2, 4, 4);
        c.place(w);
        // Stage 6 on day 2 brings the Levitation Of Lightness at once, so the gift is drawn in
        // every case.
        w.g.Flags(fl::WorkshopStage) = 6;
        w.g.Flags(fl::DayNumber) = 2;
        w.TalkTo(vip::Ysmeralt);
        EXPECT_EQ(w.ui.paints, c.paints);
        EXPECT_EQ(c.recorded(w), tile::Item(item::LevitationOfLightness));
    }
}

// --- Glebb ---------------------------------------------------------------------------------

const std::string Shrine = " Sorry, you do not have the required 99 Black Quartz.";
// Horn is expected when the shrine is refused, and Wikid below when a layer of armour is built.
const std::string Horn = "horn.wav nowait";
const std::string Wikid = "wikid.wav nowait";
// Glebb's lines each time he builds a layer, whatever room he is met in.
const Lines Armour = {" I will build Laser Armour around the Real You, to protect from Dark Attacks.",
                      "    He vanishes ..."};

// Glebb's icon in room (row, col) of floor 2's grid.
int GlebbIcon(const QuestWorld& w, int row, int col) { return RecordedInRoom(w.g, 2, row, col, mark::Glebb); }

TEST(TalkGlebb, GivesTheDeviceTheLeashAndAnArmourLayerInTurn) {
    QuestWorld w(2, 2, 2);  // his room at the start
    w.g.VipFloor(vip::Glebb) = 2;
    w.g.VipRow(vip::Glebb) = 2;
    w.g.VipCol(vip::Glebb) = 2;
    // His icon is recorded in the Glebb cell of room (2, 2), which the armour visit must clear.
    RecordInRoom(w.g, 2, 2, 2, mark::Glebb, tile::Vip(vip::Glebb));
    // WorkshopStage 4 makes the first visit give the Unlocking Device, and VirtualDudeStage 1
    // makes the second give the leash.
    w.g.Flags(fl::WorkshopStage) = 4;
    w.g.Flags(fl::VirtualDudeStage) = 1;
    // 198 quartz pays for two layers at 99 each: 198, then 99, then 0.
    w.g.Flags(fl::BlackQuartz) = 198;
    const int glebb = vip::Glebb;
    // After the quartz runs out, visits show the shrine refusal with the horn. 98 is one short; 99
    // buys a third layer and leaves 0.
    const std::vector<Visit> walk = {
        {"the Unlocking Device first, put down and announced",
         glebb,
         nullptr,
         " Hi ...",
         {" Oh, you're looking for the Unlocking Device. And with a wink he gives it to you!"},
         {{item::UnlockingDevice, "2,2,2"}},
         {{fl::WorkshopStage, 5}},
         {Tada, Tada},
         [](QuestWorld& w) {
             EXPECT_EQ(ItemMark(w), tile::Item(item::UnlockingDevice));
             EXPECT_EQ(w.Messages(), (Lines{Msg(""), Msg(" >>>>>>>>  Unlocking Device here"), Msg(""),
                                            Msg(" >>>>>>>>  You have spoken with Glebb")}));
         }},
        {"then the leash",
         glebb,
         [](QuestWorld& w) { w.Carry(item::UnlockingDevice); },
         " Hi ...",
         {" Ah, you're looking for Gay Dogs Leash. And with a wink he throws it in the air!"},
         {{item::GayDogsLeash, "2,2,2"}},
         {{fl::VirtualDudeStage, 2}},
         {Tada, Tada},
         Marked(tile::Item(item::GayDogsLeash))},
        {"then one layer of armour for 198 quartz, and he moves to the Real You",
         glebb,
         nullptr,
         " Yo Yo Yo ...",
         Armour,
         {},
         {{fl::RealYouArmour, 1}, {fl::BlackQuartz, 99}},
         {Wikid},
         [](QuestWorld& w) {
             // He stays on floor 2 but moves to room (0, 1). The erase at 240, 220 is room (2, 2)
             // at 100 pixels a room plus 40, 20, and 140, 20 is the same offset in room (0, 1).
             EXPECT_EQ(w.g.VipFloor(vip::Glebb), 2);
             EXPECT_EQ(w.g.VipRow(vip::Glebb), 0);
             EXPECT_EQ(w.g.VipCol(vip::Glebb), 1);
             EXPECT_EQ(GlebbIcon(w, 2, 2), 0);
             EXPECT_EQ(GlebbIcon(w, 0, 1), tile::Vip(vip::Glebb));
             EXPECT_EQ(w.ui.paints, (Lines{"Zorv600 1 @240,220", "Vip616 1 @140,20"}));
         }},
        {"the second layer in the Real You's room",
         glebb,
         [](QuestWorld& w) { w.Place(2, 0, 1); },
         " Yo Yo Yo ...",
         Armour,
         {},
         {{fl::RealYouArmour, 2}, {fl::BlackQuartz, 0}},
         {Wikid},
         [](QuestWorld& w) {
             EXPECT_EQ(GlebbIcon(w, 0, 1), tile::Vip(vip::Glebb));
             // Met in room (0, 1), he repaints his own cell: the erase and the icon are both at
             // 140, 20.
             EXPECT_EQ(w.ui.paints, (Lines{"Zorv600 1 @140,20", "Vip616 1 @140,20"}));
         }},
        {"with no quartz, the shrine he cannot build",
         glebb,
         nullptr,
         " I can build a shrine for you ...",
         {Shrine},
         {},
         {},
         {Horn}},
        {"98 quartz are not enough",
         glebb,
         [](QuestWorld& w) { w.g.Flags(fl::BlackQuartz) = 98; },
         " I can build a shrine for you ...",
         {Shrine},
         {},
         {},
         {Horn}},
        {"99 are",
         glebb,
         [](QuestWorld& w) { w.g.Flags(fl::BlackQuartz) = 99; },
         " Yo Yo Yo ...",
         Armour,
         {},
         {{fl::RealYouArmour, 3}, {fl::BlackQuartz, 0}},
         {Wikid}},
    };
    Walk(w, walk);
}

TEST(TalkGlebb, InTheZoomViewHisIconsArePaintedInTheZoomView) {
    // Mended: the armour's erase and new icon were floor-map tiles over the zoom picture.
    QuestWorld w(2, 2, 2);
    w.Zoom();
    // 99 quartz is enough for one layer; the paints below are the armour's erase and move.
    w.g.Flags(fl::BlackQuartz) = 99;
    w.TalkTo(vip::Glebb);
    // Both rooms in the zoom picture, less the camera resting on room (2, 2).
    const int cam = 320;
    const auto at = [&](int row, int col) {
        return std::to_string(zoom::RoomsLeft + 160 * col + 64 - cam) + "," +
               std::to_string(zoom::RoomsTop + 160 * row + 32 - cam);
    };
    // The erase is at room (2, 2) and the icon at room (0, 1), both at offset 64, 32 and both in
    // zoom tiles.
    EXPECT_EQ(w.ui.paints, (Lines{"ZoomZorv 1 @" + at(2, 2), "ZoomVip 1 @" + at(0, 1)}));
    EXPECT_EQ(GlebbIcon(w, 0, 1), tile::Vip(vip::Glebb));
}

TEST(TalkGlebb, InTheSulphurPitsTheMarksGoOnTheHerosSquare) {
    // Glebb roams the pits; the hero meets him on a square of the Sulphur Pits.
    QuestWorld w;
    w.PlaceInPits(2, -3, 9);  // road 1, square row 2, column 3 of the section
    // Corner of the hero's pit square, 40 back from the marker pixel; from here the Glebb mark
    // sits at 40, 20 and the item mark at 60, 20.
    const int pitX = pit::MarkerX(9) - 40, pitY = pit::MarkerY(-3) - 40;
    RecordPitTile(w.g, 0, pitX + 40, pitY + 20, tile::Vip(vip::Glebb));

    // VirtualDudeStage 1 makes this talk give the leash, placed on the hero's pit square and
    // painted at 360, 220 on the section.
    w.g.Flags(fl::VirtualDudeStage) = 1;
    w.TalkTo(vip::Glebb);
    EXPECT_EQ(w.Where(item::GayDogsLeash), "2,-3,9");
    EXPECT_EQ(RecordedPitTile(w.g, 0, pitX + 60, pitY + 20), tile::Item(item::GayDogsLeash));
    EXPECT_EQ(w.ui.paints.front(), "Zorv600 175 @360,220");

    // The armour erases him from the hero's square and draws him nowhere else.
    w.Forget();
    // A copy of the tower grid, to show that armour bought in the pits leaves it untouched.
    const auto map = w.g.MapGrid;
    // 120 quartz buys exactly one layer.
    w.g.Flags(fl::BlackQuartz) = 120;
    w.TalkTo(vip::Glebb);
    EXPECT_EQ(w.g.Flags(fl::RealYouArmour), 1);
    // The only paint is the erase at 340, 220: square column 3 at 100 pixels plus 40, and row 2
    // plus 20. No new icon is drawn.
    EXPECT_EQ(w.ui.paints, Lines{"Zorv600 1 @340,220"});
    EXPECT_EQ(RecordedPitTile(w.g, 0, pitX + 40, pitY + 20), 0);
    EXPECT_TRUE(w.g.MapGrid == map);
    // His room still changes to (0, 1), just as in the tower.
    EXPECT_EQ(w.g.VipRow(vip::Glebb), 0);
    EXPECT_EQ(w.g.VipCol(vip::Glebb), 1);
}

TEST(TalkGlebb, TheFirstItemTipIsADialogOfItsOwn) {
    // Mended: the tip took over the conversation being filled; it showed Glebb's lines
    // under its own caption and the conversation came up empty.
    QuestWorld w(2, 2, 2);
    // ItemTaken 0 means nothing has been taken yet, so placing the leash brings up the tip.
    w.g.Flags(fl::ItemTaken) = 0;
    w.g.Flags(fl::VirtualDudeStage) = 1;
    w.TalkTo(vip::Glebb);
    ASSERT_EQ(w.ui.shown.size(), 2u);
    const ListDialogModel& tip = w.ui.shown[0];
    EXPECT_EQ(tip.caption, "Attention!");
    EXPECT_EQ(tip.header, " There is an Item in this room !!!  Items are good to get !!!");
    EXPECT_EQ(tip.lines.size(), 4u);
    const ListDialogModel& talk = w.ui.shown[1];
    EXPECT_EQ(talk.caption, "Speak Glebb");
    EXPECT_EQ(talk.header, " Hi ...");
    EXPECT_EQ(talk.lines, Lines{" Ah, you're looking for Gay Dogs Leash. And with a wink he throws it in the air!"});
    EXPECT_EQ(w.ui.depth, (std::vector<std::size_t>{1, 1}));
}

}  // namespace
}  // namespace zorv::test
