/// Events that carry data and are told apart by their type:
///
///     struct GoldFound : BaseEvent { int amount = 0; };
///     EventDispatcher::Instance().AddListener(this, &Purse::OnGoldFound);
///
/// The world owns the shared dispatcher, and anyone may own another.
#pragma once

#include <any>

#include "framework/common/singletons.h"

namespace tusk::framework {

struct BaseEvent {
    virtual ~BaseEvent() = default;
};

/// A listener is a method of a component or other entity, which is its owner, or a plain function. Adding
/// one that is already there does nothing.
class EventDispatcher : public SingletonClass<EventDispatcher> {
public:
    template <std::derived_from<BaseEvent> T, class Target>
    void AddListener(std::type_identity_t<Target>* target, void (Target::*method)(const T&)) {
        Add<T>(target, method, std::bind_front(method, target));
    }

    template <std::derived_from<BaseEvent> T>
    void AddListener(void (*function)(const T&)) {
        Add<T>(Owner::Forever(), function, function);
    }

    template <std::derived_from<BaseEvent> T, class Target>
    void RemoveListener(std::type_identity_t<Target>* target, void (Target::*method)(const T&)) {
        std::erase_if(listeners, Is(target, method));
    }

    template <std::derived_from<BaseEvent> T>
    void RemoveListener(void (*function)(const T&)) {
        std::erase_if(listeners, Is(Owner::Forever(), function));
    }

    /// Calls the listeners of exactly its type, in the order they were added.
    void Raise(const BaseEvent& event) const;

    int DelegateLookupCount() const;

private:
    struct Listener {
        std::type_index type;
        Owner owner;
        std::any identity;  ///< The pointer to the method or function.
        std::function<void(const BaseEvent&)> call;
    };

    template <class Pointer>
    static auto Is(Owner owner, Pointer pointer) {
        return [owner, pointer](const std::shared_ptr<Listener>& listener) {
            const auto* identity = std::any_cast<Pointer>(&listener->identity);
            return listener->owner == owner && identity && *identity == pointer;
        };
    }

    template <class T>
    void Add(Owner owner, auto pointer, auto callback) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
        if (std::ranges::any_of(listeners, Is(owner, pointer))) return;
        const auto call = [callback](const BaseEvent& event) { callback(static_cast<const T&>(event)); };
        listeners.push_back(std::make_shared<Listener>(Listener{typeid(T), owner, pointer, call}));
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace tusk::framework
