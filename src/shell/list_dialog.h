#pragma once
// The list dialog's command keys: the caption of a list names the procedure that a
// double-click on one of its lines goes to.
#include <optional>
#include <string>
#include <vector>

#include "shell/game.h"

namespace zorv {

struct DialogKey {
    int row;                // 1.. in the order the keys are tried
    int length;             // compared with the caption's first 3 or 11 characters
    const char* key;
    const char* procedure;  // the procedure's name, for tests and the script driver
    void (*call)(Game&, const std::string& line);
};

// Every key, in the order they are tried: the first match wins.
const std::vector<DialogKey>& DialogKeys();
// The key a caption selects, or nullptr when a double-click there calls nothing.
const DialogKey* FindDialogKey(const std::string& caption);
// What the "Auxilliary Ports" list hands on: the line from its 3rd character, at
// most 60 characters, leading blanks removed.
std::string AuxLine(const std::string& line);
// The quest-save number of a "Fail Safe information." line, if the line has one.
std::optional<int> QuestSaveNumber(const std::string& line);

}  // namespace zorv
