/*
 * Bubble passes the scene instance's curve on to SimulateBubble, which leaves it unused and sets
 * the scale at once, so only Bubble needs an instance to have claimed its place first.
 */
#include "framework/effects/simple_lean_fx.h"

#include "engine/content/fields.h"

namespace tusk::framework {

TUSK_COMPONENT(SimpleLeanFX);

void SimpleLeanFX::Describe(Fields& fields) {
    fields("mBubbleAnim", mBubbleAnim)("mFadeInAndOutAnim", mFadeInAndOutAnim)("mShakeAnim", mShakeAnim);
}

int SimpleLeanFX::Bubble(Object& pTarget, float time, const Callback& pOnFinished) {
    return SimulateBubble(pTarget, {}, {1, 1}, Ref(instance())->mBubbleAnim, time, pOnFinished);
}

int SimpleLeanFX::SimulateBubble(Object& pTarget, Vec2 /*pFrom*/, Vec2 /*pTo*/, const Keys& /*pAnim*/,
                                 float /*time*/, const Callback& /*pOnFinished*/) {
    pTarget.scale = {};
    return 0;
}

void SimpleLeanFX::CreateAnimationCurves() {
    // One wobble around full size: 1.1 at a quarter of the time, 0.9 at three quarters.
    mBubbleAnim = mShakeAnim = {{0, 1}, {0.25f, 1.1f}, {0.5f, 1}, {0.75f, 0.9f}, {1, 1}};
    mFadeInAndOutAnim = {{0, 0}, {0.5f, 1}, {1, 0}};
}

}  // namespace tusk::framework
