// Saving the game into its slot's file and loading it back.
#include <memory>

#include "core/core.h"
#include "core/tables.h"
#include "pits/pits.h"
#include "saves/save_files.h"
#include "saves/save_format.h"
#include "saves/saves.h"

namespace zorv {

namespace fs = std::filesystem;

namespace {

void TimerOn(Game& g, const char* name, int interval) {
    if (g.timers.has(name)) g.timers.enable(name, interval);
}

// Switches a timer on unless it already runs (a running one keeps its pace).
void KeepTimerOn(Game& g, const char* name, int interval) {
    if (g.timers.has(name) && !g.timers.enabled(name)) g.timers.enable(name, interval);
}

void TimerOff(Game& g, const char* name) {
    if (g.timers.has(name)) g.timers.disable(name);
}

bool TrapInHeroRoom(const Game& g) {
    for (int t = 0; t <= 54; ++t)
        if (g.TrapFloor(t) == g.CurrentFloor && g.TrapRow(t) == g.HeroRow && g.TrapCol(t) == g.HeroCol) return true;
    return false;
}

// Every timer that follows the game's state is set from the game just loaded; the
// timers of the game that ran before mean nothing to it.
void SetTimersFromLoadedGame(Game& g) {
    if (g.Flags(fl::YsmeraltTimerOn) == 1)
        TimerOn(g, "YSMERALT_T", 800);
    else
        TimerOff(g, "YSMERALT_T");

    // Mended: the Crow Lord hunts only a game that was saved during his hunt; a hunt of
    // the game that ran before no longer goes on in the loaded one.
    if (g.Flags(fl::CrowLordStage) == 3)
        TimerOn(g, "CROW_T", 500);
    else
        TimerOff(g, "CROW_T");

    // Mended: the pit timers stop only now that the file has loaded (a cancelled or
    // refused load leaves the pit world running), and a game saved in a pit world
    // starts them again as entering it does.
    SulphurExit(g);
    if (InPitWorld(g)) StartPitTimers(g);

    // Mended: trap damage repeats only in a trap room of the loaded game.
    if (!InPitWorld(g) && TrapInHeroRoom(g))
        KeepTimerOn(g, "TRAP_T", 3000);
    else
        TimerOff(g, "TRAP_T");

    // Mended: the regenners act by the rule every move follows, from the loaded place.
    const int quest = g.Flags(fl::QuestNumber);
    if ((quest > 16 && g.CurrentFloor == 11) || (quest > 7 && g.CurrentFloor == 2)) {
        KeepTimerOn(g, "REGFIRE_T", 10000);
        KeepTimerOn(g, "REGMOVE_T", 20000);
    } else {
        TimerOff(g, "REGFIRE_T");
        TimerOff(g, "REGMOVE_T");
    }

    // Mended: automatic combat belongs to the game it was started in; it is off after
    // every load, the quest load too.
    TimerOff(g, "AUTOKILL_T");
    TimerOff(g, "SLASH_T");
}

// What a load sets beside the saved fields.
void AfterLoad(Game& g) {
    LoadUpdates(g);
    for (const char* label :
         {"Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label17", "Label18"})
        g.form[label].visible = false;
    SetTimersFromLoadedGame(g);
    // Mended: the regenners' lives are not saved, and the quest rewrites them when the
    // Crystal Platforms open; a game saved before that gets the set-up's lives back.
    if (g.Flags(fl::QuestNumber) <= 16) g.RegennerLife = StartRegennerLife();
    g.Flags(fl::ZoomCameraX) = Sat16(g.HeroCol * 160);
    g.Flags(fl::ZoomCameraY) = Sat16(g.HeroRow * 160);
    g.ZoomTargetX = g.Flags(fl::ZoomCameraX);
    g.ZoomTargetY = g.Flags(fl::ZoomCameraY);
}

void Refuse(Game& g, const std::string& first, const std::string& second) {
    SPrompt(g, "");
    CPrompt(g, 12, first);
    SPrompt(g, second);
    SPrompt(g, "");
    PlaySound(g, 1, 34);
}

}  // namespace

// Mended: a save that could not be written went unnoticed, and its caller told the
// player it was made; now it says why, keeps the old file and reports the failure.
bool SaveGame(Game& g, int X) {
    const fs::path file = SavePath(g, X);
    if (X < 0) g.TempText1 = SlotExtension(X);
    const std::string why = WriteFileWhole(file, WriteSaveText(g));
    if (!why.empty()) {
        Refuse(g, " Your game could not be saved ...",
               "  " + file.filename().string() + ": " + why + ". The save you had is kept as it was.");
        return false;
    }
    SetFileTime(file, g.Now());
    return true;
}

LoadResult LoadGame(Game& g, int X) {
    const fs::path file = SavePath(g, X);
    const std::string name = file.filename().string();
    std::string bytes, why;
    switch (ReadFileWhole(file, bytes, why)) {
        case ReadStatus::Read: break;
        // A folder (or a pipe, a device) of the save's name is no save: the slot has
        // none yet, as when nothing of that name is there.
        case ReadStatus::Missing:
        case ReadStatus::NotAFile: return LoadResult::NoFile;
        default:
            Refuse(g, " This save cannot be loaded ...", "  " + name + ": " + why + ".");
            return LoadResult::Refused;
    }
    // Mended: the file is read into a copy of the game and checked whole; the running
    // game is replaced only by a good file, so a damaged one changes nothing.
    auto staged = std::make_unique<GameState>(static_cast<const GameState&>(g));
    std::optional<SaveFault> fault = ReadSaveText(bytes, *staged);
    if (!fault) fault = CheckSavedGame(*staged);
    if (fault) {
        const std::string where = fault->line > 0 ? ", line " + std::to_string(fault->line) : std::string();
        Refuse(g, " This save is damaged and was not loaded ...", "  " + name + where + ": " + fault->what + ".");
        return LoadResult::Refused;
    }
    static_cast<GameState&>(g) = std::move(*staged);
    AfterLoad(g);
    return LoadResult::Loaded;
}

}  // namespace zorv
