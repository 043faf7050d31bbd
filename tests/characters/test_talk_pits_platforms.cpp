// What the folk of the Sulphur Pits and of the Crystal Platforms say and do, stage by
// stage: the Old Man and the Old Woman, the Survivor, the Egg Layer, the Incubator, the
// Badger, Dougal and the Crystalline Goblin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/talk_walk.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv::test {
namespace {

using Lines = std::vector<std::string>;

// The hero on square (row, col) of the Sulphur Pits, his road place agreeing.
void StandInPits(Game& g, int row, int col) {
    // All parts of the hero's position are set together: pixel marker, grid square and road place.
    // Talk code that reads any one of them then finds the same square. The road place comes from
    // pit::PlaceOf for this row and column, and the drawn road is made the hero's own road.
    g.Flags(fl::InPits) = -1;
    g.CurrentFloor = pit::SulphurFloor;
    g.HeroRow = static_cast<i16>(row);
    g.HeroCol = static_cast<i16>(col);
    g.HeroX = static_cast<i16>(pit::MarkerX(col));
    g.HeroY = static_cast<i16>(pit::MarkerY(row));
    const pit::RoadPlace p = pit::PlaceOf(row, col);
    g.Flags(fl::PitRoad) = static_cast<i16>(p.road);
    g.Flags(fl::HeroRoadRow) = static_cast<i16>(p.row);
    g.Flags(fl::HeroRoadCol) = static_cast<i16>(p.col);
    g.Flags(fl::DrawnRoad) = static_cast<i16>(p.road);
}

// Returns a stage setup for WalkStages. The quest number is captured by value, so the lambda can
// still run after Quest has returned.
auto Quest(int n) {
    return [n](SpeakWorld& w) { w.g.Flags(fl::QuestNumber) = static_cast<i16>(n); };
}
// Same shape as Quest but for any flag. Later stages of a walk use it to rewind or advance one
// flag before their talk.
auto SetFlag(int f, int value) {
    return [f, value](SpeakWorld& w) { w.g.Flags(f) = static_cast<i16>(value); };
}

// Expected lines of the Old Man's last stage, compared line by line. The blank lines and leading
// spaces are part of what is checked.
const Lines JewelAdvice = {" By collecting loads of Jewels:",
                           "",
                           "   increase your Right Hand damage with 103xtcy chips.",
                           "",
                           "   increase your Left Hand damage with 104xtcy chips.",
                           "",
                           "   increase your Maximum Stamina with 101xtcy chips.",
                           "",
                           "   increase your Armour with 109xtcy chips."};
// What the Old Woman says once she has given the Gloves, also compared line by line.
const Lines RegennerAdvice = {" Once the regenner in an area is killed with the Bazooka, all quartz entity",
                              "  regeneration stops. So, to maximise your haul of jewels don't kill the",
                              "   regenners immediately. Cash in first !!!"};

// --- The Old Man and the Old Woman -------------------------------------------------------

TEST(TalkPitFolk, TheOldManAndTheOldWomanInTurn) {
    // Stages run in order on this one world. A stage with no setup therefore keeps the quest
    // number and flags left by the one before it, and both advice stages rely on this.
    SpeakWorld w;
    StandInPits(w.g, -3, 2);  // the Old Man's square, on the north road
    const std::string man = " An old man is crouched in a low rock hut ...";
    const std::string woman = " An old woman is crouched in a low rock hut ...";
    const std::string grids = "PitMapGrid";
    const Lines chime = {Heard(0, false), Heard(0, false)};  // the item check's, then the gift's

    // Each stage gives, in order, its name, its setup, any random draws, the header, the lines,
    // the items it places as floor, row and column, the flags it sets and the sounds heard.
    WalkStages(w, vip::OldMan,
               {{"before stage 8: the hint",
                 Quest(7),
                 {},
                 man,
                 {" Each Quartz entity will drop quartz and jewels, make sure you take it all ..."}},
                {"stage 8: the Bazooka at his feet",
                 Quest(8),
                 {},
                 man,
                 {" Have this ..."},
                 {{item::Bazooka, pit::SulphurFloor, -3, 2}},
                 {{fl::OldManStage, 1}},
                 chime,
                 {grids}},
                {"afterwards the jewel advice", {}, {}, man, JewelAdvice}});
    // Kept on the Sulphur Pits' map: row 1, column 3 of the square's cells.
    EXPECT_EQ(w.g.PitMapGrid(0, 5 * (-3 + 5) + 1, 5 * (2 + 6) + 3), tile::Item(item::Bazooka));

    // Her Gloves stage needs OldManStage 1, which only the Old Man's walk above leaves on this
    // world. Walked alone, she would send the hero to him, as the next test shows.
    StandInPits(w.g, -5, 11);  // hers
    WalkStages(w, vip::OldWoman,
               {{"before stage 8: her hint",
                 Quest(7),
                 {},
                 woman,
                 {" Each Quartz entity will drop quartz and jewels, make sure you take it all!"}},
                {"the Gloves once the Old Man has given",
                 Quest(8),
                 {},
                 woman,
                 {" Have this ..."},
                 {{item::RadiationGloves, pit::SulphurFloor, -5, 11}},
                 {{fl::OldManStage, 2}},
                 chime,
                 {grids}},
                {"afterwards the regenner advice", {}, {}, woman, RegennerAdvice}});
    // Her square gives cell row 5*(-5+5)+1 = 1 and column 5*(11+6)+3 = 88, five cells per square
    // with rows offset by 5 and columns by 6. The Bazooka above lands the same way at 11, 43.
    EXPECT_EQ(w.g.PitMapGrid(0, 1, 5 * (11 + 6) + 3), tile::Item(item::RadiationGloves));
}

TEST(TalkPitFolk, TheOldWomanSendsTheHeroToTheOldManFirst) {
    SpeakWorld w;
    StandInPits(w.g, -5, 11);
    WalkStages(w, vip::OldWoman,
               {{"stage 8, nothing from him yet",
                 Quest(9),
                 {},
                 " An old woman is crouched in a low rock hut ...",
                 {" Talk to the Old Man first !!!"}}});
    // The Gloves keep location 77, so her refusal places nothing.
    EXPECT_EQ(w.g.ItemLoc(item::RadiationGloves), 77);
}

TEST(TalkPitFolk, TheFirstItemTipIsADialogOfItsOwn) {
    SpeakWorld w;
    StandInPits(w.g, -3, 2);
    // Quest number 8 with OldManStage left untouched selects the Bazooka stage.
    w.g.Flags(fl::QuestNumber) = 8;
    w.g.Flags(fl::ItemTaken) = 0;  // no item ever taken: the tip comes with the Bazooka
    w.TalkTo(vip::OldMan);
    // Exactly two dialogs are expected: the tip first, then the conversation.
    ASSERT_EQ(w.ui.shown.size(), 2u);
    EXPECT_EQ(w.ui.shown[0].caption, "Attention!");
    EXPECT_EQ(w.ui.shown[0].header, " There is an Item in this room !!!  Items are good to get !!!");
    EXPECT_EQ(w.ui.shown[0].lines.size(), 4u);
    // The conversation is whole and comes after the tip, each alone on the screen.
    EXPECT_EQ(w.ui.shown[1].caption, "Speak Old Man");
    EXPECT_EQ(w.ui.shown[1].header, " An old man is crouched in a low rock hut ...");
    EXPECT_EQ(w.ui.shown[1].lines, Lines{" Have this ..."});
    EXPECT_EQ(w.ui.depth, (std::vector<std::size_t>{1, 1}));
    // The Bazooka is drawn at once on the road's section.
    EXPECT_EQ(w.PaintedAt(pit::SectionX(w.g.Flags(fl::HeroRoadCol), 60), pit::SectionY(w.g.Flags(fl::HeroRoadRow), 20)),
              "Zorv600 " + std::to_string(tile::Item(item::Bazooka)));
}

// Another item lying on the square is drawn by the item check too, after the gift when
// its number is higher; the gift is painted and recorded last, so it is the one seen.
TEST(TalkPitFolk, TheGiftIsDrawnOverAnotherItemOnTheSquare) {
    // One row per giver. stage is the OldManStage that makes this VIP give, gift is the item
    // given, and other is the item already lying on the square.
    struct Case {
        const char* name;
        int vip, stage, gift, other, row, col;
    } cases[] = {
        {"the Bazooka over the Ceramic Bowl", vip::OldMan, 0, item::Bazooka, item::CeramicBowl, -3, 2},
        {"the Gloves over the Hammer Of Harmony", vip::OldWoman, 1, item::RadiationGloves, item::HammerOfHarmony, -5,
         11},
    };
    // A fresh world per case, so the first case's gift and flags cannot reach the second.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpeakWorld w;
        StandInPits(w.g, c.row, c.col);
        w.g.Flags(fl::QuestNumber) = 8;
        // Stage 0 is the Old Man's turn and stage 1 the Old Woman's, the same stages their walks
        // above start from.
        w.g.Flags(fl::OldManStage) = static_cast<i16>(c.stage);
        // The other item goes on the hero's own square, so the item check finds it when the talk
        // begins.
        w.g.ItemLoc(c.other) = pit::SulphurFloor;
        w.g.ItemRow(c.other) = static_cast<i16>(c.row);
        w.g.ItemCol(c.other) = static_cast<i16>(c.col);
        w.TalkTo(c.vip);
        // Stops this case if the gift was not placed, since the drawing checks below would mean
        // nothing.
        ASSERT_EQ(w.g.ItemLoc(c.gift), pit::SulphurFloor);
        // The tile painted on the hero's road square, 60 right and 20 down, must be the gift's,
        // because the gift is painted after the other item.
        EXPECT_EQ(
            w.PaintedAt(pit::SectionX(w.g.Flags(fl::HeroRoadCol), 60), pit::SectionY(w.g.Flags(fl::HeroRoadRow), 20)),
            "Zorv600 " + std::to_string(tile::Item(c.gift)));
        // Row 1, column 3 of the square's five by five cells.
        EXPECT_EQ(w.g.PitMapGrid(0, 5 * (c.row + 5) + 1, 5 * (c.col + 6) + 3), tile::Item(c.gift));
    }
}

