// The ways into the pit worlds and back: every gateway with its requirement and texts,
// the pit timers each entry starts, every way back with its return item, the marks
// they leave on the maps, and the timers that leaving stops.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "chips/chips.h"
#include "menus/menus.h"
#include "pits/pit_world.h"
#include "saves/saves.h"

namespace zorv::test {
namespace {

// The platforms' gateway line, shown before the step through codes 67 and 54; the entry cases and
// TheGirdersAreMagenta both compare it whole, so a change to the text must reach both.
const std::string Girders = " Years ago, the Tower was pierced by giant needle like crystal girders. Go see!";
// The refusal line of the Sulphur gateways, followed by the horn (sound 34) and then the salvation
// tail, so a refused Sulphur entry sounds the horn twice.
const std::string Guardian = "You need the Sulphur GUARDIAN Item AND sufficient 206xtcy Chips ...";
// The gate's own line ends every refusal, and it is the whole timeline when the gateway sits on a
// floor that is neither 2 nor 11.
const std::string Closed = "The way to outside Zorvanne Tower is closed.";

// The five lines a Sulphur gateway shows before anything is checked: blank, sign, blank, statue,
// blank; the four road signs below differ only in those two texts.
std::vector<std::string> Sign(const std::string& sign, const std::string& statue) {
    return {Msg(""), Msg(sign), Msg(""), Msg(statue), Msg("")};
}
const std::vector<std::string> NorthSign =
    Sign("A sign! The Grand Gateway of the North Wind Road! Enter at your Peril!",
         "    A statue of a huge Tiger towers over you. It chuckles merrily ...");
const std::vector<std::string> EastSign =
    Sign("A sign! - The Grand Gateway of the East Wind Road! Enter at your Peril!",
         "       A statue of an adult Monkey leers at you. Its lips curl ...");
const std::vector<std::string> SouthSign =
    Sign("A sign! - The Grand Gateway of the South Wind Road! Enter at your Peril!",
         "       A statue of a large Ox towers over you. It smiles benignly ...");
const std::vector<std::string> WestSign =
    Sign("A sign! - The Grand Gateway of the West Wind Road! Enter at your Peril!",
         "       A statue of a mighty Dragon hovers over you. It laughs gaily ...");

// Takes the left vector by value and appends the right, so a timeline can be written as a sum of
// parts, such as a sign followed by a refusal, without changing either operand.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The end of every refusal: the salvation line, the horn, the "Attention!" dialog and
// the gate's own line.
std::vector<std::string> Salvation(int floor, int row, int col) {
    // The tail of every refusal; the dialog text carries the refused square after the "@" as
    // floor,row,col, so it changes with each case's position.
    return {Msg(""),
            Msg("Unfortunately, the free world must wait for salvation! Doh!!!"),
            Msg(""),
            Sound(34),
            "dialog Attention!| No entry to the Sulphur Pits. @" + std::to_string(floor) + "," + std::to_string(row) +
                "," + std::to_string(col),
            Msg(Closed)};
}
// A Sulphur refusal: the guardian line and the horn come before the salvation tail.
std::vector<std::string> GuardianRefusal(int floor, int row, int col) {
    return std::vector<std::string>{Msg(Guardian), Sound(34)} + Salvation(floor, row, col);
}

// One gateway case: code is written into the exit of the hero's square in direction dir, chips206
// becomes the 206xtcy level and each listed item is carried; road, square, place and label8 are
// checked only when admitted is true.
struct EntryCase {
    const char* name;
    int floor, row, col, dir, code;
    int chips206;
    std::vector<int> items;
    bool admitted;
    int road;            // admitted: PitRoad, and the first square and its road place
    int square[2];       //
    int place[2];        //
    const char* label8;  // admitted: the floor label afterwards
    std::vector<std::string> timeline;
};

// Lets gtest print a failing parameter by its case name instead of dumping the struct's bytes.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class Entry : public ::testing::TestWithParam<EntryCase> {};

// Sets up the hero on the gateway square with its code, chips and items, then tries the step;
// TRAP_T is started first so that each case can show whether entry stops it.
TEST_P(Entry, AdmitsOrRefusesWithItsTexts) {
    const EntryCase& c = GetParam();
    PitWorld w;
    Game& g = w.g;
    w.Place(c.floor, c.row, c.col);
    w.Code(c.dir, c.code);
    g.ChipLevels(chip::Xtcy206) = static_cast<i16>(c.chips206);
    for (int item : c.items) w.Carry(item);
    g.timers.enable("TRAP_T", 3000);
    w.Try(c.dir);

    // The timeline is the whole ordered record of messages, sounds and dialogs from the tried
    // step, so an extra, missing or reordered line fails.
    EXPECT_EQ(w.Timeline(), c.timeline);
    if (c.admitted) {
        // The square reached lies off the tower's grid: the north gateway at (0, 3) enters at (-1,
        // 3), whose road place is (4, 3).
        EXPECT_TRUE(HeroOnRoad(g));
        EXPECT_EQ(g.Flags(fl::PitRoad), c.road);
        EXPECT_EQ(g.HeroRow, c.square[0]);
        EXPECT_EQ(g.HeroCol, c.square[1]);
        EXPECT_EQ(g.Flags(fl::HeroRoadRow), c.place[0]);
        EXPECT_EQ(g.Flags(fl::HeroRoadCol), c.place[1]);
        EXPECT_EQ(g.form["Label8"].caption, c.label8);
        EXPECT_FALSE(g.form["Label16"].visible);
        // ENTREGEN_T at 30000 belongs to the set every entry starts, as PitTimers checks in full.
        EXPECT_EQ(w.Enabled("ENTREGEN_T"), 30000);
        // Only the barter's gateway of the platforms switches the trap damage off.
        EXPECT_EQ(g.timers.enabled("TRAP_T"), c.code != ex::BarterGateway);
        // The first picture drawn after entry is the world's map: floor 2 gives the Sulphur map,
        // floor 11 the Crystal one.
        EXPECT_EQ(w.level().pictures().front().name, c.floor == 2 ? "SulphurMap" : "CrystalMap");
    } else {
        // A refused hero stays on his tower square with no road, the area label still shown, no
        // pit-only timer running and the trap damage still on.
        EXPECT_FALSE(InPitWorld(g));
        EXPECT_EQ(g.CurrentFloor, c.floor);
        EXPECT_EQ(g.HeroRow, c.row);
        EXPECT_EQ(g.HeroCol, c.col);
        EXPECT_EQ(g.Flags(fl::PitRoad), 0);
        EXPECT_TRUE(g.form["Label16"].visible);
        EXPECT_FALSE(w.AnyPitOnlyTimer());
        EXPECT_TRUE(g.timers.enabled("TRAP_T"));
        // Only some refusals leave a requirements window; when one is open its lines are compared
        // verbatim, spelling included.
        if (!w.ui.windows.empty()) {
            EXPECT_EQ(w.ui.windows.back().lines, (std::vector<std::string>{" You requriements are twofold:", "",
                                                                           "   1) sufficient 206xtcy Access chips", "",
                                                                           "   2) the Guardian item"}));
        }
    }
}

// The step line names the direction of the move record, so SW yields "You move Southwest" and NW
// "You move Northwest".
const std::string Move(const char* way) { return Msg(std::string("You move ") + way); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Gateways, Entry, ::testing::Values(
    EntryCase{"north", 2, 0, 3, N, 42, 1, {item::PaperTiger}, true, 0, {-1, 3}, {4, 3}, " North Wind Rd ",
              NorthSign + std::vector<std::string>{Sound(24), Move("North")}},
    EntryCase{"east", 2, 2, 5, E, 42, 2, {item::BambooMonkey}, true, 2, {2, 6}, {2, 0}, " East Wind Rd ",
              EastSign + std::vector<std::string>{Sound(24), Move("East")}},
    EntryCase{"south", 2, 4, 3, SW, 42, 3, {item::PorcellanOx}, true, 4, {5, 2}, {0, 2}, " South Wind Rd ",
              SouthSign + std::vector<std::string>{Sound(24), Move("Southwest")}},
    EntryCase{"west", 2, 3, 0, NW, 42, 4, {item::ChinaDragon}, true, 6, {2, -1}, {2, 5}, " West Wind Rd ",
              WestSign + std::vector<std::string>{Sound(24), Move("Northwest")}},
    // The corners count for the first edge tested: north, east, west, then south.
    EntryCase{"corner_0_5_is_north", 2, 0, 5, NE, 42, 1, {item::PaperTiger}, true, 1, {-1, 6}, {4, 0}, " North Wind Rd ",
              NorthSign + std::vector<std::string>{Sound(24), Move("Northeast")}},
    EntryCase{"corner_4_5_is_east", 2, 4, 5, E, 42, 2, {item::BambooMonkey}, true, 2, {4, 6}, {4, 0}, " East Wind Rd ",
              EastSign + std::vector<std::string>{Sound(24), Move("East")}},
    EntryCase{"corner_4_0_is_west", 2, 4, 0, W, 42, 4, {item::ChinaDragon}, true, 6, {4, -1}, {4, 5}, " West Wind Rd ",
              WestSign + std::vector<std::string>{Sound(24), Move("West")}},
    EntryCase{"north_short_of_chips", 2, 0, 3, N, 42, 0, {item::PaperTiger}, false, 0, {}, {}, "",
              NorthSign + GuardianRefusal(2, 0, 3)},
    EntryCase{"east_without_its_guardian", 2, 2, 5, E, 42, 4,
              {item::PaperTiger, item::PorcellanOx, item::ChinaDragon}, false, 0, {}, {}, "",
              EastSign + GuardianRefusal(2, 2, 5)},
    EntryCase{"no_edge_no_sign", 2, 2, 2, N, 42, 4,
              {item::PaperTiger, item::BambooMonkey, item::PorcellanOx, item::ChinaDragon}, false, 0, {}, {}, "",
              std::vector<std::string>{Msg("")} + GuardianRefusal(2, 2, 2)},
    EntryCase{"platforms_barter_gateway_wants_nothing", 11, 3, 5, NE, 67, 0, {}, true, 2, {2, 6}, {2, 0},
              " Crystal Platform 5 ", {Msg(""), Msg(Girders), Sound(24), Move("Northeast")}},
    EntryCase{"platforms_gateway", 11, 4, 0, W, 54, 5, {item::CrystalAccessCard}, true, 6, {4, -1}, {4, 5},
              " Crystal Platform 1 ", {Msg(""), Msg(Girders), Sound(24), Move("West")}},
    EntryCase{"platforms_gateway_without_the_card", 11, 4, 0, W, 54, 5, {}, false, 0, {}, {}, "",
              std::vector<std::string>{Msg(""), Msg(" You need 5 206xtcy chips and the Crystal Access Card ...")} +
                  Salvation(11, 4, 0)},
    EntryCase{"platforms_gateway_short_of_chips", 11, 4, 0, W, 54, 4, {item::CrystalAccessCard}, false, 0, {}, {}, "",
              std::vector<std::string>{Msg(""), Msg(" You need 5 206xtcy chips and the Crystal Access Card ...")} +
                  Salvation(11, 4, 0)},
    // Only a damaged world could hold these; they are refused.
    EntryCase{"gateway_back_into_the_floor", 11, 3, 5, W, 67, 0, {}, false, 0, {}, {}, "",
              std::vector<std::string>{Msg(""), Msg(Girders)} + Salvation(11, 3, 5)},
    EntryCase{"gateway_on_another_floor", 5, 0, 3, N, 42, 4, {item::PaperTiger}, false, 0, {}, {}, "",
              {Msg(Closed)}}),
    [](const ::testing::TestParamInfo<EntryCase>& i) { return std::string(i.param.name); });
// clang-format on

TEST(Entry, TheGirdersAreMagenta) {
    PitWorld w;
    w.Place(11, 3, 5);
    w.Code(NE, 67);
    w.Try(NE);
    // Message 1 is the girders line after the blank one; the stored text carries the " ~  " prefix
    // that the timeline form shows after "msg".
    EXPECT_EQ(w.g.form.messages.at(1).text, " ~  " + Girders);
    EXPECT_EQ(w.g.form.messages.at(1).colour, ColourOf(13));
}

// The pit timers each entry starts, by the hero's chips, his gum, the quest stage and
// the regenners' timers already running; every interval as it is set.
TEST(PitTimers, EachEntryStartsThemByItsRules) {
    using Timers = std::map<std::string, int>;
    // The five timers every entry starts, whatever the chips, gum or quest stage, with their
    // intervals in milliseconds.
    const Timers always{
        {"ENTREGEN_T", 30000}, {"ENTMOVE_T", 15000}, {"ROUND_T", 2000}, {"BAZOOKA_T", 3000}, {"RADIATION_T", 4000}};
    // Builds an expected set: the five above, plus OXYGEN_T at 20000 unless the gum keeps it off,
    // and then any extras, which overwrite same-named entries.
    auto with = [&](Timers more, bool oxygen = true) {
        Timers t = always;
        if (oxygen) t["OXYGEN_T"] = 20000;
        for (auto& [k, v] : more) t[k] = v;
        return t;
    };
    struct Case {
        const char* name;
        int floor, quest, chips110, chips704;
        bool gum;
        int regfireRunning;  // 0: off
        Timers expected;
    };
    // XTCY110_T falls with the 110xtcy chips: one chip gives 55000 and eleven give 5000, and
    // twelve still give 5000, so the interval bottoms out at five seconds.
    const Case cases[] = {
        {"plain", 2, 7, 0, 0, false, 0, with({})},
        {"one 110xtcy chip", 2, 7, 1, 0, false, 0, with({{"XTCY110_T", 55000}})},
        {"eleven 110xtcy chips", 2, 7, 11, 0, false, 0, with({{"XTCY110_T", 5000}})},
        {"twelve never go below five seconds", 2, 7, 12, 0, false, 0, with({{"XTCY110_T", 5000}})},
        {"704xtcy chips count only on the platforms", 2, 7, 0, 3, false, 0, with({})},
        {"platforms with 704xtcy chips", 11, 17, 5, 2, false, 0,
         with({{"XTCY110_T", 50000}, {"REGFIRE_T", 10000}, {"REGMOVE_T", 20000}})},
        {"the gum keeps the fumes out", 2, 7, 0, 0, true, 0, with({}, false)},
        {"regenners from stage 8 in the Sulphur Pits", 2, 8, 0, 0, false, 0,
         with({{"REGFIRE_T", 10000}, {"REGMOVE_T", 20000}})},
        {"not before stage 17 on the platforms", 11, 16, 0, 0, false, 0, with({})},
        {"running regenner timers are left alone", 2, 9, 0, 0, false, 7777, with({{"REGFIRE_T", 7777}})},
    };
    for (const Case& c : cases) {
        PitWorld w;
        Game& g = w.g;
        // Every timer but VOLCANO_T and AMBIENCE_T is stopped before the call, and those two are
        // left out of the comparison, so only timers StartPitTimers itself starts or keeps are
        // compared.
        for (const auto& [name, t] : g.timers.all())
            if (name != "VOLCANO_T" && name != "AMBIENCE_T") g.timers.disable(name);
        g.CurrentFloor = static_cast<i16>(c.floor);
        g.Flags(fl::QuestNumber) = static_cast<i16>(c.quest);
        g.ChipLevels(chip::Xtcy110) = static_cast<i16>(c.chips110);
        g.ChipLevels(chip::Xtcy704) = static_cast<i16>(c.chips704);
        if (c.gum) w.Carry(item::OxygenChewingGum);
        // A REGFIRE_T already running at 7777 keeps its interval, and the expected set shows that
        // REGMOVE_T is then not started either.
        if (c.regfireRunning) g.timers.enable("REGFIRE_T", c.regfireRunning);
        StartPitTimers(g);
        Timers running;
        for (const auto& [name, t] : g.timers.all())
            if (t.enabled && name != "VOLCANO_T" && name != "AMBIENCE_T") running[name] = t.interval;
        EXPECT_EQ(running, c.expected) << c.name;
    }
}

// The secret gateways are marked on the tower map once the 204xtcy chips show them.
TEST(Entry, SecretGatewaysAreMarkedWithEnoughChips) {
    struct Case {
        // tile is the expected map grid value at the passage cell after the step; 0 means nothing
        // was marked.
        int floor, row, col, dir, code, chips204, tile;
    };
    // From the cases: the north gateway is marked (41) at 3 chips but not 2, the platforms'
    // gateway 54 (47) at 6 but not 5, and the barter gateway 67 not even at 8.
    const Case cases[] = {
        {2, 0, 3, N, 42, 3, 41}, {2, 0, 3, N, 42, 2, 0},   {11, 4, 0, W, 54, 6, 47},
        {11, 4, 0, W, 54, 5, 0}, {11, 3, 5, NE, 67, 8, 0},
    };
    for (const Case& c : cases) {
        PitWorld w;
        Game& g = w.g;
        w.Place(c.floor, c.row, c.col);
        w.Code(c.dir, c.code);
        // Five 206xtcy chips and both the tiger and the card admit every case, which the assertion
        // after the step requires.
        g.ChipLevels(chip::Xtcy206) = 5;
        g.ChipLevels(chip::Xtcy204) = static_cast<i16>(c.chips204);
        for (int item : {item::PaperTiger, item::CrystalAccessCard}) w.Carry(item);
        // SetMove fills the passage offset first, so the marked cell can be taken from the hero's
        // pixel position plus that offset, divided by 20, before the step moves him.
        SetMove(g, c.dir);
        const int cellRow = (g.HeroY + g.PassageY) / 20, cellCol = (g.HeroX + g.PassageX) / 20;
        w.Try(c.dir);
        ASSERT_TRUE(InPitWorld(g));
        EXPECT_EQ(g.MapGrid(c.floor, cellRow, cellCol), c.tile) << "code " << c.code << " chips " << c.chips204;
    }
}

// --- Leaving ----------------------------------------------------------------------

const std::vector<std::string> HeldBack = {
    Msg(""),
    Msg("The bearded straggly haired dude is back! Yer I knew it, Feck,"),
    Msg(" I remember now. I meant to tell you that you can't get back In"),
    Msg("  without the Item from Out there!"),
    Msg(""),
    Sound(34),
    Msg("The way is blocked by chunks of sulphurous boulders!"),
};

TEST(WayBack, EachRoadWantsItsReturnItem) {
    struct Case {
        const char* name;
        int floor, row, col, dir;
        // A diagonal road has no way back laid, so for that case the test writes SulphurWayBack
        // into the exit of the hero's square for dir.
        bool laid;  // false: the test lays a way back on this diagonal road
        std::vector<int> items;
        bool left;
        int room[2];
    };
    // Each Wind Road wants its own item: the tiger's testicles take the hero out of the north road
    // but not out of the east one, which wants the nuts.
    const Case cases[] = {
        {"north with the testicles", 2, -1, 3, S, true, {item::TigerTesticles}, true, {0, 3}},
        {"east with the testicles only", 2, 2, 6, W, true, {item::TigerTesticles}, false, {}},
        {"east with the nuts", 2, 2, 6, W, true, {item::MonkeysNuts}, true, {2, 5}},
        {"south with the tongue", 2, 5, 2, NE, true, {item::OxTongue}, true, {4, 3}},
        {"west with the claw", 2, 2, -1, SE, true, {item::DragonClaw}, true, {3, 0}},
        {"a diagonal road has no return item",
         2,
         -1,
         6,
         SW,
         false,
         {item::TigerTesticles, item::MonkeysNuts, item::OxTongue, item::DragonClaw},
         false,
         {}},
        {"the platforms want nothing", 11, 5, 2, NE, true, {}, true, {4, 3}},
    };
    for (const Case& c : cases) {
        PitWorld w;
        Game& g = w.g;
        w.Stand(c.floor, c.row, c.col);
        if (!c.laid) w.PitCode(c.dir, ex::SulphurWayBack);
        for (int item : c.items) w.Carry(item);
        // The pit timers are started so that a held-back hero can be seen to keep them and a
        // leaving one to lose them.
        StartPitTimers(g);
        w.Try(c.dir);
        const auto t = w.Timeline();
        if (!c.left) {
            // Held back, the timeline is exactly the straggler's lines, the horn and the boulders
            // line, and the hero keeps his square.
            EXPECT_EQ(t, HeldBack) << c.name;
            EXPECT_TRUE(HeroOnRoad(g)) << c.name;
            EXPECT_EQ(g.HeroRow, c.row);
            EXPECT_TRUE(g.timers.enabled("OXYGEN_T")) << "held back, the pit timers run on";
            continue;
        }
        const bool crystal = c.floor == 11;
        // Only the first four lines are fixed; the fifth must start with the step line and the
        // last with the monitor dialog, and the lines between are not checked.
        const std::vector<std::string> leaving = {
            Msg(""),
            Msg(crystal ? "Returning to Zorvanne Tower floor 9 ... Bitching! Feckin Crystal Softcocks."
                        : "Returning to Zorvanne Tower ... Phew! Feckin Quartz Softcocks."),
            Msg(""), Sound(24)};
        ASSERT_GE(t.size(), leaving.size() + 1) << c.name;
        EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 4), leaving) << c.name;
        EXPECT_EQ(t[4].rfind("msg  ~  You move ", 0), 0u) << c.name;
        EXPECT_EQ(t.back().rfind("dialog Wall mounted Monitor Screen|", 0), 0u) << c.name;
        EXPECT_FALSE(InPitWorld(g));
        EXPECT_EQ(g.CurrentFloor, c.floor);
        EXPECT_EQ(g.HeroRow, c.room[0]);
        EXPECT_EQ(g.HeroCol, c.room[1]);
        // A tower room's pixel spot is 100 per room plus 40: room (0, 3) gives x 340 and y 40.
        EXPECT_EQ(g.HeroX, 100 * c.room[1] + 40);
        EXPECT_EQ(g.HeroY, 100 * c.room[0] + 40);
        EXPECT_EQ(g.Exits(c.floor, c.room[0], c.room[1], ex::Visited), 1) << "the room is seen";
        // The count stands at 100 when the pit timers stop (see
        // StopsThePitTimersBeforeTheStepIsCounted), so 101 shows the step back was counted once,
        // as a tower move.
        EXPECT_EQ(g.Flags(fl::MoveCount), 101) << "the step back is a tower move";
        // The floor label names floor 9 after the platforms and floor 0 after the Sulphur Pits.
        EXPECT_EQ(g.form["Label8"].caption, crystal ? " 9 " : " 0 ");
        EXPECT_EQ(g.form["Label16"].caption, " Zorvanne Tower ");
        EXPECT_TRUE(g.form["Label16"].visible);
        EXPECT_FALSE(w.AnyPitOnlyTimer()) << c.name;
    }
}

