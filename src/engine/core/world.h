/// One run of the game. It owns every object and everything that would otherwise be a static, so
/// destroying it leaves nothing behind. There is one at a time, on the main thread.
#pragma once

#include <optional>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace tusk {

class Content;

/// The two clocks. Game time is real time multiplied by `scale`.
struct Clock {
    /// The real time of a frame, and the game time of a physics step.
    static constexpr float kStep = 1.f / 60;
    /// Sums of steps are not exact; a moment this close counts as reached.
    static constexpr double kTolerance = 1e-4;

    float scale = 1;
    float delta = kStep;  ///< Game time of this frame.
    double now = 0;
    double realNow = 0;
    double sinceScreenLoad = 0;  ///< In game time.
    std::int64_t frame = 0;
};

class World {
public:
    explicit World(Content& content, std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return *current; }

    Content& content;
    Clock time;

    /// One frame, 1/60 s of real time: input, physics steps, per-frame work, routines, tweens, late
    /// work, destruction, and last a screen load.
    void Step();

    void NotifyPause(bool paused);
    void NotifyQuit();

    // Objects

    Object& CreateObject(std::string name, bool active = true);
    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots; }

    /// Takes a switched-off root out of the scene for good: no search finds it and no screen load ends it.
    void SetAside(Object& root) { asideRoots.push_back(root.Detach()); }

    /// Visits every object in drawing order. These searches walk the whole scene: keep what they find.
    void Visit(Among among, const std::function<void(Object&)>& visitor) const;
    std::vector<Object*> FindTagged(std::string_view tag) const;

    template <class T>
    std::vector<T*> FindAll(Among among = Among::Active) const {
        std::vector<T*> all;
        for (const auto& root : roots) {
            const std::vector<T*> found = root->GetAllInChildren<T>(among);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    template <class T>
    T* Find(Among among = Among::Active) const {
        const std::vector<T*> all = FindAll<T>(among);
        return all.empty() ? nullptr : all.front();
    }

    // Screens

    /// Replaces the screen at the end of the frame; the first request of a frame wins. Names and
    /// indexes are those of content/project.yaml, and an unknown one is a logged error.
    void LoadScreen(std::string_view name);
    void LoadScreen(int index);
    const std::string& ScreenName() const { return screenName; }

    /// Raised once the new screen's objects are created, before they start.
    Signal<> screenLoaded;

    // Systems: the world's one instance of a type, which outlives every object.

    /// Makes it on first use, unless it is an interface, which must have been provided.
    template <class T>
    T& Get() {
        if (T* system = TryGet<T>()) return *system;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide(std::make_shared<T>());
        } else {
            ThrowNotProvided(typeid(T));
        }
    }

    template <class T>
    T* TryGet() const {
        const size_t index = SystemIndex<T>();
        return index < systems.size() ? static_cast<T*>(systems[index]) : nullptr;
    }

    template <class T>
    T& Provide(std::shared_ptr<T> system) {
        AddSystem(SystemIndex<T>(), system);
        return *system;
    }

private:
    friend class Component;
    friend class Object;

    static constexpr unsigned kPhysicsPhase = 1, kFramePhase = 2, kLatePhase = 4;

    /// The components that do one kind of recurring work, in the order they took it up.
    struct Phase {
        unsigned bit;
        std::vector<Ref<Component>> members{};
    };

    template <class T>
    static size_t SystemIndex() {
        static const size_t index = NextSystemIndex();
        return index;
    }
    static size_t NextSystemIndex();
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);
    void AddSystem(size_t index, std::shared_ptr<void> system);

    void AdvanceClocks();
    void StepPhysics();
    void Enlist(Component& component);
    void StartNewcomers();
    void Run(Phase& phase, void (Component::*callback)());
    void BuryTheDoomed();
    static void Bury(Object& object);
    static void Bury(Component& component);
    void SwitchScreen();

    static World* current;

    std::vector<void*> systems;
    std::vector<std::shared_ptr<void>> systemsInOrderMade;
    std::vector<std::unique_ptr<Object>> roots, asideRoots;
    std::vector<Ref<Component>> newcomers;
    Phase physicsPhase{kPhysicsPhase}, framePhase{kFramePhase}, latePhase{kLatePhase};
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::uint64_t componentSerial = 0;
    float physicsStepsOwed = 0;
    std::string screenName;
    std::optional<std::string> nextScreen;
};

/// The current world's system of that type: `Use<Random>()`, `Use<EventBus>()`.
template <class T>
T& Use() {
    return World::Current().Get<T>();
}

inline Clock& Time() {
    return World::Current().time;
}

}  // namespace tusk
