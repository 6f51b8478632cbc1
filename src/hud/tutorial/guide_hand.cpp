/*
 * Places a finger and a glow on a target object, and repeats this every late frame so that they
 * follow it as it moves or scrolls.
 */
#include "hud/tutorial/guide_hand.h"

#include "engine/content/fields.h"
#include "engine/ui/pointer.h"

namespace tusk {
namespace {

constexpr float kDrop = 75;
constexpr float kFingerGap = 14;  ///< Room for its bobbing.
constexpr float kGlowMargin = 20;

bool IsScrolledAway(const Object& object) {
    const Mask* mask = object.GetInParents<Mask>();
    return mask && !mask->GetObject().WorldRect().Contains(object.WorldRect().Centre());
}

}  // namespace

TUSK_COMPONENT(GuideHand);

void GuideHand::Describe(Fields& fields) {
    fields("finger", finger)("glow", glow);
}

void GuideHand::PointAt(Object& object) {
    if (target != &object) Hide();
    target = object;
    Follow();
    SetActive(true);
}

void GuideHand::Follow() {
    const Rect rect = target->WorldRect();
    const Vec2 centre = rect.Centre();
    // With y pointing up, a target from y -300 to -200 has its centre at -250, so the finger sits
    // above it at -186, turned over.
    const bool fromAbove = centre.y < 0;
    GetObject().SetWorldPosition(centre - Vec2{0, kDrop});
    glow->SetWorldPosition(centre);
    glow->size = rect.Size() + 2 * kGlowMargin;
    finger->SetWorldPosition({centre.x, fromAbove ? rect.max.y + kFingerGap : rect.min.y - kFingerGap});
    finger->rotation = fromAbove ? 180 : 0;

    const bool inView = target->IsActive() && !IsScrolledAway(*target);
    // Only the drawing is hidden. This object stays active, so Follow keeps running and can show
    // it again.
    finger->SetActive(inView);
    glow->SetActive(inView);
}

}  // namespace tusk
