/// Long presses and double clicks for interface elements, and what the pointer is over.
#pragma once

#include <optional>

#include "engine/ui/pointer.h"

namespace tusk {

/// Beside a Button. Unlike the button's own hold, a long press does not cancel the click.
class ButtonLongPressListener final : public PointerTarget {
public:
    void Describe(Fields& fields) override;
    bool IsInteractable() const override;
    bool IsLongPressed() const { return isLongPressed; }

    Signal<> onLongPress;
    float holdDuration = 0.5f;  ///< Of real time.

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    Routine WatchPress();

    bool isLongPressed = false;
};

/// Beside a Button. A third quick click begins a new pair.
class ButtonDoubleClickListener final : public PointerTarget {
public:
    void Describe(Fields& fields) override;
    bool IsInteractable() const override;

    Signal<> onDoubleClick;
    float doubleClickDuration = 0.4f;  ///< Of real time.

private:
    void OnClick(const PointerEvent& event) override;

    std::optional<double> firstClickTime;
};

/// Needs no button, and counts game time. A long click is followed by its click all the same.
class Longclick final : public PointerTarget {
public:
    void Describe(Fields& fields) override;
    void Reset();

    Signal<> onLongClick, onClick;
    float poiterDownRequired = 0.5f;

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { pointerDown = true; }
    void OnPointerUp(const PointerEvent& /*event*/) override { Reset(); }
    void OnPointerExit(const PointerEvent& /*event*/) override { Reset(); }
    void OnClick(const PointerEvent& /*event*/) override { onClick.Emit(); }
    void OnFrame() override;

    bool pointerDown = false;
    float poiterDownTime = 0;
};

namespace RaycastUtilities {

bool IsPointerOverUIElement();

/// Whether any of what is there is a button, also one that a popup covers.
bool IsPointerOverUIButtonElement();

}  // namespace RaycastUtilities
}  // namespace tusk
