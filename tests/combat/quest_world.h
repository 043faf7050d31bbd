#pragma once
// A quiet world in a game folder of its own, for the tests of the quest stages: each
// stage writes a quest save there, which the test reads back.
#include <memory>
#include <string>

#include "saves/save_files.h"
#include "saves/save_format.h"
#include "support/quiet_world.h"
#include "support/temp_folder.h"

namespace zorv::test {

struct OwnSoundFolder {
    TempFolder folder{"zorv-quest"};
    OwnSoundFolder() { WriteSoundFiles(folder.path()); }
};

struct QuestWorld : OwnSoundFolder, QuietWorld {
    QuestWorld() : QuietWorld(folder.path()) {
        g.ZorvName = "Quester";
        g.Stamina(11) = 100;
        Place(5, 2, 2);
        Clear();
    }
    std::filesystem::path QuestSavePath(int n) const { return SavePath(g, -n); }
    // Quest save n read back from the game folder; null when there is none.
    std::unique_ptr<GameState> QuestSave(int n) const {
        std::string bytes, why;
        if (ReadFileWhole(QuestSavePath(n), bytes, why) != ReadStatus::Read) return nullptr;
        // Read over a copy of the running game, as the load does: it sizes the tables.
        auto s = std::make_unique<GameState>(static_cast<const GameState&>(g));
        if (ReadSaveText(bytes, *s)) return nullptr;
        return s;
    }
    // The quest saves in the game folder, by number.
    std::vector<int> QuestSaves() const {
        std::vector<int> found;
        for (int n = 1; n <= 30; ++n)
            if (std::filesystem::exists(QuestSavePath(n))) found.push_back(n);
        return found;
    }
    template <class F>
    void Run(F&& action) {
        g.RunEvent(action);
        ui.Flush();
    }
};

}  // namespace zorv::test
