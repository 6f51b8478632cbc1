/*
 * Drives one game world frame by frame. Step advances the clocks, starts new components, runs
 * input, physics, callbacks, routines and tweens in a fixed order, then frees what was doomed and
 * switches the screen if asked. Phase lists hold Refs and are squeezed while they run, so
 * components may join or leave from inside a callback. Systems are looked up by a number for each
 * type and owned in the order they were made, which lets the destructor take them down backwards
 * after the objects.
 */
#include "engine/core/world.h"

#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

namespace tusk {

World* World::current = nullptr;

World::World(Content& content, std::uint64_t seed) : content(content) {
    if (current) throw std::logic_error("there is already a world");
    current = this;
    // Provided here because Get would otherwise make one with the default seed.
    Provide(std::make_shared<Random>(seed));
}

World::~World() {
    // No callback runs: to its objects, the end of a world is like the process being killed.
    roots.clear();
    asideRoots.clear();
    // Newest first, so a system can still reach older ones while it is destroyed. Its entry is
    // cleared before the local pointer lets go, so a lookup from its destructor finds none instead
    // of a half-destroyed system.
    while (!systemsInOrderMade.empty()) {
        const std::shared_ptr<void> system = std::move(systemsInOrderMade.back());
        systemsInOrderMade.pop_back();
        std::ranges::replace(systems, system.get(), nullptr);
    }
    current = nullptr;
}

void World::Step() {
    RoutineRunner& routines = Get<RoutineRunner>();
    AdvanceClocks();
    StartNewcomers();
    Get<Input>().BeginFrame();
    Get<PointerRouter>().Step();
    StepPhysics();
    Run(framePhase, &Component::OnFrame);
    routines.Wake(Wait::Kind::GameTime);
    Get<Tweener>().Step();
    Run(latePhase, &Component::OnLateFrame);
    routines.Wake(Wait::Kind::EndOfFrame);
    BuryTheDoomed();
    if (nextScreen) SwitchScreen();
    // Comes after burial and the screen switch, so that routines whose hosts have just gone are
    // freed in this same frame.
    routines.Sweep();
    Get<Mixer>().Step();
}

void World::AdvanceClocks() {
    ++time.frame;
    time.delta = Clock::kStep * time.scale;
    time.now += time.delta;
    time.sinceScreenLoad += time.delta;
    time.realNow += Clock::kStep;
    // At scale 0.5 a physics step falls due every second frame, at 2 two fall due in each, and at
    // 0 none. The fraction left over carries to the next frame.
    physicsStepsOwed += time.scale;
}

void World::StepPhysics() {
    while (physicsStepsOwed >= 1) {
        physicsStepsOwed -= 1;
        Run(physicsPhase, &Component::OnPhysicsStep);
        Get<Physics>().Step();
        Get<RoutineRunner>().Wake(Wait::Kind::PhysicsStep);
    }
}

void World::Enlist(Component& component) {
    if (!component.started) {
        newcomers.emplace_back(component);
        return;
    }
    // Takes only the phases that are wanted and not yet listed, so no component is called twice in
    // a phase. With 3 wanted and 1 listed, only bit 2, the frame phase, gains an entry.
    for (Phase* phase : {&physicsPhase, &framePhase, &latePhase}) {
        if (component.wantedPhases & ~component.listedPhases & phase->bit)
            phase->members.emplace_back(component);
    }
    component.listedPhases |= component.wantedPhases;
}

void World::StartNewcomers() {
    // OnStart may bring in more newcomers, so the list is swapped out before it is walked, and the
    // loop repeats until none are left.
    while (!newcomers.empty()) {
        for (const Ref<Component>& component : std::exchange(newcomers, {})) {
            if (!component || !component->running || component->started) continue;
            // Must be set before Enlist, which would otherwise put the component straight back
            // among the newcomers.
            component->started = true;
            Enlist(*component);
            Guarded(component.Get(), [&] { component->OnStart(); });
        }
    }
}

void World::Run(Phase& phase, void (Component::*callback)()) {
    StartNewcomers();
    // Those that have left are squeezed out on the way; those that join meanwhile wait for next time.
    auto& members = phase.members;
    const size_t count = members.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* component = members[i].Get();
        if (!component) continue;
        if (!component->running || !(component->wantedPhases & phase.bit)) {
            // Clearing the bit lets Enlist add the component again if it comes back.
            component->listedPhases &= ~phase.bit;
            continue;
        }
        // Kept before the call and reached by index, since the callback may append members and
        // move the storage.
        members[kept++] = members[i];
        Guarded(component, [&] { (component->*callback)(); });
    }
    // Closes only the gap. If 2 of 5 members left and 1 joined, kept is 3 and count is 5, so
    // entries 3 and 4 go and the newcomer slides from 5 to 3.
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(kept),
                  members.begin() + static_cast<std::ptrdiff_t>(count));
}

