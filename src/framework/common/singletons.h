/// Ways to reach a shared thing besides the foundation's Singleton. The world owns them all.
#pragma once

#include <map>
#include <stdexcept>
#include <typeindex>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "framework/common/identity.h"
#include "framework/common/scene_instance.h"

namespace tusk::framework {

/// A plain object that is made on first use and kept for the rest of the run. Each `Family` has its own.
template <class T, class Family = void>
class SingletonClass {
public:
    static T& Instance() { return Use<Slot>().instance; }

private:
    struct Slot {
        T instance{};
    };
};

namespace Utilities {

template <class T>
using Singleton = SingletonClass<T, struct UtilitiesFamily>;

}  // namespace Utilities

/// A component of which a screen holds one. It is never made on demand, and goes with its screen.
template <class T>
class LocalSingleton : public Component {
public:
    /// None, with an error, if no screen holds one.
    static T* Instance() {
        T* instance = Use<SceneInstance<T>>().Find();
        if (!instance) LogError("NO SINGLETON FOUND");
        return instance;
    }

protected:
    void OnCreate() override {
        std::vector<T*> copies = World::Current().FindAll<T>();
        std::erase_if(copies, [](const T* copy) { return copy->GetObject().IsDoomed(); });
        if (copies.size() > 1) copies[1]->GetObject().Destroy();
    }
};

/// Services by their type. It shares each with whoever registered it.
class ServiceLocator : public SingletonClass<ServiceLocator> {
public:
    /// Replaces any that was registered as a T before.
    template <class T>
    void Register(std::shared_ptr<T> service) {
        services[typeid(T)] = std::move(service);
    }

    template <class T>
    bool Contain() const {
        return services.contains(typeid(T));
    }

    template <class T>
    std::shared_ptr<T> GetService() const {
        if (!Contain<T>())
            throw std::invalid_argument("Type '" + TypeName(typeid(T)) + "' has not been registered.");
        return std::static_pointer_cast<T>(services.at(typeid(T)));
    }

    void Clear() { services.clear(); }

private:
    std::map<std::type_index, std::shared_ptr<void>> services;
};

}  // namespace tusk::framework
