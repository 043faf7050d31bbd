// Sound effects: the 55 wave files of the game folder, chosen by number, and the
// background sounds of the ambience timer.
#include "core/sound.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "core/game.h"
#include "core/rules.h"
#include "core/sound_names.h"

namespace zorv {

namespace {

const std::array<std::string, kSoundCount>& SoundFiles() {
    static const std::array<std::string, kSoundCount> files = [] {
        std::array<std::string, kSoundCount> a;
        for (int i = 0; i < kSoundCount; ++i) a[i] = std::string(kSoundNames[i]);
        return a;
    }();
    return files;
}

}  // namespace

const std::string& SoundFileName(int n) {
    if (n < 0 || n >= kSoundCount) throw std::out_of_range("sound number " + std::to_string(n));
    return SoundFiles()[n];
}

// X is the wait switch (only 1 waits), Y the sound number.
void PlaySound(Game& g, int X, int Y) {
    const bool wait = (X == 1);
    // Mended: a number outside the table names no file, and nothing is played; the
    // old player replayed the last sound instead.
    if (Y < 0 || Y >= kSoundCount) return;
    const std::string path = g.GameFile(SoundFileName(Y));
    // Mended: a wave file missing from the game folder is simply not heard; it must
    // never hold the game in a wait.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path), ec)) return;
    if (wait) {
        // The game's timers are held until the sound has ended.
        g.Modal([&] { g.ui.playWave(path, true); });
    } else {
        g.ui.playWave(path, false);
    }
}

// A background sound about once a minute: drips, a mosquito or footsteps in the
// tower, a hawk or a wolf in the pit worlds.
void AMBIENCE_T_Timer(Game& g) {
    if (!InPitWorld(g)) {
        if (g.Draw(5) == 0) {
            PlaySound(g, 0, 50);
        } else if (g.Draw(10) == 0) {
            PlaySound(g, 0, 46);
        } else {
            PlaySound(g, 0, 29);
        }
    } else {
        PlaySound(g, 0, g.Draw(2) == 0 ? 32 : 33);
    }
}

}  // namespace zorv
