/*
 * Turns pointer events into presses, holds and clicks, and shows them as a dip of the drawn
 * picture. The handlers record when the look last changed, and Restyle works out the depth from
 * the clock at each drawing, without a tween. Toggle builds on the click: its Activate changes the
 * state, which shows the right objects, moves the knob and turns off the others of its group.
 */
#include "engine/ui/button.h"

#include "engine/content/fields.h"
#include "engine/draw/painter.h"
#include "engine/tween/tween.h"
#include "engine/ui/looks.h"

namespace tusk {

TUSK_COMPONENT(Button);
TUSK_COMPONENT(Toggle);
TUSK_COMPONENT(ToggleGroup);

namespace {

constexpr float kDipSeconds = 0.05f;
constexpr float kSpringSeconds = 0.55f;
constexpr float kPressedShade = 0.12f;
constexpr float kKnobSeconds = 0.14f;

}  // namespace

void Button::Describe(Fields& fields) {
    fields("interactable", interactable)("greyWhenDisabled", greyWhenDisabled);
    fields("pressedScale", pressedScale)("holdSeconds", holdSeconds);
}

void Button::Restyle(Painter& painter) const {
    if (!interactable && greyWhenDisabled) painter.grey = true;
    const float depth = Depth();
    if (depth == 0 || pressedScale == 1) return;
    ScaleAbout(painter, GetObject().LocalRect().Centre(), Lerp(1.f, pressedScale, depth));
    // Depth falls below 0 on the way back, which may enlarge the picture but, being clamped here,
    // does not brighten it.
    const float light = 1 - kPressedShade * Clamp01(depth);
    painter.tint = painter.tint * Color{light, light, light, 1};
}

float Button::Depth() const {
    const auto elapsed = static_cast<float>(Time().realNow - lookChangedAt);
    return looksPressed ? Apply(Ease::OutQuad, elapsed / kDipSeconds)
                        : 1 - Apply(Ease::OutElastic, elapsed / kSpringSeconds);
}

void Button::ShowPressed(bool down) {
    // Repeated calls with the same look leave the time alone, so they do not restart the
    // animation.
    if (std::exchange(looksPressed, down) != down) lookChangedAt = Time().realNow;
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    pressed = true;
    held = false;
    ShowPressed(interactable);
    if (holdSeconds > 0) {
        // Killed on release, so the hold comes only if the press lasts; `held` then makes OnClick
        // ignore the click that follows.
        holdTimer = tween::Delay(this, holdSeconds, [this] {
            held = true;
            onHold.Emit();
        });
    }
    onPress.Emit();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    pressed = false;
    ShowPressed(false);
    if (holdTimer) holdTimer->Kill();
    onRelease.Emit();
}

void Button::OnPointerEnter(const PointerEvent& /*event*/) {
    ShowPressed(pressed && interactable);
}

void Button::OnPointerExit(const PointerEvent& /*event*/) {
    ShowPressed(false);
}

void Button::OnClick(const PointerEvent& /*event*/) {
    if (interactable && !held) Activate();
}

void Toggle::Describe(Fields& fields) {
    fields("isOn", isOn)("knobTravel", knobTravel);
    fields.IfNamed("group", group).IfNamed("knob", knob);
    fields.IfNamed("whenOn", whenOn).IfNamed("whenOff", whenOff);
    Button::Describe(fields);
}

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    isOn = on;
    ShowState(IsRunning() ? kKnobSeconds : 0);
    // A rival set to off returns early from its own TurnOffRivals, so this does not go round in
    // circles. Its onChanged comes before this one's.
    TurnOffRivals();
    onChanged.Emit(on);
}

void Toggle::SetOnSilently(bool on) {
    if (on == isOn) return;
    isOn = on;
    ShowState(0);
    TurnOffRivals();
}

void Toggle::OnEnable() {
    ShowState(0);
}

void Toggle::Activate() {
    // In a group this is true even for the toggle that is on, so SetOn does nothing, but onClick
    // still comes.
    SetOn(!isOn || group);
    Button::Activate();
}

void Toggle::ShowState(float slideSeconds) {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
    if (!knob) return;
    const Vec2 rest{isOn ? knobTravel : -knobTravel, knob->position.y};
    // An earlier slide would keep writing the position against this one.
    tween::KillAll(knob.Get());
    if (slideSeconds > 0) {
        tween::MoveLocal(*knob, rest, slideSeconds).Eased(Ease::OutBack).OnRealTime();
    } else {
        knob->position = rest;
    }
}

void Toggle::TurnOffRivals() {
    if (!isOn || !group) return;
    for (Toggle* other : World::Current().FindAll<Toggle>(Among::All)) {
        if (other != this && other->group == group) other->SetOn(false);
    }
}

}  // namespace tusk
