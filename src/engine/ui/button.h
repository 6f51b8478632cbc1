/// Things to tap: buttons, and toggles that remember their state.
#pragma once

#include "engine/ui/pointer.h"

namespace tusk {

class Tween;

/// It dips under the finger and springs back, which moves only its picture and never its hit area.
/// The click is not its own: the game plays one for every button that is pressed.
class Button : public PointerTarget {
public:
    void Describe(Fields& fields) override;
    void Restyle(Painter& painter) const override;
    bool IsInteractable() const override { return interactable; }

    Signal<> onClick;

    /// These three come even while it is not interactable, so that a locked thing can explain itself.
    /// Every press has its release, and a press that became a hold is no click.
    Signal<> onPress, onHold, onRelease;

    bool interactable = true;
    bool greyWhenDisabled = true;
    float pressedScale = 0.92f;
    float holdSeconds = 0;  ///< Of real time; at 0 no press becomes a hold.

protected:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

    /// A click that counts.
    virtual void Activate() { onClick.Emit(); }

private:
    void ShowPressed(bool down);
    /// From 0 at rest to 1 fully down; below 0 as it overshoots.
    float Depth() const;

    Ref<Tween> holdTimer;
    double lookChangedAt = -1;
    bool looksPressed = false;
    bool pressed = false;
    bool held = false;
};

/// Of the toggles that name it as their group, only one is on, and a tap cannot turn that one off.
class ToggleGroup : public Component {};

/// A button that is on or off.
class Toggle : public Button {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return isOn; }
    /// Raises onChanged if that is a change.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Signal<bool> onChanged;

    Ref<ToggleGroup> group;
    Ref<Object> whenOn, whenOff;  ///< Each is shown only in its state.
    Ref<Object> knob;             ///< Slides to `knobTravel` right of its anchor when on, left when off.
    float knobTravel = 44;

protected:
    void OnEnable() override;
    void Activate() override;

private:
    void ShowState(float slideSeconds);
    void TurnOffRivals();

    bool isOn = false;
};

}  // namespace tusk
