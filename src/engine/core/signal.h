/// Callback lists: the Signal that a widget or skeleton raises, and the world's EventBus.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace tusk {

/// Listeners are called in the order they connected, each for as long as its owner lives. One that
/// connects during an Emit waits for the next; one that disconnects is not called any more.
template <class... Args>
class Signal {
public:
    void Connect(Owner owner, std::function<void(Args...)> callback) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
        listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
    }

    void Disconnect(Owner owner) {
        for (const auto& listener : listeners) listener->connected &= listener->owner != owner;
        std::erase_if(listeners, [](const auto& listener) { return !listener->connected; });
    }

    void DisconnectAll() {
        for (const auto& listener : listeners) listener->connected = false;
        listeners.clear();
    }

    void Emit(Args... args) const {
        const auto snapshot = listeners;
        for (const auto& listener : snapshot) {
            if (!listener->connected || !listener->owner.IsAlive()) continue;
            Guarded(listener->owner.GetEntity(), [&] { listener->callback(args...); });
        }
    }

private:
    struct Listener {
        Owner owner;
        std::function<void(Args...)> callback;
        bool connected = true;
    };

    std::vector<std::shared_ptr<Listener>> listeners;
};

/// Broadcasts by name, without arguments. There is one in each world: `Use<EventBus>()`.
class EventBus {
public:
    void Subscribe(std::string_view event, Owner owner, std::function<void()> callback) {
        channels[std::string(event)].Connect(owner, std::move(callback));
    }

    void Unsubscribe(std::string_view event, Owner owner) {
        if (const auto found = channels.find(event); found != channels.end()) found->second.Disconnect(owner);
    }

    void UnsubscribeAll(Owner owner) {
        for (auto& [event, channel] : channels) channel.Disconnect(owner);
    }

    void Broadcast(std::string_view event) const {
        if (const auto found = channels.find(event); found != channels.end()) found->second.Emit();
    }

private:
    std::map<std::string, Signal<>, std::less<>> channels;
};

}  // namespace tusk
