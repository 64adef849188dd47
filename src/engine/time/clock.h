// Game time, which moves only when a host steps it, and the timers and transitions that run on it.
#pragma once

#include <optional>
#include <vector>

#include "engine/time/duration.h"
#include "engine/time/signal.h"

namespace engine {

using Action = std::function<void()>;

/// Game code schedules through a `Scope` or a display object, so that the work has an owner.
class Clock {
public:
    /// Time since the start, less any time spent suspended.
    [[nodiscard]] Millis now() const { return time; }

    /// Runs the timers that have come due, earliest first, then the transitions, then `frame`.
    void advance(Millis elapsed);

    /// Calls `action` every `interval`, `times` times or without end, and never before the next frame.
    [[nodiscard]] Task startTimer(Millis interval, std::optional<int> times, Action action);

    /// Calls `apply` on each frame with the fraction of `length` that has passed, last with exactly 1.
    [[nodiscard]] Task startTransition(Millis length, std::function<void(double)> apply);

    /// How many timers, transitions and frame listeners are waiting.
    [[nodiscard]] int pendingCount() const;

    Signal<> frame;

private:
    struct Timer;
    struct Transition;

    void runTimers();
    void runTransitions();

    Millis time{};
    std::vector<std::shared_ptr<Timer>> timers;
    std::vector<std::shared_ptr<Transition>> transitions;
};

/// Measures the time between the frames of one loop.
class FrameClock {
public:
    explicit FrameClock(const Clock& clock, Millis cap = Millis::max()) : clock(clock), cap(cap) {}

    /// The time since the previous tick, at most the cap; zero on the first tick and after a reset.
    Millis tick();
    void reset() { prevFrameTime.reset(); }

private:
    const Clock& clock;
    Millis cap;
    std::optional<Millis> prevFrameTime;
};

}  // namespace engine
