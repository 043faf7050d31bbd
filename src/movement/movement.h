#pragma once
// Input and the hero's movement: what the rest of the game may call of this folder.
//
//   - the window's input events (keys, the map box, the compass) and the move record
//     every move input fills before it hands the step to the movement gate;
//   - the movement gate, carrying out a move and the work after it, the refusals;
//   - the special moves (caves, vortex, windows), the glide's arrival, the area label;
//   - zoning, the detection displays, the per-move hero checks and the Wisdom score.
#include <string>

#include "core/game.h"

namespace zorv {

// --- Input events ---------------------------------------------------------------------
// Every move input fills the move record (SetMove) and hands the step to the movement
// gate; no move is taken while the zoom glide runs. The letters and the compass's
// command buttons reach the game's commands through the command table (app/), which
// the top registers into the game's routes.

// Key codes of the key-down event.
inline constexpr int KeyEscape = 27, KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40;
// Mouse buttons.
inline constexpr int LeftButton = 1, RightButton = 2;

// The arrow keys move (and every key first passes the scroll check); the letters are
// hotkeys (either case), Escape stops the music.
void Form_KeyDown(Game& g, int KeyCode, int Shift);
void Form_KeyPress(Game& g, int KeyAscii);

// The map box: a press beside the hero's room moves (left) or scans (right) that way;
// resting the mouse near an edge of the zoom view scrolls it.
void Level_MouseDown(Game& g, int Button, int Shift, int X, int Y);
void Level_MouseMove(Game& g, int Button, int Shift, int X, int Y);
void Level_MouseUp(Game& g, int Button, int Shift, int X, int Y);

// The compass picture: three rows of six 32-pixel buttons.
void Compass4_MouseDown(Game& g, int Button, int Shift, int X, int Y);
void Compass4_MouseMove(Game& g, int Button, int Shift, int X, int Y);
void Compass4_MouseUp(Game& g, int Button, int Shift, int X, int Y);
// The window has lost the mouse (a modal window opened, or the main window was left
// behind) and will not see the buttons' release: the compass's held buttons and the
// map's edge scroll are let go.
void MouseLost(Game& g);

// The small handlers around them: pointer resets and the two display labels.
void Label1_MouseMove(Game& g);
void Form_MouseMove(Game& g);
void Label1_DblClick(Game& g);
void Label2_DblClick(Game& g);
// A control dragged over the window follows the mouse: its top-left corner goes to
// (X, Y), in the window's twips. The window starts the drag again itself. A name the
// window does not hold is ignored.
void Form_DragOver(Game& g, const std::string& Source, int X, int Y, int State);

// The re-centring of a sprite scrolled out of the zoom window: true when it fired
// ("Reset default scroll position ..."), and the press must not be acted on.
bool ScrollCheck(Game& g);

// The U and D hotkeys and the compass's right button on Up (9) or Down (10): shows
// the floor above or below with its automap card when the hero carries the card
// (refused, with a line and the refusal sound, when there is no such floor);
// otherwise nothing.
void UseAutomapCard(Game& g, int direction);

// --- The move record ------------------------------------------------------------------
// Fills the move record for direction 1..10 (1 NW, 2 N, 3 NE, 4 E, 5 SE, 6 S, 7 SW,
// 8 W, 9 Up, 10 Down): MoveDirection, StepX/Y, PassageX/Y, ZoomStepX/Y, the glide
// target on the axes the step changes, WalkFrame and the move text Direction.
// Every move input calls it before CanHeroMove. Another number throws
// std::out_of_range.
void SetMove(Game& g, int direction);

// --- The movement gate ----------------------------------------------------------------
// Judges the step in MoveDirection from the hero's room (or pit square), acts on it
// and gives the rest of the world its turn.
void CanHeroMove(Game& g);
// The rest of the world's turn after a step: the head honchos and the entities act,
// then the Real You is attacked. Run after every tower step and at a glide's end.
void EntitiesTurn(Game& g);
// The sound (and, in some places, the dialog) of a secret passage.
void MoveSecret(Game& g);
// The hint dialog of the wall monitor that greets the hero back from the pits.
void WallMonitor(Game& g);

// --- Carrying out a move --------------------------------------------------------------
void MoveHero(Game& g);
// Ends every counted move: the move count, the day's end, the room checks.
void AfterHeroMoves(Game& g);
// The passage tile that MoveHero records for exit code E crossed in `direction`
// from `floor` with `chips204` chips of 204xtcy held; 0 when none is recorded.
int PassageTile(int E, int direction, int floor, int chips204);
// The glide timer: one step of the zoom camera per tick; on arrival the work that
// follows every move, then the rest of the world's turn.
void ZOOM_T_Timer(Game& g);
// Brings a zoom glide still under way to its end, with the work of its arrival. A
// command taken while the glide runs (its ticks wait while a list is open) would
// otherwise act on the new room before the hero has arrived in it.
void FinishGlide(Game& g);

// --- Refusals -------------------------------------------------------------------------
void Blocked(Game& g);
void SulphurBlock(Game& g);

// --- The area label -------------------------------------------------------------------
// Names the area of floor L (-1 the Sulphur Pits, -2 the Crystal Platforms) in Label16.
void SetTower(Game& g, int L);
// Names where the hero stands on the floor label (Label8) and the area label (Label16),
// as arriving there leaves them: on a tower floor its number and its area; in a pit
// world the road he walks (the Sulphur Pits) or the platform (the Crystal Platforms),
// with the area label hidden. TempText1 holds the floor number shown, as always.
void NameHeroPlace(Game& g);

// --- Caves, vortex and windows --------------------------------------------------------
void CaveMove(Game& g);
void Vortex(Game& g);
void Window(Game& g);

// --- Zoning ---------------------------------------------------------------------------
// Describing the hero's room again with every room check run once more (Zone(0),
// which also switches between the zoom view and the floor map), and the look of the
// 205xtcy chips into the neighbouring room in MoveDirection (Check205, which describes
// that room with Zone(1) and puts the hero back).
void Zone(Game& g, int Mode);
void Check205(Game& g);
// True while an Up or Down automap card's floor is on the map box instead of the hero's
// own floor or pit section (until a zoning or a move redraws his own).
bool CardFloorShown(const Game& g);

// --- The detection displays -----------------------------------------------------------
// The exits line of the 201xtcy chips (Label1) and the ten VIP detection lines of the
// 202xtcy chips (Label2, Label9..Label15, Label17, Label18).
void Check201(Game& g);
void Check202(Game& g);

// --- The per-move hero checks and the Wisdom score ------------------------------------
void CheckHero(Game& g);
// Recomputes the score into WisdomPoints(0). With Mode 1 it also appends the
// breakdown to the list of the dialog being prepared (the caller sets its caption
// and shows it); the higher the Wisdom level, the more aspects the breakdown names.
// Any other Mode computes only and leaves the scratch texts alone.
void CheckWisdom(Game& g, int Mode);

}  // namespace zorv
