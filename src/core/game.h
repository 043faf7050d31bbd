#pragma once
// The running game: the saved state plus what is not saved (the window port, the
// random generator, the timers, the form model and the list dialogs in use).
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/form.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/routes.h"
#include "core/timers.h"
#include "core/ui.h"

namespace zorv {

// Thrown once the hero's death has re-created the world: it unwinds whatever action
// was running to its event's entry, so nothing of that action touches the new world.
struct ActionEnded {};

// Numbers in message and label texts: plain integers, no leading blank.
std::string Str(long long n);

class Game : public GameState {
public:
    Game(Ui& ui, std::filesystem::path gameFolder);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Ui& ui;
    Random rnd;
    // The way to the game's commands and the dialog routes, registered by the top.
    Routes routes;
    TimerBank timers;
    Form form;
    // The game folder, fixed once at program start; sounds and saves live here.
    const std::filesystem::path gameFolder;
    // Set by the program's end (Cancel at the login, File Exit).
    bool ended = false;
    // Which window-layout changes are in force, so that switching layouts back and
    // forth never drifts: the 1280 enlargement (0 none) and the large-fonts trim.
    int layoutEnlargement = 0;
    bool layoutTrimmed = false;
    // The map box shows the hero's own section of the Crystal Platforms, as the
    // platform drawing left it; an automap card's floor or section, another world or
    // the zoom view drawn since puts it out. The warp animation paints only onto it.
    bool heroPlatformShown = false;
    // The Speak command's round of conversations, while one runs: a barter, the Flip
    // button or a chip list left by Cancel ask for the round again, and it begins
    // again once the conversation's dialog has closed (a loop, not a dialog per level).
    struct SpeakRound {
        bool running = false;
        bool again = false;
    } speakRound;

    double Rnd() { return rnd.Rnd(); }
    int Draw(int n) { return rnd.Draw(n); }

    // --- The list dialog (a fresh dialog per show; a show inside a show stacks) ---
    // The dialog being prepared: created in its design state on first touch.
    ListDialogModel& Dlg();
    // Shows the prepared dialog modally; returns when it has closed, with how the
    // player left it.
    DialogAction ShowDlg();
    // Closes the dialog (as the old "Unload Dialog"): the one being prepared is
    // dropped, and the innermost dialog on the screen is closed.
    void UnloadDlg();
    // The dialogs on the screen, innermost last.
    const std::vector<std::unique_ptr<ListDialogModel>>& shownDialogs() const { return shown_; }
    bool hasPreparedDialog() const { return prepared_ != nullptr; }
    // Runs `show` (which prepares and shows a dialog of its own) with the dialog being
    // prepared set aside, and then puts that one back as it was: a notice that comes up
    // while a conversation is being filled leaves the conversation whole.
    template <class F>
    void ShowAside(F&& show) {
        std::unique_ptr<ListDialogModel> aside = std::move(prepared_);
        try {
            show();
        } catch (...) {
            prepared_ = std::move(aside);
            throw;
        }
        prepared_ = std::move(aside);
    }

    // --- Other modal waits ---
    void MsgBox(const std::string& title, const std::string& text);
    // Runs a modal wait of the window layer (a waiting sound, the about box...)
    // with the game timers held, and ends the action if a death happened inside.
    template <class F>
    void Modal(F&& wait) {
        timers.enterModal();
        try {
            wait();
        } catch (...) {
            timers.leaveModal();
            throw;
        }
        timers.leaveModal();
        if (unwinding_) throw ActionEnded{};
    }

    // --- Events ---
    // Every event of the window (key, click, menu command, timer tick) enters here.
    // A death inside ends the action; held timer ticks are delivered afterwards.
    template <class F>
    void RunEvent(F&& handler) {
        ++eventDepth_;
        try {
            handler();
        } catch (const ActionEnded&) {
            if (eventDepth_ > 1) {
                --eventDepth_;
                throw;
            }
            unwinding_ = false;
        }
        --eventDepth_;
        if (eventDepth_ == 0 && timers.modalDepth() == 0) DeliverHeldTicks();
    }
    // A timer tick from the window layer (or the script driver).
    void TimerTick(const std::string& name);
    // Called by the death after the world is re-created: ends the action in progress.
    [[noreturn]] void EndAction();

    // The path of a file in the game folder.
    std::string GameFile(const std::string& name) const;

    // The clock the game reads for the times and dates it shows and stores: the
    // system's, or the moment a test has fixed (it then stands still).
    std::optional<std::time_t> fixedClock;
    std::time_t Now() const;
    // The local time now as text, by a strftime format ("%X" the time, "%x" the date,
    // in the system's own formats).
    std::string NowText(const char* format) const;

private:
    void DeliverHeldTicks();

    std::unique_ptr<ListDialogModel> prepared_;
    std::vector<std::unique_ptr<ListDialogModel>> shown_;
    bool unwinding_ = false;
    int eventDepth_ = 0;
};

}  // namespace zorv
