/// A stick to steer with, drawn on the screen.
#pragma once

#include "engine/draw/view.h"
#include "engine/ui/pointer.h"

namespace tusk::framework {

class Joystick final : public PointerTarget {
public:
    void Describe(Fields& fields) override;

    Signal<> onDragBegin, onDragEnd;
    Signal<Vec2> onDrag;  ///< On every physics step in which it is pushed.

    Ref<Object> thumb;  ///< A child, anchored in the middle.
    float radius = 50;
    Vec2 position{};  ///< Of length 1 at the rim.

private:
    friend class JoystickArea;

    bool TakesDrag(Vec2 /*direction*/) const override { return true; }
    void OnDragBegin(const PointerEvent& /*event*/) override { onDragBegin.Emit(); }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnPhysicsStep() override;
};

/// Brings a joystick to wherever the finger lands on it, and works it from there.
class JoystickArea final : public PointerTarget {
public:
    void Describe(Fields& fields) override;

    void SetCanvas(Canvas* pSanvas) { canvas = pSanvas; }

    Ref<Canvas> canvas;  ///< The joystick's; only a joystick that is on one is moved.
    Ref<Joystick> joystick;
    bool autoHideJoystick = false;

private:
    void OnStart() override;

    void OnPointerDown(const PointerEvent& event) override { Summon(event, true); }
    void OnPointerUp(const PointerEvent& event) override { Summon(event, false); }
    bool TakesDrag(Vec2 /*direction*/) const override { return true; }
    void OnDragBegin(const PointerEvent& event) override { joystick->OnDragBegin(event); }
    void OnDrag(const PointerEvent& event) override { joystick->OnDrag(event); }
    void OnDragEnd(const PointerEvent& event) override { joystick->OnDragEnd(event); }

    void Summon(const PointerEvent& event, bool shown);
};

}  // namespace tusk::framework
