/// Values that change over time, and calls that wait:
///
///     tween::Scale(popup, {1, 1}, 0.3f).Eased(Ease::OutBack).OnComplete([this] { Settle(); });
///     tween::Delay(this, 1.5f, [this] { Announce(); });
///
/// Motions run on game time and delayed calls on real time, unless told otherwise.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace tusk {

/// Owned by the world's Tweener; keep a Ref to it in order to kill it. It ends with its owner.
class Tween final : public Entity {
public:
    /// Given the eased progress, from 0 to 1.
    using Motion = std::function<void(float)>;
    static constexpr int kForever = -1;

    /// `begin` runs when the tween's wait is over, so that it sets out from the values of that moment.
    Tween(Owner owner, float duration, std::function<Motion()> begin);

    Tween& Eased(Ease curve) { return Set(ease, curve); }
    Tween& After(float seconds) { return Set(elapsed, -seconds); }
    Tween& OnRealTime(bool real = true) { return Set(realTime, real); }
    /// Plays this many times in all; with Yoyo, every second time backwards.
    Tween& Repeat(int times) { return Set(passes, times); }
    Tween& Yoyo(int times = 2) { return Set(yoyo, true).Repeat(times); }
    Tween& OnComplete(std::function<void()> callback) { return Set(onComplete, std::move(callback)); }

    /// Stops it where it is, without its completion.
    void Kill() { ended = true; }
    bool IsPlaying() const { return !ended && owner.IsAlive(); }

private:
    friend class Tweener;

    template <class T>
    Tween& Set(T& field, T value) {
        field = std::move(value);
        return *this;
    }
    void Advance();

    Owner owner;
    float duration;
    float elapsed = 0;
    std::function<Motion()> begin;
    Motion motion;
    std::function<void()> onComplete;
    Ease ease = Ease::OutQuad;
    int passes = 1;
    bool yoyo = false;
    bool realTime = false;
    bool ended = false;
};

/// Steps the world's tweens, in the order they were made.
class Tweener {
public:
    Tween& Add(std::unique_ptr<Tween> tween) { return *tweens.emplace_back(std::move(tween)); }
    void KillAll(Owner owner);
    void Step();

private:
    std::vector<std::unique_ptr<Tween>> tweens;
};

namespace tween {

Tween& Delay(Owner owner, float seconds, std::function<void()> callback);
Tween& Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set);

// These belong to the object that they change. MoveLocal sets `position`; Move and Jump go to a
// point in world space.
Tween& Move(Object& object, Vec2 to, float seconds);
Tween& MoveLocal(Object& object, Vec2 to, float seconds);
Tween& Jump(Object& object, Vec2 to, float height, int jumps, float seconds);
Tween& Scale(Object& object, Vec2 to, float seconds);
Tween& Rotate(Object& object, float degrees, float seconds);
Tween& Fade(Object& object, float opacity, float seconds);

/// Kills every tween and delayed call of that owner.
void KillAll(Owner owner);

}  // namespace tween
}  // namespace tusk
