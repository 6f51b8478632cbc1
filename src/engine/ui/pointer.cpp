/*
 * Finds the objects under a point and turns each input event into calls on their targets. A
 * pointer event first moves the pointer, which settles what is hovered, and then presses, releases
 * or turns the wheel on that result. Four audiences carry the state between events: hovered,
 * pressed, dragged and focused. Each is a snapshot of an object's running targets, and it is
 * usually swapped out before its last callback, so that the router is already consistent if a
 * callback changes the interface.
 */
#include "engine/ui/pointer.h"

#include "engine/content/fields.h"
#include "engine/draw/painter.h"
#include "engine/draw/view.h"

namespace tusk {

TUSK_COMPONENT(Blocker);
TUSK_COMPONENT(Mask);
TUSK_COMPONENT(PointerGroup);

namespace {

/// How far a press may wander, in canvas units, and still be a tap.
constexpr float kDragThreshold = 16;

template <class T, class Test>
bool HasRunning(const Object& object, Test test) {
    return std::ranges::any_of(object.Components(), [&](const auto& component) {
        const auto* typed = dynamic_cast<const T*>(component.get());
        return typed && typed->IsRunning() && test(*typed);
    });
}

template <class T>
bool HasRunning(const Object& object) {
    return HasRunning<T>(object, [](const T&) { return true; });
}

// One group that is not interactable, on the object or anywhere above it, is enough; an inner
// group cannot undo it.
bool IsDeafened(const Object* object) {
    const auto deafens = [](const PointerGroup& group) { return !group.interactable; };
    return object && (HasRunning<PointerGroup>(*object, deafens) || IsDeafened(object->Parent()));
}

void CollectHits(Object& object, const Affine& toScreen, Vec2 point, std::vector<Object*>& hits) {
    // Leaving here drops the whole subtree, whatever the groups further down say.
    if (HasRunning<PointerGroup>(object, [](const PointerGroup& group) { return !group.takesHits; })) return;
    const Rect rect = object.LocalRect();
    // The empty test comes first, so that an object squashed to nothing is never put through the
    // inverse.
    const bool inside = !toScreen.Bounds(rect).IsEmpty() && rect.Contains(toScreen.Inverse() * point);
    // Without a Mask, children are still searched, since they may stick out of their parent's
    // rectangle.
    if (!inside && HasRunning<Mask>(object)) return;
    const auto& children = object.Children();
    // Later children are taken as lying in front, so they go first, and the object itself comes
    // after all of them.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // An inner canvas has a turn of its own.
        if (!(*child)->IsActive() || HasRunning<Canvas>(**child)) continue;
        CollectHits(**child, toScreen * (*child)->LocalTransform(), point, hits);
    }
    if (inside && HasRunning<PointerTarget>(object)) hits.push_back(&object);
}

/// The nearest object, from this one upwards, with a target that passes the test.
template <class Test>
Object* Climb(Object* object, Test test) {
    for (; object; object = object->Parent()) {
        // The test comes before the Blocker check, so another target on the blocking object itself
        // may still take the drag or wheel.
        if (HasRunning<PointerTarget>(*object, test)) return object;
        if (HasRunning<Blocker>(*object)) break;
    }
    return nullptr;
}

}  // namespace

Vec2 PointerEvent::In(const Object& object) const {
    return ToScreen(object).Inverse() * position;
}

void Mask::Restyle(Painter& painter) const {
    painter.ClipTo(GetObject().LocalRect());
}

void PointerGroup::Describe(Fields& fields) {
    fields("interactable", interactable)("takesHits", takesHits);
}

std::vector<Object*> HitsAt(Vec2 point) {
    std::vector<Object*> hits;
    const std::vector<Canvas*> canvases = Canvas::InDrawingOrder();
    // The canvas drawn last is in front, so its hits must come first for HitAt to pick the
    // foremost.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        Object& root = (*canvas)->GetObject();
        CollectHits(root, ToScreen(root), point, hits);
    }
    return hits;
}

Object* HitAt(Vec2 point) {
    const std::vector<Object*> hits = HitsAt(point);
    return hits.empty() ? nullptr : hits.front();
}

bool IsInteractable(const Object& object) {
    return !IsDeafened(&object) &&
           HasRunning<PointerTarget>(object, std::mem_fn(&PointerTarget::IsInteractable));
}

PointerRouter::Audience::Audience(Object* listener) : object(listener) {
    // The object is kept even when it is deafened. It still counts as hovered or pressed and
    // covers what is behind it, but has no targets to tell.
    if (!listener || IsDeafened(listener)) return;
    for (const auto& component : listener->Components()) {
        auto* target = dynamic_cast<PointerTarget*>(component.get());
        if (target && target->IsRunning()) targets.emplace_back(target);
    }
}

void PointerRouter::Audience::Tell(Callback callback, const PointerEvent& event) const {
    for (const Ref<PointerTarget>& target : targets) {
        // Each reference is tested at its turn, because the callback of an earlier target may have
        // destroyed a later one. A target that was merely switched off is still told, which is how
        // it gets its release.
        if (target) Guarded(target.Get(), [&] { (*target.*callback)(event); });
    }
}

