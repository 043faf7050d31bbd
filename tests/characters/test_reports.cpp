// The reports of what the hero carries: the Toadstool's item reports, the Lock Of Life's
// grade of his stamina and the list of his possessions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "characters/room_world.h"

namespace zorv::test {
namespace {

// Each report writes a Gap line and then Gap followed by the text, so every expected report is two
// lines.
const std::string Gap = " ~  ";

// ---------------------------------------------------------------------------------
// The Toadstool

struct ToadstoolCase {
    const char* name;
    std::function<void(RoomWorld&)> prepare;
    int reports;
    const char* where;  // the end of the report's line
};

// The tower cases place the hero on floor 8 at (1, 1). The road0 helper places him at (-3, 2) in a
// pit world and then sets his 301xtcy chip level.
std::vector<ToadstoolCase> ToadstoolCases() {
    const auto tower = [](RoomWorld& w) { w.Place(8, 1, 1); };
    // The hero on road 0 of a pit world (rows -5..-1, columns 0..5) with his 301xtcy chips.
    const auto road0 = [](int floor, int chips) {
        return [=](RoomWorld& w) {
            w.PlaceInPits(floor, -3, 2);
            w.g.ChipLevels(chip::Xtcy301) = static_cast<i16>(chips);
        };
    };
    return {
        {"not carried: silent",
         [&](RoomWorld& w) {
             tower(w);
             // Location 77 replaces the 99 that the test sets before each preparation, so the
             // Toadstool is not carried here.
             w.g.ItemLoc(item::MetallicToadstool) = 77;
             w.PutItem(item::Water, 8, 4, 5);
         },
         0, ""},
        {"the tower: an item anywhere on the floor",
         [&](RoomWorld& w) {
             tower(w);
             w.PutItem(item::Water, 8, 4, 5);
         },
         1, "on this FLOOR"},
        {"the tower: three items, one report",
         [&](RoomWorld& w) {
             tower(w);
             w.PutItem(item::Water, 8, 4, 5);
             // Three items on floor 8 still give one report: the tower reports the floor, not each
             // item.
             w.PutItem(item::Microwave, 8, 1, 1);
             w.PutItem(item::Bolt, 8, 0, 0);
         },
         1, "on this FLOOR"},
        {"the tower: nothing on the floor",
         [&](RoomWorld& w) {
             tower(w);
             w.PutItem(item::Water, 9, 1, 1);
         },
         0, ""},
        {"floor 2: an item of the Sulphur Pits is not on the floor",
         [](RoomWorld& w) {
             // Place (not PlaceInPits) on floor 2 or 11 leaves the hero on the floor map. Items
             // with pit coordinates on that floor are then not reported.
             w.Place(2, 1, 1);
             w.PutItem(item::Water, 2, -3, 8);
         },
         0, ""},
        {"floor 11: nor one of the Crystal Platforms",
         [](RoomWorld& w) {
             w.Place(11, 1, 1);
             w.PutItem(item::Water, 11, 6, 2);
         },
         0, ""},
        {"the platforms with 9 chips: each item of the segment",
         [&](RoomWorld& w) {
             // With 9 chips on the platforms, each item in the segment gets a report of its own:
             // two here. The Nut at column 6 lies outside columns 0..5 and is left out.
             road0(11, 9)(w);
             w.PutItem(item::Water, 11, -5, 0);
             w.PutItem(item::Bolt, 11, -1, 5);
             w.PutItem(item::Nut, 11, -2, 6);  // road 1's segment
         },
         2, "in this SEGMENT"},
        {"the platforms with 8 chips: silent",
         [&](RoomWorld& w) {
             // Eight chips silence the platforms while nine report, whereas the pits report from
             // four chips.
             road0(11, 8)(w);
             w.PutItem(item::Water, 11, -5, 0);
         },
         0, ""},
        {"the pits with 4 chips: the road is two sections",
         [&](RoomWorld& w) {
             // Two items on road 0's two sections give one report, not two.
             road0(2, 4)(w);
             w.PutItem(item::Water, 2, -2, 8);  // road 1, the same road as 0
             w.PutItem(item::Bolt, 2, -4, 10);
         },
         1, "on this road"},
        {"the pits: another road is not reported",
         [&](RoomWorld& w) {
             road0(2, 17)(w);
             w.PutItem(item::Water, 2, 2, 8);   // road 2
             w.PutItem(item::Bolt, 11, -3, 2);  // the other world
         },
         0, ""},
        {"the pits with 3 chips: silent",
         [&](RoomWorld& w) {
             road0(2, 3)(w);
             w.PutItem(item::Water, 2, -3, 3);
         },
         0, ""},
        {"a road that names no section: silent",
         [&](RoomWorld& w) {
             road0(2, 9)(w);
             // Set after the hero is placed, so 8 is the road value CheckToadstool reads.
             w.g.Flags(fl::PitRoad) = 8;
             w.PutItem(item::Water, 2, -3, 3);
         },
         0, ""},
    };
}

TEST(CheckToadstool, ReportsItemsNearTheHero) {
    for (const ToadstoolCase& c : ToadstoolCases()) {
        SCOPED_TRACE(c.name);
        RoomWorld w;
        // Carried by default; a preparation that moves the Toadstool overrides this.
        w.g.ItemLoc(item::MetallicToadstool) = 99;
        c.prepare(w);
        w.Run(CheckToadstool);
        std::vector<std::string> expected;
        for (int n = 0; n < c.reports; ++n) {
            expected.push_back(Gap);
            expected.push_back(Gap + " Toadstool Consciousness Reports: ITEM " + c.where + " ...");
        }
        EXPECT_EQ(w.Lines(), expected);
        if (c.reports > 0) {
            // Only the last message's colour is checked; a report line must be colour 13.
            EXPECT_EQ(w.g.form.messages.back().colour, ColourOf(13));
        }
        EXPECT_TRUE(w.ui.sounds.empty());
    }
}

// ---------------------------------------------------------------------------------
// The Lock Of Life

const char* const Critical = " Lock Of life: Your Stamina has exceeded the CRITICAL Threshold.";
// The texts are compared exactly, so their mixed capitals ("Lock Of life", "Lock of Life") are
// part of what is checked.
const char* const Low = " Lock Of Life: Your Stamina is between CRITICAL and LOW! Be careful...";
const char* const Breached = " Lock Of Life: Your Stamina has BREACHED the ALL CLEAR threshold.";
const char* const AboveMax = " Lock Of Life: Your Stamina has Breached the Theoretical Maximum ...";
const char* const Better = " Lock Of Life: Your Stamina has never been Better!";
const char* const Virus = " Lock of Life: You have an unfortunate case of Viral Virus ...";
const char* const Infection = " Lock of Life: You have an unfortunate case of Bacterial Infection ...";

struct StaminaCase {
    const char* name;
    int mode;
    int stamina;  // or, with relative, this much above the maximum
    bool relative;
    // Values queued into rnd before the check, in the order they will be drawn.
    std::vector<double> draws;
    std::pair<const char*, int> message;  // its text and colour; none when null
    bool sound;
    // How many queued values the check consumed. Critical and healthy grades draw none, while low
    // and below-all-clear draw one.
    int drawsTaken;
};

// Stamina 9 or less is critical, colour 12, and always heard. 10 to 29 is low, colour 14, heard on
// a draw below 0.5. 30 to 49 is below all clear, colour 7, heard on a draw up to 0.33 but not
// 0.34. Exactly the maximum is colour 2, and above it colour 10. Mode 0 stays silent for those
// last two.
std::vector<StaminaCase> StaminaCases() {
    return {
        {"9 is critical: always heard, no draw", 1, 9, false, {}, {Critical, 12}, true, 0},
        {"0 is critical", 0, 0, false, {}, {Critical, 12}, true, 0},
        {"below zero is critical", 1, -40, false, {}, {Critical, 12}, true, 0},
        {"10 is low, heard one time in two", 1, 10, false, {0.49}, {Low, 14}, true, 1},
        {"29 is low, not heard this time", 0, 29, false, {0.5}, {Low, 14}, false, 1},
        {"30 is below all clear, one time in three", 0, 30, false, {0.33}, {Breached, 7}, true, 1},
        {"49 is below all clear, not heard this time", 1, 49, false, {0.34}, {Breached, 7}, false, 1},
        {"the maximum is healthy", 1, 0, true, {}, {Better, 2}, false, 0},
        {"one above the maximum", 1, 1, true, {}, {AboveMax, 10}, false, 0},
        {"the pits say nothing of a good stamina", 0, 0, true, {}, {nullptr, 0}, false, 0},
        {"nor of one above the maximum", 0, 1, true, {}, {nullptr, 0}, false, 0},
    };
}

TEST(CheckStamina, GradesTheStaminaIntoMessageLines) {
    for (const StaminaCase& c : StaminaCases()) {
        SCOPED_TRACE(c.name);
        RoomWorld w;
        w.g.ItemLoc(item::LockOfLife) = 99;
        w.g.Flags(fl::HasVirus) = -1;  // never told outside the report
        // Initiative 10 gives a maximum of at least 50, so the 30 to 49 band lies wholly below it.
        w.g.Initiative(11) = 10;
        ASSERT_GE(MaxStamina(w.g), 50);
        w.g.Stamina(11) = c.relative ? MaxStamina(w.g) + c.stamina : c.stamina;
        for (double d : c.draws) w.g.rnd.Queue(d);
        // The extra 0.99 lets an unexpected draw be counted. With one value queued, two are in the
        // queue; taking one leaves one, so 2 − 1 = 1 draw taken.
        w.g.rnd.Queue(0.99);  // a draw too many would take this one
        w.Run([&](Game& g) { CheckStamina(g, c.mode); });
        if (c.message.first) {
            EXPECT_EQ(w.Lines(), (std::vector<std::string>{Gap, Gap + c.message.first}));
            EXPECT_EQ(w.g.form.messages.back().colour, ColourOf(c.message.second));
        } else {
            EXPECT_TRUE(w.Lines().empty());
        }
        EXPECT_EQ(w.Sounds(), c.sound ? std::vector<std::string>{Sound(48, true)} : std::vector<std::string>{});
        EXPECT_EQ(static_cast<int>(c.draws.size() + 1 - w.g.rnd.Queued()), c.drawsTaken);
        // Modes 0 and 1 write message lines only and prepare no dialog.
        EXPECT_FALSE(w.g.hasPreparedDialog());
    }
}

TEST(CheckStamina, FiftyIsHealthyOnlyUpToTheMaximum) {
    RoomWorld w;
    w.g.ItemLoc(item::LockOfLife) = 99;
    // With a maximum below 50, a stamina of 50 is reported as above the maximum, not as never
    // better.
    w.g.Initiative(11) = 3;  // a maximum below 50
    ASSERT_LT(MaxStamina(w.g), 50);
    w.g.Stamina(11) = 50;
    w.Run([](Game& g) { CheckStamina(g, 1); });
    EXPECT_EQ(w.Lines().back(), Gap + AboveMax);
}

// The medical report: its list lines in the dialog being prepared, the infections also
// in the message window.
TEST(CheckStamina, TheReportListsTheGradeAndTheInfections) {
    struct Case {
        const char* name;
        bool lock;
        int stamina, virus, infection;
        std::vector<std::string> list;
        std::vector<std::string> messages;
        bool sound;
    };
    // Mode 99 writes the grade into the dialog's list, with its own wording, such as "Critical" in
    // capitals. Virus and infection lines go both into the list and into the message window.
    const std::string missing = " To execute a Medical Report requires that you have the Lock of Life!";
    const Case cases[] = {
        {"without the Lock: only that it is missing", false, 5, -1, -1, {missing}, {}, false},
        {"critical", true, 5, 0, 0, {" Lock Of life: Your Stamina has exceeded the Critical Threshold."}, {}, true},
        {"below all clear, both infections",
         true,
         40,
         -1,
         -1,
         {" Lock Of Life: Your Stamina has not reached the All Clear Threshold.", Virus, Infection},
         {Gap + Virus, Gap + Infection},
         true},
        {"healthy with a virus", true, 60, -1, 0, {Better, Virus}, {Gap + Virus}, false},
        {"an infection flag other than -1 is not told", true, 60, 1, 2, {Better}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomWorld w;
        if (c.lock) w.g.ItemLoc(item::LockOfLife) = 99;
        w.g.Initiative(11) = 10;
        w.g.Stamina(11) = c.stamina;
        w.g.Flags(fl::HasVirus) = static_cast<i16>(c.virus);
        w.g.Flags(fl::HasInfection) = static_cast<i16>(c.infection);
        // A draw of 0.0 makes the below-all-clear grade heard, so the 40-stamina case expects a
        // sound.
        w.g.rnd.Queue(0.0);  // the below-all-clear grade's draw: heard
        // A caption is set before the report; the report's lines are then read back from that same
        // dialog.
        w.g.Dlg().caption = "Medicine Junky";
        w.Run([](Game& g) { CheckStamina(g, 99); });
        ASSERT_TRUE(w.g.hasPreparedDialog());
        EXPECT_EQ(w.g.Dlg().lines, c.list);
        EXPECT_EQ(w.Lines(), c.messages);
        // Every message the report writes, infections included, is colour 12.
        for (const auto& m : w.g.form.messages) EXPECT_EQ(m.colour, ColourOf(12));
        EXPECT_EQ(w.Sounds(), c.sound ? std::vector<std::string>{Sound(48, true)} : std::vector<std::string>{});
        EXPECT_TRUE(w.ui.windows.empty());  // the caller shows it
    }
}

// Without the Lock, even a critical stamina of 3 writes nothing and plays nothing in either mode.
TEST(CheckStamina, WithoutTheLockTheMessagesSayNothing) {
    for (int mode : {0, 1}) {
        RoomWorld w;
        w.g.Stamina(11) = 3;
        w.Run([&](Game& g) { CheckStamina(g, mode); });
        EXPECT_TRUE(w.Lines().empty());
        EXPECT_TRUE(w.ui.sounds.empty());
    }
}

// ---------------------------------------------------------------------------------
// Precious possessions

TEST(CheckPossessions, ListsEveryCarriedItemAndGrowsPastNineteen) {
    struct Case {
        const char* name;
        int carried;
        bool enlarged;
    };
    // Nineteen items keep the designed window, and twenty enlarge it.
    const Case cases[] = {{"none", 0, false}, {"one", 1, false}, {"nineteen", 19, false}, {"twenty", 20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomWorld w;
        std::vector<std::string> names;
        // Every third item from the last one down, so the list must come out in order.
        for (int n = 0; n < c.carried; ++n) w.g.ItemLoc(150 - 3 * n) = 99;
        // Expected names are gathered by scanning items 0 to 151 upward. Twenty carried items run
        // 150, 147, … down to 93, so the list must reverse the order in which they were set.
        for (int i = 0; i <= 151; ++i)
            if (w.g.ItemLoc(i) == 99) names.push_back(w.g.ItemNames(i));
        // Only location 99 counts as carried; these two are set after the names are gathered and
        // must not appear.
        w.g.ItemLoc(item::Water) = 100;  // used up
        w.g.ItemLoc(item::Bolt) = 77;    // not in play
        // With nothing carried, the list shows this note as its one line.
        if (c.carried == 0) names.push_back(" You have not picked any Items up yet !!!");
        w.Run([](Game& g) { CheckPossessions(g, 7); });
        ASSERT_EQ(w.ui.windows.size(), 1u);
        EXPECT_EQ(w.ui.windows[0].caption, "Precious Possessions");
        EXPECT_EQ(w.ui.windows[0].header,
                  " Each Item has a use. Some can be Activated, Read or Launched. Click on the 'Interactions' "
                  "pulldown menu.");
        EXPECT_EQ(w.ui.windows[0].lines, names);
        // A default ListDialogModel supplies the designed geometry that unenlarged lists keep.
        const ListDialogModel design;
        const PixelUi::Geometry shown = w.ui.geometry.at(0);
        EXPECT_EQ(shown.top, c.enlarged ? 500 : design.top);
        EXPECT_EQ(shown.height, c.enlarged ? 9800 : design.height);
        EXPECT_EQ(shown.listHeight, c.enlarged ? 8360 : design.listHeight);
        EXPECT_FALSE(shown.styled);
    }
}

}  // namespace
}  // namespace zorv::test
