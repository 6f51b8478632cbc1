/// A screen's curves for bubble, fade and shake effects.
#pragma once

#include "engine/draw/image.h"
#include "framework/common/scene_instance.h"

namespace tusk::framework {

/// Its effects only prepare their target: none animates or calls back, and the number of the tween that
/// some return is always 0.
class SimpleLeanFX final : public Component {
public:
    /// Pairs of a time from 0 to 1 and a value.
    using Keys = std::vector<Vec2>;
    using Callback = std::function<void()>;

    static SimpleLeanFX* instance() { return Use<SceneInstance<SimpleLeanFX>>().stored.Get(); }

    void Describe(Fields& fields) override;

    /// Both shrink the target to nothing. Bubble throws without an instance.
    static int Bubble(Object& pTarget, float time, const Callback& pOnFinished = {});
    static int SimulateBubble(Object& pTarget, Vec2 pFrom, Vec2 pTo, const Keys& pAnim, float time,
                              const Callback& pOnFinished = {});

    static int SingleHightLight(Object& /*pTarget*/, float /*time*/, const Callback& = {}) { return 0; }
    static void Shake(Object& /*pTarget*/, float /*pTime*/, float /*pIntensity*/, const Callback& = {}) {}
    static void FadeIn(Image& /*pImage*/, float /*pTime*/, const Callback& = {}) {}
    static void FadeOut(Image& /*pImage*/, float /*pTime*/, const Callback& = {}) {}

    /// Gives the three curves their usual shapes.
    void CreateAnimationCurves();

    Keys mBubbleAnim, mFadeInAndOutAnim, mShakeAnim;

private:
    void OnStart() override { Use<SceneInstance<SimpleLeanFX>>().Claim(*this); }
};

}  // namespace tusk::framework
