#pragma once
// What the pit timers run, for this folder and its tests: the hazards of the worlds
// and the tribes' regeneration and wandering.
#include "core/game.h"

namespace zorv {

// The toxic fumes: a breath costs 1 or 2 stamina and may kill.
void SulphurOxygen(Game& g);
// The evolutionary refresh of the 110xtcy (Sulphur Pits) or 704xtcy (platforms) chips:
// three times in four a point of stamina, up to one above the maximum.
void SulphurFumes(Game& g);
// The bazooka's radiation, while it is carried without the Radiation Gloves.
void SulphurRadiation(Game& g);

// The tribes' regeneration: dead entities of the tribes whose regenner lives come
// back, an even chance each, in the hero's world, on a random square of their road.
void SulphurEntity(Game& g);
// Gives entity (tribe, slot) a new life on the Crystal Platforms; `roll` receives the
// draw (0 or 1) added to the tribe's base level.
void CrystalEntity(Game& g, int slot, int tribe, int& roll);
// The tribes' wandering: every living entity of both worlds not on the hero's square
// tries one step north, south, east or west inside its road.
void MoveQuartz(Game& g);

// Paints tile `v` at spot (dx, dy) of the hero's square on the road section the map box
// shows. Nothing is painted while a 205xtcy look across into the next road describes a
// square of that road: its place is in the other road's frame.
void PaintOnHeroSquare(Game& g, int v, int dx, int dy);

// The hero's armour roll against a pit blow or a regenner's missile: a draw over half
// his armour plus one, the half taken exactly (armour 3 draws over 2.5).
int ArmourRoll(Game& g);

// Pit combat: entity (tribe, slot) strikes the hero once, with the strike's prefix
// put into MessageText by SulphurName.
void SulphurName(Game& g, int tribe, int slot);
void SulphurDefend(Game& g, int tribe, int slot);

// The seven pit quest stages' tests: whether the tribe group of each stage is extinct
// (every entity and the regenner of every tribe of the group dead).
bool RegenNoMore(const Game& g);
bool RegenNoMore1(const Game& g);
bool RegenNoMore2(const Game& g);
bool RegenNoMore3(const Game& g);
bool CryNoMore(const Game& g);
bool CryNoMore1(const Game& g);
bool CryNoMore2(const Game& g);

}  // namespace zorv
