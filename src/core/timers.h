#pragma once
// The game's named timers. The window layer runs a real timer for each enabled one
// and calls fire(); tests fire them by hand. While a modal window or a waiting
// sound is open, ticks of the timers that change the game are held (at most one per
// timer) and delivered once the outermost modal window has closed; pure animation
// timers keep running.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zorv {

struct Timer {
    bool enabled = false;
    int interval = 0;        // milliseconds
    bool animation = false;  // runs on while a modal window is open
    bool pending = false;    // a tick held back by a modal window
    unsigned restarts = 0;   // counted by restart(): the real timer starts its interval afresh
    std::function<void()> handler;
};

class TimerBank {
public:
    Timer& add(const std::string& name, bool animation, std::function<void()> handler);
    Timer& operator[](const std::string& name);
    const Timer* find(const std::string& name) const;
    bool has(const std::string& name) const { return timers_.count(name) != 0; }

    void enable(const std::string& name, int interval);
    void enable(const std::string& name);
    // Enables the timer and starts its interval afresh even when it was running (a trap
    // found again counts its three seconds from the new room check).
    void restart(const std::string& name, int interval);
    void disable(const std::string& name);
    bool enabled(const std::string& name) const;

    // Modal nesting, kept by the game around every modal wait.
    void enterModal() { ++modalDepth_; }
    void leaveModal() {
        if (modalDepth_ > 0) --modalDepth_;
    }
    int modalDepth() const { return modalDepth_; }

    // A tick of the named timer: runs its handler now, holds it while modal, or drops
    // it when the timer is disabled. Returns true when the handler ran.
    bool fire(const std::string& name);
    // Names of the timers with a held tick, in name order, clearing their marks.
    std::vector<std::string> takePending();
    void clearPending();

    const std::map<std::string, Timer>& all() const { return timers_; }

    // Told whenever a timer is enabled or disabled, so a real timer can follow.
    std::function<void(const std::string&)> onChange;

private:
    std::map<std::string, Timer> timers_;
    int modalDepth_ = 0;
};

}  // namespace zorv
