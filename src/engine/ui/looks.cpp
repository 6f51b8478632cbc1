/*
 * Turns real time into changes to the painter's transform and tint, worked out afresh on each call
 * so that no error builds up from frame to frame. Looping motions share Wave or a remainder, while
 * PopIn and Drift measure from the moment they were last switched on or replayed. Shift and
 * ScaleAbout apply the result, and the object's own position is read but not written.
 */
#include "engine/ui/looks.h"

#include "engine/content/fields.h"
#include "engine/draw/painter.h"
#include "engine/tween/ease.h"

namespace tusk {

TUSK_COMPONENT(PopIn);
TUSK_COMPONENT(Pulse);
TUSK_COMPONENT(Bob);
TUSK_COMPONENT(Spin);
TUSK_COMPONENT(Drift);

namespace {

/// From -1 to 1 and back once a period. `offset` is in periods.
float Wave(float period, double offset = 0) {
    // The whole periods are dropped in double, before narrowing, so the wave stays smooth however
    // long the clock has run.
    return std::sin(2 * kPi * static_cast<float>(std::fmod(Time().realNow / period + offset, 1)));
}

/// Moves the picture in its parent's coordinates, whatever the object's own turn and scale.
void Shift(Painter& painter, const Object& object, Vec2 offset) {
    // The inverse cancels the object's own turn and scale, which the painter's transform would
    // otherwise apply to the offset.
    painter.transform.origin += painter.transform.Vector(object.LocalTransform().Inverse().Vector(offset));
}

}  // namespace

void ScaleAbout(Painter& painter, Vec2 centre, float scale) {
    // The centre stays fixed, because centre * (1 - scale) + centre * scale is the centre again.
    painter.transform = painter.transform * Affine::From(centre * (1 - scale), 0, Vec2(scale));
}

void PopIn::Describe(Fields& fields) {
    fields("delay", delay)("seconds", seconds)("scale", scale)("from", from)("fade", fade);
}

void PopIn::Restyle(Painter& painter) const {
    const float progress = (static_cast<float>(Time().realNow - startedAt) - delay) / seconds;
    if (progress >= 1) return;
    const float eased = Apply(Ease::OutBack, progress);
    // OutBack runs a little past 1 before it settles, so the object overshoots its place and its
    // size slightly.
    Shift(painter, GetObject(), from * (1 - eased));
    ScaleAbout(painter, GetObject().LocalRect().Centre(), Lerp(scale, 1.f, eased));
    if (fade) painter.tint.a *= Apply(Ease::OutQuart, progress);
}

void Pulse::Describe(Fields& fields) {
    fields("amount", amount)("fade", fade)("period", period);
}

void Pulse::Restyle(Painter& painter) const {
    const float swell = (Wave(period) + 1) / 2;
    ScaleAbout(painter, GetObject().LocalRect().Centre(), 1 + amount * swell);
    // With a fade of 0.4, opacity is 0.6 at the smallest size and whole at the largest.
    painter.tint.a *= 1 - fade * (1 - swell);
}

void Bob::Describe(Fields& fields) {
    fields("reach", reach)("degrees", degrees)("period", period);
}

void Bob::Restyle(Painter& painter) const {
    constexpr double kGoldenSection = 0.618;  // Spreads neighbours evenly over the beat.
    // Serials 1, 2 and 3 start at 0.618, 0.236 and 0.854 of a period.
    const float wave = Wave(period, static_cast<double>(Serial()) * kGoldenSection);
    Shift(painter, GetObject(), reach * wave);
    painter.transform = painter.transform * Affine::From({}, degrees * wave);
}

void Spin::Describe(Fields& fields) {
    fields("speed", speed);
}

void Spin::Restyle(Painter& painter) const {
    const auto degrees = static_cast<float>(std::fmod(Time().realNow * speed, 360));
    painter.transform = painter.transform * Affine::From({}, degrees);
}

void Drift::Describe(Fields& fields) {
    fields("speed", speed)("span", span);
}

void Drift::Restyle(Painter& painter) const {
    const float home = GetObject().position.x;
    // The remainder lies within half a span either side of zero: with a span of 3200, 1700 becomes
    // -1500, so it leaves on one side and enters on the other.
    const auto x = static_cast<float>(std::remainder(home + (Time().realNow - startedAt) * speed, span));
    Shift(painter, GetObject(), {x - home, 0});
}

}  // namespace tusk
