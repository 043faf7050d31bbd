#pragma once
// The top of the game, above the rules: the program's start-up, the main window's
// design and its layouts, the About box, and the wiring of a Game (its timers and the
// routes of its commands and dialogs). The command table is in app/commands.h.
#include "core/game.h"

namespace zorv {

// Registers every timer of the game with its handler and the routes of the command
// table and the dialog captions (core/routes.h). Called once, by the Game's owner,
// before the first event.
void WireGame(Game& g);

// The program's way in: the splash, the main window built behind it, the three
// warnings, the login and the welcome.
void Main(Game& g);

// Gives every control of the main window its design state.
void CreateMainForm(Game& g);
// The main window's load: the new-game set-up and the fit to the screen.
void Form_Load(Game& g);
// The screen's resolution changed: the layout that fits it.
void SysInfo1_DisplayChanged(Game& g);
// The three layouts, for screens 1280, 1152 and 1024 pixels wide.
void Set1280(Game& g);
void Set1152(Game& g);
void Set1024(Game& g);

// The About box.
void ShowAbout(Game& g);

}  // namespace zorv
