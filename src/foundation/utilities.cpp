/*
 * Sizes images by one fixed side, tells template objects from those in the world, picks random
 * points, and runs two small components. Both sizing functions go through SketchByFixedSide and
 * differ only in the axis they fix. The components take their pictures and tweens from content
 * through Describe, and act on whichever of their targets exist.
 */
#include "foundation/utilities.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/draw/image.h"
#include "engine/ui/looks.h"

namespace tusk {
namespace {

Vec2 SketchByFixedSide(Image& image, int axis, float length) {
    if (!image.picture) return {length, length};
    // With axis 1, length 100 and a picture of 200 by 50, the factor is 2 and the size 400 by 100.
    const Vec2 size = image.picture.Size() * (length / image.picture.Size()[axis]);
    image.GetObject().SetSize(size);
    return size;
}

}  // namespace

void ComponentExtension::SetActive(Ref<Component> target, bool value) {
    Guarded(nullptr, [&] { target->SetActive(value); });
}

bool ComponentExtension::IsPrefab(const Object& object) {
    // Whatever hangs under none of the world's roots counts as part of a template.
    return std::ranges::none_of(World::Current().Roots(),
                                [&](const auto& root) { return object.IsWithin(*root); });
}

Vec2 ComponentExtension::SketchByFixedHeight(Image& image, float height) {
    return SketchByFixedSide(image, 1, height);
}

Vec2 ComponentExtension::SketchByFixedWidth(Image& image, float width) {
    return SketchByFixedSide(image, 0, width);
}

Vec2 CustomHelper::RdVector(Vec2 position, float a, float b) {
    Random& random = Use<Random>();
    return position + Vec2{random.Float(-a, a), random.Float(-b, b)};
}

TUSK_COMPONENT(SwitchSpriteGraphic);

void SwitchSpriteGraphic::Describe(Fields& fields) {
    fields("sprites", sprites).Optional("spriteRenderer", spriteRenderer);
}

void SwitchSpriteGraphic::OnStart() {
    if (!spriteRenderer) spriteRenderer = Get<Image>();
}

void SwitchSpriteGraphic::SwitchSprite(bool active) {
    // Recorded even without an image to show it, so IsActive still gives the last choice.
    isActive = active;
    if (spriteRenderer) spriteRenderer->picture = sprites[active ? 1 : 0];
}

TUSK_COMPONENT(DOTweenAddon);

void DOTweenAddon::Describe(Fields& fields) {
    fields.Optional("tweens", tweens);
}

void DOTweenAddon::OnEnable() {
    for (const Ref<PopIn>& tween : tweens) {
        if (tween) tween->Replay();
    }
}

}  // namespace tusk