// One stage with no setup and no flags: the Survivor's warning depends on nothing in the game
// state.
TEST(TalkPitFolk, TheSurvivorOnlyWarns) {
    SpeakWorld w;
    StandInPits(w.g, 6, 3);
    WalkStages(w, vip::SulphurPitSurvivor,
               {{"any time",
                 {},
                 {},
                 " A battered dood lies hunched and bleeding ...",
                 {" He moans, 'Don't fight more than one monster at any one time ...'",
                  "           ' or you'll end up like me ...'"}}});
}

TEST(TalkPitFolk, TheEggLayerHidesHerEggOnceOnTheWesternRoads) {
    SpeakWorld w;
    StandInPits(w.g, -1, -3);
    // Draws are row then column. 0.999 gives the top of rows -5..4, which is 4, and 0.0 the first
    // of columns -6..-1, which is -6. The second stage reverses them to get -5, -1. Resetting
    // EggLayerDone to 0 is what lets her hide the Egg again; once it is 1 she is only named, with
    // header Label1 and no lines.
    WalkStages(w, vip::EggLayer,
               {{"first: the Egg hidden, rows -5..4",
                 {},
                 {0.999, 0.0},
                 " An egg laying mother fucking beast ...",
                 {" Utterly shocked at your appearance, the Egg Layer tries to protect its egg ..."},
                 {{item::Egg, pit::SulphurFloor, 4, -6}},
                 {{fl::EggLayerDone, 1}},
                 {Heard(0, false)}},
                {"columns -6..-1",
                 SetFlag(fl::EggLayerDone, 0),
                 {0.0, 0.999},
                 " An egg laying mother fucking beast ...",
                 {" Utterly shocked at your appearance, the Egg Layer tries to protect its egg ..."},
                 {{item::Egg, pit::SulphurFloor, -5, -1}},
                 {{fl::EggLayerDone, 1}},
                 {Heard(0, false)}},
                {"then only named", {}, {}, "Label1", {}}});
}

