// An event that any number of listeners hear, in the order in which they were added.
#pragma once

#include <vector>

#include "engine/time/task.h"

namespace engine {

/// Listen through `Scope::on`. A listener added during a dispatch first hears the next one; a cancelled one hears no
/// more.
template <class... Event>
class Signal {
public:
    using Listener = std::function<void(const Event&...)>;

    [[nodiscard]] Task connect(Listener listener) {
        std::erase_if(slots, [](const auto& slot) { return !slot->isActive(); });
        return Task(slots.emplace_back(std::make_shared<Callback<void(const Event&...)>>(std::move(listener))));
    }

    void emit(const Event&... event) const {
        for (const auto& slot : std::vector(slots)) {
            if (const auto listener = slot->lock()) (*listener)(event...);
        }
    }

    [[nodiscard]] int listenerCount() const {
        int count = 0;
        for (const auto& slot : slots) count += slot->isActive() ? 1 : 0;
        return count;
    }

private:
    std::vector<std::shared_ptr<Callback<void(const Event&...)>>> slots;
};

}  // namespace engine
