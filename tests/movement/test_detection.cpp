// The exits line of the 201xtcy chips and the VIP detection lines of the 202xtcy
// chips: what each chip level shows, where the chips are out of range, and which
// labels a display leaves alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/exit_codes.h"
#include "movement/detection.h"
#include "support/quiet_world.h"

namespace zorv::test {
namespace {

// Direction numbers 1 to 10, in the order the exits caption lists them.
constexpr int NW = 1, N = 2, NE = 3, E = 4, SE = 5, S = 6, SW = 7, W = 8, Up = 9, Down = 10;
// Code 3 never shows as an exit, so it walls off every direction a case leaves unset.
constexpr int Wall = 3;

// The hero in room (2, 3) of a tower floor, every way of it a wall.
void TowerRoom(QuietWorld& w, int floor) {
    w.Place(floor, 2, 3);
    w.g.Flags(fl::InPits) = 0;
    // All ten ways are walled, so only the codes a case sets can count.
    for (int d = 1; d <= 10; ++d) w.Code(d, Wall);
}

// The hero on pit square (1, 8) of the Sulphur Pits (floor 2) or of the Crystal
// Platforms (floor 11), both layers walled all round.
void PitSquare(QuietWorld& w, int floor) {
    w.g.CurrentFloor = static_cast<i16>(floor);
    w.g.HeroRow = 1;
    w.g.HeroCol = 8;
    w.g.Flags(fl::InPits) = -1;
    for (int d = 1; d <= 10; ++d) {
        // PitExits takes row + 5 and column + 6, so square (1, 8) is index (6, 14). Layer 0 is
        // walled with the sulphur code and layer 1 with the crystal code.
        w.g.PitExits(0, 1 + 5, 8 + 6, d) = ex::SulphurWall;
        w.g.PitExits(1, 1 + 5, 8 + 6, d) = ex::CrystalWall;
    }
}
void PitCode(QuietWorld& w, int layer, int d, int code) {
    w.g.PitExits(layer, 1 + 5, 8 + 6, d) = static_cast<i16>(code);
}

// One world serves every row; only the floor, the pits flag and the chip count change between
// rows.
TEST(DetectionRange, EachPlaceAsksForItsOwnChips) {
    struct Case {
        int floor;
        bool pits;
        int chips;
        bool out;
    };
    // clang-format off
    const Case cases[] = {
        {8, false, 0, false},  // no chips is the display's own business, not range
        {15, false, 1, false}, {16, false, 2, true}, {16, false, 0, true}, {18, false, 3, false},
        {20, false, 2, true},  {21, false, 1, false},
        {2, true, 3, true},    {2, true, 4, false},  {2, false, 1, false},
        {33, false, 4, true},  {37, false, 4, true}, {35, false, 5, false}, {38, false, 1, false},
        // The platforms pass the pit-world test with 4 and 5 and fail their own.
        {11, true, 3, true},   {11, true, 4, true},  {11, true, 5, true},   {11, true, 6, false},
        {11, false, 1, false},
    };
    // clang-format on
    QuietWorld w;
    for (const Case& c : cases) {
        w.g.CurrentFloor = static_cast<i16>(c.floor);
        w.g.Flags(fl::InPits) = c.pits ? -1 : 0;
        // True when the place needs more chips than given. For example, floor 2 in the pits is out
        // of range with 3 chips and in range with 4, while floor 2 outside the pits is in range
        // with 1.
        EXPECT_EQ(DetectionOutOfRange(w.g, c.chips), c.out)
            << "floor " << c.floor << (c.pits ? " in the pits" : "") << " with " << c.chips << " chips";
    }
}

// One row of the exits table: the place set-up, the chip count, the expected caption and the
// palette colours. A listed exit shows 14 on 9; anything else shows 15 on 8.
struct ExitsCase {
    const char* name;
    std::function<void(QuietWorld&)> where;
    int chips;
    std::string caption;
    int fore, back;  // palette numbers
};

// Builds a set-up that walls the tower room and then opens the listed directions with their codes.
// floor and codes are copied into the lambda.
std::function<void(QuietWorld&)> Tower(int floor, std::vector<std::pair<int, int>> codes) {
    return [floor, codes](QuietWorld& w) {
        TowerRoom(w, floor);
        for (auto [d, code] : codes) w.Code(d, code);
    };
}
// The same for a pit square, with separate codes for layer 0 and layer 1.
std::function<void(QuietWorld&)> Pit(int floor, std::vector<std::pair<int, int>> layer0,
                                     std::vector<std::pair<int, int>> layer1) {
    return [=](QuietWorld& w) {
        PitSquare(w, floor);
        for (auto [d, code] : layer0) PitCode(w, 0, d, code);
        for (auto [d, code] : layer1) PitCode(w, 1, d, code);
    };
}

const std::string OutOfRange = "Exits: You are out of range for your detection level.";
const std::string NeedsChips = "Exits: This display requires 201xtcy chips from Bocko ...";
const std::string NoExits = "Exits:  There are no visible exits.";

// Run one after the other on one game, so each caption and colour is seen to replace
// whatever the case before left.
// clang-format off
const std::vector<ExitsCase> ExitsCases = {
    {"no chips in the Abbey", Tower(18, {{N, 0}}), 0, OutOfRange, 15, 8},
    {"no chips elsewhere", Tower(8, {{N, 0}}), 0, NeedsChips, 15, 8},
    {"one chip, plain passages", Tower(8, {{N, 0}, {E, 47}, {Down, 9}}), 1, "Exits:  North,  East,  Down", 14, 9},
    {"a wall everywhere", Tower(8, {}), 1, NoExits, 15, 8},
    {"every direction in order", Tower(8, {{NW, 0}, {N, 2}, {NE, 4}, {E, 6}, {SE, 7}, {S, 9}, {SW, 29}, {W, 32}, {Up, 47}, {Down, 0}}),
     1, "Exits:  Northwest,  North,  Northeast,  East,  Southeast,  South,  Southwest,  West,  Up,  Down", 14, 9},
    {"the Abbey with 3 chips", Tower(20, {{N, 0}, {Up, 0}}), 3, "Exits:  North,  Up", 14, 9},
    {"the Abbey with 2 chips", Tower(20, {{N, 0}, {Up, 0}}), 2, OutOfRange, 15, 8},
    // Some ways need more chips: 25 two, 17 and 23 three, 40 four, 21 and 28 five.
    {"chip-bound codes, 1 chip", Tower(8, {{NW, 25}, {N, 17}, {NE, 23}, {E, 40}, {SE, 21}, {S, 28}}), 1, NoExits, 15, 8},
    {"chip-bound codes, 2 chips", Tower(8, {{NW, 25}, {N, 17}, {NE, 23}, {E, 40}, {SE, 21}, {S, 28}}), 2,
     "Exits:  Northwest", 14, 9},
    {"chip-bound codes, 3 chips", Tower(8, {{NW, 25}, {N, 17}, {NE, 23}, {E, 40}, {SE, 21}, {S, 28}}), 3,
     "Exits:  Northwest,  North,  Northeast", 14, 9},
    {"chip-bound codes, 4 chips", Tower(8, {{NW, 25}, {N, 17}, {NE, 23}, {E, 40}, {SE, 21}, {S, 28}}), 4,
     "Exits:  Northwest,  North,  Northeast,  East", 14, 9},
    {"chip-bound codes, 5 chips", Tower(8, {{NW, 25}, {N, 17}, {NE, 23}, {E, 40}, {SE, 21}, {S, 28}}), 5,
     "Exits:  Northwest,  North,  Northeast,  East,  Southeast,  South", 14, 9},
    // Walls the gate refuses are listed; ways it takes may be hidden.
    {"refused codes listed", Tower(8, {{N, 30}, {E, 33}, {S, 34}, {W, 57}}), 1, "Exits:  North,  East,  South,  West", 14, 9},
    {"hidden ways", Tower(8, {{NW, 49}, {N, 48}, {NE, 62}, {E, 99}, {SE, 20}, {S, 1}, {SW, 98}, {W, 35}, {Up, 60}, {Down, 42}}),
     40, NoExits, 15, 8},
    {"a code nobody writes", Tower(8, {{N, 11}, {E, 31}}), 40, NoExits, 15, 8},
    {"floor 38 hides plain passages", Tower(38, {{NW, 0}, {N, 2}, {NE, 4}, {E, 6}, {SE, 7}, {S, 9}, {W, 47}}), 40, NoExits, 15, 8},
    {"floor 45, codes 21 and 28 with 5", Tower(45, {{N, 0}, {E, 21}, {Up, 28}}), 5, "Exits:  East,  Up", 14, 9},
    {"floor 45, codes 21 and 28 with 4", Tower(45, {{N, 0}, {E, 21}, {Up, 28}}), 4, NoExits, 15, 8},
    {"the House with 4 chips", Tower(35, {{N, 0}}), 4, OutOfRange, 15, 8},
    {"the House with 5 chips", Tower(35, {{N, 0}, {SE, 21}}), 5, "Exits:  North,  Southeast", 14, 9},
    // The pit worlds read their own layer at the hero's square.
    {"Sulphur Pits with 4 chips", Pit(2, {{E, 40}, {W, 44}, {S, 41}}, {{N, 0}}), 4, "Exits:  East", 14, 9},
    {"Sulphur Pits with 3 chips", Pit(2, {{E, 40}}, {}), 3, OutOfRange, 15, 8},
    {"Crystal Platforms with 5 chips", Pit(11, {}, {{E, 51}}), 5, OutOfRange, 15, 8},
    {"Crystal Platforms with 6 chips", Pit(11, {{N, 40}}, {{NW, 50}, {N, 51}, {NE, 52}, {E, 53}, {SE, 55}, {S, 56}}), 6,
     NoExits, 15, 8},
};
// clang-format on

TEST(Check201, CaptionAndColoursByPlaceCodesAndChips) {
    // One world serves all cases, so each case's caption and colours must replace those of the
    // case before.
    QuietWorld w;
    for (const ExitsCase& c : ExitsCases) {
        c.where(w);
        // Slot 14 of ChipLevels holds the chip count this display reads.
        w.g.ChipLevels(14) = static_cast<i16>(c.chips);
        Check201(w.g);
        // Label1 carries the exits line and its colours.
        const Control& label = w.g.form["Label1"];
        EXPECT_EQ(label.caption, c.caption) << c.name;
        EXPECT_EQ(label.fore, ColourOf(c.fore)) << c.name;
        EXPECT_EQ(label.back, ColourOf(c.back)) << c.name;
    }
}

TEST(Check201, ReadsOnlyTheHerosRoomAndTheDisplaysOwnChips) {
    QuietWorld w;
    TowerRoom(w, 8);
    w.g.Exits(8, 2, 4, N) = 0;  // the room east of his
    w.g.Exits(9, 2, 3, N) = 0;  // the room above
    w.g.ChipLevels(18) = 9;     // 205xtcy chips show nothing here
    w.g.ChipLevels(14) = 1;
    // Only the hero's room counts. The ways opened in the neighbouring rooms and the other chips
    // leave this all-wall room with no exits.
    Check201(w.g);
    EXPECT_EQ(w.g.form["Label1"].caption, NoExits);
}

// --- The VIP detection lines -------------------------------------------------------

struct DetectionText {
    // The label name, the palette number of its text, and its captions for an absent and a present
    // VIP.
    const char* label;
    int colour;
    const char* absent;
    const char* present;
};
// clang-format off
const DetectionText Texts[10] = {
    {"Label2", 5, " Vip chip 1: There is no Crow Lord on this floor ...", " Vip chip 1: The Crow Lord is on this floor ..."},
    {"Label9", 6, " Vip chip 2: There is no Head Honcho on this floor ...", " Vip chip 2: Head Honcho located on this Floor!"},
    {"Label10", 8, " Vip chip 3: There are no souls on this floor ...", " Vip chip 3: Souls are located on this Floor!"},
    {"Label11", 3, " Vip chip 4: Even is not on this floor ...", " Vip chip 4: Even is on this floor ..."},
    {"Label12", 2, " Vip chip 5: The Dark Hemp Piper is not on this floor ...",
     " Vip chip 5: The Dark Hemp Piper is on this floor ..."},
    {"Label13", 4, " Vip chip 6: Mr Nobody or the Enigma Master are not on this floor ...",
     " Vip chip 6: The Enigma Master or Mr Nobody are on this floor ..."},
    {"Label14", 1, " Vip chip 7: Morvo or Wendo and Kurtax are not on this floor ...",
     " Vip chip 7: Morvo or Wendo and Kurtax are on this floor ..."},
    {"Label15", 9, " Vip chip 8: Big Gay Bexa is not on this floor ...", " Vip chip 8: Big Gay Bexa is on this floor ..."},
    {"Label17", 12, " Vip chip 9: There are no Cubes on this floor ...", " Vip chip 9: There is a Cube is on this floor ..."},
    {"Label18", 10, " Vip chip 10: The Surgery is not on this floor ...", " Vip chip 10: The Surgery is on this floor ..."},
};
// clang-format on

const std::string Untouched = "(untouched)";

// Marks every detection label so that a line the display does not write shows.
void MarkLabels(Game& g) {
    // Every detection label gets a caption and colours that no display writes. Only Label2 starts
    // visible.
    for (const DetectionText& t : Texts) {
        Control& c = g.form[t.label];
        c.caption = Untouched;
        c.fore = 0x123456;
        c.back = 0x654321;
        c.visible = t.label == std::string("Label2");
    }
}

// A walled tower room on floor 12 with every detection label marked.
struct Floor12 {
    QuietWorld w;
    Floor12() {
        TowerRoom(w, 12);
        MarkLabels(w.g);
    }
    void Detect(int chips) {
        w.g.ChipLevels(15) = static_cast<i16>(chips);
        Check202(w.g);
    }
    // L counts from 1, matching the chip numbers in the captions.
    const Control& Line(int L) { return w.g.form[Texts[L - 1].label]; }
};

void ExpectLine(Floor12& f, int L, bool present, const std::string& context) {
    const Control& c = f.Line(L);
    const DetectionText& t = Texts[L - 1];
    EXPECT_EQ(c.caption, present ? t.present : t.absent) << context << ", line " << L;
    EXPECT_EQ(c.fore, ColourOf(t.colour)) << context << ", line " << L;
    // The back colour is 14 for a present VIP and 15 for an absent one; the text colour is the
    // line's own.
    EXPECT_EQ(c.back, ColourOf(present ? 14 : 15)) << context << ", line " << L;
    EXPECT_TRUE(c.visible) << context << ", line " << L;
}

TEST(Check202, NoChipLeavesEveryLabelAsItWas) {
    Floor12 f;
    f.w.g.form["Label2"].caption = " Vips: This display requires 202xtcy chips from Bocko ...";
    f.w.g.VipFloor(11) = 12;
    f.Detect(0);
    EXPECT_EQ(f.Line(1).caption, " Vips: This display requires 202xtcy chips from Bocko ...");
    for (int L = 2; L <= 10; ++L) {
        EXPECT_EQ(f.Line(L).caption, Untouched) << L;
        EXPECT_FALSE(f.Line(L).visible) << L;
    }
}

TEST(Check202, EachLevelWritesItsLinesAndNoMore) {
    // With 12 chips all ten lines are written. Nothing is placed, so every written line reads
    // absent.
    for (int m : {1, 3, 9, 10, 12}) {
        Floor12 f;
        f.Detect(m);
        for (int L = 1; L <= 10; ++L) {
            if (L <= m) {
                ExpectLine(f, L, false, "level " + std::to_string(m));
            } else {
                EXPECT_EQ(f.Line(L).caption, Untouched) << "level " << m << ", line " << L;
                // Unwritten lines keep the marker back colour 0x654321 and stay hidden.
                EXPECT_EQ(f.Line(L).back, 0x654321u) << "level " << m << ", line " << L;
                EXPECT_FALSE(f.Line(L).visible) << "level " << m << ", line " << L;
            }
        }
    }
}

// One condition for a detection line: the set-up, the line it concerns, and whether that line
// should then read present. In these cases honcho flags of 9990 and 9993 count as dead, while 0,
// 40 and 9989 count as alive. VIPs 22 and 35 are cubes; 36 is not.
struct Presence {
    const char* name;
    int line;
    std::function<void(Game&)> set;
    bool present;
};

// Puts VIP v on the given floor, floor 12 by default.
void Vip(Game& g, int v, int floor = 12) { g.VipFloor(v) = static_cast<i16>(floor); }
// Sets the floor, life and jewels of the entity at (c, t). In these cases a life from 9990 to 9999
// with jewels of 0 or more counts as a soul.
void DeadEntity(Game& g, int c, int t, int life, int jewels, int floor = 12) {
    g.EntityFloor(c, t) = static_cast<i16>(floor);
    g.EntityLife(c, t) = static_cast<i16>(life);
    g.EntityJewels(c, t) = static_cast<i16>(jewels);
}

// clang-format off
const std::vector<Presence> Presences = {
    {"Crow Lord hunting", 1, [](Game& g) { Vip(g, 47); g.Flags(fl::CrowLordStage) = 3; }, true},
    {"Crow Lord before the hunt", 1, [](Game& g) { Vip(g, 47); g.Flags(fl::CrowLordStage) = 2; }, false},
    {"Crow Lord hunting elsewhere", 1, [](Game& g) { Vip(g, 47, 13); g.Flags(fl::CrowLordStage) = 3; }, false},
    {"the Backpack at stage 2", 1, [](Game& g) { g.ItemLoc(6) = 12; g.Flags(fl::CrowLordStage) = 2; }, true},
    {"the Backpack at stage 3", 1, [](Game& g) { g.ItemLoc(6) = 12; g.Flags(fl::CrowLordStage) = 3; }, false},
    {"the Backpack carried", 1, [](Game& g) { g.ItemLoc(6) = 99; g.Flags(fl::CrowLordStage) = 2; }, false},
    {"a honcho not met yet", 2, [](Game& g) { Vip(g, 100); g.Flags(100) = 0; }, true},
    {"a live honcho", 2, [](Game& g) { Vip(g, 135); g.Flags(135) = 9989; }, true},
    {"a dead honcho", 2, [](Game& g) { Vip(g, 120); g.Flags(120) = 9990; }, false},
    {"a dead and a live honcho", 2, [](Game& g) { Vip(g, 101); g.Flags(101) = 9993; Vip(g, 102); g.Flags(102) = 40; }, true},
    {"a live honcho elsewhere", 2, [](Game& g) { Vip(g, 101, 11); g.Flags(101) = 40; }, false},
    {"a soul", 3, [](Game& g) { DeadEntity(g, 6, 10, 9990, 0); }, true},
    {"a soul at 9999", 3, [](Game& g) { DeadEntity(g, 0, 0, 9999, 3); }, true},
    {"a corpse drained", 3, [](Game& g) { DeadEntity(g, 2, 4, 9995, -1); }, false},
    {"a live entity", 3, [](Game& g) { DeadEntity(g, 2, 4, 500, 0); }, false},
    {"a body past 9999", 3, [](Game& g) { DeadEntity(g, 2, 4, 10000, 0); }, false},
    {"a soul elsewhere", 3, [](Game& g) { DeadEntity(g, 2, 4, 9995, 0, 13); }, false},
    {"Even", 4, [](Game& g) { Vip(g, 11); }, true},
    {"the Piper", 5, [](Game& g) { Vip(g, 0); }, true},
    {"the Enigma Master", 6, [](Game& g) { Vip(g, 21); }, true},
    {"Mr Nobody", 6, [](Game& g) { Vip(g, 15); }, true},
    {"Wendo and Kurtax", 7, [](Game& g) { Vip(g, 39); }, true},
    {"Morvo", 7, [](Game& g) { Vip(g, 12); }, true},
    {"Bexor", 8, [](Game& g) { Vip(g, 37); }, true},
    {"the first cube", 9, [](Game& g) { Vip(g, 22); }, true},
    {"the last cube", 9, [](Game& g) { Vip(g, 35); }, true},
    {"a VIP next to the cubes", 9, [](Game& g) { Vip(g, 36); }, false},
    {"the Surgery", 10, [](Game& g) { Vip(g, 74); }, true},
    {"the Surgery absent", 10, [](Game& g) { Vip(g, 74, 77); }, false},
};
// clang-format on

TEST(Check202, EachLineByItsCondition) {
    // Each presence gets a fresh floor and ten chips. Only its own line may read present; every
    // other line must read absent.
    for (const Presence& p : Presences) {
        Floor12 f;
        p.set(f.w.g);
        f.Detect(10);
        for (int L = 1; L <= 10; ++L) ExpectLine(f, L, L == p.line && p.present, p.name);
    }
}

TEST(Check202, EvenIsLeftAloneInThePits) {
    Floor12 f;
    f.w.g.CurrentFloor = 2;
    f.w.g.HeroRow = -3;
    f.w.g.HeroCol = 1;
    f.w.g.Flags(fl::InPits) = -1;
    f.w.g.VipFloor(11) = 2;
    f.w.g.VipFloor(0) = 2;
    f.Detect(10);
    EXPECT_EQ(f.Line(4).caption, Untouched);
    EXPECT_EQ(f.Line(4).fore, 0x123456u);
    EXPECT_FALSE(f.Line(4).visible);
    ExpectLine(f, 3, false, "pits");
    ExpectLine(f, 5, true, "pits");
    ExpectLine(f, 10, false, "pits");

    // Back in the tower the line is written again.
    f.w.g.Flags(fl::InPits) = 0;
    f.Detect(10);
    ExpectLine(f, 4, true, "tower");
}

TEST(Check202, ALineOnceReachedKeepsItsLastCaption) {
    Floor12 f;
    f.w.g.VipFloor(74) = 12;
    f.Detect(10);
    ExpectLine(f, 10, true, "ten chips");
    // Chips lost: the line is no longer written, so it shows what it showed.
    f.w.g.VipFloor(74) = 77;
    f.Detect(9);
    ExpectLine(f, 10, true, "nine chips");
}

}  // namespace
}  // namespace zorv::test
