// Handles to pending work: a timer, a transition or a listener.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// Work that waits in some dispatcher's list until it is done or cancelled.
class Subscription {
public:
    virtual ~Subscription() = default;
    virtual void cancel() = 0;
    [[nodiscard]] virtual bool isActive() const = 0;
};

/// A function that can be cancelled at any moment, even by itself while it runs.
template <class Signature>
class Callback : public Subscription {
public:
    using Function = std::function<Signature>;

    explicit Callback(Function action) : function(std::make_shared<Function>(std::move(action))) {}

    void cancel() override { function.reset(); }
    [[nodiscard]] bool isActive() const override { return function != nullptr; }

    /// Keeps the function and its captures alive for the length of a call; null once cancelled.
    [[nodiscard]] std::shared_ptr<Function> lock() const { return function; }

private:
    std::shared_ptr<Function> function;
};

/// Refers to work without owning it: dropping a task changes nothing, and cancelling a finished one is harmless.
class Task {
public:
    Task() = default;
    explicit Task(const std::shared_ptr<Subscription>& work) : subscription(work) {}

    void cancel() const {
        if (const auto work = subscription.lock()) work->cancel();
    }

    [[nodiscard]] bool isActive() const {
        const auto work = subscription.lock();
        return work && work->isActive();
    }

private:
    std::weak_ptr<Subscription> subscription;
};

}  // namespace engine
