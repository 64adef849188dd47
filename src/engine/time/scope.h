// The owner of timers, transitions and listeners: they end when it is cleared or destroyed.
#pragma once

#include <vector>

#include "engine/time/clock.h"

namespace engine {

/// A callback may capture `this` when it belongs to a scope, or a display object, that the same object owns.
class Scope {
public:
    explicit Scope(Clock& clock) : clock(clock) {}
    ~Scope() { clear(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Task after(Millis delay, Action action) { return keep(clock.startTimer(delay, 1, std::move(action))); }
    Task every(Millis interval, Action action) { return keep(clock.startTimer(interval, {}, std::move(action))); }
    Task repeat(int times, Millis interval, Action action) {
        return keep(clock.startTimer(interval, times, std::move(action)));
    }
    Task everyFrame(Action action) { return on(clock.frame, std::move(action)); }

    template <class... Event>
    Task on(Signal<Event...>& signal, typename Signal<Event...>::Listener listener) {
        return keep(signal.connect(std::move(listener)));
    }

    /// Takes on other work, such as a display object's listener, which then ends with whichever owner goes first.
    Task keep(const Task& task);

    /// Cancels everything. The scope can be used again.
    void clear();

private:
    Clock& clock;
    std::vector<Task> tasks;
};

}  // namespace engine
