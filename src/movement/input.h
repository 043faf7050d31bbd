#pragma once
// The window's input events as the game receives them: keys, and mouse presses,
// moves and releases on the map box and on the compass (pixel coordinates).
//
// Every move input fills the move record (SetMove) and hands the step to the movement
// gate; no move is taken while the zoom glide runs.
#include <string>

#include "shell/game.h"

namespace zorv {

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

// The small handlers around them: pointer resets and the two display labels.
void Label1_MouseMove(Game& g);
void Form_MouseMove(Game& g);
void Label1_DblClick(Game& g);
void Label2_DblClick(Game& g);
// A control dragged over the window follows the mouse: its top-left corner goes to
// (X, Y), in the window's twips. The window starts the drag again itself. A name the
// window does not hold is ignored.
void Form_DragOver(Game& g, const std::string& Source, int X, int Y, int State);

// Ends an edge scroll: stops SCROLL_T and moves the walking sprite by the distance the
// camera scrolled.
void SetScroll(Game& g);

// The re-centring of a sprite scrolled out of the zoom window: true when it fired
// ("Reset default scroll position ..."), and the press must not be acted on.
bool ScrollCheck(Game& g);

// --- The command tables (for the window's help and for tests) ---

// A command that an input runs, with the call it makes as the game names it.
struct InputCommand {
    const char* call;
    void (*run)(Game&);
};

// The command of a letter hotkey (A..Z or a..z); nullptr for any other character.
const InputCommand* HotkeyCommand(int KeyAscii);

// A compass button: row 1..3 and column 0..5 (a..f); row 0 for a gap between the
// buttons or a point off the buttons.
struct CompassButton {
    int row = 0;
    int col = 0;
};
CompassButton CompassButtonAt(int X, int Y);

// The command of a command button of the compass for the button pressed (2 the
// right button, any other the left); nullptr for a move button or a gap. The attack
// button passes the mouse button on, so it has no fixed command here.
const InputCommand* CompassCommand(CompassButton b, int Button);
// The move of a move button: 1..8 the compass directions, 9 Up, 10 Down; 0 for any
// other button.
int CompassMove(CompassButton b);

}  // namespace zorv
