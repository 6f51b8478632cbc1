/*
 * Decides when a component's callbacks run. CreateOnce must come before RefreshRunning, as Object
 * calls them, since a component cannot run until it is created.
 */
#include "engine/core/component.h"

#include "engine/content/registry.h"

namespace tusk {

std::string Component::Path() const {
    const ComponentType* type = FindComponentType(*this);
    return type ? object->Path() + " (" + type->name + ")" : object->Path();
}

void Component::SetEnabled(bool on) {
    enabled = on;
    RefreshRunning();
}

void Component::Remove() {
    World::Current().doomedComponents.emplace_back(this);
}

Ref<RunningRoutine> Component::StartRoutine(Routine routine) {
    if (!object->IsActive()) return {};
    return Use<RoutineRunner>().Start(*this, std::move(routine));
}

void Component::CreateOnce() {
    if (created || !object->IsActive()) return;
    created = true;
    Guarded(this, [this] { OnCreate(); });
}

void Component::RefreshRunning() {
    const bool wanted = created && enabled && object->IsActive();
    if (wanted == running) return;
    // Set before the callback, which may itself switch the component and must then find the new
    // state.
    running = wanted;
    if (running) World::Current().Enlist(*this);
    Guarded(this, [this] { running ? OnEnable() : OnDisable(); });
}

}  // namespace tusk
