#pragma once
// The game shell: start-up, the new-game set-up, the message window, sound, the list
// dialog and the small rule functions.
#include <string>

#include "shell/game.h"

namespace zorv {

// Message window
void SPrompt(Game& g, const std::string& Z);
void CPrompt(Game& g, long long a, const std::string& Z);
void IPrompt(Game& g, int b, long long a, const std::string& Z);
void Prompt(Game& g, int a);
bool Check301(Game& g);

// Sound
void PlaySound(Game& g, int X, int Y);
void AMBIENCE_T_Timer(Game& g);
// The file names of the 55 sounds, by number.
const std::string& SoundFileName(int n);

// List dialog
void SetDialog(Game& g, int i, int ii);
// What the player did in a shown list dialog (buttons, close box, double-click).
void OnDialogAction(Game& g, ListDialogModel& d, DialogAction action, int line);
void Help(Game& g, const std::string& jstr);
void LoadUp(Game& g, const std::string& jstr);
void LoadFail(Game& g, const std::string& jstr);

// Rule functions
int MaxStamina(Game& g);
int ChipJewel(int i);
double Wazzo(Game& g);
void Rcole(Game& g, int n, i16& row, i16& col);

// New-game set-up
void InitialSetup(Game& g);

// Start-up, main window load, layouts, About box
void Main(Game& g);
void Form_Load(Game& g);
void SysInfo1_DisplayChanged(Game& g);
void Set1280(Game& g);
void Set1152(Game& g);
void Set1024(Game& g);
void ShowAbout(Game& g);

// Registers every timer of the game with its handler (called once, by the Game's owner).
void RegisterTimers(Game& g);

}  // namespace zorv
