// Reading: the tableaus of the room, an obelisk's overview, the scroll, the Book of Sub
// Quests row by row, the Holy Scripture and the Journal; and the Read page that comes
// back after each reading, as a loop.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "characters/items_in_hand.h"
#include "characters/room_world.h"
#include "menus/menus.h"
#include "world/world.h"

namespace zorv::test {
namespace {

using Text = std::vector<std::string>;

// Places the hero at 5, 3, 0 and then forgets what that placement recorded, so each case starts
// with empty output records.
struct ReadWorld : RoomWorld {
    ReadWorld() {
        Place(5, 3, 0);
        Forget();
    }
    // A reading from outside the Read page (as the day's end reads the book): the page
    // follows it; its answers are queued by the test, Cancel once they run out.
    void Read(const std::string& line) {
        // The Ok closes the reading's own page and the Cancel closes the Read page that follows
        // it. Any answers already queued are used before these two.
        ui.dialogAnswers.push_back({DialogAnswer::Ok, "", 0});
        ui.dialogAnswers.push_back({DialogAnswer::Cancel, "", 0});
        Run([&](Game& game) { ReadItems(game, line); });
    }
    // Hangs tableau t in the given room by writing its floor, row and column.
    void Hang(int t, int floor, int row, int col) {
        g.TableauFloor(t) = static_cast<i16>(floor);
        g.TableauRow(t) = static_cast<i16>(row);
        g.TableauCol(t) = static_cast<i16>(col);
    }
    // Each tableau has four lines. Tableaus 0 to 5 take them from TableauTextA at 4t, and later
    // ones from TableauTextB at 4(t − 6). For example, tableau 2 reads A[8..11] and tableau 7
    // reads B[4..7].
    Text TableauText(int t) const {
        Text out;
        for (int k = 0; k < 4; ++k) out.push_back(t <= 5 ? g.TableauTextA(4 * t + k) : g.TableauTextB(4 * (t - 6) + k));
        return out;
    }
};

// Tableaus 7 and 2 hang in the hero's room, while 4 hangs in the next room. The three Ok answers
// close two tableau pages and then the Read page.
TEST(ReadItems, TheTableausOfTheRoomEachOnAPageOfItsOwn) {
    ReadWorld w;
    w.g.Flags(fl::FirstTableauRead) = 0;
    w.Hang(7, 5, 3, 0);
    w.Hang(2, 5, 3, 0);
    w.Hang(4, 5, 3, 1);  // next door
    for (int k = 0; k < 3; ++k) w.ui.dialogAnswers.push_back({DialogAnswer::Ok, "", 0});
    w.Run([](Game& g) { ReadItems(g, "Tableau"); });

    // A single log line covers the whole reading, however many tableaus were shown.
    EXPECT_EQ(w.Lines(), Text{" ~  You read the Tableau"});
    const std::string header = " A lone stone Tableau, a despairing relic boldly declares ...";
    EXPECT_EQ(w.Dialogs(), (Text{"Read Tableau|" + header, "Read Tableau|" + header,
                                 "Read| DOUBLE CLICK on the item or tableau to read it."}));
    // Tableau 2 is shown before 7, although 7 was hung first, so the pages follow tableau number.
    EXPECT_EQ(w.ui.windows[0].lines, w.TableauText(2));
    EXPECT_EQ(w.ui.windows[1].lines, w.TableauText(7));
    EXPECT_EQ(w.g.Flags(fl::FirstTableauRead), 1);
    // Only the tableaus shown get read flag 2; tableau 4, next door, stays 0.
    for (int t = 0; t < 10; ++t) EXPECT_EQ(w.g.Flags(fl::TableauRead + t), t == 2 || t == 7 ? 2 : 0) << t;

    // No tableau in the room: the flag all the same, no page.
    ReadWorld none;
    none.g.Flags(fl::FirstTableauRead) = 0;
    none.Read("Tableau");
    EXPECT_EQ(none.g.Flags(fl::FirstTableauRead), 1);
    EXPECT_EQ(none.Dialogs(), Text{"Read| DOUBLE CLICK on the item or tableau to read it."});
}

TEST(ReadItems, TheObeliskShowsWhereTheHeroIsOnTheOverview) {
    for (int floor : {2, 11}) {
        SCOPED_TRACE(floor);
        ReadWorld w;
        w.PlaceInPits(floor, -3, 9);
        // Top and width are saved before the reading, so only the height of Rtb1 is expected to
        // change (to 250).
        const int rtbTop = w.g.form["Rtb1"].top, rtbWidth = w.g.form["Rtb1"].width;
        w.Read("Obelisk");
        EXPECT_TRUE(w.g.form["OverallMap"].visible);
        EXPECT_EQ(w.g.form["Rtb1"].height, 250);
        EXPECT_EQ(w.g.form["Rtb1"].top, rtbTop);
        EXPECT_EQ(w.g.form["Rtb1"].width, rtbWidth);
        RecordingCanvas& map = w.ui.recording("OverallMap");
        ASSERT_FALSE(map.pictures().empty());
        // Floor 11 draws the Crystal overview, and floor 2 draws the Sulphur one.
        EXPECT_EQ(map.pictures().back().name, floor == 11 ? "OverallCrystal" : "OverallSulphur");
        // The hero's square (-3, 9): 25 x 15 + 3, 30 x 2 + 4.
        const PaintedCell* c = map.cellAt(64 / 25, 378 / 25);
        // The assertion stops the case before c is dereferenced when nothing was found at cell (2,
        // 15), the integer quotients of 64 / 25 and 378 / 25.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->cell, tile::YellowFigure);
        ASSERT_GE(w.ui.windows.size(), 1u);
        EXPECT_EQ(w.ui.windows[0].caption, "Read Obelisk");
        EXPECT_EQ(w.ui.windows[0].header, " The Obelisk shimmers ...");
        EXPECT_EQ(w.ui.windows[0].lines, (Text{"", " This is where you are, in relation to Zorvanne Tower ...", "",
                                               "    To reset the text box, click on Zone."}));
    }
}

// The scroll counts the same eleven items from EndowedBush onward that CheckHemp counts. With
// DingoWithHero at -1 it drops the count and reports the mull-up instead.
TEST(ReadItems, TheScrollCountsTheHempItems) {
    struct Case {
        int carried;
        int dingo;
        Text lines;
    };
    const Text Count11 = {" The Good Book Says, To 'Mull Up' with the Hemper called Corvel, you",
                          "  need 11 Items! You have 11 of these items ..."};
    const Case cases[] = {
        {0,
         0,
         {" The Good Book Says, To 'Mull Up' with the Hemper called Corvel, you",
          "  need 11 Items! You have 0 of these items ..."}},
        {11, 0, Count11},
        {11, -1, {" You have mulled up!"}},
    };
    for (const Case& c : cases) {
        ReadWorld w;
        for (int i = 0; i < c.carried; ++i) w.PutItem(item::EndowedBush + i, 99, 0, 0);
        w.g.Flags(fl::DingoWithHero) = static_cast<i16>(c.dingo);
        w.Read("Dead Heart Scroll");
        ASSERT_GE(w.ui.windows.size(), 1u);
        // Dialogs() gives each page as its caption and header joined by '|'.
        EXPECT_EQ(w.Dialogs()[0], "Read Scroll| The Scroll says ...");
        EXPECT_EQ(w.ui.windows[0].lines, c.lines);
    }
}

TEST(ReadItems, TheHolyScripture) {
    for (int lords : {0, 1, 2}) {
        ReadWorld w;
        w.g.Flags(fl::LordsScattered) = static_cast<i16>(lords);
        w.Read("Holy Scripture");
        ASSERT_GE(w.ui.windows.size(), 1u);
        EXPECT_EQ(w.Dialogs()[0], "Read Holy Scriptures| The Holy Scriptures say ...");
        // LordsScattered 2 and 0 each have a line of their own, while 1 leaves the scripture page
        // empty.
        const Text want = lords == 2   ? Text{" The Dark Lords have Scattered! Use your 501xtcy to find them."}
                          : lords == 1 ? Text{}
                                       : Text{" The Dark Lords are not in Session Yet!"};
        EXPECT_EQ(w.ui.windows[0].lines, want);
    }
}

TEST(ReadItems, TheJournalHoldsTheTableausRead) {
    const std::string header = " You have read the following ancient and sacred texts ...";
    ReadWorld nil;
    nil.Read("Journal");
    EXPECT_EQ(nil.Dialogs()[0], "Read Journal|" + header);
    EXPECT_EQ(nil.ui.windows[0].lines, Text{"   Nil."});
    // The journal page is enlarged even when it holds the single line "Nil.". These are the same
    // numbers the possessions list takes past nineteen items.
    EXPECT_EQ(nil.ui.geometry[0].top, 500);
    EXPECT_EQ(nil.ui.geometry[0].height, 9800);
    EXPECT_EQ(nil.ui.geometry[0].listHeight, 8360);

    // Only read flag 2 counts as read: tableau 3 at 1 is left out. Tableaus 1 and 8 appear in
    // number order, whatever order their flags were set in.
    ReadWorld some;
    some.g.Flags(fl::TableauRead + 8) = 2;
    some.g.Flags(fl::TableauRead + 1) = 2;
    some.g.Flags(fl::TableauRead + 3) = 1;  // not read
    some.Read("Journal");
    Text want = some.TableauText(1);
    want.emplace_back("");
    for (const auto& l : some.TableauText(8)) want.push_back(l);
    // Each tableau read contributes its four lines and a blank line. A page missing any tableau
    // ends with the NOT-read warning between two blanks.
    want.insert(want.end(), {"", " >>>>>  You have NOT read ALL the arcane Tableaus ...", ""});
    EXPECT_EQ(some.ui.windows[0].lines, want);

    ReadWorld all;
    for (int t = 0; t < 10; ++t) all.g.Flags(fl::TableauRead + t) = 2;
    all.Read("Journal");
    EXPECT_EQ(all.ui.windows[0].lines.size(), 50u);
    EXPECT_EQ(all.ui.windows[0].lines.back(), "");
    EXPECT_EQ(all.ui.windows[0].lines[45], all.TableauText(9)[0]);
}

// Each row of the book: what it reads in one state of the game.
TEST(SubQuestLines, EveryRowWithItsSignedValue) {
    struct Case {
        const char* name;
        std::function<void(Game&)> prepare;
        std::size_t row;
        std::string line;
    };
    // Returns a preparation that writes one flag, cast to the i16 the flags hold.
    auto flag = [](int element, int value) { return [=](Game& g) { g.Flags(element) = static_cast<i16>(value); }; };
    auto carry = [](int i) { return [=](Game& g) { g.ItemLoc(i) = 99; }; };
    // Runs two preparations in order; nesting both builds the three-part states used below.
    auto both = [](std::function<void(Game&)> a, std::function<void(Game&)> b) {
        return [=](Game& g) {
            a(g);
            b(g);
        };
    };
    // Writes 1000 plus a vip number into layer 1 of PitMapGrid at the given cell. The row-12 cases
    // for the Incubator, Dougal and the Crystalline Goblin depend on this.
    auto found = [](int row, int col, int v) {
        return [=](Game& g) { g.PitMapGrid(1, row, col) = static_cast<i16>(1000 + v); };
    };
    // Leaves the new game's state, so the row is read with its flag at 0.
    const auto none = [](Game&) {};
    const Case cases[] = {
        {"gnome", flag(fl::GnomeTrade, 9), 0, "Gnome: 9 - Get Underpants."},
        {"ysmeralt", flag(fl::WorkshopStage, 2), 1, "Ysmeralt: 2 - Get Raw Materials."},
        {"quilla 0", none, 2, "Quilla: 0 - Locate a Crow feather."},
        {"quilla 1", flag(fl::QuillaDone, 1), 2, "Quilla: 1 - Locate a Crow Skull."},
        {"harbek", flag(fl::HarbekStage, 8), 3, "Even Harbek: 8 - Locate Even."},
        {"old man", flag(fl::OldManStage, 1), 4, "Old Man: 1 - Incomplete."},
        {"old man done", flag(fl::OldManStage, 2), 4, "Old Man: 2 - Complete."},
        {"sethric", flag(fl::SethricStage, -1), 5, "Sethrick: -1 - Ease his pain ..."},
        {"sparky", none, 6, "Sparky: 0 - Locate Sparkys Collar"},
        {"sparky collar", carry(item::DogCollar), 6, "Sparky: 0 - Locate Sparkys Leash"},
        {"sparky collared", flag(fl::DogCollared, 1), 6, "Sparky: 1 - Locate Sparkys friend"},
        {"dude 0", none, 7, "Virtual Dude: 0 - Find the Hammer of Harmony"},
        {"dude 1", flag(fl::VirtualDudeStage, 1), 7, "Virtual Dude: 1 - Locate the Leash."},
        {"dude 2", flag(fl::VirtualDudeStage, 2), 7, "Virtual Dude: 2 - Ooooer ..."},
        {"enigma 0", none, 8, "Enigma Master: 0 - Pass the intelligence test."},
        {"enigma cable", both(flag(fl::EnigmaStage, 1), carry(item::HackerCable)), 8,
         "Enigma Master: 1 - Locate and Hack Cubes."},
        {"enigma no cable", flag(fl::EnigmaStage, 2), 8, "Enigma Master: 2 - Locate Cable."},
        {"nobody", none, 9, "Mr Nobody: 0 - Theres something down the well."},
        {"nobody levitated", flag(fl::HammerLevitated, -1), 9, "Mr Nobody: -1 - Has Levitated ..."},
        {"morvo 0", none, 10, "Morvo: 0 - Find Morvo."},
        {"morvo grave", flag(fl::MorvoStage, 1), 10, "Morvo: 1 - Dig up Morvos grave."},
        {"morvo dug", both(flag(fl::MorvoStage, 1), flag(fl::MorvoDugUp, -1)), 10, "Morvo: 1 - Locate Morvos body."},
        {"morvo brain", both(flag(fl::MorvoStage, 2), flag(fl::MorvoDugUp, -1)), 10, "Morvo: 2 - Repair Morvos brain."},
        {"morvo done", both(flag(fl::MorvoStage, 3), flag(fl::MorvoDugUp, -1)), 10, "Morvo: 3 - Complete."},
        {"crow 0", none, 11, "Crow Lord: 0 - Not Initiated."},
        {"crow 1", flag(fl::CrowLordStage, 1), 11, "Crow Lord: 1 - Do not upset the Crow Lord."},
        {"crow 2", flag(fl::CrowLordStage, 2), 11, "Crow Lord: 2 - I told you not to upset the Crow Lord."},
        {"crow 3", flag(fl::CrowLordStage, 3), 11, "Crow Lord: 3 - Watchout!"},
        {"crow 4", flag(fl::CrowLordStage, 4), 11, "Crow Lord: 4 - The Crow Lord is seriously injured."},
        {"egg layer done", flag(fl::EggLayerDone, 1), 12, "Egg Layer: 1 - Find the Incubator."},
        {"incubator found", found(8, 86, vip::Incubator), 12, "Egg Layer: 0 - Find the Quartz Egg Layer."},
        {"dougal found", found(73, 61, vip::Dougal), 12,
         "Dougal: 0 -  Speak to the Crystalline Goblin and Help him and I'll help you ..."},
        {"dougal, goblin helped", both(found(73, 61, vip::Dougal), flag(fl::GoblinHelped, 1)), 12,
         "Dougal: 0 -  Help the Virtual Dude and I'll help you ..."},
        {"dougal, dude 1",
         both(both(found(73, 61, vip::Dougal), flag(fl::GoblinHelped, 1)), flag(fl::VirtualDudeStage, 1)), 12,
         "Dougal: 0 -  Find Glebb and I'll help you ..."},
        {"dougal, dude 2",
         both(both(found(73, 61, vip::Dougal), flag(fl::GoblinHelped, 1)), flag(fl::VirtualDudeStage, 2)), 12,
         "Dougal: 0 -  Please speak with me ..."},
        {"dougal board", flag(fl::TobbinStage, 1), 12, "Dougal: 1 - Find and Make the Puzzle Board."},
        {"dougal done", both(flag(fl::TobbinStage, 1), carry(item::XtcyChipViewer)), 12,
         "Dougal: 1 - Complete - Well done."},
        {"goblin nobody", found(68, 21, vip::CrystallineGoblin), 12,
         "Crystalline Goblin: 0 -  Help Mr Nobody and I'll help you ..."},
        {"goblin enigma", both(found(68, 21, vip::CrystallineGoblin), flag(fl::HammerLevitated, -1)), 12,
         "Crystalline Goblin: 0 -  Speak to the Enigma Master and Pass the Enigma test and I'll help you ..."},
        {"goblin speak",
         both(both(found(68, 21, vip::CrystallineGoblin), flag(fl::HammerLevitated, -1)), carry(item::HackerCable)), 12,
         "Crystalline Goblin: 0 -  Please speak with me ..."},
        {"goblin hidden", both(flag(fl::GoblinDone, 1), flag(fl::GoblinHelped, 1)), 12,
         "Crystalline Goblin: 1 -  Excellent! I've hidden your reward ..."},
        {"goblin enjoyed", both(flag(fl::GoblinDone, 1), carry(item::RapidKillCard)), 12,
         "Crystalline Goblin: 0 -  Excellent! Enjoy your reward ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadWorld w;
        c.prepare(w.g);
        const Text lines = SubQuestLines(w.g);
        // Row 12 is missing from a new game's book, so each case first checks that its row exists
        // before indexing it.
        ASSERT_GT(lines.size(), c.row);
        EXPECT_EQ(lines[c.row], c.line);
    }
    // A new game's book: the twelve rows alone.
    ReadWorld fresh;
    // The rows 0 to 11 are always present, and none of the row-12 states holds in a new game.
    EXPECT_EQ(SubQuestLines(fresh.g).size(), 12u);
}

// With the book the only item given to the hero and no tableau hung, the Read page that follows
// lists the book alone.
TEST(ReadItems, TheBookFromTheDaysEndOpensTheReadPageAfterIt) {
    ReadWorld w;
    w.PutItem(item::BookOfSubQuests, 99, 0, 0);
    w.Read("Book Of Sub Quests");
    EXPECT_EQ(w.Lines(), Text{" ~  You read the Book Of Sub Quests"});
    EXPECT_EQ(w.Dialogs(),
              (Text{"Read Book| The book says ...", "Read| DOUBLE CLICK on the item or tableau to read it."}));
    EXPECT_EQ(w.ui.windows[0].lines, SubQuestLines(w.g));
    EXPECT_EQ(w.ui.windows[1].lines, Text{"Book of Sub Quests"});
}

// From the Read page, each reading returns to the page, one modal level deep; a line of
// a reading's own page is read too (it names nothing) and the page comes back.
TEST(ReadItems, TheReadPageComesBackAfterEachReadingWithoutStacking) {
    // Each answer gives part of a line on the page then shown. The log echoes the whole line
    // picked, so "Nil" logs "   Nil." and "Book of Sub" logs the full book name.
    ReadWorld w;
    w.PutItem(item::BookOfSubQuests, 99, 0, 0);
    w.PutItem(item::Journal, 99, 0, 0);
    for (const char* line : {"Journal", "Nil", "Book of Sub", "Gnome"})
        w.ui.dialogAnswers.push_back({DialogAnswer::DoubleClick, line, 0});
    // This single Cancel ends the whole loop. Five pages were shown, each reading returned to one
    // Read page, and no page had to be closed twice.
    w.ui.dialogAnswers.push_back({DialogAnswer::Cancel, "", 0});
    w.Run(mnuCompRead_Click);
    EXPECT_EQ(w.Dialogs(),
              (Text{"Read| DOUBLE CLICK on the item or tableau to read it.",
                    "Read Journal| You have read the following ancient and sacred texts ...",
                    "Read| DOUBLE CLICK on the item or tableau to read it.", "Read Book| The book says ...",
                    "Read| DOUBLE CLICK on the item or tableau to read it."}));
    EXPECT_EQ(w.Lines(), (Text{" ~  You read the Journal", " ~  You read the    Nil.",
                               " ~  You read the Book of Sub Quests", " ~  You read the Gnome: 0 - Get Underpants."}));
}

}  // namespace
}  // namespace zorv::test
