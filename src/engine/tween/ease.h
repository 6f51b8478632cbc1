/// Easing curves: how far along a motion is, for how much of its time has passed.
#pragma once

#include "engine/content/enum_names.h"

namespace tusk {

/// After Linear they come in threes, which Apply relies on.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

constexpr auto NamesOf(Ease) {
    return std::array{"Linear",       "InSine",   "OutSine",   "InOutSine",  "InQuad",    "OutQuad",
                      "InOutQuad",    "InCubic",  "OutCubic",  "InOutCubic", "InQuart",   "OutQuart",
                      "InOutQuart",   "InBack",   "OutBack",   "InOutBack",  "InElastic", "OutElastic",
                      "InOutElastic", "InBounce", "OutBounce", "InOutBounce"};
}

/// Exactly 0 up to t = 0, and exactly 1 from t = 1.
float Apply(Ease ease, float t);

}  // namespace tusk
