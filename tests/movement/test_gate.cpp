// The movement gate: every rule in its order, by exit code, with what the player
// sees and hears, what is drawn and whether the move counts.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/quiet_world.h"

namespace zorv::test {
namespace {

// Msg and Dialog spell out timeline entries as they are compared below: a message line, or a
// dialog's caption and header followed by the floor, row and column it was shown at.
std::string Msg(const std::string& text) { return "msg  ~  " + text; }
std::string Dialog(const std::string& caption, const std::string& header, int floor, int row, int col) {
    return "dialog " + caption + "|" + header + " @" + std::to_string(floor) + "," + std::to_string(row) + "," +
           std::to_string(col);
}
// Caption shared by every refusal dialog in the cases below and by the dialogs the two spells show
// when they carry the hero through.
const std::string Authority = "Attention: respect my authoritae!";

// Directions as the move record numbers them.
constexpr int NW = 1, N = 2, E = 4, S = 6, W = 8, Up = 9, Down = 10;

// One parameterised gate case: a start floor, a direction and the exit code placed that way, a
// setup hook, and the whole expected outcome of a single step.
struct TowerCase {
    const char* name;
    int floor, dir, code;
    std::function<void(Game&)> prepare;  // spells and items
    bool counted;                        // the move was made and counted
    int room[3];                         // the hero's floor, row and column afterwards
    std::vector<std::string> timeline;   // what the player saw and heard, in order
    int passageTile;                     // recorded in the start room's passage cell (0: none)
    bool tailOnly = false;               // the pits may print their own lines first
};

// A flag of -1 marks a spell as active; the tests expect 0 once it has been spent.
void Wtw(Game& g) { g.Flags(fl::WalkThroughWalls) = -1; }
void Escape(Game& g) { g.Flags(fl::TrapEscape) = -1; }
std::function<void(Game&)> Carry(int item) {
    // Setting an item's location to 99 is how these cases put the item with the hero, which turns
    // a guarded stair into a secret passage.
    return [item](Game& g) { g.ItemLoc(item) = 99; };
}
// Setup hook for cases that need no spell and no item.
void Nothing(Game&) {}

// The hero starts in room (2, 2) of the given floor; East leads to (2, 3).
std::vector<TowerCase> TowerCases() {
    // These are the texts SetMove gives for East, Up and Down, as its own table further down
    // confirms.
    const std::string east = "You move East";
    const std::string up = "You climb Up to the next floor of Zorvanne Tower ...";
    const std::string down = "You climb Down to the next floor of Zorvanne Tower ...";
    // Several codes recur to show the order of the rules. Code 36 passes under either spell but is
    // a wall without one. Codes 20, 23 and 28 give a refusal dialog without their item and a
    // secret passage with it. The passage tile also varies with the outcome: an ordinary East step
    // leaves 13 and a blocked East step leaves 23.
    return {
        // T1: a gateway, refused by the pits, before either spell.
        {"T1 gateway refused",
         2,
         E,
         42,
         Nothing,
         false,
         {2, 2, 2},
         {Msg("The way to outside Zorvanne Tower is closed.")},
         0,
         true},
        {"T1 before Walk Through Walls",
         11,
         E,
         67,
         Wtw,
         false,
         {11, 2, 2},
         {Msg("The way to outside Zorvanne Tower is closed.")},
         0,
         true},
        {"T1 before Trap Escape",
         11,
         E,
         54,
         Escape,
         false,
         {11, 2, 2},
         {Msg("The way to outside Zorvanne Tower is closed.")},
         0,
         true},
        // T2: Trap Escape refuses every step Up, real stairs included.
        {"T2 Up through a passage",
         8,
         Up,
         0,
         Escape,
         false,
         {8, 2, 2},
         {Msg("You may Walk through Walls but not the Roof! Trap Escape still active.")},
         0},
        {"T2 Up real stairs",
         9,
         Up,
         99,
         Escape,
         false,
         {9, 2, 2},
         {Msg("You may Walk through Walls but not the Roof! Trap Escape still active.")},
         0},
        // T3: Walk Through Walls.
        {"T3 Up refused",
         8,
         Up,
         0,
         Wtw,
         false,
         {8, 2, 2},
         {Msg("You may Walk through Walls but not the Roof! Walk still active.")},
         0},
        {"T3 through a wall",
         8,
         E,
         3,
         Wtw,
         true,
         {8, 2, 3},
         {Msg(east), Dialog(Authority, " You walk out of the room!", 8, 2, 3)},
         0},
        {"T3 through the elevator code",
         8,
         E,
         60,
         Wtw,
         true,
         {8, 2, 3},
         {Msg(east), Dialog(Authority, " You walk out of the room!", 8, 2, 3)},
         0},
        {"T3 out of a trap room",
         8,
         E,
         36,
         Wtw,
         true,
         {8, 2, 3},
         {Msg(east), Dialog(Authority, " You walk out of the room!", 8, 2, 3)},
         33},
        {"T3 Down a floor",
         8,
         Down,
         26,
         Wtw,
         true,
         {7, 2, 2},
         {Msg(down), Dialog(Authority, " You walk out of the room!", 7, 2, 2)},
         0},
        // T4: Trap Escape takes the hero out of a trap room once.
        {"T4 out of a trap",
         8,
         E,
         36,
         Escape,
         true,
         {8, 2, 3},
         {Msg(east), Dialog(Authority, " You walk out of the trap!", 8, 2, 3)},
         33},
        {"T4 without the spell is a wall", 8, E, 36, Nothing, false, {8, 2, 2}, {Msg("The way is Blocked!")}, 23},
        // T5..T8: the refusal dialogs, whatever the direction.
        {"T5 elevator",
         14,
         Up,
         60,
         Nothing,
         false,
         {14, 2, 2},
         {Dialog(Authority, " You are stopped from going Up!", 14, 2, 2)},
         0},
        {"T5 elevator code on a side",
         14,
         E,
         60,
         Nothing,
         false,
         {14, 2, 2},
         {Dialog(Authority, " You are stopped from going Up!", 14, 2, 2)},
         0},
        {"T6 Bowels without the torch",
         2,
         Down,
         20,
         Nothing,
         false,
         {2, 2, 2},
         {Dialog(Authority, " You are stopped from going down to the Bowels!", 2, 2, 2)},
         0},
        {"T7 floor 4 without the Orb",
         5,
         Up,
         23,
         Nothing,
         false,
         {5, 2, 2},
         {Dialog(Authority, " You are stopped from going up to floor 4!", 5, 2, 2)},
         0},
        {"T8 floor 24 without the Medallion",
         25,
         Up,
         28,
         Nothing,
         false,
         {25, 2, 2},
         {Dialog(Authority, " You are stopped from going up to floor 24!", 25, 2, 2)},
         0},
        // With their item the guarded stairs are secret passages (T12).
        {"T6 with the torch",
         2,
         Down,
         20,
         Carry(5),
         true,
         {1, 2, 2},
         {"sound trapdoor.wav", Dialog("Secret Passage", " Excellent!", 2, 2, 2), Msg(down)},
         49},
        {"T7 with the Orb",
         5,
         Up,
         23,
         Carry(1),
         true,
         {6, 2, 2},
         {"sound trapdoor.wav", Dialog("Secret Passage", " Excellent!", 5, 2, 2), Msg(up)},
         48},
        {"T8 with the Medallion",
         25,
         Up,
         28,
         Carry(16),
         true,
         {26, 2, 2},
         {"sound trapdoor.wav", Dialog("Secret Passage", " Excellent!", 25, 2, 2), Msg(up)},
         48},
        // T12: secret passages and stairs.
        {"T12 code 48",
         4,
         E,
         48,
         Nothing,
         true,
         {4, 2, 3},
         {"sound trapdoor.wav", Dialog("Secret Passage", " Excellent!", 4, 2, 2), Msg(east)},
         43},
        {"T12 code 17 on floor 6",
         6,
         Down,
         17,
         Nothing,
         true,
         {5, 2, 2},
         {"sound trapdoor.wav", Dialog("Secret Passage", " Excellent!", 6, 2, 2), Msg(down)},
         0},
        {"T12 code 29 into the Abbey",
         21,
         Down,
         29,
         Nothing,
         true,
         {20, 2, 2},
         {"sound trapdoor.wav", Dialog("Secret Passage", " You have entered the Abbey of Saints!", 21, 2, 2),
          Msg(down)},
         0},
        {"T12 code 32 out of the Abbey",
         16,
         Down,
         32,
         Nothing,
         true,
         {15, 2, 2},
         {"sound trapdoor.wav", Dialog("Secret Passage", " You have left the Abbey of Saints!", 16, 2, 2), Msg(down)},
         0},
        {"T12 code 62 into the House", 32, Up, 62, Nothing, true, {33, 2, 2}, {"sound trapdoor.wav", Msg(up)}, 0},
        {"T12 code 99 stairs",
         9,
         Up,
         99,
         Nothing,
         true,
         {10, 2, 2},
         {"sound trapdoor.wav", Dialog("Secret Passage", " Excellent!", 9, 2, 2), Msg(up)},
         0},
        // T13: ordinary passages, with the House of Mirrors dialogs on the floor left.
        {"T13 code 0", 8, E, 0, Nothing, true, {8, 2, 3}, {Msg(east)}, 13},
        {"T13 code 2", 8, E, 2, Nothing, true, {8, 2, 3}, {Msg(east)}, 13},
        {"T13 code 4", 8, E, 4, Nothing, true, {8, 2, 3}, {Msg(east)}, 13},
        {"T13 code 6", 8, E, 6, Nothing, true, {8, 2, 3}, {Msg(east)}, 13},
        {"T13 code 7", 8, E, 7, Nothing, true, {8, 2, 3}, {Msg(east)}, 13},
        {"T13 code 9", 8, E, 9, Nothing, true, {8, 2, 3}, {Msg(east)}, 13},
        {"T13 code 21", 34, E, 21, Nothing, true, {34, 2, 3}, {Msg(east)}, 0},
        {"T13 code 25", 1, E, 25, Nothing, true, {1, 2, 3}, {Msg(east)}, 13},
        {"T13 code 47", 3, E, 47, Nothing, true, {3, 2, 3}, {Msg(east)}, 13},
        {"T13 code 49", 5, NW, 49, Nothing, true, {5, 1, 1}, {Msg("You move Northwest")}, 2},
        {"T13 into the House from below",
         32,
         Up,
         0,
         Nothing,
         true,
         {33, 2, 2},
         {Dialog("Secret Passage", " You have entered the House of Mirrors!", 32, 2, 2), Msg(up)},
         18},
        {"T13 into the House from above",
         38,
         Down,
         0,
         Nothing,
         true,
         {37, 2, 2},
         {Dialog("Secret Passage", " You have entered the House of Mirrors!", 38, 2, 2), Msg(down)},
         19},
        {"T13 out of the House below",
         33,
         Down,
         0,
         Nothing,
         true,
         {32, 2, 2},
         {Dialog("Secret Passage", " You have left the House of Mirrors!", 33, 2, 2), Msg(down)},
         19},
        {"T13 out of the House above",
         37,
         Up,
         0,
         Nothing,
         true,
         {38, 2, 2},
         {Dialog("Secret Passage", " You have left the House of Mirrors!", 37, 2, 2), Msg(up)},
         18},
        // T14: walls and every value no rule claims.
        {"T14 code 3", 8, E, 3, Nothing, false, {8, 2, 2}, {Msg("The way is Blocked!")}, 23},
        {"T14 code 11", 8, E, 11, Nothing, false, {8, 2, 2}, {Msg("The way is Blocked!")}, 23},
        {"T14 code 34", 8, E, 34, Nothing, false, {8, 2, 2}, {Msg("The way is Blocked!")}, 23},
        {"T14 code 46", 3, N, 46, Nothing, false, {3, 2, 2}, {Msg("The way is Blocked!")}, 21},
        {"T14 code 61", 15, Down, 61, Nothing, false, {15, 2, 2}, {Msg("The way is Blocked!")}, 29},
        {"T14 closed window 64", 34, NW, 64, Nothing, false, {34, 2, 2}, {Msg("The Window is Closed!")}, 20},
        // There is nothing above floor 53 nor below floor 0: a wall, even for the spell
        // (which refuses every step Up with its own line).
        {"Up from the top floor", 53, Up, 0, Nothing, false, {53, 2, 2}, {Msg("The way is Blocked!")}, 28},
        {"Up from the top floor under the spell",
         53,
         Up,
         0,
         Wtw,
         false,
         {53, 2, 2},
         {Msg("You may Walk through Walls but not the Roof! Walk still active.")},
         0},
        {"Down from floor 0 under the spell", 0, Down, 26, Wtw, false, {0, 2, 2}, {Msg("The way is Blocked!")}, 29},
    };
}

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const TowerCase& c, std::ostream* os) { *os << c.name; }

class TowerRule : public ::testing::TestWithParam<TowerCase> {};

TEST_P(TowerRule, ActsAsItsRuleSays) {
    const TowerCase& c = GetParam();
    QuietWorld w;
    Game& g = w.g;
    // The hero starts in room (2,2) of the case's floor, and the case's code is written on the
    // side that its direction leads to.
    w.Place(c.floor, 2, 2);
    w.Code(c.dir, c.code);
    c.prepare(g);
    // The walkers' steps come first: Even Harbek, Glebb and the Dark Hemp Piper draw
    // (Bocko and Zandu, far off the hero's floor, climb toward him without a draw).
    for (int walker = 0; walker < 3; ++walker) g.rnd.Queue(0.0);
    // 0.1 is below one half, so a secret passage picks trapdoor.wav, as EitherOfTwoSounds shows
    // with draws of 0.49 and 0.5.
    g.rnd.Queue(0.1);  // a secret passage's sound: the first of its two
    // The move count and the spell flag are read before the step, so the checks below compare
    // against them.
    const int moves = g.Flags(fl::MoveCount);
    const int wtw = g.Flags(fl::WalkThroughWalls);
    // SetMove fills PassageX and PassageY for this direction, so the pixel cell that holds the
    // passage tile can be worked out from the hero's position before the step moves him.
    SetMove(g, c.dir);
    // The cell is in pixels; dividing by 20 below turns it into a MapGrid row and column.
    const int cellX = g.HeroX + g.PassageX, cellY = g.HeroY + g.PassageY;

    w.Step(c.dir);

    const auto t = w.Timeline();
    if (c.tailOnly) {
        ASSERT_GE(t.size(), c.timeline.size());
        // t.end() minus the expected length gives the last lines. The ASSERT_GE above keeps that
        // iterator from reaching before begin().
        EXPECT_EQ(std::vector<std::string>(t.end() - static_cast<long>(c.timeline.size()), t.end()), c.timeline);
    } else {
        // Every other case must match the whole timeline exactly and in order.
        EXPECT_EQ(t, c.timeline);
    }
    // Counted Up and Down steps change the floor by one, for example T12 code 99 goes from floor 9
    // to 10. Refusals leave all three values unchanged.
    EXPECT_EQ(g.CurrentFloor, c.room[0]);
    EXPECT_EQ(g.HeroRow, c.room[1]);
    EXPECT_EQ(g.HeroCol, c.room[2]);
    // A counted step adds exactly one to MoveCount; a refusal adds nothing.
    EXPECT_EQ(g.Flags(fl::MoveCount), moves + (c.counted ? 1 : 0));
    // The tile is looked up on the start floor, not the floor reached, because Up and Down cases
    // end on another floor.
    EXPECT_EQ(g.MapGrid(c.floor, cellY / 20, cellX / 20), c.passageTile);
    if (c.counted) {
        EXPECT_EQ(g.Exits(g.CurrentFloor, g.HeroRow, g.HeroCol, 0), 1) << "the room reached is visited";
        EXPECT_EQ(g.Flags(fl::TrapEscape), 0) << "a completed step spends Trap Escape";
    }
    // A refused Up keeps the Walk Through Walls spell; a move through the spell spends it.
    if (wtw == -1) {
        EXPECT_EQ(g.Flags(fl::WalkThroughWalls), c.counted ? 0 : -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Gate, TowerRule, ::testing::ValuesIn(TowerCases()),
                         [](const ::testing::TestParamInfo<TowerCase>& i) {
                             // Any character that is not a letter or digit becomes '_' to make a
                             // legal test name, so "T1 gateway refused" becomes
                             // T1_gateway_refused. The cast to unsigned char keeps isalnum defined
                             // for negative char values.
                             std::string n = i.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// Order matters here. If the refused Up spent the spell, the East step into code 36 would be a
// plain wall, as in the T4 case without the spell, and the hero would stay in column 2.
TEST(Gate, TrapEscapeKeptByARefusedUpSpentByTheTrapStep) {
    QuietWorld w;
    w.Place(8, 2, 2);
    w.Code(Up, 99);
    w.Code(E, 36);
    w.g.Flags(fl::TrapEscape) = -1;
    w.Step(Up);
    EXPECT_EQ(w.g.Flags(fl::TrapEscape), -1);
    w.Step(E);
    EXPECT_EQ(w.g.Flags(fl::TrapEscape), 0);
    EXPECT_EQ(w.g.HeroCol, 3);
}

// The special moves and the elevator are their own business; the gate only must not
// refuse them as walls or hand them to another rule.
TEST(Gate, CaveVortexAndWindowCodesAreNotWalls) {
    // Code 98 is tried on floor 28 and the others on floor 34, each from column 5. Whatever else
    // happens, each must end with prompt colour 14, which the pit test calls the message colour,
    // and with no wall line and no refusal dialog.
    for (int code : {98, 1, 35, 65}) {
        QuietWorld w;
        w.Place(code == 98 ? 28 : 34, 2, 5);
        w.Code(E, code);
        w.Step(E);
        EXPECT_EQ(w.g.Flags(fl::PromptColour), 14) << code;
        for (const auto& line : w.Timeline()) {
            EXPECT_EQ(line.find("The way is Blocked!"), std::string::npos) << code;
            EXPECT_EQ(line.find(Authority), std::string::npos) << code;
        }
    }
}

// Under the spell a window code is no climb: it is the way out of the tower.
TEST(Gate, WalkingThroughAnOuterWindowIsAFall) {
    // Under the spell, code 35 from floor 20 is a fatal fall. The world is re-created, so the
    // position checked afterwards is the new world's start: floor 2, row 3, column 0, with the
    // spell cleared.
    QuietWorld w;
    w.Place(20, 2, 5);
    w.Code(E, 35);
    w.g.Flags(fl::WalkThroughWalls) = -1;
    w.Step(E);
    const auto t = w.Timeline();
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[0], Msg("You move East"));
    // An empty message line separates the move line from the death line.
    EXPECT_EQ(t[1], Msg(""));
    EXPECT_EQ(t[2], Msg(" You fall out of Zorvanne Tower to your DEATH!"));
    // The death re-created the world; the spell's dialog belongs to the old one.
    for (const auto& line : t) EXPECT_EQ(line.find("You walk out of the room"), std::string::npos);
    EXPECT_EQ(w.g.CurrentFloor, 2);
    EXPECT_EQ(w.g.HeroRow, 3);
    EXPECT_EQ(w.g.HeroCol, 0);
    EXPECT_EQ(w.g.Flags(fl::WalkThroughWalls), 0);
}

// With HeroAlive at 0 the gate produces no output and no move. MoveCount stays at 100, the same
// value the other tests see before any counted step.
TEST(Gate, DeadHeroStopsTheGate) {
    QuietWorld w;
    w.Place(8, 2, 2);
    w.Code(E, 0);
    SetMove(w.g, E);
    w.g.HeroAlive = 0;
    w.g.RunEvent([&] { CanHeroMove(w.g); });
    EXPECT_TRUE(w.Timeline().empty());
    EXPECT_EQ(w.g.HeroCol, 2);
    EXPECT_EQ(w.g.Flags(fl::MoveCount), 100);
}

// MoveDirection 0 is no direction at all. The gate must print nothing and leave the passage cell
// checked below at 0.
TEST(Gate, NoDirectionNoStep) {
    QuietWorld w;
    w.Place(8, 2, 2);
    w.g.MoveDirection = 0;
    w.g.RunEvent([&] { CanHeroMove(w.g); });
    EXPECT_TRUE(w.Timeline().empty());
    EXPECT_EQ(w.g.MapGrid(8, 12, 12), 0);
}

// In the zoom view the move waits for the glide: nothing is counted yet.
TEST(Gate, ZoomViewMoveLeavesTheWorkToTheGlide) {
    // From column 1, East sets HeroCol to 2 at once, but the step is not counted while the ZOOM_T
    // glide is pending. A step moves the zoom target by 160 pixels, as the SetMove table shows
    // with camera 320 and East target 480.
    QuietWorld w;
    Game& g = w.g;
    w.Place(8, 2, 1);
    g.ZoomView = 1;
    w.Code(E, 0);
    const long painted = w.level().paintCount();
    w.Step(E);
    EXPECT_EQ(g.HeroCol, 2);
    EXPECT_EQ(g.ZoomMovePending, 1);
    EXPECT_TRUE(g.timers.enabled("ZOOM_T"));
    EXPECT_EQ(g.Flags(fl::MoveCount), 100);
    EXPECT_EQ(g.ZoomTargetX, 320);
    EXPECT_EQ(g.ZoomTargetY, 320);
    EXPECT_EQ(w.level().paintCount(), painted) << "a horizontal zoom step draws nothing itself";
    EXPECT_EQ(g.MapGrid(8, 12, 9), 13) << "the passage is still remembered";
}

// A new game starts in the zoom view: the step completes when the glide arrives.
TEST(Gate, ZoomViewStepCountsWhenTheGlideArrives) {
    // Eight ticks of ZOOM_T complete the glide. Only then is the step counted, taking MoveCount
    // from 100 to 101, clearing the pending flag and bringing ZoomCameraX to the target 320. The
    // loop stops at 20 ticks, so a timer that never stops fails the test instead of hanging it.
    QuietWorld w;
    Game& g = w.g;
    w.Place(8, 2, 1);
    g.ZoomView = 1;
    w.Code(E, 0);
    w.Step(E);
    ASSERT_EQ(g.ZoomMovePending, 1);
    int ticks = 0;
    while (g.timers.enabled("ZOOM_T") && ticks < 20) {
        g.TimerTick("ZOOM_T");
        ++ticks;
    }
    EXPECT_EQ(ticks, 8);
    EXPECT_EQ(g.Flags(fl::MoveCount), 101);
    EXPECT_EQ(g.ZoomMovePending, 0);
    EXPECT_EQ(g.Flags(fl::ZoomCameraX), 320);
    // The next step goes through at once.
    w.Code(E, 3);
    w.Step(E);
    EXPECT_EQ(w.LastMessage(), " ~  The way is Blocked!");
}

// A refusal that paints no marker must not leave a glide target behind: the next
// step would glide diagonally toward a room the hero never entered.
TEST(Gate, ZoomViewRefusalLeavesTheTargetOnTheCamera) {
    QuietWorld w;
    Game& g = w.g;
    w.Place(2, 2, 2);
    g.ZoomView = 1;
    w.Code(N, 42);
    w.Step(N);
    EXPECT_EQ(w.LastMessage(), " ~  The way to outside Zorvanne Tower is closed.");
    // The refused step leaves the target at the camera's 320,320. The East step after it moves
    // only X, by 160 to 480, while Y stays at 320, so the glide is not diagonal.
    EXPECT_EQ(g.ZoomTargetX, 320);
    EXPECT_EQ(g.ZoomTargetY, 320);
    w.Code(E, 0);
    w.Step(E);
    EXPECT_EQ(g.ZoomTargetX, 480);
    EXPECT_EQ(g.ZoomTargetY, 320);
}

// --- The pits ---

struct PitCase {
    const char* name;
    // layer0 and layer1 are written into both pit layers at the same square and direction, so each
    // case also shows which layer the floor actually reads.
    int floor, layer0, layer1;
    // When roadMap is set, a refusal overwrites the marked cell with 0, or with 343 for boulders.
    // When it is not set, the cell keeps its 77.
    bool roadMap;
    bool refused;
    std::vector<std::string> timeline;  // refusals: how it ends; paths: how it begins
    int pitCell;                        // refusals: PitMapGrid at the passage cell afterwards
};

void PrintTo(const PitCase& c, std::ostream* os) { *os << c.name; }

class PitRule : public ::testing::TestWithParam<PitCase> {};

TEST_P(PitRule, ActsAsItsRuleSays) {
    const PitCase& c = GetParam();
    QuietWorld w;
    Game& g = w.g;
    g.Flags(fl::InPits) = -1;
    g.CurrentFloor = static_cast<i16>(c.floor);
    g.HeroRow = -3;
    g.HeroCol = 8;
    g.HeroX = 840;
    g.HeroY = -260;
    g.Flags(fl::HeroRoadRow) = 2;
    g.Flags(fl::HeroRoadCol) = 2;
    g.Flags(fl::RoadMapShown) = c.roadMap ? 1 : 0;
    // The hero's signed square (-3, 8), shifted by +5 rows and +6 columns, is stored at row 2,
    // column 14. That is why the codes go into PitExits(layer, 2, 14, E).
    g.PitExits(0, 2, 14, E) = static_cast<i16>(c.layer0);
    g.PitExits(1, 2, 14, E) = static_cast<i16>(c.layer1);
    // Floor 2 uses pit area 0; floor 11, the only other floor in these cases, uses area 1.
    const int area = c.floor == 2 ? 0 : 1;
    // Row (-260+500)/20 gives 12 and column (840+600+40)/20 gives 74; the 40 matches PassageX for
    // East in the SetMove table. Writing 77 there lets each case tell whether the refusal touched
    // the cell.
    const int row = (-260 + 500) / 20, col = (840 + 600 + 40) / 20;
    g.PitMapGrid(area, row, col) = 77;
    // 0.9 is above one half, so a secret path picks squeak2.wav, as the P2 timelines expect.
    g.rnd.Queue(0.9);
    w.Step(E);
    const auto t = w.Timeline();
    EXPECT_EQ(g.Flags(fl::MoveCount), 100) << "no pit step is counted";
    EXPECT_EQ(g.Flags(fl::PromptColour), 14) << "a pit refusal keeps the message colour";
    ASSERT_GE(t.size(), c.timeline.size());
    if (c.refused) {
        EXPECT_EQ(std::vector<std::string>(t.end() - static_cast<long>(c.timeline.size()), t.end()), c.timeline);
        EXPECT_EQ(g.PitMapGrid(area, row, col), c.pitCell);
        EXPECT_EQ(g.HeroCol, 8);
        // Only the boulder cases with the road map shown leave 343, and only in those cases is the
        // painted tile at (280, 240) also checked.
        if (c.pitCell == 343) {
            EXPECT_EQ(w.PaintedAt(280, 240), "Zorv600 343");
        }
    } else {
        EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + static_cast<long>(c.timeline.size())), c.timeline);
        // A path must never fall through to a boulder refusal line.
        for (const auto& line : t) EXPECT_EQ(line.find("boulders"), std::string::npos);
    }
}

const std::string Sulphurous = "The way is blocked by chunks of sulphurous boulders!";
const std::string Crystal = "The way is blocked by crystal boulders!";

// The P3 cases that hold another layer's code, 41 in layer 0 on floor 11 and 51 in layer 1 on
// floor 2, show that only the floor's own layer is read. Both are refused with that floor's
// boulder line.
INSTANTIATE_TEST_SUITE_P(Gate, PitRule,
                         ::testing::Values(
                             // P1: the way back, refused (no return item), ends in a boulder line.
                             PitCase{"P1_way_back_refused", 2, 41, 0, false, true, {Msg(Sulphurous)}, 77},
                             PitCase{"P1_crystal_way_back_refused", 11, 0, 55, true, true, {Msg(Crystal)}, 0},
                             // P2: paths, with the secret ones' sound first (no dialog in the pits).
                             PitCase{"P2_path", 2, 40, 0, false, false, {}, 0},
                             PitCase{"P2_secret_path", 2, 44, 0, false, false, {"sound squeak2.wav"}, 0},
                             PitCase{"P2_crystal_secret", 11, 0, 53, false, false, {"sound squeak2.wav"}, 0},
                             PitCase{"P2_crystal_secret_52", 11, 0, 52, false, false, {"sound squeak2.wav"}, 0},
                             // P3: the rest; only the layer of the hero's world counts.
                             PitCase{"P3_wall", 2, 39, 0, true, true, {Msg(Sulphurous)}, 0},
                             PitCase{"P3_boulders", 2, 43, 0, true, true, {Msg(Sulphurous)}, 343},
                             PitCase{"P3_boulders_map_hidden", 2, 43, 0, false, true, {Msg(Sulphurous)}, 77},
                             PitCase{"P3_layer0_way_back_on_floor_11", 11, 41, 50, false, true, {Msg(Crystal)}, 77},
                             PitCase{"P3_layer1_path_on_floor_2", 2, 0, 51, false, true, {Msg(Sulphurous)}, 77},
                             PitCase{"P3_crystal_boulders", 11, 0, 56, true, true, {Msg(Crystal)}, 343}),
                         [](const ::testing::TestParamInfo<PitCase>& i) { return std::string(i.param.name); });

// The P3 refusals print only their own line.
TEST(Gate, PitRefusalIsOneLine) {
    QuietWorld w;
    Game& g = w.g;
    g.Flags(fl::InPits) = -1;
    g.CurrentFloor = 2;
    g.HeroRow = -3;
    g.HeroCol = 8;
    // Code 39 is a layer-0 wall. The timeline must be exactly the one line, with nothing from the
    // pits before it.
    g.PitExits(0, 2, 14, E) = 39;
    w.Step(E);
    EXPECT_EQ(w.Timeline(), std::vector<std::string>{Msg(Sulphurous)});
}

// --- Secret passages ---

struct SecretCase {
    int floor, dir;
    bool inPits;
    const char* header;  // nullptr: no dialog
};

// The header depends on floor and direction. Floor 15 East and floor 21 Down enter the Abbey,
// while floor 16 Down and floor 20 Up leave it. Other moves on 16, 18 and 20, plus floor 32 Up and
// floor 38 Down, show no dialog. Floors 14 and 39 show " Excellent!". In the pits only the sound
// plays.
TEST(MoveSecret, SoundAndDialogByPlace) {
    const SecretCase cases[] = {
        {15, E, false, " You have entered the Abbey of Saints!"},
        {21, Down, false, " You have entered the Abbey of Saints!"},
        {16, Down, false, " You have left the Abbey of Saints!"},
        {20, Up, false, " You have left the Abbey of Saints!"},
        {16, E, false, nullptr},
        {20, Down, false, nullptr},
        {18, Up, false, nullptr},
        {32, Up, false, nullptr},
        {38, Down, false, nullptr},
        {14, E, false, " Excellent!"},
        {39, E, false, " Excellent!"},
        {2, E, true, nullptr},
        {11, E, true, nullptr},
    };
    for (const SecretCase& c : cases) {
        QuietWorld w;
        Game& g = w.g;
        g.CurrentFloor = static_cast<i16>(c.floor);
        g.MoveDirection = static_cast<i16>(c.dir);
        g.Flags(fl::InPits) = c.inPits ? -1 : 0;
        // 0.6 is at or above one half, so every case expects squeak2.wav.
        g.rnd.Queue(0.6);
        g.RunEvent([&] { MoveSecret(g); });
        std::vector<std::string> expected{"sound squeak2.wav"};
        if (c.header)
            expected.push_back("dialog Secret Passage|" + std::string(c.header) + " @" + std::to_string(c.floor) +
                               ",3,0");
        EXPECT_EQ(w.Timeline(), expected) << "floor " << c.floor << " direction " << c.dir;
        if (c.header) {
            EXPECT_EQ(w.ui.windows.back().lines, std::vector<std::string>{" Groovy !!!"});
        }
    }
}

TEST(MoveSecret, EitherOfTwoSounds) {
    QuietWorld w;
    w.g.CurrentFloor = 16;
    // Draws below 0.5 pick trapdoor.wav and draws from 0.5 up pick squeak2.wav, so 0.49 and 0.5
    // fall on either side of the split.
    w.g.rnd.Queue(0.49);
    w.g.rnd.Queue(0.5);
    MoveSecret(w.g);
    MoveSecret(w.g);
    ASSERT_EQ(w.ui.sounds.size(), 2u);
    EXPECT_EQ(w.ui.sounds[0].file, "trapdoor.wav");
    EXPECT_EQ(w.ui.sounds[1].file, "squeak2.wav");
    // The sound is started without waiting for it to finish.
    EXPECT_FALSE(w.ui.sounds[0].wait);
}

// --- The wall monitor ---

TEST(WallMonitor, HintByDrawAndProgress) {
    // The draw chooses a family of hints and the prepared stats choose the hint within it. The
    // damage pairs sit on either side of one threshold: 9 right-hand damage asks for 10+, while 10
    // moves on to left-hand accuracy. Every hint is one line in the same styled window.
    struct Case {
        double draw;
        std::function<void(Game&)> prepare;
        const char* line;
    };
    // clang-format off
    const Case cases[] = {
        {0.0, [](Game& g) { g.Flags(fl::RightHandAccuracy) = 5; }, " Get a Maximum Stamina of 300+ with 101xtcy chips using COINS!"},
        {0.0, [](Game& g) { g.Flags(fl::RightHandAccuracy) = 4; g.Stamina(11) = 20; },
         " Get a Maximum Stamina of 200+ with 101xtcy chips using COINS!"},
        {0.4, [](Game& g) { g.Flags(fl::LeftHandAccuracy) = 5; }, " Get a Right Hand Damage of 20+ with 103xtcy chips using OPALS!"},
        {0.4, [](Game& g) { g.Flags(fl::RightHandDamage) = 10; }, " Get a Left Hand Accuracy of 5+ with 703xtcy chips using EMERALDS!"},
        {0.4, [](Game& g) { g.Flags(fl::RightHandDamage) = 9; }, " Get a Right Hand Damage of 10+ with 103xtcy chips using OPALS!"},
        {0.7, [](Game& g) { g.Flags(fl::BazookaAccuracy) = 5; }, " Get a Left Hand Damage of 20+ with 104xtcy chips using PEARLS!"},
        {0.7, [](Game& g) { g.Flags(fl::LeftHandDamage) = 10; }, " Get a Bazooka Accuracy of 5+ with 701xtcy chips using SAPPHIRES!"},
        {0.7, [](Game& g) { g.Flags(fl::LeftHandDamage) = 9; }, " Get a Left Hand Damage of 10+ with 104xtcy chips using PEARLS!"},
    };
    // clang-format on
    for (const Case& c : cases) {
        QuietWorld w;
        c.prepare(w.g);
        w.g.rnd.Queue(c.draw);
        WallMonitor(w.g);
        ASSERT_EQ(w.ui.windows.size(), 1u);
        EXPECT_EQ(w.ui.windows[0].caption, "Wall mounted Monitor Screen");
        EXPECT_EQ(w.ui.windows[0].header, " Instructions from the ZorvOp ...");
        EXPECT_EQ(w.ui.windows[0].lines, std::vector<std::string>{c.line});
        EXPECT_TRUE(w.ui.lastStyled);
        EXPECT_EQ(w.ui.lastListFore, ColourOf(0));
        EXPECT_EQ(w.ui.lastListBack, ColourOf(14));
    }
}

TEST(WallMonitor, StaminaAbove199AsksForAccuracy) {
    QuietWorld w;
    w.g.Initiative(11) = 20;  // the hero's initiative feeds his maximum stamina
    // The assertion makes the premise fail visibly if initiative no longer lifts maximum stamina
    // above 199, instead of the hint check failing for an unclear reason.
    ASSERT_GT(MaxStamina(w.g), 199);
    w.g.rnd.Queue(0.0);
    WallMonitor(w.g);
    EXPECT_EQ(w.ui.windows.at(0).lines.at(0), " Get a Right Hand Accuracy of 5+ with 702xtcy chips using RUBIES!");
}

// --- The move record ---

TEST(SetMove, FillsTheRecordOfEachDirection) {
    // With the camera at (320, 480), each axis a direction moves along gets a step of ±100, a
    // passage offset of ±40 and a zoom step of ±64, and its target becomes the camera ±160. An
    // axis the direction does not move along keeps -1 or -2. For example, Northwest gives targets
    // 160 and 320. Up and Down have no step but offsets of -20/-32 and +20/+32, and they keep
    // frame 7.
    struct Row {
        int dir, stepX, stepY, passX, passY, zoomX, zoomY, targetX, targetY, frame;
        const char* text;
    };
    // The camera stands at (320, 480); a kept target stays at (-1, -2), a kept frame at 7.
    const Row rows[] = {
        {1, -100, -100, -40, -40, -64, -64, 160, 320, 6, "You move Northwest"},
        {2, 0, -100, 0, -40, 0, -64, -1, 320, 0, "You move North"},
        {3, 100, -100, 40, -40, 64, -64, 480, 320, 4, "You move Northeast"},
        {4, 100, 0, 40, 0, 64, 0, 480, -2, 4, "You move East"},
        {5, 100, 100, 40, 40, 64, 64, 480, 640, 4, "You move Southeast"},
        {6, 0, 100, 0, 40, 0, 64, -1, 640, 2, "You move South"},
        {7, -100, 100, -40, 40, -64, 64, 160, 640, 6, "You move Southwest"},
        {8, -100, 0, -40, 0, -64, 0, 160, -2, 6, "You move West"},
        {9, 0, 0, -20, -20, -32, -32, -1, -2, 7, "You climb Up to the next floor of Zorvanne Tower ..."},
        {10, 0, 0, 20, 20, 32, 32, -1, -2, 7, "You climb Down to the next floor of Zorvanne Tower ..."},
    };
    for (const Row& r : rows) {
        QuietWorld w;
        Game& g = w.g;
        g.Flags(fl::ZoomCameraX) = 320;
        g.Flags(fl::ZoomCameraY) = 480;
        g.ZoomTargetX = -1;
        g.ZoomTargetY = -2;
        g.WalkFrame = 7;
        SetMove(g, r.dir);
        EXPECT_EQ(g.MoveDirection, r.dir);
        EXPECT_EQ(g.StepX, r.stepX) << r.dir;
        EXPECT_EQ(g.StepY, r.stepY) << r.dir;
        EXPECT_EQ(g.PassageX, r.passX) << r.dir;
        EXPECT_EQ(g.PassageY, r.passY) << r.dir;
        EXPECT_EQ(g.ZoomStepX, r.zoomX) << r.dir;
        EXPECT_EQ(g.ZoomStepY, r.zoomY) << r.dir;
        EXPECT_EQ(g.ZoomTargetX, r.targetX) << r.dir;
        EXPECT_EQ(g.ZoomTargetY, r.targetY) << r.dir;
        EXPECT_EQ(g.WalkFrame, r.frame) << r.dir;
        EXPECT_EQ(g.Direction, r.text);
    }
}

TEST(SetMove, OnlyTenDirections) {
    QuietWorld w;
    // SetMove throws std::out_of_range for 0 and 11 instead of filling the record; only 1..10 are
    // directions.
    EXPECT_THROW(SetMove(w.g, 0), std::out_of_range);
    EXPECT_THROW(SetMove(w.g, 11), std::out_of_range);
}

}  // namespace
}  // namespace zorv::test