// The way back is remembered on the road's map, as a secret way, only while the map is
// shown and the 204xtcy chips show the world's secret passages; only in the world left.
TEST(WayBack, IsMarkedOnTheRoadMapWithEnoughChips) {
    struct Case {
        // layer0 and layer1 are the expected pit map values in each world's layer: 299 plus the
        // direction for the Sulphur Pits and 319 plus it for the platforms, so NE (3) gives 302
        // and 322.
        int floor, row, col, dir, item, mapShown, chips204, layer0, layer1;
    };
    // Marking needs the road map shown and at least 3 204xtcy chips in the Sulphur Pits or 6 on
    // the platforms; with 8 chips and the map hidden nothing is marked, and the other world's
    // layer stays 0.
    const Case cases[] = {
        {2, 5, 2, NE, item::OxTongue, 1, 3, 299 + NE, 0},
        {2, 5, 2, NE, item::OxTongue, 1, 2, 0, 0},
        {2, 5, 2, NE, item::OxTongue, 0, 8, 0, 0},
        {11, 5, 2, NE, -1, 1, 6, 0, 319 + NE},
        {11, 5, 2, NE, -1, 1, 5, 0, 0},
    };
    for (const Case& c : cases) {
        PitWorld w;
        Game& g = w.g;
        w.Stand(c.floor, c.row, c.col);
        // -1 carries nothing; the platforms' way back wants no item.
        if (c.item >= 0) w.Carry(c.item);
        g.Flags(fl::RoadMapShown) = static_cast<i16>(c.mapShown);
        g.ChipLevels(chip::Xtcy204) = static_cast<i16>(c.chips204);
        SetMove(g, c.dir);
        // The cell is taken before the step, while the hero and the passage offset still describe
        // the square he leaves.
        const int row = pit::CellRowOf(g.HeroY + g.PassageY), col = pit::CellColOf(g.HeroX + g.PassageX);
        w.Try(c.dir);
        ASSERT_FALSE(InPitWorld(g));
        EXPECT_EQ(g.PitMapGrid(0, row, col), c.layer0) << "floor " << c.floor << " chips " << c.chips204;
        EXPECT_EQ(g.PitMapGrid(1, row, col), c.layer1) << "floor " << c.floor << " chips " << c.chips204;
    }
}

