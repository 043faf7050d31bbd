#include "core/game.h"

#include "core/list_dialog.h"

namespace zorv {

std::string Str(long long n) { return std::to_string(n); }

Game::Game(Ui& u, std::filesystem::path folder) : ui(u), gameFolder(std::move(folder)) {}

ListDialogModel& Game::Dlg() {
    // Mended: a fresh dialog per show, created in its design state; the old single
    // dialog carried the lines, buttons and style of the last show into the next one.
    if (!prepared_) prepared_ = std::make_unique<ListDialogModel>();
    return *prepared_;
}

DialogAction Game::ShowDlg() {
    if (!prepared_) prepared_ = std::make_unique<ListDialogModel>();
    shown_.push_back(std::move(prepared_));
    ListDialogModel& d = *shown_.back();
    d.closed = false;
    d.onAction = [this, &d](DialogAction action, int line) {
        if (d.closed) return;
        try {
            OnDialogAction(*this, d, action, line);
        } catch (const ActionEnded&) {
            // The hero died inside: close this dialog and unwind once it is gone.
            d.closed = true;
            unwinding_ = true;
        }
    };
    timers.enterModal();
    try {
        ui.runListDialog(d);
    } catch (...) {
        timers.leaveModal();
        shown_.pop_back();
        throw;
    }
    timers.leaveModal();
    const DialogAction closedBy = d.closedBy;
    // The dialog is destroyed whichever way it closed.
    for (auto it = shown_.begin(); it != shown_.end(); ++it)
        if (it->get() == &d) {
            shown_.erase(it);
            break;
        }
    if (unwinding_) throw ActionEnded{};
    return closedBy;
}

void Game::UnloadDlg() {
    prepared_.reset();
    // Mended: only the innermost dialog; one already closed stays closed, and the
    // dialogs below it (a show inside a show) are left intact.
    if (!shown_.empty()) shown_.back()->closed = true;
}

void Game::MsgBox(const std::string& title, const std::string& text) {
    Modal([&] { ui.messageBox(title, text); });
}

void Game::TimerTick(const std::string& name) {
    if (!timers.has(name)) return;
    if (timers.modalDepth() > 0) {
        // Held (or, for an animation, run) by the bank itself.
        timers.fire(name);
        return;
    }
    RunEvent([&] { timers.fire(name); });
}

void Game::EndAction() {
    timers.clearPending();
    throw ActionEnded{};
}

void Game::DeliverHeldTicks() {
    // Each held tick is an event of its own; a tick may hold others again.
    for (int round = 0; round < 4; ++round) {
        auto names = timers.takePending();
        if (names.empty()) return;
        for (const auto& n : names) RunEvent([&] { timers.fire(n); });
    }
}

std::time_t Game::Now() const { return fixedClock ? *fixedClock : std::time(nullptr); }

std::string Game::NowText(const char* format) const {
    const std::time_t t = Now();
    std::tm local{};
    localtime_r(&t, &local);
    char buf[128];
    const std::size_t n = std::strftime(buf, sizeof buf, format, &local);
    return std::string(buf, n);
}

std::string Game::GameFile(const std::string& name) const { return (gameFolder / name).string(); }

}  // namespace zorv
