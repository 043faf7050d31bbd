// The save files' names, and writing or reading a file whole.
#include "saves/save_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <system_error>

namespace zorv {

namespace fs = std::filesystem;

namespace {

// Players without a name share this one.
constexpr const char* NamelessStem = "Nameless";

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the UTF-8 character at s[i], or 0 when no well-formed one starts there.
std::size_t CharacterLength(const std::string& s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;  // no overlong forms
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    const auto second = static_cast<unsigned char>(s[i + 1]);
    if (second < lo || second > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (!IsContinuation(static_cast<unsigned char>(s[i + k]))) return 0;
    return n;
}

bool SafeInFileName(unsigned char c) {
    if (c < 0x20 || c == 0x7F) return false;
    return c != '/' && c != '\\' && c != '*' && c != '?';
}

std::string ErrorText(int error) { return std::generic_category().message(error); }

// Writes all of `bytes` to the open file, riding over short writes and interruptions.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// Mended: the player's name is the file's name, and a name holding a path, a wildcard or
// a control character reached outside the game folder or made no file at all.
std::string SaveStem(const std::string& name) {
    std::string stem;
    int characters = 0;
    for (std::size_t i = 0; i < name.size() && characters < 8; ++characters) {
        const std::size_t n = CharacterLength(name, i);
        if (n == 0) {
            stem += '_';
            ++i;
        } else if (n == 1) {
            const auto c = static_cast<unsigned char>(name[i]);
            stem += SafeInFileName(c) ? static_cast<char>(c) : '_';
            ++i;
        } else {
            // The C1 control characters are control characters too.
            const bool control =
                n == 2 && static_cast<unsigned char>(name[i]) == 0xC2 && static_cast<unsigned char>(name[i + 1]) < 0xA0;
            stem += control ? std::string("_") : name.substr(i, n);
            i += n;
        }
    }
    // "." and ".." name folders, and a leading dot hides a file: a dot that leads, or
    // stands beside another dot, is replaced.
    std::string safe = stem;
    for (std::size_t k = 0; k < stem.size(); ++k)
        if (stem[k] == '.' && (k == 0 || stem[k - 1] == '.' || (k + 1 < stem.size() && stem[k + 1] == '.')))
            safe[k] = '_';
    return safe.empty() ? NamelessStem : safe;
}

std::string SlotExtension(int slot) {
    if (slot < 0) return std::to_string(-static_cast<long long>(slot));
    if (slot == 2) return "alt";
    if (slot == 0) return "sod";
    return "use";
}

fs::path SavePath(const Game& g, int slot) { return g.gameFolder / (SaveStem(g.ZorvName) + "." + SlotExtension(slot)); }

std::string WriteFileWhole(const fs::path& target, std::string_view bytes, const std::function<void()>& beforeRename) {
    // Mended: the old file was emptied first and written over in place, so a crash or
    // a full disk half-way lost the save the player had.
    fs::path temp = target;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return ErrorText(errno);
    std::string why;
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) why = ErrorText(errno);
    if (::close(fd) != 0 && why.empty()) why = ErrorText(errno);
    if (why.empty()) {
        if (beforeRename) beforeRename();
        if (::rename(temp.c_str(), target.c_str()) != 0) why = ErrorText(errno);
    }
    if (!why.empty()) ::unlink(temp.c_str());
    return why;
}

ReadStatus ReadFileWhole(const fs::path& file, std::string& bytes, std::string& why) {
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (!fs::exists(st)) return ReadStatus::Missing;
    if (!fs::is_regular_file(st)) {
        why = "it is not a file";
        return ReadStatus::NotAFile;
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        why = ec.message();
        return ReadStatus::Unreadable;
    }
    if (size > LargestSaveFile) {
        why = "it is far too large to be a save";
        return ReadStatus::TooLarge;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "it cannot be opened";
        return ReadStatus::Unreadable;
    }
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        why = "it cannot be read";
        return ReadStatus::Unreadable;
    }
    return ReadStatus::Read;
}

std::string FileTimeText(const fs::path& file) {
    std::error_code ec;
    const auto changed = fs::last_write_time(file, ec);
    if (ec) return "";
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(changed));
    std::tm local{};
    localtime_r(&t, &local);
    char buf[128];
    const std::size_t n = std::strftime(buf, sizeof buf, "%x %X", &local);
    return std::string(buf, n);
}

void SetFileTime(const fs::path& file, std::time_t when) {
    std::error_code ec;
    // A file whose time cannot be set is still a good save.
    fs::last_write_time(file, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(when)), ec);
}

}  // namespace zorv
