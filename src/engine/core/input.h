/// What the player did, and the size of what they see. The window or the playtest driver writes
/// here, and the world reads it at the start of each frame.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tusk {

/// The drawing surface: `Use<Display>()`. Screen positions are its pixels, from the bottom left.
struct Display {
    Vec2 size{1920, 1080};
};

/// Mouse and touch are one pointer.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Key, Text };

    Kind kind = Kind::PointerMove;
    Vec2 position{};     ///< Of the pointer, on the screen.
    Vec2 wheel{};        ///< In notches; up and right are positive.
    std::string text{};  ///< What was typed, or the name of a key: "A", "1", "Backspace", "Return".
};

/// `Use<Input>()`.
class Input {
public:
    void Post(InputEvent event) { queue.push_back(std::move(event)); }

    /// Takes this frame's events from the queue. It stops after a release, so that the game sees the
    /// outcome of one tap before the next, however quickly they came.
    void BeginFrame();

    const std::vector<InputEvent>& Events() const { return events; }
    Vec2 PointerPosition() const { return pointerPosition; }
    bool IsPointerHeld() const { return pointerHeld; }
    bool WasPointerPressed() const { return Happened(InputEvent::Kind::PointerDown); }
    bool WasPointerReleased() const { return Happened(InputEvent::Kind::PointerUp); }

    /// For the development keys: always false unless `devMode` is set.
    bool WasKeyPressed(std::string_view key) const;

    bool devMode = false;

private:
    bool Happened(InputEvent::Kind kind) const;

    std::deque<InputEvent> queue;
    std::vector<InputEvent> events;
    Vec2 pointerPosition{};
    bool pointerHeld = false;
};

}  // namespace tusk
