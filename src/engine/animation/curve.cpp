#include "engine/animation/curve.h"

namespace tusk {
namespace {

float SlopeBetween(const CurveKey& from, const CurveKey& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean of the slopes on either side, which is flat at a turning point and never so
/// steep that the curve passes a key's value before reaching it.
float SlopeThrough(std::span<const CurveKey> keys, size_t index) {
    const size_t last = keys.size() - 1;
    const bool atSeam = index == 0 || index == last;
    const bool loops = keys[0].time == 0 && keys[last].time == 1 && keys[0].value == keys[last].value;
    if (atSeam && !loops) return 0;

    const size_t arriving = atSeam ? last : index;
    const size_t leaving = atSeam ? 0 : index;
    const float before = SlopeBetween(keys[arriving - 1], keys[arriving]);
    const float after = SlopeBetween(keys[leaving], keys[leaving + 1]);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

/// How fast the value is changing as the span that ends on this key starts and ends, per span.
Vec2 EndSlopes(std::span<const CurveKey> keys, size_t index) {
    const CurveKey& from = keys[index - 1];
    const CurveKey& to = keys[index];
    const float rise = to.value - from.value;
    switch (to.ease) {
        case KeyEase::Flow:
            return Vec2{SlopeThrough(keys, index - 1), SlopeThrough(keys, index)} * (to.time - from.time);
        case KeyEase::Linear: return {rise, rise};
        case KeyEase::In: return {0, 2 * rise};
        case KeyEase::Out: return {2 * rise, 0};
        case KeyEase::Back: return {4.7f * rise, 0};
        case KeyEase::InOut:
        case KeyEase::Step: break;
    }
    return {};
}

}  // namespace

Curve::Curve(std::span<const CurveKey> keys) : last(keys.back().value) {
    for (size_t index = 1; index < keys.size(); ++index) {
        const CurveKey& from = keys[index - 1];
        const CurveKey& to = keys[index];
        const float rise = to.ease == KeyEase::Step ? 0 : to.value - from.value;
        const Vec2 slopes = EndSlopes(keys, index);
        spans.push_back({.start = from.time,
                         .end = to.time,
                         .rate = 1 / (to.time - from.time),
                         .a = from.value,
                         .b = slopes.x,
                         .c = 3 * rise - 2 * slopes.x - slopes.y,
                         .d = slopes.x + slopes.y - 2 * rise});
    }
}

void Curve::Repeat(float cycles, float late) {
    delay += late * speed;
    speed *= cycles;
}

void Curve::Remap(float factor, float offset) {
    for (Span& span : spans) {
        span.a = span.a * factor + offset;
        span.b *= factor;
        span.c *= factor;
        span.d *= factor;
    }
    last = last * factor + offset;
}

}  // namespace tusk
