/// Pictures with a little more to them, and tests of whether a rectangle is on screen.
#pragma once

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/draw/view.h"

namespace tusk::framework {

enum class AutoResizeType { None, FixedWith, FixedHeight };
constexpr auto NamesOf(AutoResizeType) {
    return std::array{"None", "FixedWith", "FixedHeight"};
}

/// A picture and its caption. The picture can keep one side's length and follow its shape with the other.
class ImageWithText : public Component {
public:
    void Describe(Fields& fields) override;

    /// The ones that it was given, or else the first under it.
    Image& image();
    Text& label();
    Object& rectTransform() const { return GetObject(); }

    Picture sprite() { return image().picture; }
    void SetSprite(Picture pSprite);
    /// SetSprite, unless that is the picture it has.
    void ChangeSprite(Picture pSprite);

private:
    Ref<Image> mImg;
    Ref<Text> mTxt;
    bool mAutoReize = false;
    AutoResizeType mAutoReizeType = AutoResizeType::None;
    float mFixedSize = 0;  ///< At 0, it takes the length that the side has at first.
};

class ImageWithBackground final : public ImageWithText {
public:
    void Describe(Fields& fields) override;

    Ref<Image> mImgBackground;
};

/// A bar of two pictures, of which the inner is scaled. It is a field of the component that shows it.
class CustomProgressBar {
public:
    void Describe(Fields& fields);

    float fillAmount() { return ValueImage().GetObject().scale.x; }
    void SetFillAmount(float value) { ValueImage().GetObject().scale.x = Clamp01(value); }

    Color& bgColor() const { return sprProgressBar->color; }
    Color& valueColor() { return ValueImage().color; }

    Object& GetObject() const { return sprProgressBar->GetObject(); }
    void SetActive(bool pValue) const { sprProgressBar->SetActive(pValue); }

    Ref<Image> sprProgressBar;  ///< The background. The first picture under it shows the value.

private:
    Image& ValueImage();

    Ref<Image> _sprProgressBarValue;
};

/// An image that shows outside the Mask above it, and not inside: a shade with a hole in it.
class CutoutMaskUI final : public Image {
public:
    void Draw(Painter& painter) const override;
};

/// The camera matters only for a rectangle on the field.
namespace RendererExtensions {

int CountCornersVisibleFrom(const Object& rectTransform, const Camera& camera);

inline bool IsVisibleFrom(const Object& rectTransform, const Camera& camera) {
    return CountCornersVisibleFrom(rectTransform, camera) > 0;
}

/// Whether it is not wholly on screen.
inline bool IsNotVisibleFrom(const Object& rectTransform, const Camera& camera) {
    return CountCornersVisibleFrom(rectTransform, camera) != 4;
}

}  // namespace RendererExtensions
}  // namespace tusk::framework