// The day's end that the step back may bring shows dialogs and saves: the pit timers
// are already stopped when the step is counted.
TEST(WayBack, StopsThePitTimersBeforeTheStepIsCounted) {
    PitWorld w;
    Game& g = w.g;
    w.Stand(11, -1, 1);
    StartPitTimers(g);
    std::map<std::string, int> countWhenStopped;
    // Records the move count at the first stop of each timer only, so a later disable of the same
    // timer cannot overwrite it.
    g.timers.onChange = [&](const std::string& name) {
        if (!g.timers.enabled(name) && !countWhenStopped.count(name)) countWhenStopped[name] = g.Flags(fl::MoveCount);
    };
    w.Try(S);
    // Cleared so that no later timer change reaches the lambda, whose captured map is destroyed
    // before w.
    g.timers.onChange = nullptr;
    ASSERT_FALSE(InPitWorld(g));
    for (const char* t : pit::OnlyTimers) {
        ASSERT_TRUE(countWhenStopped.count(t)) << t;
        // Every pit-only timer must already be stopped while the count is still 100, before the
        // step raises it to 101.
        EXPECT_EQ(countWhenStopped[t], 100) << t;
    }
    EXPECT_EQ(g.Flags(fl::MoveCount), 101);
}

// A game saved in a pit world (the pit quest stages save there) loads with the hero on
// his road and the pit timers started as entering starts them.
TEST(PitSave, LoadsWithThePitTimersRunning) {
    PitWorld w;
    Game& g = w.g;
    // The hero's name names the save file, which the test removes at its end.
    g.ZorvName = "PitSaver";
    g.ChipLevels(chip::Xtcy110) = 2;
    w.Stand(2, -3, 2);
    StartPitTimers(g);
    ASSERT_TRUE(SaveGame(g, 1));

    // Back in the tower, the pit timers stopped, before the load.
    w.Place(2, 0, 3);
    g.Flags(fl::InPits) = 0;
    SulphurExit(g);
    g.ChipLevels(chip::Xtcy110) = 0;
    ASSERT_EQ(LoadGame(g, 1), LoadResult::Loaded);
    EXPECT_TRUE(HeroOnRoad(g));
    EXPECT_EQ(g.HeroRow, -3);
    EXPECT_EQ(w.Enabled("ENTREGEN_T"), 30000);
    EXPECT_EQ(w.Enabled("OXYGEN_T"), 20000);
    EXPECT_EQ(w.Enabled("XTCY110_T"), 50000);
    EXPECT_EQ(w.Enabled("RADIATION_T"), 4000);
    std::filesystem::remove(SoundFolder() / "PitSaver.use");
}