// --- The Crystal Platforms ---------------------------------------------------------------

TEST(TalkPlatformFolk, TheIncubatorShowsItsConsole) {
    SpeakWorld w;
    // A single stage with no setup: the Incubator's lines do not change.
    WalkStages(w, vip::Incubator,
               {{"any time",
                 {},
                 {},
                 " You cannot speak to the Incubating Machine ...",
                 {" A strange depression in the shape of a handprint is on the console ..."}}});
}

TEST(TalkPlatformFolk, TheBadgerHidesTheCardsOnce) {
    // Three draws per card: floor, then row, then column. 0.999 each gives floor 51, row 4, column
    // 5 for the Down Card, and 0.0 each gives 0, 0, 0 for the Up Card. BadgerDone 1 then switches
    // to the New Year line.
    SpeakWorld w;
    // Each card: a floor 0..51, a row, a column; the Down Card first.
    WalkStages(w, vip::Badger,
               {{"first",
                 {},
                 {0.999, 0.999, 0.999, 0.0, 0.0, 0.0},
                 " Badger loves you ...",
                 {" Grumpy grumpy, lumpy lumpy, joy joy, mumble mumble ..."},
                 {{item::TwoDownCard, 51, 4, 5}, {item::TwoUpCard, 0, 0, 0}},
                 {{fl::BadgerDone, 1}}},
                {"afterwards", {}, {}, " Badger loves you ...", {" I don't like New years eve, mumble mumble ..."}}});
}

