/*
 * QtTune runs the game's media command strings on a QMediaPlayer. Opening first closes any earlier
 * tune, then builds a player and audio output for the file. Play restarts it from the start, and
 * close stops it and destroys both objects. Failures return the error numbers of core/ui.h.
 */
#include "qt/qt_tune.h"

#include <QAudioOutput>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QUrl>
#include <filesystem>

#include "core/ui.h"

namespace zorv {

QtTune::QtTune() = default;

QtTune::~QtTune() { close(); }

bool QtTune::CanDecodeMp3() {
    // Worked out on the first call and kept for the rest of the run.
    static const bool can =
        QMediaFormat().supportedAudioCodecs(QMediaFormat::Decode).contains(QMediaFormat::AudioCodec::MP3);
    return can;
}

// With no tune open this is false.
bool QtTune::isPlaying() const { return player_ && player_->playbackState() == QMediaPlayer::PlayingState; }

int QtTune::command(const std::string& text) {
    const std::string open = "Open ", alias = " Alias MM";
    if (text == "Close MM") {
        close();
        return 0;
    }
    if (text == "Play MM") {
        // Play without an open tune fails instead of starting anything.
        if (!player_) return MediaNotOpen;
        // From the start, once; the game goes on at once.
        player_->setPosition(0);
        player_->play();
        return 0;
    }
    // Matching is exact and case-sensitive. "Open /x/bet.mp3 Alias MM" opens "/x/bet.mp3", and the
    // strict length test rules out an empty path.
    if (text.size() > open.size() + alias.size() && text.rfind(open, 0) == 0 &&
        text.compare(text.size() - alias.size(), alias.size(), alias) == 0)
        return this->open(text.substr(open.size(), text.size() - open.size() - alias.size()));
    return MediaUnknownCommand;
}

int QtTune::open(const std::string& path) {
    // Any earlier tune goes first, so a failed open leaves no tune open.
    close();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return MediaFileNotFound;
    if (!CanDecodeMp3()) return MediaCannotPlay;
    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
    player_->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    return 0;
}

void QtTune::close() {
    if (player_) player_->stop();
    // The player goes before the output it plays through, so it never points at a destroyed
    // output.
    player_.reset();
    output_.reset();
}

}  // namespace zorv
