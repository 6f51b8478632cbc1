/*
 * Turns a drag into a steering vector. OnDrag only moves the thumb and stores the deflection; the
 * physics step emits it, so a stick held still keeps steering until OnDragEnd sets it back to
 * zero. The area brings the joystick to the finger and passes its own drag events on to it.
 */
#include "framework/controls/joystick.h"

#include "engine/content/fields.h"

namespace tusk::framework {

TUSK_COMPONENT(Joystick);
TUSK_COMPONENT(JoystickArea);

void Joystick::Describe(Fields& fields) {
    fields("radius", radius)("thumb", thumb);
}

void Joystick::OnDrag(const PointerEvent& event) {
    const Vec2 centre = GetObject().LocalRect().Centre();
    thumb->position = MoveTowards({}, event.In(GetObject()) - centre, std::max(radius, 0.f));
    // Only a ring of 2 units or less does not give its whole deflection.
    const float gain = radius == 2 ? 0 : Clamp01((1 - radius) / (2 - radius));
    position = radius > 0 ? thumb->position / radius * gain : Vec2{};
}

void Joystick::OnDragEnd(const PointerEvent& /*event*/) {
    position = thumb->position = {};
    onDragEnd.Emit();
}

void Joystick::OnPhysicsStep() {
    if (LengthSquared(position) >= 1e-10f) onDrag.Emit(position);
}

void JoystickArea::Describe(Fields& fields) {
    fields("autoHideJoystick", autoHideJoystick)("joystick", joystick).IfNamed("canvas", canvas);
}

void JoystickArea::OnStart() {
    if (!canvas) canvas = joystick->GetObject().GetInParents<Canvas>();
    if (autoHideJoystick) joystick->SetActive(false);
}

void JoystickArea::Summon(const PointerEvent& event, bool shown) {
    if (canvas) joystick->GetObject().SetWorldPosition(Canvas::ToScreen().Inverse() * event.position);
    if (autoHideJoystick) joystick->SetActive(shown);
}

}  // namespace tusk::framework
