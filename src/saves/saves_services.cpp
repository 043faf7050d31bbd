// Until this subsystem is built, its services do nothing the player can see.
#include "saves/saves.h"

namespace zorv {

void SaveGame(Game&, int) {}
bool LoadGame(Game&, int) { return false; }
void LoadQuest(Game&, int) {}
void mnuFileNew_Click(Game&) {}
void mnuFileLoad_Click(Game&) {}
void mnuFileDay_Click(Game&) {}
void mnuFileSave_Click(Game&) {}
void mnuFileRein_Click(Game&) {}
void mnuFileDream_Click(Game&) {}
void mnuFileFail_Click(Game&) {}
void mnuFileQuit_Click(Game&) {}

}  // namespace zorv
