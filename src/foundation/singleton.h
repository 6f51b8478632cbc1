/// The base of a manager of which one copy lives, reachable from anywhere:
///
///     class GameManager final : public Singleton<GameManager> { ... };
///     GameManager::Instance().ReloadMap();
///
/// On a root object it survives screen loads; under a screen's root it goes with that screen.
#pragma once

#include "engine/core/component.h"

namespace tusk {

namespace singleton_detail {

/// A new root for a manager that no screen holds: a copy of the template that
/// content/tables/singletons.yaml gives for its type, or else an empty object.
Object& CreateHost(const std::type_info& type);

}  // namespace singleton_detail

template <class T>
class Singleton : public Component {
public:
    /// The live copy, which is made if there is none.
    static T& Instance() {
        if (T* found = Existing()) return *found;
        Object& host = singleton_detail::CreateHost(typeid(T));
        T& made = host.GetOrAdd<T>();
        Use<Slot>().instance = made;
        host.SetActive(true);
        return made;
    }

    /// The live copy, or none: for a manager that only some screens have.
    static T* Existing() {
        Ref<T>& instance = Use<Slot>().instance;
        if (!instance) instance = Oldest();
        return instance.Get();
    }

protected:
    /// Of two copies the older lives. An override calls this first, and does no more for a duplicate.
    void OnCreate() override {
        GetObject().KeepAcrossScreens();
        if (IsDuplicate()) GetObject().Destroy();
    }

    bool IsDuplicate() const { return Existing() != this; }

private:
    struct Slot {
        Ref<T> instance;
    };

    static T* Oldest() {
        const std::vector<T*> copies = World::Current().FindAll<T>(Among::All);
        return copies.empty() ? nullptr : std::ranges::min(copies, {}, &Component::Serial);
    }
};

/// For a container placed in a screen: a frame after it starts, it is either kept across screens or,
/// if it holds nothing, destroyed.
class DontDestroyObject final : public Component {
private:
    void OnStart() override;
    Routine KeepOrDestroy();
};

}  // namespace tusk
