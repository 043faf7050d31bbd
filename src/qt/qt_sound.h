#pragma once
// The game's wave player on the desktop's audio. Where there is no audio device it
// plays silently, without error and without hanging.
#include <map>
#include <memory>
#include <string>

class QEventLoop;
class QSoundEffect;

namespace zorv {

class QtSound {
public:
    QtSound();
    ~QtSound();
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    // Plays a wave file. A new sound cuts off the one still playing, as the old
    // single sound device did. With wait the call returns when the sound has ended
    // (its length is read from the file's header); user input waits meanwhile, but
    // timers and painting go on. A missing or unreadable file plays nothing and
    // returns at once.
    void play(const std::string& path, bool wait);
    // Silences whatever plays and ends a wait in progress.
    void stop();

    // The playing time of a PCM wave file from its header (data bytes / byte rate),
    // in milliseconds; 0 when the file is missing or not a wave file.
    static int waveLengthMs(const std::string& path);

private:
    QSoundEffect* effectFor(const std::string& path);

    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* current_ = nullptr;
    QEventLoop* waiting_ = nullptr;
};

}  // namespace zorv
