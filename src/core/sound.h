#pragma once
// Sound effects: the 55 wave files of the game folder, chosen by number, and the
// background sounds of the ambience timer.
#include <string>

namespace zorv {

class Game;

// X is the wait switch (only 1 waits for the sound's end), Y the sound number 0..54.
void PlaySound(Game& g, int X, int Y);
// A background sound about once a minute.
void AMBIENCE_T_Timer(Game& g);
// The file names of the 55 sounds, by number.
const std::string& SoundFileName(int n);

}  // namespace zorv
