#pragma once
// Saving, loading and the day cycle: what the rest of the game may call of this folder.
#include <string>

#include "core/game.h"

namespace zorv {

// The end of a Zorvanne day, reached every thirty counted moves.
void Dream(Game& g);
// Brings a game (a loaded save, or the fresh world of a new game) up to the current
// save revision.
void LoadUpdates(Game& g);

// Save slots: 1 (and any other positive number but 2) the quick save, 2 the alternate
// save, 0 the day save, -n quest save n.
//
// Writes the whole game into the slot's file in the game folder. The file is replaced
// whole or not at all: when it cannot be written (a full disk, a folder that refuses
// it) the file that was there stays as it was, the player is told so in the message
// window with the refusal sound, and the result is false. On success it prints
// nothing; each caller prints its own line.
bool SaveGame(Game& g, int X);

enum class LoadResult {
    Loaded,   // the running game is now the saved one
    NoFile,   // the slot has no file yet; nothing was touched or said
    Refused,  // the file is damaged; the player was told what is wrong, nothing changed
};
// Replaces the running game with the slot's save, brings it up to the current
// revision and sets the timers from it. A damaged file is refused whole.
LoadResult LoadGame(Game& g, int X);
// The quest load of the Fail Safe list: asks first, then loads quest save -X.
void LoadQuest(Game& g, int X);

// The lists of the player's saves: a double-click on a line of the "Dream
// information." list (LoadUp) or the "Fail Safe information." list (LoadFail) loads
// that save.
void LoadUp(Game& g, const std::string& jstr);
void LoadFail(Game& g, const std::string& jstr);

// The File menu. mnuFileDream_Click (the Save Game Information list) is also the F
// hotkey and the death's "Load Game".
void mnuFileNew_Click(Game& g);
void mnuFileLoad_Click(Game& g);
void mnuFileDay_Click(Game& g);
void mnuFileSave_Click(Game& g);
void mnuFileRein_Click(Game& g);
void mnuFileDream_Click(Game& g);
void mnuFileFail_Click(Game& g);
void mnuFileQuit_Click(Game& g);

}  // namespace zorv
