/// A player's finger and keyboard, for tests: real input, through hit testing. Each call runs a frame.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace tusk {

/// The middle of an object, in screen pixels.
Vec2 ScreenCentre(const Object& object);

void PressAt(Vec2 point);
void MovePointerBy(Vec2 offset);
void ReleasePointer();
void Tap(const Object& object);
void TurnWheel(Vec2 point, Vec2 notches);

void TypeText(std::string text);
void PressKey(std::string name);

}  // namespace tusk
