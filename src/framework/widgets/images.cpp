/*
 * Draws and resizes pictures, and counts how many corners of a rectangle are on screen. Image and
 * label references that were not given are looked up on first use and then kept, so later calls
 * work on the same objects.
 */
#include "framework/widgets/images.h"

#include "engine/content/fields.h"
#include "engine/core/input.h"
#include "engine/ui/pointer.h"
#include "foundation/utilities.h"

namespace tusk::framework {

TUSK_COMPONENT(ImageWithText);
TUSK_COMPONENT(ImageWithBackground);
TUSK_COMPONENT(CutoutMaskUI);

void ImageWithText::Describe(Fields& fields) {
    fields.IfNamed("mImg", mImg).IfNamed("mTxt", mTxt);
    fields("mAutoReize", mAutoReize)("mAutoReizeType", mAutoReizeType)("mFixedSize", mFixedSize);
}

Image& ImageWithText::image() {
    if (!mImg) mImg = GetObject().GetInChildren<Image>();
    return *mImg;
}

Text& ImageWithText::label() {
    if (!mTxt) mTxt = GetObject().GetInChildren<Text>();
    return *mTxt;
}

void ImageWithText::SetSprite(Picture pSprite) {
    image().picture = pSprite;
    // An empty picture is still assigned above, but has no shape to follow, so the size stays.
    if (!mAutoReize || !pSprite || mAutoReizeType == AutoResizeType::None) return;
    const bool keepsWidth = mAutoReizeType == AutoResizeType::FixedWith;
    // Measured once and then kept, so a run of differently shaped pictures is fitted to the same
    // length.
    if (mFixedSize == 0) mFixedSize = image().GetObject().Size()[keepsWidth ? 0 : 1];
    keepsWidth ? ComponentExtension::SketchByFixedWidth(image(), mFixedSize)
               : ComponentExtension::SketchByFixedHeight(image(), mFixedSize);
}

void ImageWithText::ChangeSprite(Picture pSprite) {
    if (pSprite != sprite()) SetSprite(pSprite);
}

void ImageWithBackground::Describe(Fields& fields) {
    ImageWithText::Describe(fields);
    fields.IfNamed("mImgBackground", mImgBackground);
}

void CustomProgressBar::Describe(Fields& fields) {
    fields("sprProgressBar", sprProgressBar);
}

Image& CustomProgressBar::ValueImage() {
    for (const auto& child : GetObject().Children()) {
        // Searched from each child and not from the bar's own object, so the background cannot be
        // taken for the value. Once one is found, the other children are not searched.
        if (!_sprProgressBarValue) _sprProgressBarValue = child->GetInChildren<Image>();
    }
    return *_sprProgressBarValue;
}

void CutoutMaskUI::Draw(Painter& painter) const {
    if (!GetObject().GetInParents<Mask>()) return Image::Draw(painter);
    // A copy, since the clip is narrowed for each band outside the mask and the caller's painter
    // must stay as it was.
    Painter outside = painter;
    for (const Rect& band : painter.ClipsOutsideMask()) {
        outside.clip = band;
        Image::Draw(outside);
    }
}

int RendererExtensions::CountCornersVisibleFrom(const Object& rectTransform, const Camera& camera) {
    // Under a Canvas the camera plays no part. Either way the corners go from local space through
    // the world to the screen, so turned and scaled rectangles are counted properly. One that is
    // half past the right edge gives 2.
    const Affine view = rectTransform.GetInParents<Canvas>() ? Canvas::ToScreen() : camera.ToScreen();
    const Affine toScreen = view * rectTransform.WorldTransform();
    const Rect screen{{}, Use<Display>().size};
    const auto [low, high] = rectTransform.LocalRect();
    int count = 0;
    for (const Vec2 corner : {low, Vec2{low.x, high.y}, high, Vec2{high.x, low.y}})
        count += screen.Contains(toScreen * corner);
    return count;
}

}  // namespace tusk::framework
