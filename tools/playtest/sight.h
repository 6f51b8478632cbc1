/// What a player can see of the current world, and the names by which scripts point at it.
#pragma once

#include <stdexcept>

#include "engine/core/object.h"

namespace tusk {

/// Something that a script or a bot asked for and that could not be done.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Finds `Type[i].field[j]`: the i-th component of that type in hierarchy order, or without [i] the
/// first visible one; its authored field, or without one its own object; and the j-th element or
/// child. None when the screen has no such thing just now; a name that never could throws.
Object* FindTarget(const std::string& target);

/// The object's rectangle in screen pixels, and the part of it that masks and the screen's edges leave.
Rect ScreenRect(const Object& object);
Rect VisibleRect(const Object& object);

bool IsVisible(const Object& object);

/// What a tap on the object would land on in its stead, or none.
Object* CoverOf(const Object& object);

/// Visible, uncovered and interactable.
bool IsReady(const Object& object);

/// The first text that shows in the object, without its markup.
std::string TextOf(Object& object);

std::vector<std::string> VisibleTexts();
/// Those that show inside the object, its own included.
std::vector<std::string> VisibleTexts(Object& within);
std::vector<Object*> ReadyButtons();

}  // namespace tusk
