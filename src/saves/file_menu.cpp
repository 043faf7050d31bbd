// The File menu: the two saves, the loads with their question, and Quit. The two lists
// of the player's saves are in load_lists.cpp.
#include "core/core.h"
#include "movement/movement.h"
#include "saves/saves.h"

namespace zorv {

namespace {

// Mended: the question counts as answered OK only by its OK button; the close box,
// Escape and a double-click on its line (which left the last answer standing) all
// count as Cancel.
bool Confirm(Game& g, const char* caption, const char* header, const char* line) {
    g.Cancel = 1;
    return Ask(g, caption, header, {line}, "OK", "Cancel");
}

struct SaveCommand {
    const char* caption;
    const char* header;
    int flag;
    int slot;
    const char* success;
};

void RunSave(Game& g, const SaveCommand& c) {
    if (InPitWorld(g)) {
        SPrompt(g, "");
        SPrompt(g, " You cannot do that at this time ...");
        SPrompt(g, "");
        PlaySound(g, 1, 34);
        return;
    }
    if (Confirm(g, c.caption, c.header, " Really, really sure?")) {
        // The mark goes into the file, so it is set before the save; a save that
        // failed made nothing, and the mark goes back.
        const i16 before = g.Flags(c.flag);
        g.Flags(c.flag) = 1;
        if (SaveGame(g, c.slot)) {
            SPrompt(g, "");
            CPrompt(g, 11, c.success);
            SPrompt(g, "");
        } else {
            // Mended: a failed save no longer leaves its mark as if it had been made.
            g.Flags(c.flag) = before;
        }
    }
    g.Cancel = 0;
}

struct LoadCommand {
    const char* caption;
    const char* blank;  // the empty line around the messages
    const char* success;
    bool quest;  // the quest load prints its success line in the prompt colour
};

void RunLoad(Game& g, const LoadCommand& c, int slot) {
    if (Confirm(g, c.caption, " Do you really want to loose any unsaved information, at this point?",
                " To save instead of loading, click cancel.")) {
        switch (LoadGame(g, slot)) {
            case LoadResult::NoFile:
                SPrompt(g, c.blank);
                SPrompt(g, " You have NO LOAD GAME yet. Try saving first ...");
                SPrompt(g, c.blank);
                PlaySound(g, 1, 34);
                break;
            case LoadResult::Refused: break;  // the load has said what is wrong
            case LoadResult::Loaded:
                SPrompt(g, c.blank);
                if (c.quest)
                    SPrompt(g, c.success);
                else
                    CPrompt(g, 11, c.success);
                // Mended: a game loaded into a pit world names the hero's road or
                // platform, as entering the world does; the labels named the tower floor
                // and its area, and the Sulphur Pits never named the road again.
                NameHeroPlace(g);
                // Zoning switches views: from the floor map to the zoom view on the hero.
                g.ZoomView = 0;
                Zone(g, 0);
                SPrompt(g, c.blank);
                break;
        }
    }
    g.Cancel = 0;
}

}  // namespace

void mnuFileNew_Click(Game& g) {
    RunSave(g, {"Quick SAVE Alert!", " Do you really want to overwrite your only save file?", fl::QuickSaveMade, 1,
                " You have saved your QUICK SAVE ..."});
}

void mnuFileSave_Click(Game& g) {
    RunSave(g, {"Alternate SAVE Alert!", " Do you really want to overwrite your only Backup save file?",
                fl::AltSaveMade, 2, " You have saved your ALTERNATE SAVE ..."});
}

void mnuFileLoad_Click(Game& g) {
    RunLoad(g, {"Quick LOAD Alert!", "", " You have loaded up your QUICK LOAD ...", false}, 1);
}

void mnuFileDay_Click(Game& g) {
    RunLoad(g, {"Day LOAD Alert!", "", " You have loaded up your start of DAY LOAD ...", false}, 0);
}

void mnuFileRein_Click(Game& g) {
    RunLoad(g, {"Alternate LOAD Alert!", "", " You have loaded up your ALTERNATE LOAD file ...", false}, 2);
}

void LoadQuest(Game& g, int X) {
    RunLoad(g, {"Quest LOAD Alert!", " ", " You have loaded up your QUEST LOAD file ...", true}, X);
}

// Kept: Quit asks nothing and saves nothing, as it always did.
void mnuFileQuit_Click(Game& g) {
    g.ended = true;
    g.ui.endProgram();
}

}  // namespace zorv
