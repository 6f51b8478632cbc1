/// Small pieces that the screens, the battle and the framework share.
#pragma once

#include <array>
#include <glm/vec3.hpp>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/draw/picture.h"

namespace tusk {

class Image;
class PopIn;

namespace ComponentExtension {

/// Switches the target's object. A missing target is a logged error, and the caller goes on.
void SetActive(Ref<Component> target, bool value);

/// Whether it belongs to a template rather than to a screen.
bool IsPrefab(const Object& object);

inline Vec2 NativeSize(Picture picture) {
    return picture.Size();
}

/// Sizes the image to its picture's proportions, and returns that size. One without a picture is left
/// alone, and the answer is a square.
Vec2 SketchByFixedHeight(Image& image, float height);
Vec2 SketchByFixedWidth(Image& image, float width);

/// A list of interface items as a pool: those that are switched off are free.
template <class T>
void Free(const std::vector<Ref<T>>& pool) {
    for (const Ref<T>& item : pool) SetActive(item, false);
}

/// A free item, still switched off, or else a new copy of the first; either way at the parent's origin.
template <class T>
T& Obtain(std::vector<Ref<T>>& pool, Object* parent, const std::string& name = {}) {
    auto item =
        std::ranges::find_if(pool, [](const Ref<T>& other) { return !other->GetObject().IsActiveSelf(); });
    if (item == pool.end()) {
        Object& copy = Instantiate(pool.at(0)->GetObject(), parent);
        copy.name = name.empty() ? copy.name + "_" + std::to_string(pool.size() + 1) : name;
        item = pool.emplace(pool.end(), copy.Get<T>());
    }
    (*item)->GetObject().SetParent(parent);
    (*item)->GetObject().position = {};
    return **item;
}

}  // namespace ComponentExtension

namespace MiscExtension {

/// Calls the callback if it is set.
template <class Callback, class... Args>
void Raise(const Callback& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace MiscExtension

namespace CustomHelper {

/// The square of the distance, which is all that comparing needs.
inline float Distance(Vec2 a, Vec2 b) {
    return LengthSquared(a - b);
}

/// A random point up to `a` to either side of `position`, and up to `b` above or below it.
Vec2 RdVector(Vec2 position, float a, float b);

}  // namespace CustomHelper

namespace Vector3Extension {

inline Vec2 AsVector2(glm::vec3 v) {
    return {v.x, v.y};
}

}  // namespace Vector3Extension

/// Asks an editor for a button that calls an operation. It means nothing to the running game.
struct InspectorButtonAttribute {};

/// Shows one of two pictures.
class SwitchSpriteGraphic final : public Component {
public:
    void Describe(Fields& fields) override;
    void SwitchSprite(bool active);
    bool IsActive() const { return isActive; }

private:
    void OnStart() override;

    std::array<Picture, 2> sprites;  ///< Off, then on.
    Ref<Image> spriteRenderer;       ///< Its own object's, unless another is named.
    bool isActive = false;
};

/// Plays entrances again, its own object's or others', whenever it is switched on.
class DOTweenAddon final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    std::vector<Ref<PopIn>> tweens;
};

}  // namespace tusk
