// Ozzo the Dark Elf, the Virtual Dude, Sethric and Sparky: their stages walked, with
// what each conversation says, places, sets and draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/quest_world.h"
#include "world/world.h"

namespace zorv::test {
namespace {

using Lines = std::vector<std::string>;

// Denial is the header of every Ozzo visit, whatever he says after it.
const std::string Denial = " Ozzo says, 'I'm not Gay, I'm a Dark Elf!'.";
// Snore is his only line once the toadstool has been given, whether it still lies in the room or
// is used up.
const std::string Snore = " Zzzzzzzzzzzzzzz pfffart ... zzzzzzzzzzzzz I'm not Gay!";

TEST(TalkOzzo, GivesTheToadstoolOnceThenSnores) {
    // The first visit puts the toadstool in the hero's own room (5, 1, 2). It paints it twice at
    // (260, 120), records its tile in the room's marks, plays two Tadas and sends "Metallic
    // Toadstool here".
    QuestWorld w(5, 1, 2);
    const int ozzo = vip::OzzoTheDarkElf;
    const Lines later = {Msg(""), Msg(" >>>>>>>> Ozzo says, 'I'm as straight as a Camberwell Carrot'."), Msg(""),
                         Msg(" >>>>>>>>  You have spoken with Ozzo the Dark Elf")};
    const std::vector<Visit> walk = {
        {"the first talk puts the toadstool down, drawn and announced",
         ozzo,
         nullptr,
         Denial,
         {" What ... Oh its you ... Take this Fungus away, I'm sleepy."},
         {{item::MetallicToadstool, "5,1,2"}},
         {},
         {Tada, Tada},
         [](QuestWorld& w) {
             EXPECT_EQ(w.Messages(),
                       (Lines{Msg(" >>>>>>>>" + Denial), Msg(""), Msg(" >>>>>>>>  Metallic Toadstool here"), Msg(""),
                              Msg(" >>>>>>>>  You have spoken with Ozzo the Dark Elf")}));
             EXPECT_EQ(w.ui.paints, (Lines{"Zorv600 89 @260,120", "Zorv600 89 @260,120"}));
             EXPECT_EQ(RecordedInRoom(w.g, 5, 1, 2, mark::Item), tile::Item(item::MetallicToadstool));
         }},
        {"the toadstool still lying there: he snores",
         ozzo,
         nullptr,
         Denial,
         {Snore},
         {},
         {},
         {},
         [=](QuestWorld& w) { EXPECT_EQ(w.Messages(), later); }},
        {"the toadstool used up: still",
         ozzo,
         [](QuestWorld& w) { w.g.ItemLoc(item::MetallicToadstool) = 100; },
         Denial,
         {Snore},
         {},
         {},
         {},
         [=](QuestWorld& w) { EXPECT_EQ(w.Messages(), later); }},
    };
    Walk(w, walk);
}

// In the zoom view the talk paints nothing itself. The only paint comes from the item check, at
// the zoom position (316, 202), and the toadstool is still recorded and placed.
TEST(TalkOzzo, InTheZoomViewOnlyTheItemCheckDrawsTheToadstool) {
    QuestWorld w(5, 1, 2);
    w.Zoom();
    w.TalkTo(vip::OzzoTheDarkElf);
    EXPECT_EQ(w.ui.paints, Lines{"ZoomZorv 89 @316,202"});
    EXPECT_EQ(RecordedInRoom(w.g, 5, 1, 2, mark::Item), tile::Item(item::MetallicToadstool));
    EXPECT_EQ(w.Where(item::MetallicToadstool), "5,1,2");
}

TEST(TalkVirtualDude, AsksForTheHammerUntilItIsUsedThenSendsToGlebb) {
    // VirtualDudeMet is cleared so that the first visit sets it to 1.
    QuestWorld w(20, 3, 3);
    w.g.Flags(fl::VirtualDudeMet) = 0;
    const int dude = vip::VirtualDude;
    const std::string gear = " This room is wall to wall high tech gear.";
    const Lines glebb = {" Go see Glebb ..."};
    // At stage 0 he asks for the Hammer of Harmony. At stages 1 and 2 he sends the hero to Glebb
    // with the same single line.
    const std::vector<Visit> walk = {
        {"the hammer wanted",
         dude,
         nullptr,
         gear,
         {" See this radar looking type device? Its kinda like a Mosquito Repeller ...",
          " It keeps those Entities from overruning this Floor. Built it meself with",
          " some help from Ysmeralt. But its starting to breakdown and when it stops",
          " we're all doomed. You'll need to get me the ", "  Hammer of Harmony."},
         {},
         {{fl::VirtualDudeMet, 1}},
         {}},
        {"the hammer used", dude, [](QuestWorld& w) { w.g.Flags(fl::VirtualDudeStage) = 1; }, gear, glebb, {}, {}, {}},
        {"the leash given", dude, [](QuestWorld& w) { w.g.Flags(fl::VirtualDudeStage) = 2; }, gear, glebb, {}, {}, {}},
    };
    Walk(w, walk);
}

TEST(TalkSethric, PutsTheSyringeOnFloorFourOnceThenCriesOut) {
    QuestWorld w(4, 0, 0);
    const int sethric = vip::Sethric;
    const std::vector<Visit> walk = {
        {"the first talk: the syringe into a room of floor 4, the row drawn first",
         sethric,
         [](QuestWorld& w) {
             // Draws 0.0 and 0.99 give row 0 and column 5, so the syringe lands at (4, 0, 5). The
             // floor is fixed at 4 and is not drawn.
             w.g.rnd.Queue(0.0);   // row 0
             w.g.rnd.Queue(0.99);  // column 5
         },
         "Please help me.",
         {" He Screams and Writhes in absolute agony, 'END MY SUFFERING!'"},
         {{item::MorphineSyringe, "4,0,5"}},
         {{fl::SethricStage, 1}},
         {},
         // Not announced, not drawn.
         [](QuestWorld& w) { EXPECT_TRUE(w.ui.paints.empty()); }},
        {"stage 1",
         sethric,
         nullptr,
         "Please help me.",
         {" Oh my GOD! Oh my GOD! Oh my GOD! Oh my GOD! Oh my GOD!"},
         {},
         {},
         {}},
        {"injected: the header alone",
         sethric,
         [](QuestWorld& w) { w.g.Flags(fl::SethricStage) = 2; },
         "Please help me.",
         {},
         {},
         {},
         {}},
    };
    Walk(w, walk);
}

// The one visit shows that Sparky has a fixed header and line, with nothing placed, set or played.
TEST(TalkSparky, HasNothingToSay) {
    QuestWorld w(30, 2, 2);
    Walk(w, {{"any time",
              vip::GayDogSparky,
              nullptr,
              " Sparky is sporting a gay and bright new pink scarf.",
              {" He is humping your leg."},
              {},
              {},
              {}}});
}

}  // namespace
}  // namespace zorv::test
