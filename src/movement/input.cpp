// Placeholder bodies until the input handlers land.
#include "movement/input.h"

namespace zorv {

void Form_KeyDown(Game&, int, int) {}
void Form_KeyPress(Game&, int) {}
void Level_MouseDown(Game&, int, int, int, int) {}
void Level_MouseMove(Game&, int, int, int, int) {}
void Level_MouseUp(Game&, int, int, int, int) {}
void Compass4_MouseDown(Game&, int, int, int, int) {}
void Compass4_MouseMove(Game&, int, int, int, int) {}
void Compass4_MouseUp(Game&, int, int, int, int) {}

}  // namespace zorv
