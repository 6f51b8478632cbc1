/// A behaviour attached to an object, which owns it. Everything that happens in the game happens in
/// one of the callbacks below.
#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace tusk {

class Collider;
class Fields;
class Painter;

class Component : public Entity {
public:
    Object& GetObject() const { return *object; }
    std::string Path() const override;

    /// Another component of the same object, or none.
    template <class T>
    T* Get() const {
        return object->Get<T>();
    }

    /// Switches the whole object.
    void SetActive(bool on) const { object->SetActive(on); }

    /// A disabled component is not drawn and does no per-frame or physics work; its routines go on.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);

    /// Enabled, on an active object.
    bool IsRunning() const { return running; }

    /// Takes it off its object at the end of the frame.
    void Remove();

    /// Lower for a component that was made earlier.
    std::uint64_t Serial() const { return serial; }

    /// Runs the routine at once, up to its first wait. Switching the object off stops its routines,
    /// and none starts while it is off.
    Ref<RunningRoutine> StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// Lists the fields that content authors; see engine/content/fields.h.
    virtual void Describe(Fields& /*fields*/) {}

    /// Changes the painter for all of its object, children included, before any of it is drawn.
    virtual void Restyle(Painter& /*painter*/) const {}

    /// Paints in the object's own coordinates. It changes no state, since a game without a window
    /// never calls it.
    virtual void Draw(Painter& /*painter*/) const {}

protected:
    /// Once, when the object is first active, with every authored field set.
    virtual void OnCreate() {}
    /// Whenever it starts or stops running.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, just before its first frame.
    virtual void OnStart() {}
    /// Only for one that was created.
    virtual void OnDestroy() {}

    /// A collider of this object began or ceased to touch another.
    virtual void OnContact(Collider& /*other*/) {}
    virtual void OnContactEnd(Collider& /*other*/) {}

    /// The app went to the background or came back, or is about to end.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Object;
    friend class Physics;
    friend class RunningRoutine;
    friend class World;

    // The recurring callbacks. One that is not overridden takes the component off that phase's list,
    // so idle components cost nothing; they are private so that no override calls them by mistake.
    virtual void OnPhysicsStep() { wantedPhases &= ~World::kPhysicsPhase; }
    virtual void OnFrame() { wantedPhases &= ~World::kFramePhase; }
    virtual void OnLateFrame() { wantedPhases &= ~World::kLatePhase; }

    void CreateOnce();
    void RefreshRunning();

    Object* object = nullptr;
    std::uint64_t serial = 0;
    std::uint32_t routineEpoch = 0;
    unsigned wantedPhases = World::kPhysicsPhase | World::kFramePhase | World::kLatePhase;
    unsigned listedPhases = 0;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
};

}  // namespace tusk
