/*
 * Turns each gesture into posted input events, with one world step after each event. Moves and
 * releases start from the position that Input holds, so a drag is PressAt, then MovePointerBy,
 * then ReleasePointer.
 */
#include "support/pointer_input.h"

#include "engine/core/input.h"
#include "engine/draw/view.h"

namespace tusk {
namespace {

using Kind = InputEvent::Kind;

void Send(InputEvent event) {
    Use<Input>().Post(std::move(event));
    World::Current().Step();
}

}  // namespace

Vec2 ScreenCentre(const Object& object) {
    return ToScreen(object) * object.LocalRect().Centre();
}

void PressAt(Vec2 point) {
    Send({.kind = Kind::PointerDown, .position = point});
}

void MovePointerBy(Vec2 offset) {
    Send({.kind = Kind::PointerMove, .position = Use<Input>().PointerPosition() + offset});
}

void ReleasePointer() {
    Send({.kind = Kind::PointerUp, .position = Use<Input>().PointerPosition()});
}

void Tap(const Object& object) {
    // The centre is worked out once, before the press. The release uses the pointer's position, so
    // it stays there even if the object moves during the frame between.
    PressAt(ScreenCentre(object));
    ReleasePointer();
}

void TurnWheel(Vec2 point, Vec2 notches) {
    Send({.kind = Kind::Wheel, .position = point, .wheel = notches});
}

void TypeText(std::string text) {
    Send({.kind = Kind::Text, .text = std::move(text)});
}

void PressKey(std::string name) {
    Send({.kind = Kind::Key, .text = std::move(name)});
}

}  // namespace tusk
