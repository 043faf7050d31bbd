#pragma once
// The window's input events as the game receives them: keys, and mouse presses,
// moves and releases on the map box and on the compass (pixel coordinates).
#include "shell/game.h"

namespace zorv {

// Key codes of the key-down event.
inline constexpr int KeyEscape = 27, KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40;
// Mouse buttons.
inline constexpr int LeftButton = 1, RightButton = 2;

void Form_KeyDown(Game& g, int KeyCode, int Shift);
void Form_KeyPress(Game& g, int KeyAscii);
void Level_MouseDown(Game& g, int Button, int Shift, int X, int Y);
void Level_MouseMove(Game& g, int Button, int Shift, int X, int Y);
void Level_MouseUp(Game& g, int Button, int Shift, int X, int Y);
void Compass4_MouseDown(Game& g, int Button, int Shift, int X, int Y);
void Compass4_MouseMove(Game& g, int Button, int Shift, int X, int Y);
void Compass4_MouseUp(Game& g, int Button, int Shift, int X, int Y);

}  // namespace zorv
