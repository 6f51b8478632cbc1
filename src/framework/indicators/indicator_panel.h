/// The two marks of one tracked object: one that follows it on screen, and an arrow, drawn pointing up,
/// for while it is off screen. Each IndicatorTarget owns a copy.
#pragma once

#include "engine/core/component.h"

namespace tusk::framework {

/// A transition takes over from one that is running on the same part. A part that it switches off is put
/// back as the transition found it, so that any other kind can show it again.
class IndicatorPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    void SlideTransition(Object& target, Vec2 startPos, Vec2 endPos, float duration, bool DisableOnFinish);
    void FadeTransition(Object& target, int targetAlpha, float duration, bool DisableOnFinish);
    void ScaleTransition(Object& target, Vec2 startSize, Vec2 endSize, float duration, bool DisableOnFinish);
    void RotateTransition(Object& target, float startRotation, float endRotation, float duration,
                          bool DisableOnFinish);

    /// Jumps to the end of the part's transition, if it has one.
    void FinishTransition(const Object& part);

    Ref<Object> onScreen, offScreen;  ///< Either may be missing.

private:
    struct Transition {
        void Finish() const;

        Ref<Object> part;
        std::function<void(Object& part, float progress)> pose;
        float duration;
        bool disableOnFinish;
        float elapsed = 0;
    };

    void OnStart() override;
    void OnFrame() override;

    void Begin(Transition transition);

    std::vector<Transition> transitions;
};

}  // namespace tusk::framework
