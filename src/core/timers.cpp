#include "core/timers.h"

#include <stdexcept>

namespace zorv {

Timer& TimerBank::add(const std::string& name, bool animation, std::function<void()> handler) {
    Timer& t = timers_[name];
    t.animation = animation;
    t.handler = std::move(handler);
    return t;
}

Timer& TimerBank::operator[](const std::string& name) {
    auto it = timers_.find(name);
    if (it == timers_.end()) throw std::out_of_range("no timer " + name);
    return it->second;
}

const Timer* TimerBank::find(const std::string& name) const {
    auto it = timers_.find(name);
    return it == timers_.end() ? nullptr : &it->second;
}

void TimerBank::enable(const std::string& name, int interval) {
    Timer& t = (*this)[name];
    t.interval = interval;
    t.enabled = true;
    if (onChange) onChange(name);
}

void TimerBank::enable(const std::string& name) {
    Timer& t = (*this)[name];
    t.enabled = true;
    if (onChange) onChange(name);
}

void TimerBank::restart(const std::string& name, int interval) {
    Timer& t = (*this)[name];
    t.interval = interval;
    t.enabled = true;
    ++t.restarts;
    if (onChange) onChange(name);
}

void TimerBank::disable(const std::string& name) {
    Timer& t = (*this)[name];
    t.enabled = false;
    t.pending = false;
    if (onChange) onChange(name);
}

bool TimerBank::enabled(const std::string& name) const {
    const Timer* t = find(name);
    return t && t->enabled;
}

bool TimerBank::fire(const std::string& name) {
    Timer& t = (*this)[name];
    if (!t.enabled) return false;
    // An interval of 0 stops a timer as well.
    if (t.interval <= 0) return false;
    // Mended: while a modal window or a waiting sound is open, a tick of a timer that
    // changes the game is held (one per timer) and delivered once the window has
    // closed; the old timers ran their game logic inside another procedure's wait.
    if (modalDepth_ > 0 && !t.animation) {
        t.pending = true;
        return false;
    }
    if (t.handler) t.handler();
    return true;
}

std::vector<std::string> TimerBank::takePending() {
    std::vector<std::string> names;
    for (auto& [name, t] : timers_)
        if (t.pending) {
            t.pending = false;
            names.push_back(name);
        }
    return names;
}

void TimerBank::clearPending() {
    for (auto& [name, t] : timers_) t.pending = false;
}

}  // namespace zorv
