// The two lists of the player's saves, and their double-clicks: each line names the
// save it loads.
#include "saves/load_lists.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/core.h"
#include "saves/save_files.h"
#include "saves/saves.h"

namespace zorv {

namespace fs = std::filesystem;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct PlayerFile {
    std::string name;
    std::string extension;  // all after the player's name and its dot
    fs::path path;
};

// Mended: the files were found by a pattern built from the name, so a name holding a
// wildcard listed other players' files.
// The player's files: every ordinary file whose name is the player's eight characters
// and a dot, whatever follows. Taken by their literal name, never by a pattern, and in
// the order of their names (a folder's own order differs from one file system to the
// next).
std::vector<PlayerFile> PlayerFiles(const Game& g) {
    const std::string prefix = SaveStem(g.ZorvName) + ".";
    std::vector<PlayerFile> files;
    std::error_code ec;
    for (fs::directory_iterator it(g.gameFolder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (!it->is_regular_file(kind)) continue;
        std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        files.push_back({name, name.substr(prefix.size()), it->path()});
    }
    std::sort(files.begin(), files.end(), [](const PlayerFile& a, const PlayerFile& b) { return a.name < b.name; });
    return files;
}

// A quest save's number as its file writes it: 1 to 99 in digits, no leading zero.
std::optional<int> QuestNumberOf(const std::string& extension) {
    if (extension.empty() || extension.size() > 2 || extension[0] == '0') return std::nullopt;
    if (!std::all_of(extension.begin(), extension.end(), IsDigit)) return std::nullopt;
    return std::stoi(extension);
}

void PrepareList(Game& g, const char* caption) {
    ListDialogModel& d = g.Dlg();
    d.caption = caption;
    d.header = g.ZorvName + ",  you have the following save games. To load, " + " DOUBLE CLICK on a file entry ...";
    d.cancel.visible = true;
    d.ok.visible = false;
}

}  // namespace

std::optional<int> QuestSaveNumber(const std::string& line) {
    // "      Quest save game " (22 characters), the number, then ":  ".
    if (line.size() < 24 || !IsDigit(line[22])) return std::nullopt;
    int n = 0;
    if (line[23] == ':')
        n = line[22] - '0';
    else if (IsDigit(line[23]))
        n = (line[22] - '0') * 10 + (line[23] - '0');
    else
        return std::nullopt;
    if (n < 1) return std::nullopt;
    return n;
}

void BuildSaveGameList(Game& g) {
    PrepareList(g, "Dream information.");
    ListDialogModel& d = g.Dlg();
    for (const PlayerFile& f : PlayerFiles(g)) {
        // Mended: a file is told by its whole extension; the last three letters of
        // its name took "Ann.misuse" for a quick save.
        const char* entry = f.extension == "use"   ? "      Quick save game:  "
                            : f.extension == "sod" ? "        Day save game:  "
                            : f.extension == "alt" ? "  Alternate save game:  "
                                                   : nullptr;
        if (!entry) continue;
        g.TempText2 = FileTimeText(f.path);
        d.lines.push_back("");
        d.lines.push_back(entry + g.TempText2);
    }
    d.listFore = ColourOf(5);
    d.listBack = ColourOf(11);
}

void BuildFailSafeList(Game& g) {
    PrepareList(g, "Fail Safe information.");
    ListDialogModel& d = g.Dlg();
    for (const PlayerFile& f : PlayerFiles(g)) {
        // Mended: only a quest save's own number makes a quest save; any other file of
        // the player's name listed a number of its last letters that loaded nothing.
        const auto n = QuestNumberOf(f.extension);
        if (!n) continue;
        g.TempText1 = Str(*n);
        g.TempText2 = FileTimeText(f.path);
        d.lines.push_back("");
        d.lines.push_back("      Quest save game " + g.TempText1 + ":  " + g.TempText2);
    }
}

void mnuFileDream_Click(Game& g) {
    BuildSaveGameList(g);
    g.ShowDlg();
}

void mnuFileFail_Click(Game& g) {
    BuildFailSafeList(g);
    g.ShowDlg();
}

void LoadUp(Game& g, const std::string& jstr) {
    g.UnloadDlg();
    const std::string key = jstr.substr(0, 11);
    if (key == "  Alternate")
        mnuFileRein_Click(g);
    else if (key == "        Day")
        mnuFileDay_Click(g);
    else if (key == "      Quick")
        mnuFileLoad_Click(g);
}

void LoadFail(Game& g, const std::string& jstr) {
    g.UnloadDlg();
    // Mended: a line without a quest number loads nothing; the old list read whatever
    // stood in the number's place.
    if (auto n = QuestSaveNumber(jstr)) LoadQuest(g, -*n);
}

}  // namespace zorv
