/*
 * Holds actions posted from other threads until the main thread runs them in OnFrame.
 */
#include "services/ads/runtime_helper.h"

#include <stdexcept>

namespace tusk {

void MainThreadQueue::RunOnMainThread(std::function<void()> action) {
    if (!action) throw std::invalid_argument("action");
    const std::scoped_lock lock(mutex);
    actions.push_back(std::move(action));
}

void RuntimeHelper::OnFrame() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(queue->mutex);
        // Swapped out under the lock but run without it, so an action may post another, which runs
        // next frame.
        due.swap(queue->actions);
    }
    for (const auto& action : due) Guarded(this, action);
}

}  // namespace tusk
