/*
 * Moves queued events into a batch for the frame, which the queries search until the next
 * BeginFrame replaces it.
 */
#include "engine/core/input.h"

namespace tusk {

using Kind = InputEvent::Kind;

void Input::BeginFrame() {
    events.clear();
    while (!queue.empty()) {
        const InputEvent& event = events.emplace_back(std::move(queue.front()));
        queue.pop_front();
        // Key and text events say nothing about the pointer.
        if (event.kind != Kind::Key && event.kind != Kind::Text) pointerPosition = event.position;
        if (event.kind == Kind::PointerDown) pointerHeld = true;
        if (event.kind == Kind::PointerUp) {
            // With press, release, press, release queued, the second pair waits for the next
            // frame.
            pointerHeld = false;
            return;
        }
    }
}

bool Input::WasKeyPressed(std::string_view key) const {
    return devMode && std::ranges::any_of(events, [key](const InputEvent& event) {
               return event.kind == Kind::Key && event.text == key;
           });
}

bool Input::Happened(Kind kind) const {
    return std::ranges::find(events, kind, &InputEvent::kind) != events.end();
}

}  // namespace tusk
