#pragma once
// VIPs, items, crows, traps, virus and tableaus: what the rest of the game may call of
// this folder.
#include <string>

#include "core/game.h"

namespace zorv {

// --- Marks in a room --------------------------------------------------------------------
// What the room checks paint where the hero stands and record in the drawing grids
// (MapGrid, PitMapGrid), so that every later redraw shows it again. A mark's cell is
// given by its top-left corner's offset, in floor-map pixels, from its room's (or pit
// square's) top-left corner; the zoom view enlarges the offset 1.6 times.
struct RoomCell {
    int dx, dy;
};
namespace mark {
inline constexpr RoomCell Item{60, 20};     // an item's icon: above right of the hero marker
inline constexpr RoomCell Tableau{40, 20};  // a tableau: right above the hero marker
inline constexpr RoomCell Vip{20, 60};      // a VIP met in the room, the Empty Cube: below left
inline constexpr RoomCell Bocko{20, 40};    // Bocko, wherever he stands: left of the marker
inline constexpr RoomCell Zandu{60, 40};    // Zandu: right of the marker
inline constexpr RoomCell Glebb{40, 20};    // Glebb: above the marker
}  // namespace mark

// Paints tile v at cell `at` of the hero's place in the view shown: the floor map, the
// zoom view (beside his sprite) or, in a pit world, his square of the road's section.
void PaintHere(Game& g, RoomCell at, int v);
// Records v at cell `at` of the hero's place: MapGrid of his floor, or in a pit world
// PitMapGrid of that world (layer 1 on floor 11, else 0). False when outside the grid.
bool RecordHere(Game& g, RoomCell at, int v);
// The value recorded at cell `at` of the hero's place (as RecordHere writes it); 0 outside.
int RecordedHere(const Game& g, RoomCell at);
// Paints and records tile v at cell `at` of the hero's place (PaintHere, RecordHere).
void MarkHere(Game& g, RoomCell at, int v);
// Paints tile v at cell `at` of room (row, col) of the hero's floor, on the floor map or,
// while it is shown, in the zoom view.
void PaintInRoom(Game& g, int row, int col, RoomCell at, int v);
// Records v at cell `at` of room (row, col) of tower floor `floor`; false, writing
// nothing, for a floor outside 0..53 or a room outside the floor.
bool RecordInRoom(GameState& s, int floor, int row, int col, RoomCell at, int v);
// The value recorded at cell `at` of that room; 0 where RecordInRoom would write nothing.
int RecordedInRoom(const GameState& s, int floor, int row, int col, RoomCell at);

// --- The room checks --------------------------------------------------------------------
// Run after every move (AfterHeroMoves), by zoning and after a pit step: each shows what
// stands where the hero stands, with its lines, sounds and first-time tips.
void MoveVips(Game& g);
void CheckVirus(Game& g);
void CheckItems(Game& g);
void CheckVips(Game& g);
void CheckTraps(Game& g);
void CheckCrows(Game& g);
void CheckTableaus(Game& g);
// The Lock Of Life's grade of the hero's stamina: Q 99 as lines of the dialog being
// prepared (the medical report), 1 as message lines, any other only below 50.
void CheckStamina(Game& g, int Q);
void CheckToadstool(Game& g);
// The "Precious Possessions" list of every item carried; the argument is not read.
void CheckPossessions(Game& g, int a);
// Scatters the crows still flying over floors 7..9, never onto the hero's floor (the
// set-up and each day's end).
void CrowShit(Game& g);
// For the set-up of a new world, before CrowShit: brings the crows back when every one
// of them is gone.
void CrowsForANewWorld(GameState& s);
// The Speak command: a conversation with each VIP in the hero's room, one after another.
// Run from inside a conversation, it has the conversations begin again once that one's
// dialog has closed.
void SpeakVips(Game& g);
// Back to the conversations after a list opened from one (the held chips): as SpeakVips
// from inside a conversation, and nothing outside one.
void SpeakAgain(Game& g);
// How many of the eleven hemp items (21..31) the hero carries.
int CheckHemp(Game& g);
void TakeItems(Game& g);
// The "Put Item" list of the items carried; a double-click leaves one in the room (PutItem).
void PutItems(Game& g);
void PutItem(Game& g, const std::string& jstr);
// Reads what a line of the Read page names. The Read page comes back afterwards from its
// own command's loop (mnuCompRead_Click), not from here.
void ReadItems(Game& g, const std::string& jstr);
void LaunchItems(Game& g);
// The Crow Lord's ambush, at the close of every entity pass: while the deal over his
// nest stands and the hero is on floor 17 or higher.
void SubQuests(Game& g);

// The timers of the Crow Lord's chase and of the traps. A trap's tick hurts only while
// a trap lies in the hero's room of the tower, and otherwise stops its timer.
void CROW_T_Timer(Game& g);
void TRAP_T_Timer(Game& g);
// Whether a trap lies in the hero's room (never on a pit square).
bool TrapInHeroRoom(const GameState& s);

}  // namespace zorv