TEST(TalkPlatformFolk, TheGoblinsHelpThenDougalsQuest) {
    SpeakWorld w;
    const std::string goblin = " A dapper Crystalline Goblin dude ...";
    const std::string dougal = " Dougal the shaggy dog spins in circles, chasing his tail!";
    // Dougal's plea while the Goblin is still unhelped; its blank first and third lines are
    // checked too.
    const Lines helpHim = {"", " Speak to the Crystalline Goblin and Help him and I'll help you ...", "",
                           "   I'll give you a very special item !!!"};
    // Dougal is asked before the Goblin, so this stage sees the Goblin still unhelped.
    WalkStages(w, vip::Dougal, {{"the Goblin not yet helped", {}, {}, dougal, helpHim}});
    // HammerLevitated -1 counts as Mr Nobody helped. The cable counts only when carried, at
    // location 99; lying on the current floor it changes nothing. Once carried, draws of 0.999 and
    // 0.0 give row 9, column -6 on the Crystal floor, and GoblinDone and GoblinHelped both become
    // 1, which the Dougal walk below reads.
    WalkStages(w, vip::CrystallineGoblin,
               {{"Mr Nobody not yet helped", {}, {}, goblin, {"", " Help Mr Nobody and I'll help you ..."}},
                {"the Hammer levitated, no cable",
                 SetFlag(fl::HammerLevitated, -1),
                 {},
                 goblin,
                 {"", " Speak to the Enigma Master and Pass the Enigma test and I'll help you ...", "",
                  "   I'll give you a very special item !!!"}},
                {"a cable had and put down counts for nothing",
                 [](SpeakWorld& s) { s.g.ItemLoc(item::HackerCable) = s.g.CurrentFloor; },
                 {},
                 goblin,
                 {"", " Speak to the Enigma Master and Pass the Enigma test and I'll help you ...", "",
                  "   I'll give you a very special item !!!"}},
                {"the cable carried: the Rapid Kill Card on the platforms",
                 [](SpeakWorld& s) { s.g.ItemLoc(item::HackerCable) = 99; },
                 {0.999, 0.0},
                 goblin,
                 {"", " Excellent! I've hidden your reward ..."},
                 {{item::RapidKillCard, pit::CrystalFloor, 9, -6}},
                 {{fl::GoblinDone, 1}, {fl::GoblinHelped, 1}},
                 {Heard(0, false)}},
                {"then his header alone", {}, {}, goblin, {}}});
    // Dougal's request follows VirtualDudeStage: 0 means the Virtual Dude, 1 means Glebb, 2 means
    // the puzzle. Fifteen draws place five pieces, each by floor, row and column. The expected
    // places fit draw times 52 rounded down for floors (0.1 gives 5, 0.5 gives 26, 0.7 gives 36),
    // times 5 for rows and times 6 for columns.
    WalkStages(w, vip::Dougal,
               {{"the Goblin helped", {}, {}, dougal, {" Help the Virtual Dude and I'll help you ..."}},
                {"the Virtual Dude helped",
                 SetFlag(fl::VirtualDudeStage, 1),
                 {},
                 dougal,
                 {" Find Glebb and I'll help you ..."}},
                {"Glebb found: the five pieces in the tower",
                 SetFlag(fl::VirtualDudeStage, 2),
                 {0.0, 0.0, 0.0, 0.1, 0.2, 0.2, 0.5, 0.4, 0.5, 0.7, 0.6, 0.7, 0.999, 0.999, 0.999},
                 dougal,
                 {" The Puzzle Board is a conundrum that has confounded many throughout the ages.",
                  "  Can you find it, please? Its in many pieces ..."},
                 {{item::Nut, 0, 0, 0},
                  {item::TinCan, 5, 1, 1},
                  {item::Bolt, 26, 2, 3},
                  {item::PuzzleBoard, 36, 3, 4},
                  {item::String, 51, 4, 5}},
                 {{fl::TobbinStage, 1}}},
                {"then only named", {}, {}, "Label1", {}}});
}

TEST(TalkPlatformFolk, AGoblinDoneInAnOldSaveCountsAsHelped) {
    SpeakWorld w;
    w.g.Flags(fl::GoblinDone) = 1;  // saved before his reward recorded the help
    w.g.Flags(fl::GoblinHelped) = 0;
    // With GoblinDone 1 and GoblinHelped 0, Dougal still moves on to the Virtual Dude, so
    // GoblinDone alone is enough.
    WalkStages(w, vip::Dougal,
               {{"old save",
                 {},
                 {},
                 " Dougal the shaggy dog spins in circles, chasing his tail!",
                 {" Help the Virtual Dude and I'll help you ..."}}});
}

}  // namespace
}  // namespace zorv::test
