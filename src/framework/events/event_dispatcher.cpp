#include "framework/events/event_dispatcher.h"

namespace tusk::framework {

void EventDispatcher::Raise(const BaseEvent& event) const {
    // Held weakly, so that a listener that an earlier one removes is not called.
    const std::vector<std::weak_ptr<Listener>> due(listeners.begin(), listeners.end());
    for (const auto& entry : due) {
        const std::shared_ptr<Listener> listener = entry.lock();
        if (!listener || listener->type != typeid(event) || !listener->owner.IsAlive()) continue;
        Guarded(listener->owner.GetEntity(), [&] { listener->call(event); });
    }
}

int EventDispatcher::DelegateLookupCount() const {
    return static_cast<int>(
        std::ranges::count_if(listeners, [](const auto& listener) { return listener->owner.IsAlive(); }));
}

}  // namespace tusk::framework
