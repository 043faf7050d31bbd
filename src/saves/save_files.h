#pragma once
// Inside the saves: the save files' names and writing or reading a file whole.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/game.h"

namespace zorv {

// The name every file of a player starts with: the first eight characters of the
// player's name. Characters a file name cannot safely hold (path separators, control
// characters, wildcards, a leading dot, a dot beside a dot, bytes that are no text)
// become "_", so the name never reaches outside the game folder while ordinary names
// keep their files; an empty name gets a fixed one.
std::string SaveStem(const std::string& name);
// The extension of a slot, without its dot: "use", "alt", "sod", or a quest save's
// number.
std::string SlotExtension(int slot);
// The slot's file of the player in the game folder.
std::filesystem::path SavePath(const Game& g, int slot);

// Writes `bytes` as the whole of `target`: into a temporary file beside it, flushed to
// the disk, then renamed over it, so a crash or a full disk never leaves a half file
// and never harms the file that was there. Returns "" when written, else the reason
// (the temporary file is then gone). `beforeRename` runs between the flush and the
// rename (tests stop the program there).
std::string WriteFileWhole(const std::filesystem::path& target, std::string_view bytes,
                           const std::function<void()>& beforeRename = {});

// A save is far smaller; a larger file is no save and is not read into memory.
inline constexpr std::uintmax_t LargestSaveFile = 16u << 20;

enum class ReadStatus { Read, Missing, NotAFile, TooLarge, Unreadable };
// Reads a whole file; `why` says what went wrong when it could not.
ReadStatus ReadFileWhole(const std::filesystem::path& file, std::string& bytes, std::string& why);

// The time a file was last changed, in the system's date and time format.
std::string FileTimeText(const std::filesystem::path& file);
// Sets the time a file was last changed (the saves take the game's clock).
void SetFileTime(const std::filesystem::path& file, std::time_t when);

}  // namespace zorv
