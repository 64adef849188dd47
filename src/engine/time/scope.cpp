#include "engine/time/scope.h"

namespace engine {

Task Scope::keep(const Task& task) {
    // Sweeping only when the list is about to grow keeps a long-lived scope small at no cost per task.
    if (tasks.size() == tasks.capacity()) std::erase_if(tasks, [](const Task& old) { return !old.isActive(); });
    tasks.push_back(task);
    return task;
}

void Scope::clear() {
    for (const Task& task : std::exchange(tasks, {})) task.cancel();
}

}  // namespace engine
