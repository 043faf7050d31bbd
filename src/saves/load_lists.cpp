// The double-clicks of the two lists of the player's saves: each line names the save
// it loads.
#include "saves/load_lists.h"

#include "saves/saves.h"

namespace zorv {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<int> QuestSaveNumber(const std::string& line) {
    // "      Quest save game " (22 characters), the number, then ":  ".
    if (line.size() < 24 || !IsDigit(line[22])) return std::nullopt;
    if (line[23] == ':') return line[22] - '0';
    if (!IsDigit(line[23])) return std::nullopt;
    return (line[22] - '0') * 10 + (line[23] - '0');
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