bool PointerRouter::Audience::IsRunning() const {
    return std::ranges::any_of(targets, [](const auto& target) { return target && target->IsRunning(); });
}

void PointerRouter::Step() {
    justPressed = nullptr;
    // An audience whose targets have all stopped is released before new input arrives. An empty
    // one passes through here too, with nobody to tell.
    if (!pressed.IsRunning()) Cancel(pressed, &PointerTarget::OnPointerUp);
    if (!dragged.IsRunning()) Cancel(dragged, &PointerTarget::OnDragEnd);
    for (const InputEvent& input : Use<Input>().Events()) Route(input);
}

void PointerRouter::Route(const InputEvent& input) {
    using Kind = InputEvent::Kind;
    // Typing goes to the focused targets that still run, and leaves the pointer's state alone.
    if (input.kind == Kind::Key || input.kind == Kind::Text) {
        for (const Ref<PointerTarget>& target : focused.targets) {
            if (target && target->IsRunning()) Guarded(target.Get(), [&] { target->OnTyped(input); });
        }
        return;
    }
    if (input.kind == Kind::PointerDown) {
        // The window may have missed a release.
        Cancel(pressed, &PointerTarget::OnPointerUp);
        Cancel(dragged, &PointerTarget::OnDragEnd);
    }
    // The move comes first, so that a press, release or wheel acts on what lies under its own
    // position and not under the previous one.
    MoveTo(input.position);
    if (input.kind == Kind::PointerDown) Press();
    if (input.kind == Kind::PointerUp) Release();
    if (input.kind == Kind::Wheel) TurnWheel(input.wheel);
}

void PointerRouter::MoveTo(Vec2 position) {
    // The exchange returns the old position: going from 100 to 130 gives a delta of 30.
    pointer.delta = position - std::exchange(pointer.position, position);
    // Checked even when the pointer is still, since objects may appear, move or vanish beneath it.
    if (Object* hit = HitAt(position); hovered.object != hit) {
        std::exchange(hovered, Audience(hit)).Tell(&PointerTarget::OnPointerExit, pointer);
        hovered.Tell(&PointerTarget::OnPointerEnter, pointer);
    }
    if (pointer.delta == Vec2{}) return;
    // BeginDrag may widen the delta to the whole way from the press, and OnDrag below then
    // receives that same delta.
    if (pressed.object && !dragged.object) BeginDrag();
    dragged.Tell(&PointerTarget::OnDrag, pointer);
}

void PointerRouter::Press() {
    pointer.pressPosition = pointer.position;
    justPressed = hovered.object;
    pressed = Audience(justPressed.Get());
    // The old focus must be told before it is overwritten. Pressing the same object again loses
    // nothing, and pressing empty space clears the focus.
    if (focused.object != pressed.object) focused.Tell(&PointerTarget::OnFocusLost, pointer);
    focused = pressed;
    pressed.Tell(&PointerTarget::OnPointerDown, pointer);
}

void PointerRouter::Release() {
    const Audience released = std::exchange(pressed, {});
    // Decided before any callback runs, since OnPointerUp may change what is hovered or dragged.
    const bool clicked = released.object == hovered.object && !dragged.object;
    released.Tell(&PointerTarget::OnPointerUp, pointer);
    // OnPointerUp may have switched the targets off, in which case no click follows.
    if (clicked && released.IsRunning()) released.Tell(&PointerTarget::OnClick, pointer);
    std::exchange(dragged, {}).Tell(&PointerTarget::OnDragEnd, pointer);
}

void PointerRouter::Cancel(Audience& audience, Callback callback) {
    // A copy, so that the cancelled flag does not stick to later events.
    PointerEvent event = pointer;
    event.cancelled = true;
    std::exchange(audience, {}).Tell(callback, event);
}

void PointerRouter::BeginDrag() {
    // Measured in canvas units, so the threshold feels alike at any scale: on a canvas drawn at
    // twice its size, 24 pixels are 12 units and still a tap.
    const Vec2 travel = Canvas::ToScreen().Inverse().Vector(pointer.position - pointer.pressPosition);
    if (Length(travel) < kDragThreshold) return;
    dragged = Audience(Climb(pressed.object.Get(),
                             [travel](const PointerTarget& target) { return target.TakesDrag(travel); }));
    // With no taker the press stands and can still become a click. The next move asks again, with
    // the new direction.
    if (!dragged.object) return;
    // When another object takes the drag, the pressed one gets its release now. If it is the same
    // object, it stays pressed, and the running drag rules out a click.
    if (dragged.object != pressed.object) Cancel(pressed, &PointerTarget::OnPointerUp);
    // The first step covers the whole way from the press, so that what is dragged stays under the finger.
    pointer.delta = pointer.position - pointer.pressPosition;
    dragged.Tell(&PointerTarget::OnDragBegin, pointer);
}

void PointerRouter::TurnWheel(Vec2 notches) {
    PointerEvent event = pointer;
    event.wheel = notches;
    // The climb starts at the hovered object, so a wheel turned over a list's item reaches the
    // list.
    Audience(Climb(hovered.object.Get(), std::mem_fn(&PointerTarget::TakesWheel)))
        .Tell(&PointerTarget::OnWheel, event);
}

}  // namespace tusk