// The labels while the hero is in a pit world: the floor label names his road (the
// Sulphur Pits keep the Wind Road of the gateway) or platform, and the area label is
// hidden, as entering leaves them; a look after a road's automap card and a quest save
// loaded from the Fail Safe list put them back so, and a step keeps them so.
TEST(PitLabels, ALookAfterACardAndAQuestLoadNameTheRoadAsEnteringDid) {
    struct Gateway {
        // One way in for each world and road: its square and code, the chips it wants, the
        // guardian or access card, and the automap cards the look needs.
        const char* name;
        int floor, row, col, dir, code, chips206;
        std::vector<int> items;  // the guardian, the road's automap cards
        const char* card;        // the card's line in the map list
    };
    // clang-format off
    const Gateway gateways[] = {
        {"north", 2, 0, 3, N, 42, 1, {item::PaperTiger, item::NorthRoadAutomapCard}, "North Road Automap Card"},
        {"east", 2, 2, 5, E, 42, 2, {item::BambooMonkey, item::EastRoadAutomapCard}, "East Road Automap Card"},
        {"south", 2, 4, 3, SW, 42, 3, {item::PorcellanOx, item::SouthRoadAutomapCard}, "South Road Automap Card"},
        {"west", 2, 3, 0, NW, 42, 4, {item::ChinaDragon, item::WestRoadAutomapCard}, "West Road Automap Card"},
        {"platform 5", 11, 3, 5, NE, 67, 0, {item::EastRoadAutomapCard, item::Crystal5AutomapCard},
         "Crystal 5 Automap Card"},
        {"platform 1", 11, 4, 0, W, 54, 5,
         {item::CrystalAccessCard, item::WestRoadAutomapCard, item::Crystal1AutomapCard}, "Crystal 1 Automap Card"},
    };
    // clang-format on
    for (const Gateway& gw : gateways) {
        // The trace names the gateway in every failure inside the loop, since the cases share one
        // test.
        SCOPED_TRACE(gw.name);
        PitWorld w;
        Game& g = w.g;
        g.ZorvName = "PitLabel";
        w.Place(gw.floor, gw.row, gw.col);
        w.Code(gw.dir, gw.code);
        g.ChipLevels(chip::Xtcy206) = static_cast<i16>(gw.chips206);
        for (int i : gw.items) w.Carry(i);
        w.Try(gw.dir);
        ASSERT_TRUE(HeroOnRoad(g));
        // The caption entry leaves is kept to compare against after the look and after the load.
        const std::string entered = g.form["Label8"].caption;
        ASSERT_FALSE(g.form["Label16"].visible);

        // The road's card from the Activate Map list: its zone and the world's area.
        w.ui.dialogAnswers.push_back({DialogAnswer::DoubleClick, gw.card});
        g.RunEvent([&] { mnuCompMap_Click(g); });
        ASSERT_EQ(g.Zoning, -1);
        EXPECT_TRUE(g.form["Label16"].visible);

        // The look, Zone with 0, must restore the floor label entry left and hide the area label
        // again.
        g.RunEvent([&] { Zone(g, 0); });
        EXPECT_EQ(g.form["Label7"].caption, " Floor ");
        EXPECT_EQ(g.form["Label8"].caption, entered);
        EXPECT_FALSE(g.form["Label16"].visible);

        // One step along the road: the platforms name the platform reached, and nothing
        // lies over the name.
        const int layer = pit::LayerOf(gw.floor), path = gw.floor == 2 ? 40 : 51;
        int dir = 0;
        for (int d = 1; d <= 8 && !dir; ++d)
            if (g.PitExits(layer, g.HeroRow + 5, g.HeroCol + 6, d) == path) dir = d;
        ASSERT_NE(dir, 0);
        w.Try(dir);
        ASSERT_TRUE(HeroOnRoad(g));
        // The Sulphur Pits keep the Wind Road named on entry; the platforms name the platform of
        // the road now stood on.
        const std::string walked = gw.floor == 2 ? entered : pit::PlatformLabel(g.Flags(fl::PitRoad));
        EXPECT_EQ(g.form["Label8"].caption, walked);
        EXPECT_FALSE(g.form["Label16"].visible);

        // A quest save of this square, loaded from the Fail Safe list in the tower.
        ASSERT_TRUE(SaveGame(g, -9));
        w.Place(2, 2, 2);
        g.Flags(fl::InPits) = 0;
        // NameHeroPlace gives the tower labels first, so the load must be what puts the road's
        // labels back.
        g.RunEvent([&] { NameHeroPlace(g); });
        ASSERT_EQ(g.form["Label8"].caption, " 0 ");
        ASSERT_TRUE(g.form["Label16"].visible);
        g.RunEvent([&] { LoadFail(g, "      Quest save game 9:  01/03/2026 10:00:00"); });
        ASSERT_TRUE(HeroOnRoad(g));
        EXPECT_EQ(g.form["Label8"].caption, walked);
        EXPECT_FALSE(g.form["Label16"].visible);
        std::filesystem::remove(SoundFolder() / "PitLabel.9");
    }
}

}  // namespace
}  // namespace zorv::test
