#pragma once
// The hero's movement: the move record, the gate that turns a tried step into a move,
// a special move or a refusal, carrying out a move and the work after it, the
// refusals, and the area label.
#include "shell/game.h"

namespace zorv {

// --- The move record ---
// Fills the move record for direction 1..10 (1 NW, 2 N, 3 NE, 4 E, 5 SE, 6 S, 7 SW,
// 8 W, 9 Up, 10 Down): MoveDirection, StepX/Y, PassageX/Y, ZoomStepX/Y, the glide
// target on the axes the step changes, WalkFrame and the move text Direction.
// Every move input calls it before CanHeroMove. Another number throws
// std::out_of_range.
void SetMove(Game& g, int direction);

// --- The movement gate ---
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

// --- Carrying out a move ---
void MoveHero(Game& g);
// Ends every counted move: the move count, the day's end, the room checks.
void AfterHeroMoves(Game& g);
// The passage tile that MoveHero records for exit code E crossed in `direction`
// from `floor` with `chips204` chips of 204xtcy held; 0 when none is recorded.
int PassageTile(int E, int direction, int floor, int chips204);

// --- Refusals ---
void Blocked(Game& g);
void SulphurBlock(Game& g);

// --- The area label ---
// Names the area of floor L (-1 the Sulphur Pits, -2 the Crystal Platforms) in Label16.
void SetTower(Game& g, int L);

// --- The rest of the subsystem, called by the gate ---
// Caves, vortex and windows.
void CaveMove(Game& g);
void Vortex(Game& g);
void Window(Game& g);
// The exits and VIP detection displays.
void Check201(Game& g);
void Check202(Game& g);
// The per-move hero checks.
void CheckHero(Game& g);

}  // namespace zorv
