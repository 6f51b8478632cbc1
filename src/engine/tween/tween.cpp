/*
 * Changes values over time, and makes delayed calls, as tweens that a Tweener advances. The
 * functions in the tween namespace build one and add it to the list, and the caller tunes it
 * through the returned reference. A step adds time, creates the motion once the wait is over,
 * feeds it eased progress, and calls the completion at the end. Killing only sets a flag; Step
 * removes such tweens after its loop.
 */
#include "engine/tween/tween.h"

#include <utility>

#include "engine/core/world.h"

namespace tusk {

Tween::Tween(Owner owner, float duration, std::function<Motion()> begin)
    : owner(owner), duration(duration), begin(std::move(begin)) {}

void Tween::Advance() {
    elapsed += realTime ? Clock::kStep : Time().delta;
    if (elapsed < 0) return;
    // Emptied as it is taken, so it runs once, and later steps and passes keep the same starting
    // values.
    if (begin) motion = std::exchange(begin, nullptr)();

    const bool endless = passes == kForever && duration > 0;
    // A duration of 0 is done at once, even with kForever, which keeps the lines below from
    // dividing by 0.
    const bool done = !endless && elapsed >= duration * static_cast<float>(passes) - Clock::kTolerance;
    // The last step counts as the end of the last pass: two passes with yoyo give pass 1 and t =
    // 1, turned to 0, so the value finishes where it began.
    const int pass = done ? passes - 1 : static_cast<int>(elapsed / duration);
    const float t = done ? 1 : elapsed / duration - static_cast<float>(pass);
    if (motion) motion(Apply(ease, yoyo && pass % 2 == 1 ? 1 - t : t));
    if (!done) return;
    ended = true;
    if (onComplete) onComplete();
}

void Tweener::KillAll(Owner owner) {
    for (const auto& tween : tweens) {
        if (tween->owner == owner) tween->Kill();
    }
}

void Tweener::Step() {
    // By index, since a completion may start others.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        // The tween lives on the heap, so this reference holds even if its completion makes the
        // vector grow.
        Tween& tween = *tweens[i];
        if (tween.IsPlaying()) Guarded(tween.owner.GetEntity(), [&] { tween.Advance(); });
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsPlaying(); });
}

namespace tween {
namespace {

Tween& Start(Owner owner, float seconds, std::function<Tween::Motion()> begin) {
    return Use<Tweener>().Add(std::make_unique<Tween>(owner, seconds, std::move(begin)));
}

// Holding the object by plain reference is safe here, because it is the tween's owner.
template <class T>
Tween& Change(Object& object, T Placement::*member, T to, float seconds) {
    return Start(&object, seconds, [&object, member, to]() -> Tween::Motion {
        return [&object, member, to, from = object.*member](float t) { object.*member = Lerp(from, to, t); };
    });
}

}  // namespace

Tween& Delay(Owner owner, float seconds, std::function<void()> callback) {
    return Start(owner, seconds, nullptr).OnRealTime().OnComplete(std::move(callback));
}

Tween& Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Start(owner, seconds, [from, to, set = std::move(set)]() -> Tween::Motion {
        return [from, to, set](float t) { set(Lerp(from, to, t)); };
    });
}

Tween& Move(Object& object, Vec2 to, float seconds) {
    return Jump(object, to, 0, 0, seconds).Eased(Ease::OutQuad);
}

Tween& Jump(Object& object, Vec2 to, float height, int jumps, float seconds) {
    const auto begin = [&object, to, height, jumps]() -> Tween::Motion {
        return [&object, to, height, jumps, from = object.WorldPosition()](float t) {
            // With 2 jumps, t = 0.25 gives hop 0.5 and the full height; at t = 1 hop is 0, so it
            // lands on `to`.
            const float hop = std::fmod(t * static_cast<float>(jumps), 1.f);
            object.SetWorldPosition(Lerp(from, to, t) + Vec2{0, height * 4 * hop * (1 - hop)});
        };
    };
    return Start(&object, seconds, begin).Eased(Ease::Linear);
}

Tween& MoveLocal(Object& object, Vec2 to, float seconds) {
    return Change(object, &Placement::position, to, seconds);
}

Tween& Scale(Object& object, Vec2 to, float seconds) {
    return Change(object, &Placement::scale, to, seconds);
}

Tween& Rotate(Object& object, float degrees, float seconds) {
    return Change(object, &Placement::rotation, degrees, seconds);
}

Tween& Fade(Object& object, float opacity, float seconds) {
    return Change(object, &Placement::opacity, opacity, seconds);
}

void KillAll(Owner owner) {
    Use<Tweener>().KillAll(owner);
}

}  // namespace tween
}  // namespace tusk
