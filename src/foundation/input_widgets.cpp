/*
 * Turns raw pointer events into long-press and double-click signals. The two button listeners
 * measure real time, one with a routine that a release stops, the other by comparing the times of
 * two clicks. Longclick instead adds up frame time while the pointer stays down. The last two
 * functions keep no state and query what lies under the pointer now.
 */
#include "foundation/input_widgets.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"

namespace tusk {
namespace {

// An object without a Button counts as not interactable, so its listener emits nothing.
bool HasInteractableButton(const Component& listener) {
    const Button* button = listener.Get<Button>();
    return button && button->interactable;
}

}  // namespace

TUSK_COMPONENT(ButtonLongPressListener);

void ButtonLongPressListener::Describe(Fields& fields) {
    fields("holdDuration", holdDuration);
}

bool ButtonLongPressListener::IsInteractable() const {
    return HasInteractableButton(*this);
}

void ButtonLongPressListener::OnPointerDown(const PointerEvent& /*event*/) {
    StartRoutine(WatchPress());
}

void ButtonLongPressListener::OnPointerUp(const PointerEvent& /*event*/) {
    // Ends a wait still running, so a release before holdDuration leaves no late signal behind.
    StopAllRoutines();
    isLongPressed = false;
}

Routine ButtonLongPressListener::WatchPress() {
    co_await WaitRealSeconds(holdDuration);
    isLongPressed = true;
    // Asked after the wait, so a button disabled during the hold stays silent, although
    // isLongPressed is set.
    if (IsInteractable()) onLongPress.Emit();
}

TUSK_COMPONENT(ButtonDoubleClickListener);

void ButtonDoubleClickListener::Describe(Fields& fields) {
    fields("doubleClickDuration", doubleClickDuration);
}

bool ButtonDoubleClickListener::IsInteractable() const {
    return HasInteractableButton(*this);
}

void ButtonDoubleClickListener::OnClick(const PointerEvent& /*event*/) {
    const double now = Time().realNow;
    // With 0.4 s, clicks at 0, 0.6 and 0.9 emit once: the second comes too late and becomes a new
    // first click, and the third completes it.
    if (!firstClickTime || now - *firstClickTime > doubleClickDuration + Clock::kTolerance) {
        firstClickTime = now;
        return;
    }
    firstClickTime.reset();
    if (IsInteractable()) onDoubleClick.Emit();
}

TUSK_COMPONENT(Longclick);

void Longclick::Describe(Fields& fields) {
    fields("poiterDownRequired", poiterDownRequired);
}

void Longclick::Reset() {
    pointerDown = false;
    poiterDownTime = 0;
}

void Longclick::OnFrame() {
    if (!pointerDown) return;
    poiterDownTime += Time().delta;
    if (poiterDownTime <= poiterDownRequired) return;
    // Clearing pointerDown before the signal lets one press emit only once, however long it is
    // held.
    Reset();
    onLongClick.Emit();
}

bool RaycastUtilities::IsPointerOverUIElement() {
    return HitAt(Use<Input>().PointerPosition()) != nullptr;
}

bool RaycastUtilities::IsPointerOverUIButtonElement() {
    return std::ranges::any_of(HitsAt(Use<Input>().PointerPosition()),
                               [](const Object* hit) { return hit->Get<Button>() != nullptr; });
}

}  // namespace tusk