void World::NotifyPause(bool paused) {
    Get<Mixer>().SetSuspended(paused);
    // Components on switched-off objects are not told.
    for (Component* component : FindAll<Component>())
        Guarded(component, [&] { component->OnAppPause(paused); });
}

void World::NotifyQuit() {
    for (Component* component : FindAll<Component>()) Guarded(component, [&] { component->OnAppQuit(); });
}

Object& World::CreateObject(std::string name, bool active) {
    // Uses new because the constructor is private to World, where make_unique could not reach it.
    Object& object = *roots.emplace_back(new Object(std::move(name)));
    object.SetActive(active);
    return object;
}

void World::Visit(Among among, const std::function<void(Object&)>& visitor) const {
    for (const auto& root : roots) root->Visit(among, visitor);
}

std::vector<Object*> World::FindTagged(std::string_view tag) const {
    std::vector<Object*> found;
    Visit(Among::Active, [&](Object& object) {
        if (object.tag == tag) found.push_back(&object);
    });
    return found;
}

void World::BuryTheDoomed() {
    // OnDestroy may doom more, so this repeats until both lists stay empty. An entry whose target
    // already went, perhaps along with its parent, reads as none and is skipped.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) Bury(*component);
        }
        for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
            if (object) Bury(*object);
        }
    }
}

void World::Bury(Object& object) {
    object.SetActive(false);
    // Includes switched-off descendants, and runs while the whole subtree still exists.
    for (Component* component : object.GetAllInChildren<Component>()) {
        if (component->created) Guarded(component, [&] { component->OnDestroy(); });
    }
    // The returned pointer is the owner; dropping it deletes the object and everything under it.
    object.Detach();
}

void World::Bury(Component& component) {
    component.SetEnabled(false);
    if (component.created) Guarded(&component, [&] { component.OnDestroy(); });
    // This deletes the component, so nothing may touch it afterwards.
    std::erase_if(component.object->components, [&](const auto& other) { return other.get() == &component; });
}

void World::LoadScreen(std::string_view name) {
    const auto& screens = content.GetProject().screens;
    if (std::ranges::find(screens, name) == screens.end()) {
        LogError("there is no screen named \"{}\"", name);
    } else if (!nextScreen) {
        // Copies the name, so the caller's view need not last until the switch.
        nextScreen = name;
    }
}

void World::LoadScreen(int index) {
    const auto& screens = content.GetProject().screens;
    if (index < 0 || index >= std::ssize(screens)) {
        LogError("there is no screen number {}", index);
    } else {
        LoadScreen(screens[index]);
    }
}

void World::SwitchScreen() {
    // Needs a pending request. It is cleared first, so one made while the new screen is built or
    // started stands and is served next frame.
    screenName = *std::exchange(nextScreen, std::nullopt);
    LogInfo("screen {}", screenName);
    for (const auto& root : roots) {
        if (!root->kept) root->Destroy();
    }
    // The old screen is freed before the new one is built, so searches made during building do not
    // find its objects.
    BuryTheDoomed();
    time.sinceScreenLoad = 0;
    // An error here is logged against the world, and the switch goes on with whatever was created.
    Guarded(nullptr, [this] { BuildScene(content.Document(ScenePath(screenName))); });
    screenLoaded.Emit();
    // Duplicates of kept objects go before they can start, and the rest start before they are seen.
    BuryTheDoomed();
    StartNewcomers();
}

size_t World::NextSystemIndex() {
    // Numbers are shared by all worlds in the process, so a later world may fill its table out of
    // order.
    static size_t next = 0;
    return next++;
}

void World::ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error(std::string("nothing provides ") + type.name());
}

void World::AddSystem(size_t index, std::shared_ptr<void> system) {
    // The gaps this leaves are null, which TryGet reports as not provided.
    if (index >= systems.size()) systems.resize(index + 1);
    // Providing a type again redirects lookups, but the earlier system stays owned until the world
    // ends, so references to it hold.
    systems[index] = system.get();
    systemsInOrderMade.push_back(std::move(system));
}

}  // namespace tusk
