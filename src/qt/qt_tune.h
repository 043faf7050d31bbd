#pragma once
// The game's tune, "bet.mp3", on the desktop's audio: the media command strings of
// the game ("Open PATH Alias MM", "Play MM", "Close MM") carried out by a media
// player. The player is made only when a tune is opened from a file that is there and
// this system can decode MP3; with no audio device the tune plays silently, and
// nothing ever waits for it.
#include <memory>
#include <string>

class QAudioOutput;
class QMediaPlayer;

namespace zorv {

class QtTune {
public:
    QtTune();
    ~QtTune();
    QtTune(const QtTune&) = delete;
    QtTune& operator=(const QtTune&) = delete;

    // Carries out one command; 0 when done, else the error number of core/ui.h.
    int command(const std::string& text);
    bool isOpen() const { return player_ != nullptr; }
    bool isPlaying() const;

    // Whether this system's media back end decodes MP3 at all.
    static bool CanDecodeMp3();

private:
    int open(const std::string& path);
    void close();

    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};

}  // namespace zorv
