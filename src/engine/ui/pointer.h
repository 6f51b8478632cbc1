/// How the pointer reaches the interface. Only the rectangle of a running PointerTarget under a
/// Canvas takes hits: pictures and texts let the pointer through.
#pragma once

#include "engine/core/component.h"
#include "engine/core/input.h"

namespace tusk {

/// Positions are screen pixels.
struct PointerEvent {
    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 delta{};  ///< Since the last event.
    Vec2 wheel{};
    bool cancelled = false;  ///< For a release: the press became another's drag, or its object was hidden.

    /// The position in an object's own coordinates.
    Vec2 In(const Object& object) const;
};

/// A component that hears the pointer. All the running targets of one object hear the same events.
class PointerTarget : public Component {
public:
    /// Whether using it would do anything. One that would not still covers what is behind it.
    virtual bool IsInteractable() const { return true; }

protected:
    /// Every press gets its release, wherever the pointer is and whatever became of the object.
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the release, if that was over the same object and nothing was dragged.
    virtual void OnClick(const PointerEvent& /*event*/) {}

    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

    /// A drag goes to the nearest object, from the pressed one upwards, that takes its direction.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}

    /// The wheel climbs in the same way.
    virtual bool TakesWheel() const { return false; }
    virtual void OnWheel(const PointerEvent& /*event*/) {}

    /// The object that was pressed last has the keyboard, until a press lands elsewhere.
    virtual void OnTyped(const InputEvent& /*event*/) {}
    virtual void OnFocusLost(const PointerEvent& /*event*/) {}

private:
    friend class PointerRouter;
};

/// Swallows the pointer, for a popup's backdrop: no drag or wheel climbs past it either.
class Blocker final : public PointerTarget {
public:
    bool IsInteractable() const override { return false; }
};

/// Hides whatever of its object and children lies outside its rectangle, from eye and pointer alike.
class Mask final : public Component {
public:
    void Restyle(Painter& painter) const override;
};

/// Says how its object and everything under it meet the pointer.
class PointerGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    bool interactable = true;  ///< Otherwise they cover what is behind them, but hear nothing.
    bool takesHits = true;     ///< Otherwise the pointer goes through them.
};

/// Every object that takes hits at a point of the screen, from front to back.
std::vector<Object*> HitsAt(Vec2 point);

/// The foremost of those, which a press would land on, or none.
Object* HitAt(Vec2 point);

/// Whether the object has a running target that is interactable.
bool IsInteractable(const Object& object);

/// Turns each frame's input into calls on targets: `Use<PointerRouter>()`. The world steps it.
class PointerRouter {
public:
    void Step();

    /// What a press landed on in this frame, even if its click has hidden it since.
    Object* JustPressed() const { return justPressed.Get(); }

private:
    using Callback = void (PointerTarget::*)(const PointerEvent&);

    /// An object, and those of its targets that were running when the pointer came to it.
    struct Audience {
        Audience() = default;
        explicit Audience(Object* listener);

        void Tell(Callback callback, const PointerEvent& event) const;
        bool IsRunning() const;

        Ref<Object> object;
        std::vector<Ref<PointerTarget>> targets;
    };

    void Route(const InputEvent& input);
    void MoveTo(Vec2 position);
    void Press();
    void Release();
    void Cancel(Audience& audience, Callback callback);
    void BeginDrag();
    void TurnWheel(Vec2 notches);

    PointerEvent pointer;
    Audience hovered, pressed, dragged, focused;
    Ref<Object> justPressed;
};

}  // namespace tusk
