/// One number that changes over a clip, as a chain of cubics. Times run from 0 to 1.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace tusk {

/// How a key is arrived at. `Flow` passes through it without stopping and without overshooting.
enum class KeyEase { Flow, Linear, In, Out, InOut, Back, Step };
constexpr auto NamesOf(KeyEase) {
    return std::array{"flow", "linear", "in", "out", "inout", "back", "step"};
}

struct CurveKey {
    float time = 0;
    float value = 0;
    KeyEase ease = KeyEase::Flow;
};

class Curve {
public:
    /// At least one key, in order of time.
    explicit Curve(std::span<const CurveKey> keys);

    /// Runs it `cycles` times over, starting `late` of a cycle late.
    void Repeat(float cycles, float late);

    /// Multiplies every value, then adds to it.
    void Remap(float factor, float offset);

    float At(float time) const {
        time = time * speed - delay;
        if (time < 0 || time > 1) time -= std::floor(time);
        for (const Span& span : spans) {
            if (time >= span.end) continue;
            const float t = std::max(0.f, (time - span.start) * span.rate);
            return span.a + t * (span.b + t * (span.c + t * span.d));
        }
        return last;
    }

private:
    /// From one key to the next: a + bt + ct^2 + dt^3.
    struct Span {
        float start, end, rate;
        float a, b, c, d;
    };

    std::vector<Span> spans;
    float last;
    float speed = 1;
    float delay = 0;
};

}  // namespace tusk
