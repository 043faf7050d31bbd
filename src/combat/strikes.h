#pragma once
// The strikes of both sides and the pieces of a kill, for the exchanges of this folder.
// A target or attacker is (i, X): an entity's copy and type, or 99 and a honcho number.
#include <cstdint>
#include <limits>
#include <optional>

#include "core/game.h"

namespace zorv {

// The copy number that marks a head honcho.
inline constexpr int HonchoCopy = 99;

// Whether an automap card shows another floor's map in the map box (until the next step
// or zoning): what happens in the hero's room is told, but painted only on his own floor.
bool OtherFloorShown(const Game& g);

// --- The hero's strikes ------------------------------------------------------------
// The right hand (fists, or the Death Beam from a damage of 5), at an entity or a honcho.
void RightHand(Game& g, int i, int X);
// The left hand (the Electric Prod) at entity (copy X, type Z); never at a honcho.
void LeftHand(Game& g, int X, int Z);
// The dingo's bite, at an entity or a honcho.
void AttackDingo(Game& g, int i, int X);
// A hypnotised hero or a cloaked entity spoils a strike that got past the defence:
// true (with its line printed, the state used up) when the strike comes to nothing.
bool Slug(Game& g);

// The Defence entry a honcho's number uses: its number / 3 to the nearest whole number.
constexpr int HonchoDefenceEntry(int X) { return (X + 1) / 3; }
// The life a head honcho gets when the hero first meets it.
int HonchoMeetingLife(const GameState& s, int n);

// --- The entities' strikes ----------------------------------------------------------
// The one way an entity or a honcho strikes the hero; may kill him.
void SlashMe(Game& g, int i, int X);

// --- Kills --------------------------------------------------------------------------
// The genocide of type t when no copy of it lives any more.
void DieBabyScream(Game& g, int t);
// The Lucky Mould's chance after a tower kill.
void CheckMould(Game& g);
// Paints tile n at the hero's corpse spot in the view shown and remembers it in the
// floor's drawing grid.
void PaintCorpseSpot(Game& g, int n);

// --- The best-shot records ---------------------------------------------------------
// The Flags element holding the record of attack category c, or nothing.
std::optional<int> BestShotElement(int c);

}  // namespace zorv
