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

}  // namespace zorv
