/// The fixture of the framework's interface tests: a screen of 1920 x 1080, on which a unit is a pixel.
#pragma once

#include <gmock/gmock.h>

#include "support/game_test.h"
#include "support/pointer_input.h"

namespace tusk::framework {

class ScreenTest : public GameTest {
protected:
    Object& Add(const std::string& yaml) { return Build(yaml, &screen); }
    Object& Named(std::string_view path) const { return *Ref(screen.Find(path)); }

    template <class T>
    T& Add(const std::string& yaml) {
        return *Ref(Add(yaml).Get<T>());
    }

    template <class T>
    T& Named(std::string_view path) const {
        return *Ref(Named(path).Get<T>());
    }

    /// Presses and moves in even steps, a frame each, and keeps holding.
    static void DragFrom(const Object& object, Vec2 offset, int steps = 4) {
        PressAt(ScreenCentre(object));
        for (int i = 0; i < steps; ++i) MovePointerBy(offset / static_cast<float>(steps));
    }

    Object& screen = Build("use: ui/screen");
};

MATCHER_P2(IsAbout, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return Distance(arg, Vec2(x, y)) < 0.05f;
}

}  // namespace tusk::framework
