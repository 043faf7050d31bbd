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
void SaveGame(Game& g, int X);
bool LoadGame(Game& g, int X);
void LoadQuest(Game& g, int X);

// The lists of the player's saves: a double-click on a line of the "Dream
// information." list (LoadUp) or the "Fail Safe information." list (LoadFail) loads
// that save.
void LoadUp(Game& g, const std::string& jstr);
void LoadFail(Game& g, const std::string& jstr);

// The File menu.
void mnuFileNew_Click(Game& g);
void mnuFileLoad_Click(Game& g);
void mnuFileDay_Click(Game& g);
void mnuFileSave_Click(Game& g);
void mnuFileRein_Click(Game& g);
void mnuFileDream_Click(Game& g);
void mnuFileFail_Click(Game& g);
void mnuFileQuit_Click(Game& g);

}  // namespace zorv
