#include "qt/qt_sound.h"

#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace zorv {

namespace {

// The longest a waiting sound may hold the game, whatever its header claims.
constexpr int kLongestWaitMs = 60000;

template <std::size_t N>
std::uint32_t Le32(const std::array<unsigned char, N>& b, std::size_t at) {
    return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) | (std::uint32_t(b[at + 2]) << 16) |
           (std::uint32_t(b[at + 3]) << 24);
}

}  // namespace

QtSound::QtSound() = default;
QtSound::~QtSound() { stop(); }

int QtSound::waveLengthMs(const std::string& path) {
    std::error_code ec;
    const auto fileSize = std::filesystem::file_size(path, ec);
    if (ec) return 0;
    std::ifstream f(path, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!f.read(reinterpret_cast<char*>(riff.data()), 12)) return 0;
    if (std::string(riff.begin(), riff.begin() + 4) != "RIFF" || std::string(riff.begin() + 8, riff.end()) != "WAVE")
        return 0;
    // Walk the chunks for the format's byte rate and the size of the samples.
    std::uint64_t pos = 12;
    std::uint32_t byteRate = 0;
    std::uint64_t dataBytes = 0;
    bool haveData = false;
    while (pos + 8 <= fileSize && !(byteRate && haveData)) {
        std::array<unsigned char, 8> head{};
        f.seekg(static_cast<std::streamoff>(pos));
        if (!f.read(reinterpret_cast<char*>(head.data()), 8)) break;
        const std::string id(head.begin(), head.begin() + 4);
        const std::uint32_t size = Le32(head, 4);
        if (id == "fmt " && size >= 16) {
            // format, channels, sample rate, then the byte rate
            std::array<unsigned char, 12> fmt{};
            if (!f.read(reinterpret_cast<char*>(fmt.data()), 12)) break;
            byteRate = Le32(fmt, 8);
        } else if (id == "data") {
            // A file cut short plays only what it holds.
            dataBytes = std::min<std::uint64_t>(size, fileSize - (pos + 8));
            haveData = true;
        }
        pos += 8 + size + (size & 1);
    }
    if (!byteRate || !haveData) return 0;
    const std::uint64_t ms = dataBytes * 1000 / byteRate;
    return static_cast<int>(std::min<std::uint64_t>(ms, kLongestWaitMs));
}

QSoundEffect* QtSound::effectFor(const std::string& path) {
    auto it = effects_.find(path);
    if (it != effects_.end()) return it->second.get();
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    return effects_.emplace(path, std::move(effect)).first->second.get();
}

void QtSound::play(const std::string& path, bool wait) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    const int ms = waveLengthMs(path);
    if (ms <= 0) return;  // not a wave file we can play

    if (current_) current_->stop();
    current_ = effectFor(path);
    // Plays as soon as the file has loaded (a first use loads it now).
    current_->play();
    if (!wait) return;

    // Never ask the effect whether it still plays: without an audio device it says
    // so forever. The header's length decides.
    QEventLoop loop;
    QEventLoop* outer = waiting_;
    waiting_ = &loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    waiting_ = outer;
}

void QtSound::stop() {
    for (auto& [path, effect] : effects_) effect->stop();
    current_ = nullptr;
    if (waiting_) waiting_->quit();
}

}  // namespace zorv
