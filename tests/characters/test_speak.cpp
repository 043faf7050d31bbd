// The Speak command: one conversation per VIP in the hero's room, in the order of their
// numbers; the chain that decides each VIP's talk; the conversations beginning again
// after a barter, a flip or a chip list, as a loop and never a dialog inside a dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "characters/speak_world.h"
#include "chips/chips.h"
#include "core/colour.h"

namespace zorv::test {
namespace {

using Lines = std::vector<std::string>;

// --- The chain ------------------------------------------------------------------------------

const char* TalkOf(const GameState& s, int v) {
    // ChainRowOf gives a row counted from one, with 0 meaning that no row holds. The row is
    // therefore read at row minus one, and 0 gives "none" without touching the chain.
    const int row = ChainRowOf(s, v);
    return row == 0 ? "none" : Chain()[static_cast<std::size_t>(row) - 1].talk;
}

// Each case starts from a new GameState and sets every item location to 77. It then applies its
// own flag or item setting and checks the talk the chain picks for that VIP. The "no row" cases
// show that some flag values leave a VIP with no talk at all.
TEST(SpeakChain, TheFirstRowThatHoldsIsTheTalk) {
    struct Case {
        const char* what;
        int v;
        std::function<void(GameState&)> state;
        const char* talk;
    };
    // flag builds a setter that writes a single flag, narrowed to i16, so each case can state its
    // one condition inline.
    auto flag = [](int f, int value) { return [=](GameState& s) { s.Flags(f) = static_cast<i16>(value); }; };
    // none leaves the state exactly as the item loop set it.
    auto none = [](GameState&) {};
    const std::vector<Case> cases = {
        {"the Old Man", vip::OldMan, none, "OldMan"},
        {"the Gift Shoppe", vip::WendoAndKurtax, none, "GiftShoppe"},
        {"up shaft", vip::UpElevatorShaft, none, "ElevatorShaft"},
        {"down shaft", vip::DownElevatorShaft, none, "ElevatorShaft"},
        {"first stairs", vip::StairsLeadingUp0, none, "Stairs"},
        {"last stairs", vip::StairsLeadingDown4, none, "Stairs"},
        {"Incubator", vip::Incubator, none, "Incubator"},
        {"Badger at 0", vip::Badger, flag(fl::BadgerDone, 0), "Badger"},
        {"Badger at 1", vip::Badger, flag(fl::BadgerDone, 1), "BadgerDone"},
        {"Badger at 2: no row", vip::Badger, flag(fl::BadgerDone, 2), "none"},
        {"Dougal at 0", vip::Dougal, flag(fl::TobbinStage, 0), "Dougal"},
        {"Dougal at 1: no row", vip::Dougal, flag(fl::TobbinStage, 1), "none"},
        {"Goblin", vip::CrystallineGoblin, none, "Goblin"},
        {"Survivor", vip::SulphurPitSurvivor, none, "Survivor"},
        {"Egg Layer at 0", vip::EggLayer, flag(fl::EggLayerDone, 0), "EggLayer"},
        {"Egg Layer done: no row", vip::EggLayer, flag(fl::EggLayerDone, 1), "none"},
        {"Old Woman", vip::OldWoman, none, "OldWoman"},
        {"Ysmeralt", vip::Ysmeralt, none, "Ysmeralt"},
        {"Glebb's hand-over comes first", vip::Glebb,
         [](GameState& s) {
             // All three of Glebb's conditions are set, and the hand-over row still wins. The next
             // cases drop them one at a time: without WorkshopStage he gives the leash, without
             // VirtualDudeStage the armour, and at 98 quartz the plain row. This pins the order of
             // his four rows.
             s.Flags(fl::WorkshopStage) = 4;
             s.Flags(fl::VirtualDudeStage) = 1;
             s.Flags(fl::BlackQuartz) = 99;
         },
         "GlebbHandOver"},
        {"then his leash", vip::Glebb,
         [](GameState& s) {
             s.Flags(fl::VirtualDudeStage) = 1;
             s.Flags(fl::BlackQuartz) = 99;
         },
         "GlebbLeash"},
        {"then the armour at 99 black quartz", vip::Glebb, flag(fl::BlackQuartz, 99), "GlebbArmour"},
        {"not at 98", vip::Glebb, flag(fl::BlackQuartz, 98), "Glebb"},
        {"Ozzo before the toadstool is in play", vip::OzzoTheDarkElf, none, "OzzoFirst"},
        {"Ozzo after", vip::OzzoTheDarkElf, [](GameState& s) { s.ItemLoc(item::MetallicToadstool) = 100; }, "Ozzo"},
        {"Bocko", vip::Bocko, none, "Bocko"},
        {"Zandu", vip::Zandu, none, "Zandu"},
        {"Virtual Dude", vip::VirtualDude, none, "VirtualDude"},
        {"Sethric", vip::Sethric, none, "Sethric"},
        {"first cube", vip::Cube0, none, "Cube"},
        {"last cube", vip::Cube13, none, "Cube"},
        {"first obelisk", vip::Obelisk0, none, "Obelisk"},
        {"last obelisk", vip::Obelisk15, none, "Obelisk"},
        {"first warp", vip::Warp1, none, "Warp"},
        {"last warp", vip::Warp5, none, "Warp"},
        {"Sparky", vip::GayDogSparky, none, "Sparky"},
        {"the Piper", vip::DarkHempPiper, none, "Piper"},
        {"Morvo", vip::Morvo, none, "Morvo"},
        {"the spring", vip::NaturalSpring, none, "Spring"},
        {"Bexor collared", vip::BigGayBexor, flag(fl::DogCollared, 1), "BexorCollared"},
        {"Bexor", vip::BigGayBexor, none, "Bexor"},
        {"the Real You", vip::TheRealYou, none, "RealYou"},
        {"Mr Nobody", vip::MrNobody, none, "MrNobody"},
        {"Quilla with the feather", vip::Quilla, [](GameState& s) { s.ItemLoc(item::CrowsFeather) = 99; },
         "QuillaFeather"},
        {"Quilla with it lying about", vip::Quilla, [](GameState& s) { s.ItemLoc(item::CrowsFeather) = 6; }, "Quilla"},
        {"Enigma Master", vip::EnigmaMaster, none, "EnigmaMaster"},
        {"Even Harbek", vip::EvenHarbek, none, "Harbek"},
        {"the Gnome, last", vip::Gnome, none, "Gnome"},
        {"a regenner", vip::Regenner0, none, "none"},
        {"the Dark Lord", vip::DarkLord, none, "none"},
        {"the Crow Lord", vip::CrowLord, none, "none"},
        {"Surgery", vip::Surgery, none, "none"},
        {"PR", vip::PR, none, "none"},
        {"a teacher", vip::Teacher5, none, "none"},
    };
    for (const Case& c : cases) {
        GameState s;
        for (auto& at : s.ItemLoc) at = 77;  // nothing in play, as a new game begins
        // The setter runs after the reset, so it can move one item off 77. The Ozzo case does this
        // with 100, and the Quilla cases with 99 and 6.
        c.state(s);
        // The case label is streamed into the failure, so a wrong talk names its row.
        EXPECT_STREQ(TalkOf(s, c.v), c.talk) << c.what;
    }
}

// These indices place Glebb's rows at 13 to 16, with the hand-over first and the plain row last.
// Bocko and Zandu follow at 19 and 20. Adding or reordering a row moves these indices and the size
// check.
TEST(SpeakChain, HasItsThirtyNineRowsInOrder) {
    // The rows of one VIP stand together, the tests on a flag before the VIP's plain row.
    ASSERT_EQ(Chain().size(), 39u);
    EXPECT_STREQ(Chain().front().talk, "OldMan");
    EXPECT_STREQ(Chain()[13].talk, "GlebbHandOver");
    EXPECT_STREQ(Chain()[16].talk, "Glebb");
    EXPECT_STREQ(Chain()[19].talk, "Bocko");
    EXPECT_STREQ(Chain()[20].talk, "Zandu");
    EXPECT_STREQ(Chain().back().talk, "Gnome");
}

// --- The round -------------------------------------------------------------------------------

TEST(SpeakVips, NobodyHereNothingHappens) {
    SpeakWorld w;
    // VipSpoken is cleared first, so a later 0 shows that nothing was spoken with.
    w.g.Flags(fl::VipSpoken) = 0;
    // Bocko one room off, a regenner whose hit points equal the floor number.
    w.g.VipFloor(vip::Bocko) = 6;
    w.g.VipRow(vip::Bocko) = 1;
    w.g.VipCol(vip::Bocko) = 2;
    w.PutVipHere(vip::Regenner2);
    // Speak finds no one to talk to: Bocko is on another square, and the regenner has no
    // conversation. The timeline stays empty.
    w.Speak();
    EXPECT_TRUE(w.ui.timeline.empty());
    EXPECT_EQ(w.g.Flags(fl::VipSpoken), 0);
}

TEST(SpeakVips, AVipNoRowHoldsForIsOnlyNamed) {
    SpeakWorld w;
    w.g.Flags(fl::VipSpoken) = 0;
    w.g.rnd.Queue(0.999);  // the dialog's colour: 2 + 13
    // The Crow Lord has no chain row. TalkTo still sends the blank and spoken-with messages and
    // raises VipSpoken to 1. The dialog has his caption, the default header and no lines.
    const ListDialogModel d = w.TalkTo(vip::CrowLord);
    EXPECT_EQ(w.g.Flags(fl::VipSpoken), 1);
    EXPECT_EQ(w.Messages(), (Lines{Msg(""), Msg(" >>>>>>>>  You have spoken with Crow Lord")}));
    EXPECT_EQ(w.g.form.messages.back().colour, ColourOf(11));
    EXPECT_EQ(d.caption, "Speak Crow Lord");
    EXPECT_EQ(d.header, ListDialogModel{}.header);
    EXPECT_TRUE(d.lines.empty());
    EXPECT_TRUE(d.styled);
    // The dialog is styled with list text in colour 0 on background 15.
    EXPECT_EQ(d.listFore, ColourOf(0));
    EXPECT_EQ(d.listBack, ColourOf(15));
}

TEST(SpeakVips, TwoVipsTwoConversationsInTheirOrder) {
    SpeakWorld w;
    // The obelisk is placed before the cube, yet the cube is spoken with first. The order
    // therefore comes from the VIP numbers, not from the order of placing.
    w.PutVipHere(vip::Obelisk3);
    w.PutVipHere(vip::Cube(2));
    w.Speak();
    // The obelisk (60) is spoken with only once the cube's (24) dialog has closed.
    EXPECT_EQ(w.ui.timeline, (Lines{"msg  ~  ", "msg  ~   >>>>>>>>  You have spoken with Cube",
                                    "dialog Speak Cube| You cannot speak to a Cube! @6,1,1", "msg  ~  ",
                                    "msg  ~   >>>>>>>>  You have spoken with Obelisk",
                                    "dialog Speak Obelisk| You cannot speak to an Obelisk! @6,1,1"}));
    // Both entries are 1: the second dialog opens only after the first has closed, never on top of
    // it.
    EXPECT_EQ(w.ui.depth, (std::vector<std::size_t>{1, 1}));
}

// A room with Bocko (18) and a cube (25): the conversations begin again after each of
// the ways a conversation asks for them, and the cube is then spoken with once.
struct Again {
    // what labels the case in the trace.
    const char* what;
    // answers queues the replies to Bocko's conversation and to the list it opens.
    std::function<void(SpeakWorld&)> answers;
    // captions lists every dialog expected to be shown, in order.
    Lines captions;
};

// Each case gives Bocko chip flags 4 and 20, seven jewels of chip 4's kind, and Xtcy601 at level
// 1. It then runs the case's answers. The last Close leaves the repeated Bocko conversation, and
// the cube follows. In the refused double-click case no list opens, so Bocko is not begun again.
// Note that leaving "Your Chips" by the close box shows the "Auxilliary Ports" list.
TEST(SpeakVips, BeginsAgainAfterTheWaysBockoAsksAndNeverStacks) {
    const std::vector<Again> cases = {
        {"a barter",
         [](SpeakWorld& w) {
             w.Answer(DialogAnswer::DoubleClick, "xtcy");
             w.Answer(DialogAnswer::Cancel);  // the held chips, left by Cancel
         },
         {"Speak Bocko", "Auxilliary Ports", "Speak Bocko", "Speak Cube"}},
        {"a barter, the chips left by OK",
         [](SpeakWorld& w) {
             w.Answer(DialogAnswer::DoubleClick, "xtcy");
             w.Answer(DialogAnswer::Ok);
         },
         {"Speak Bocko", "Auxilliary Ports", "Speak Bocko", "Speak Cube"}},
        {"the Flip button",
         [](SpeakWorld& w) {
             w.Answer(DialogAnswer::Button, "Flip");
             w.Answer(DialogAnswer::DoubleClick, " Flip the ");
         },
         {"Speak Bocko", "Flip Chip System", "Speak Bocko", "Speak Cube"}},
        {"Chip Help left by Cancel",
         [](SpeakWorld& w) {
             w.Answer(DialogAnswer::Button, "Chip Help");
             w.Answer(DialogAnswer::Cancel);
         },
         {"Speak Bocko", "Chip Help", "Speak Bocko", "Speak Cube"}},
        {"Your Chips left by the close box",
         [](SpeakWorld& w) {
             w.Answer(DialogAnswer::Button, "Your Chips");
             w.Answer(DialogAnswer::Close);
         },
         {"Speak Bocko", "Auxilliary Ports", "Speak Bocko", "Speak Cube"}},
        {"a refused double-click does not",
         [](SpeakWorld& w) { w.Answer(DialogAnswer::DoubleClick, "You have the following"); },
         {"Speak Bocko", "Speak Cube"}},
    };
    for (const Again& c : cases) {
        SCOPED_TRACE(c.what);
        SpeakWorld w;
        w.PutVipHere(vip::Bocko);
        w.PutVipHere(vip::Cube(3));
        w.g.Flags(fl::BockoChip1) = 4;
        w.g.Flags(fl::BockoChip2) = 20;
        w.g.JewelCount(ChipJewel(4)) = 7;
        w.g.ChipLevels(chip::Xtcy601) = 1;
        w.g.ChipLevels(chip::Total) = 1;
        c.answers(w);
        // Without this Close, the repeated Bocko dialog would stay open, and the cube would not be
        // reached.
        w.Answer(DialogAnswer::Close);  // the conversation it begins again, left
        w.Speak();
        EXPECT_EQ(w.Captions(), c.captions);
        // Each conversation stands alone on the screen; a list it opens stands over it.
        for (std::size_t i = 0; i < w.ui.shown.size(); ++i)
            EXPECT_EQ(w.ui.depth[i], w.ui.shown[i].caption.rfind("Speak ", 0) == 0 ? 1u : 2u) << i;
        // The round ends with no dialog left shown and speakRound.running false, so the repeated
        // conversations have not left the loop running.
        EXPECT_TRUE(w.g.shownDialogs().empty());
        EXPECT_FALSE(w.g.speakRound.running);
    }
}

TEST(SpeakVips, TheHeldChipsOutsideAConversationLeadNowhere) {
    // Mended: leaving the held chips (the Y key) with Bocko in the room used to start
    // talking to him.
    SpeakWorld w;
    w.PutVipHere(vip::Bocko);
    w.Answer(DialogAnswer::Cancel);
    // CheckChips runs as an event outside any Speak round, with Bocko in the room and a Cancel
    // queued. Only the chip list is shown, and no "Speak Bocko" follows.
    w.g.RunEvent([&] { CheckChips(w.g, 0); });
    EXPECT_EQ(w.Captions(), (Lines{"Auxilliary Ports"}));
}

}  // namespace
}  // namespace zorv::test
