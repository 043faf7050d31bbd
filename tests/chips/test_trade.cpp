// Bocko's barter and flip, the activation of chips and the Gift Shoppe's sale, in a
// quiet world where Bocko stands in the hero's room.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "characters/speak_world.h"
#include "chips/chip_trade.h"
#include "chips/chips.h"
#include "core/colour.h"

namespace zorv::test {
namespace {

using Lines = std::vector<std::string>;

struct TradeWorld : SpeakWorld {
    TradeWorld(int chip1 = 4, int chip2 = 20) {
        PutVipHere(vip::Bocko);
        g.Flags(fl::BockoChip1) = static_cast<i16>(chip1);
        g.Flags(fl::BockoChip2) = static_cast<i16>(chip2);
    }
    // The line of Bocko's list for chip index c.
    std::string ChipLine(int c) const {
        // Builds the exact list text that BarterChips parses. Every chip costs 7 of its own jewel
        // kind, so for index 4 the line reads name, colon, title, " costs 7 " and the jewel name.
        // Tests compare against this text, so it must match the game's list format.
        return g.ChipNames(c) + ": " + g.ChipTitles(c) + " costs 7 " + g.JewelNames(ChipJewel(c));
    }
    // Runs a procedure of the trade as its own event, outside any conversation.
    template <class F>
    void Run(F&& f) {
        // The lambda captures f by reference, so f must outlive the event. The flush afterwards
        // puts everything the event showed onto ui.timeline before the test reads it.
        g.RunEvent([&] { f(g); });
        ui.Flush();
    }
    void Barter(int c) {
        Run([&](Game& game) { BarterChips(game, ChipLine(c)); });
    }
    void SetChips(int type, int level) {
        // Keeps the Total level equal to the sum of the types by swapping this type's old level
        // for the new one. For example, Total 5 with the type at 2, set to 4, gives Total 7.
        g.ChipLevels(chip::Total) = static_cast<i16>(g.ChipLevels(chip::Total) - g.ChipLevels(type) + level);
        g.ChipLevels(type) = static_cast<i16>(level);
    }
};

// --- The barter -------------------------------------------------------------------------------

TEST(Barter, RefusalsChangeNothingButTheDaysCount) {
    const std::string wrongLine = " Please DOUBLE CLICK on the Chip Type !!!";
    const std::string daily = " Sorry! You can only Barter 2 of any one chip type per day ...";
    struct Case {
        const char* what;
        std::function<void(TradeWorld&)> setUp;
        std::function<std::string(TradeWorld&)> line;
        Lines timeline;
    };
    // A factory of deferred line makers, so ChipLine is called on the fresh world each case builds
    // rather than on a shared one.
    auto chipLine = [](int c) { return [c](TradeWorld& w) { return w.ChipLine(c); }; };
    auto text = [](const char* t) { return [t](TradeWorld&) { return std::string(t); }; };
    // For a wrong line the horn sounds before the two messages, whereas the refusals below expect
    // it after them.
    const Lines wrong = {"sound horn.wav", "msg  ~  ", "msg  ~  " + wrongLine};
    const std::vector<Case> cases = {
        {"an empty line", [](TradeWorld&) {}, text(""), wrong},
        {"a jewel line", [](TradeWorld&) {}, text("     120 OPALS"), wrong},
        {"the jewels header", [](TradeWorld&) {}, text(" You have the following Jewels to trade with:"), wrong},
        {"a chip not of the day", [](TradeWorld& w) { w.g.JewelCount(ChipJewel(5)) = 9; }, chipLine(5), wrong},
        {"one jewel short",
         [](TradeWorld& w) { w.g.JewelCount(ChipJewel(4)) = 6; },
         chipLine(4),
         {"msg  ~  ", "msg  ~   'Has Sir forgotten his wallet', the Bubble Headed Robot sadly remarks.",
          "sound horn.wav"}},
        {"a third of one type",
         [](TradeWorld& w) {
             // Slot 1 already holds chip 4 bartered twice today, so one more of that type is the
             // third and is refused.
             w.g.JewelCount(ChipJewel(4)) = 70;
             w.g.Flags(fl::BarterChip1) = 4;
             w.g.Flags(fl::BarterCount1) = 2;
         },
         chipLine(4),
         {"msg  ~  ", "msg  ~  " + daily, "sound horn.wav"}},
        // Mended: no slot left, the barter is refused like a third chip.
        {"no slot free",
         [](TradeWorld& w) {
             // Each slot is a pair of flags, chip then count, two apart. All three slots hold
             // chips 1, 2 and 3, so chip 20 finds no free slot.
             w.g.JewelCount(ChipJewel(20)) = 70;
             for (int s = 0; s < 3; ++s) {
                 w.g.Flags(fl::BarterChip1 + 2 * s) = static_cast<i16>(1 + s);
                 w.g.Flags(fl::BarterCount1 + 2 * s) = 1;
             }
         },
         chipLine(20),
         {"msg  ~  ", "msg  ~  " + daily, "sound horn.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TradeWorld w;
        c.setUp(w);
        // Copies the whole state before the barter so that the comparison below proves the refusal
        // touched nothing else.
        GameState before = w.g;
        w.Run([&](Game& g) { BarterChips(g, c.line(w)); });
        EXPECT_EQ(w.ui.timeline, c.timeline);
        // Only this case changes state: the refused third barter still raises the count from 2 to
        // 3, so the snapshot is patched to match before comparing.
        if (std::string(c.what) == "a third of one type") {
            // Kept: the refused barter is counted all the same.
            EXPECT_EQ(w.g.Flags(fl::BarterCount1), 3);
            before.Flags(fl::BarterCount1) = 3;
        }
        // The cast makes the comparison use GameState's equality on the game's state part alone.
        EXPECT_TRUE(static_cast<const GameState&>(w.g) == before);
    }
}

// Drives the whole conversation through queued answers: a double click on the chip's name, OK on
// the held-chips dialog, then Close on Bocko's reopened list.
TEST(Barter, SevenJewelsForAChipThenTheChipsAndTheConversationAgain) {
    TradeWorld w(4, 20);  // 105xtcy, paid in SAPPHIRES, and 302xtcy
    const int kind = ChipJewel(4);
    w.g.JewelCount(kind) = 7;
    // Defence is set to 3 so that the 105xtcy's effect shows as a rise to 4.
    w.g.Defence(11) = 3;
    w.Answer(DialogAnswer::DoubleClick, w.g.ChipNames(4));
    w.Answer(DialogAnswer::Ok);     // the held chips
    w.Answer(DialogAnswer::Close);  // Bocko again
    w.Speak();
    EXPECT_EQ(w.g.JewelCount(kind), 0);
    EXPECT_EQ(w.g.ChipLevels(chip::Xtcy105), 1);
    EXPECT_EQ(w.g.ChipLevels(chip::Total), 1);
    EXPECT_EQ(w.g.Defence(11), 4);
    // The first day slot records chip index 4 with a count of 1.
    EXPECT_EQ(w.g.Flags(fl::BarterChip1), 4);
    EXPECT_EQ(w.g.Flags(fl::BarterCount1), 1);
    EXPECT_EQ(w.Captions(), (Lines{"Speak Bocko", "Auxilliary Ports", "Speak Bocko"}));
    EXPECT_EQ(w.ui.shown[1].header.rfind(" You Insert your arm into the Virtual Robot.", 0), 0u);
    // The barter's line, the sound, and the list again without the spent jewels.
    const Lines& messages = w.Messages();
    // Messages() and form.messages are read as parallel, so the found position indexes the colour
    // of the same message.
    const auto at = std::find(messages.begin(), messages.end(), Msg("You barter the " + w.ChipLine(4)));
    ASSERT_NE(at, messages.end());
    EXPECT_EQ(w.g.form.messages[static_cast<std::size_t>(at - messages.begin())].colour, ColourOf(14));
    const Lines sounds = w.Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), Heard(20, false)), sounds.end());
    EXPECT_EQ(w.ui.shown[2].lines.size(), 8u);
}

// Trace: 4, 20 and 4 are accepted; the third 4 is refused but still counted, giving 3; Bocko's
// first chip is then changed to 5 and bartered. Flags 94 to 99 are read as the three chip/count
// slot pairs. The levels come to two of index 4, one of index 5, and a Total of 4 accepted
// barters.
TEST(Barter, TheDaysSlotsFollowTheTypesBartered) {
    TradeWorld w(4, 20);
    w.g.JewelCount(ChipJewel(4)) = 70;
    w.g.JewelCount(ChipJewel(20)) = 70;
    w.g.JewelCount(ChipJewel(5)) = 70;
    w.Barter(4);
    w.Barter(20);
    w.Barter(4);
    w.Barter(4);                    // a third 105xtcy: refused, but counted
    w.g.Flags(fl::BockoChip1) = 5;  // flipped
    w.Barter(5);
    EXPECT_EQ((Lines{Str(w.g.Flags(94)), Str(w.g.Flags(95)), Str(w.g.Flags(96)), Str(w.g.Flags(97)), Str(w.g.Flags(98)),
                     Str(w.g.Flags(99))}),
              (Lines{"4", "3", "20", "1", "5", "1"}));
    EXPECT_EQ(w.g.ChipLevels(chip::Xtcy105), 2);
    EXPECT_EQ(w.g.ChipLevels(chip::Xtcy106), 1);
    EXPECT_EQ(w.g.ChipLevels(chip::Total), 4);
}

// Each case names a chip type, a reader for the value it affects, that value before and after one
// barter, and any extra setup.
TEST(Barter, EachChipTakesItsEffectAtOnce) {
    struct Case {
        int type;  // chip::
        std::function<int(const Game&)> value;
        int before, after;
        std::function<void(Game&)> setUp;
    };
    auto flag = [](int f) { return [f](const Game& g) { return static_cast<int>(g.Flags(f)); }; };
    auto none = [](Game&) {};
    const std::vector<Case> cases = {
        {chip::Xtcy101, [](const Game& g) { return g.Initiative(11); }, 2, 3, none},
        {chip::Xtcy102, [](const Game& g) { return g.Strength(11); }, 2, 3, none},
        {chip::Xtcy103, [](const Game& g) { return g.StrikePower(11); }, 2, 3, none},
        {chip::Xtcy105, [](const Game& g) { return g.Defence(11); }, 2, 3, none},
        {chip::Xtcy106, [](const Game& g) { return g.Stamina(11); }, 2, 2, none},  // Wisdom level 0
        {chip::Xtcy106, [](const Game& g) { return g.Stamina(11); }, 2, 7,
         [](Game& g) { g.Flags(fl::WisdomLevel) = 5; }},
        {chip::Xtcy107, flag(fl::Intelligence), 2, 3, none},
        {chip::Xtcy108, flag(fl::Souls), 2, 100, none},
        {chip::Xtcy111, flag(fl::Throb), 2, 3, none},
        {chip::Xtcy112, flag(fl::Crackle), 2, 3, none},
        {chip::Xtcy113, flag(fl::Soulcast), 2, 8, none},
        {chip::Xtcy401, flag(fl::Soulcast), 2, 3, none},
        {chip::Xtcy401, flag(fl::Souls), 2, 23, none},
        {chip::Xtcy104, [](const Game& g) { return g.StrikePower(11); }, 2, 2, none},  // no effect of its own
        // The sixth 204xtcy opens the way onto the Crystal Platforms; the seventh changes nothing.
        {chip::Xtcy204, [](const Game& g) { return static_cast<int>(g.Exits(11, 3, 5, 3)); }, 2, ex::BarterGateway,
         [](Game& g) { g.ChipLevels(chip::Xtcy204) = 5; }},
        {chip::Xtcy204, [](const Game& g) { return static_cast<int>(g.Exits(11, 3, 5, 3)); }, ex::BarterGateway,
         ex::BarterGateway, [](Game& g) { g.ChipLevels(chip::Xtcy204) = 6; }},
    };
    for (const Case& c : cases) {
        // Converts the type constant to the chip index used for names, jewels and Bocko's flags.
        const int i = chip::NameIndex(c.type);
        SCOPED_TRACE("chip index " + std::to_string(i));
        // Offers the chip in its own half: an index below 16 goes as the first chip with 16 as the
        // second, otherwise 0 is first and the index is second.
        TradeWorld w(i < 16 ? i : 0, i < 16 ? 16 : i);
        c.setUp(w.g);
        // Makes Total equal this type's level, as if it were the only chip held, so Total stays
        // consistent with the levels.
        w.g.ChipLevels(chip::Total) = w.g.ChipLevels(c.type);
        // Exactly the price of 7 jewels, so a successful barter must leave the count at 0.
        w.g.JewelCount(ChipJewel(i)) = 7;
        // Set the watched value to its starting point.
        if (c.type == chip::Xtcy204)
            w.g.Exits(11, 3, 5, 3) = static_cast<i16>(c.before);
        else if (c.type == chip::Xtcy101)
            w.g.Initiative(11) = c.before;
        else if (c.type == chip::Xtcy102)
            w.g.Strength(11) = c.before;
        else if (c.type == chip::Xtcy103 || c.type == chip::Xtcy104)
            w.g.StrikePower(11) = c.before;
        else if (c.type == chip::Xtcy105)
            w.g.Defence(11) = c.before;
        else if (c.type == chip::Xtcy106)
            w.g.Stamina(11) = c.before;
        else
            for (int f : {fl::Intelligence, fl::Souls, fl::Throb, fl::Crackle, fl::Soulcast})
                w.g.Flags(f) = static_cast<i16>(c.before);
        // Checks the starting value first so that an unchanged result cannot pass by accident.
        ASSERT_EQ(c.value(w.g), c.before);
        w.Barter(i);
        EXPECT_EQ(c.value(w.g), c.after);
        EXPECT_EQ(w.g.JewelCount(ChipJewel(i)), 0);
    }
}

// The cases show the research days dropping by 3 with a floor of 1 (5 to 2, 4 to 1, 3 to 1, 1 to
// 1). At 0 or below the days stay as they are and no line is printed.
TEST(Barter, A107ChipShortensTheResearchRunning) {
    struct Case {
        int before, after;
        bool line;
    } cases[] = {{5, 2, true}, {4, 1, true}, {3, 1, true}, {1, 1, true}, {0, 0, false}, {-1, -1, false}};
    for (const Case& c : cases) {
        TradeWorld w(6, 20);
        w.g.JewelCount(ChipJewel(6)) = 7;
        w.g.Flags(fl::ResearchDaysLeft) = static_cast<i16>(c.before);
        w.Barter(6);
        EXPECT_EQ(w.g.Flags(fl::ResearchDaysLeft), c.after) << c.before;
        const std::string line = Msg(" Research days left has decreased from " + Str(c.before) + " to " + Str(c.after));
        const Lines m = w.Messages();
        const bool printed = std::find(m.begin(), m.end(), line) != m.end();
        EXPECT_EQ(printed, c.line) << c.before;
    }
}

// --- The flip ---------------------------------------------------------------------------------

struct FlipWorld : TradeWorld {
    // Sets the 601xtcy level through SetChips so Total stays the sum of the levels.
    FlipWorld(int level, int chip1, int chip2) : TradeWorld(chip1, chip2) { SetChips(chip::Xtcy601, level); }
    // The flip list as the 601xtcy chip shows it.
    ListDialogModel List() {
        // Cancel is queued so the flip list closes without a choice. The last shown dialog is
        // returned, or an empty model if none appeared.
        Answer(DialogAnswer::Cancel);
        Run([](Game& g) { ActivateChips(g, "601xtcy"); });
        return ui.shown.empty() ? ListDialogModel{} : ui.shown.back();
    }
};

// rfind at position 0 is a starts-with test. It keeps only the flip options, dropping the detail
// lines and blank lines between them.
Lines FlipLines(const ListDialogModel& d) {
    Lines out;
    for (const std::string& line : d.lines)
        if (line.rfind(" Flip the ", 0) == 0) out.push_back(line);
    return out;
}

TEST(Flip, TheListOffersOneFlipPerChipWithinTheTypes) {
    {
        // At level 1 with chips 3 and 31, no flip stays within the types, so the list is empty.
        FlipWorld w(1, 3, 31);
        const ListDialogModel d = w.List();
        EXPECT_EQ(d.caption, "Flip Chip System");
        EXPECT_EQ(d.header, " DOUBLE CLICK on an action type.");
        EXPECT_TRUE(d.lines.empty());
    }
    {
        FlipWorld w(12, 1, 30);
        const ListDialogModel d = w.List();
        EXPECT_EQ(d.lines.size(), 24u);
        auto flip = [&](int from, int to) {
            return " Flip the " + w.g.ChipNames(from) + " to a " + w.g.ChipNames(to) + " chip.";
        };
        // Options 1, 2, 3, 4, 6, 7, 10 and 11; 5, 8, 9 and 12 would leave the types.
        EXPECT_EQ(FlipLines(d), (Lines{flip(30, 31), flip(30, 29), flip(1, 2), flip(1, 0), flip(30, 28), flip(1, 3),
                                       flip(30, 27), flip(1, 4)}));
    }
}

TEST(Flip, TheDetailLineNamesTheJewelsHeldNow) {
    FlipWorld w(1, 3, 20);
    // Jewel kind 5's count of 12 should appear at the end of the detail line, read at the moment
    // the list is built.
    w.g.JewelCount(5) = 12;
    const ListDialogModel d = w.List();
    EXPECT_EQ(d.lines, (Lines{" Flip the 302xtcy to a 303xtcy chip.",
                              " >> 303xtcy - Damage Reporting System Upgrade (7) - RUBIES - 12", ""}));
}

TEST(Flip, TheListGrowsWithItsOptions) {
    struct Case {
        int level, top, height, listHeight;
    } cases[] = {{5, 0, 4965, 3375}, {6, 0, 5165, 3575}, {7, 500, 9800, 8360}, {12, 500, 9800, 8360}};
    for (const Case& c : cases) {
        FlipWorld w(c.level, 7, 24);
        const ListDialogModel d = w.List();
        EXPECT_EQ((std::vector<int>{d.top, d.height, d.listHeight}), (std::vector<int>{c.top, c.height, c.listHeight}))
            << c.level;
    }
}

// At level 2 with chips 3 and 20, choosing the 301xtcy moves the second chip from 20 to 19, leaves
// the first alone and marks the day's flip as used.
TEST(Flip, AFlipOnceADay) {
    FlipWorld w(2, 3, 20);
    w.Answer(DialogAnswer::DoubleClick, "to a 301xtcy");
    w.Run([](Game& g) { ActivateChips(g, "601xtcy"); });
    EXPECT_EQ(w.g.Flags(fl::BockoChip2), 19);
    EXPECT_EQ(w.g.Flags(fl::BockoChip1), 3);
    EXPECT_EQ(w.g.Flags(fl::FlippedToday), 1);
    EXPECT_EQ(w.Messages(), (Lines{Msg("You  Flip the 302xtcy to a 301xtcy chip."), Msg(""),
                                   Msg(" >>>>>>>>  You activate the 601xtcy")}));
    EXPECT_EQ(w.g.form.messages[0].colour, ColourOf(11));
    EXPECT_EQ(w.g.form.messages[2].colour, ColourOf(13));
    EXPECT_EQ(w.Sounds(), Lines{Heard(37, true)});

    // The same day: the list still comes, the flip does not.
    w.Forget();
    w.Answer(DialogAnswer::DoubleClick, " Flip the ");
    w.Run([](Game& g) { ActivateChips(g, "601xtcy"); });
    // The second chip stays at 19 because FlippedToday is already set.
    EXPECT_EQ(w.g.Flags(fl::BockoChip2), 19);
    EXPECT_EQ(w.Messages()[1], Msg(" >>>>>> Hey, I can only Flip once a day. Bockus visibly sags ..."));
    EXPECT_EQ(w.Sounds(), Lines{Heard(34, true)});
}

// The flip moves the chip of the day its line names: one that may cross into the other
// half, and (mended) chips of the day in each other's halves, as an edited save may hold
// them, which the chip's number alone would mix up and carry out of the table.
TEST(Flip, TheChipTheLineNamesIsTheOneMoved) {
    // The first case flips 15 up to 16, so the first chip crosses into the upper half and both end
    // at 16. In the second, the chips sit in each other's halves, and flipping 0 to 1 must move
    // the second chip, not the first.
    struct Case {
        int level, chip1, chip2, from, to, after1, after2;
    } cases[] = {{3, 15, 16, 15, 16, 16, 16}, {1, 31, 0, 0, 1, 31, 1}};
    for (const Case& c : cases) {
        FlipWorld w(c.level, c.chip1, c.chip2);
        w.Answer(DialogAnswer::DoubleClick, "Flip the " + w.g.ChipNames(c.from) + " to a " + w.g.ChipNames(c.to));
        w.Run([](Game& g) { ActivateChips(g, "601xtcy"); });
        EXPECT_EQ(w.g.Flags(fl::BockoChip1), c.after1) << c.chip1 << ", " << c.chip2;
        EXPECT_EQ(w.g.Flags(fl::BockoChip2), c.after2) << c.chip1 << ", " << c.chip2;
    }
}

// FlipChip is called directly with lines that name no two chips. Each must print the wrong-item
// message without using the day's flip or moving a chip.
TEST(Flip, TheWrongLineKeepsTheDaysFlip) {
    // Mended: a line naming no two chips is one of the wrong lines too.
    for (const char* line : {"", " >> 303xtcy - Damage Reporting System Upgrade (7) - RUBIES - 12", " Flip the"}) {
        FlipWorld w(2, 3, 20);
        w.Run([&](Game& g) { FlipChip(g, line); });
        EXPECT_EQ(w.Messages(), (Lines{Msg(""), Msg(" >>>>>> Hey, you DOUBLE CLICKED the wrong item ...")})) << line;
        EXPECT_EQ(w.g.Flags(fl::FlippedToday), 0);
        EXPECT_EQ(w.g.Flags(fl::BockoChip2), 20);
    }
}

// --- Chip activation --------------------------------------------------------------------------

TEST(ActivateChips, EachChipItsOwnDialogThenTheActivationLine) {
    struct Case {
        const char* line;
        const char* caption;  // "" no dialog
        const char* header;
    } cases[] = {
        {"302xtcy: Personal Attributes.", "Personal Monitoring System", " OK then!"},
        {"402xtcy: Brainstormage.", "Brainstormage",
         " Research and Development - Activate research by DOUBLE CLICKING on the topic below."},
        {"502xtcy: Entity Attributes.", "Entity Recognition System", " Scanning Entity Database, Please Wait ..."},
        {"602xtcy: Hack Cubes.", "Hacking System", " OK then!"},
        {"101xtcy", "", ""},
        {"nothing", "", ""},
    };
    for (const Case& c : cases) {
        TradeWorld w;
        w.Run([&](Game& g) { ActivateChips(g, c.line); });
        const std::string activation = "msg  ~   >>>>>>>>  You activate the " + std::string(c.line);
        if (*c.caption) {
            ASSERT_EQ(w.ui.shown.size(), 1u) << c.line;
            EXPECT_EQ(w.ui.shown[0].caption, c.caption);
            EXPECT_EQ(w.ui.shown[0].header, c.header);
            EXPECT_FALSE(w.ui.shown[0].styled);
        } else {
            EXPECT_TRUE(w.ui.shown.empty()) << c.line;
        }
        // The activation line comes once the dialog has closed.
        ASSERT_GE(w.ui.timeline.size(), 2u);
        EXPECT_EQ(w.ui.timeline.back(), activation);
        EXPECT_EQ(w.ui.timeline[w.ui.timeline.size() - 2], "msg  ~  ");
        EXPECT_EQ(w.g.form.messages.back().colour, ColourOf(13));
    }
    // A separate world checks the hacking dialog's only line when no Hacker Cable is active.
    TradeWorld w;
    w.Run([](Game& g) { ActivateChips(g, "602xtcy: Hack Cubes."); });
    EXPECT_EQ(w.ui.shown[0].lines, Lines{" You need to activate the Hacker Cable ..."});
}

TEST(ActivateChips, TheFlipNeedsBockoInTheRoom) {
    // Bocko in the next room, then on the next floor.
    for (bool nextFloor : {false, true}) {
        // Moving Bocko one column over, or onto floor 7, takes him out of the hero's room, so no
        // flip list opens and only the refusal and sound 34 follow.
        FlipWorld w(3, 3, 20);
        if (nextFloor)
            w.g.VipFloor(vip::Bocko) = 7;
        else
            w.g.VipCol(vip::Bocko) = 2;
        w.Run([](Game& g) { ActivateChips(g, "601xtcy: Flip Chips."); });
        EXPECT_TRUE(w.ui.shown.empty());
        EXPECT_EQ(w.Messages(), (Lines{Msg(""), Msg(" >>>>>> Hey, Bockus must be in the room to flip chip ...")}));
        EXPECT_EQ(w.Sounds(), Lines{Heard(34, true)});
    }
}

// --- The Gift Shoppe's sale -------------------------------------------------------------------

TEST(BuyChips, ThePriceInCrystalOrNothing) {
    // The cases: 85 crystal buys an item priced 85 exactly, 124 falls one short of 125, and 500
    // pays 165 leaving 335. A bought item's location becomes 99, while an unbought one keeps 77.
    struct Case {
        int crystal;
        const char* line;
        int item, price;
        bool bought;
    } cases[] = {
        {85, "Crystal 1 Automap Card  -  costs 85 crystal ...", item::Crystal1AutomapCard, 85, true},
        {124, "Crystal Scooper  -  costs 125 crystal ...", item::CrystalScooper, 125, false},
        {500, "Crystal 8 Automap Card  -  costs 165 crystal ...", item::Crystal8AutomapCard, 165, true},
    };
    for (const Case& c : cases) {
        TradeWorld w;
        w.g.Flags(fl::Crystal) = static_cast<i16>(c.crystal);
        w.Run([&](Game& g) { BuyChips(g, c.line); });
        EXPECT_EQ(w.g.ItemLoc(c.item), c.bought ? 99 : 77) << c.line;
        EXPECT_EQ(w.g.Flags(fl::Crystal), c.bought ? c.crystal - c.price : c.crystal);
        if (c.bought) {
            EXPECT_EQ(w.Messages(), (Lines{Msg(""), Msg(std::string(" You have bought the ") + c.line)}));
            EXPECT_EQ(w.g.form.messages.back().colour, ColourOf(14));
            EXPECT_EQ(w.Sounds(), Lines{Heard(0, false)});
        } else {
            EXPECT_EQ(w.Messages(), (Lines{Msg(""), Msg(" Not enough crystal.")}));
            EXPECT_EQ(w.Sounds(), Lines{Heard(34, true)});
        }
    }
    // An empty line must do nothing at all, with no output and no state change, even with 500
    // crystal available.
    TradeWorld w;
    w.g.Flags(fl::Crystal) = 500;
    const GameState before = w.g;
    w.Run([](Game& g) { BuyChips(g, ""); });
    EXPECT_TRUE(w.ui.timeline.empty());
    EXPECT_TRUE(static_cast<const GameState&>(w.g) == before);
}

}  // namespace
}  // namespace zorv::test
