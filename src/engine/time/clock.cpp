/*
 * Steps game time and runs the work that hangs on it. Starting work only adds a shared entry to a
 * list and hands back a weak `Task`; `advance` moves the time first, so all callbacks of a frame
 * see the same `now`. Cancelled entries stay listed until the sweep that ends each run.
 */
#include "engine/time/clock.h"

#include <algorithm>

namespace engine {
namespace {

/// Thirty frames must count as 500 ms, whichever way their sum was rounded.
constexpr Millis roundingSlack{1e-3};

constexpr auto isActive = [](const auto& work) { return work->isActive(); };

}  // namespace

struct Clock::Timer : Callback<void()> {
    using Callback::Callback;

    Millis due{};
    Millis interval{};
    // Empty for a timer without end.
    std::optional<int> timesLeft;
};

struct Clock::Transition : Callback<void(double)> {
    using Callback::Callback;

    Millis start{};
    Millis length{};
};

void Clock::advance(Millis elapsed) {
    time += elapsed;
    runTimers();
    runTransitions();
    frame.emit();
}

Task Clock::startTimer(Millis interval, std::optional<int> times, Action action) {
    const auto& timer = timers.emplace_back(std::make_shared<Timer>(std::move(action)));
    timer->due = time + interval;
    timer->interval = interval;
    timer->timesLeft = times;
    return Task(timer);
}

Task Clock::startTransition(Millis length, std::function<void(double)> apply) {
    const auto& transition = transitions.emplace_back(std::make_shared<Transition>(std::move(apply)));
    transition->start = time;
    transition->length = length;
    return Task(transition);
}

int Clock::pendingCount() const {
    return static_cast<int>(std::ranges::count_if(timers, isActive) + std::ranges::count_if(transitions, isActive)) +
           frame.listenerCount();
}

// The due timers are gathered before any action runs, so actions may start timers freely, and each
// timer runs at most once a frame.
void Clock::runTimers() {
    std::vector<std::shared_ptr<Timer>> dueTimers;
    for (const auto& timer : timers) {
        if (timer->due <= time + roundingSlack) dueTimers.push_back(timer);
    }
    std::stable_sort(dueTimers.begin(), dueTimers.end(), [](const auto& a, const auto& b) { return a->due < b->due; });

    for (const auto& timer : dueTimers) {
        const auto action = timer->lock();
        if (!action) continue;
        // Counted from the due time, not from now, so late frames add no drift: a 100 ms timer run
        // at 116 ms is next due at 200 ms.
        timer->due += timer->interval;
        if (timer->timesLeft && --*timer->timesLeft <= 0) timer->cancel();
        (*action)();
    }
    std::erase_if(timers, std::not_fn(isActive));
}

void Clock::runTransitions() {
    for (const auto& transition : std::vector(transitions)) {
        const auto apply = transition->lock();
        if (!apply) continue;
        const Millis passed = time - transition->start;
        // A length of zero is over at once, so the division below never sees it. The slack can end
        // a transition a hair early, and the callback then still gets exactly 1.
        const bool isOver = passed + roundingSlack >= transition->length;
        if (isOver) transition->cancel();
        (*apply)(isOver ? 1 : passed / transition->length);
    }
    std::erase_if(transitions, std::not_fn(isActive));
}

Millis FrameClock::tick() {
    const Millis elapsed = clock.now() - prevFrameTime.value_or(clock.now());
    prevFrameTime = clock.now();
    return std::min(elapsed, cap);
}

}  // namespace engine
