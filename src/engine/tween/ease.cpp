/*
 * Eases linear progress with one table of In curves, from which Apply derives Out by turning the
 * curve half round, and InOut by joining half-size copies of both.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace tusk {
namespace {

float OutBounce(float t) {
    struct Arc {
        float end, middle, height;
    };
    // Neighbouring arcs meet at height 1: at x = 1 the first gives 1 and the second 0.25 + 0.75.
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
    const float x = t * 2.75f;
    for (const Arc& arc : kArcs) {
        if (x < arc.end) return (x - arc.middle) * (x - arc.middle) + arc.height;
    }
    return 1;
}

/// The In form of each family; the other two are its reflections.
constexpr float (*kInCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

}  // namespace

float Apply(Ease ease, float t) {
    // The elastic curve misses 0 slightly at t = 0, so the ends never reach the table.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    const int index = static_cast<int>(ease) - 1;
    // InOutQuad is 6, so index 5 gives row 1 and form 2.
    const auto in = kInCurves[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace tusk
