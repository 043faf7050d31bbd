#pragma once
// Saving, loading and the day cycle: what the rest of the game calls.
#include "shell/game.h"

namespace zorv {

void Dream(Game& g);
void LoadUpdates(Game& g);
void SaveGame(Game& g, int X);
bool LoadGame(Game& g, int X);
void LoadQuest(Game& g, int X);
void mnuFileDay_Click(Game& g);
void mnuFileLoad_Click(Game& g);
void mnuFileRein_Click(Game& g);
void mnuFileDream_Click(Game& g);

}  // namespace zorv
