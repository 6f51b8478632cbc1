/// Buttons that shrink about a chosen point while they are pressed, and that can stay listening while
/// they are switched to inactive.
#pragma once

#include "engine/audio/audio.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"

namespace tusk::framework {

enum class PivotForScale { Bot, Top, TopLeft, BotLeft, TopRight, BotRight, Center };
constexpr auto NamesOf(PivotForScale) {
    return std::array{"Bot", "Top", "TopLeft", "BotLeft", "TopRight", "BotRight", "Center"};
}

enum class ImageMaterial { Default, Greyscale };

class JustButton : public Button {
public:
    JustButton() { pressedScale = 1; }

    void Describe(Fields& fields) override;
    bool IsInteractable() const override { return mActive && interactable; }

    /// An inactive button is greyed or shows its other picture, and does not click.
    virtual void SetEnable(bool pValue);
    /// What a press does while it is inactive. Without one, such a button is disabled altogether.
    virtual void SetInactiveStateAction(std::function<void()> pAction);
    bool Enabled() const { return IsEnabled() && mActive; }

    /// Gives its rectangles the pivot of the effect, and leaves them where they are.
    void RefreshPivot();

    /// The image that it was given, or else its own object's.
    Image& img() const { return *Ref(mImg ? mImg.Get() : Get<Image>()); }
    Object& rectTransform() const { return GetObject(); }
    const std::vector<Ref<Object>>& relatedObjects() const { return mRelatedObjects; }

    ImageMaterial imgMaterial() const { return img().grey ? GetGreyMat() : ImageMaterial::Default; }
    void SetImgMaterial(ImageMaterial material) const { img().grey = material == GetGreyMat(); }
    static ImageMaterial GetGreyMat() { return ImageMaterial::Greyscale; }

    Signal<> onPointerDown, onPointerUp;  ///< Only while it is active.
    PivotForScale mPivotForFX = PivotForScale::Center;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { ShowScale(1); }
    void OnDisable() override { ShowScale(1); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

private:
    std::vector<Object*> ScaledObjects() const;
    void ShowScale(float factor) const;
    void ShowActive() const;

    bool mEnabledFX = true;
    Ref<Image> mImg;
    std::vector<Ref<Object>> mRelatedObjects;
    Vec2 mInitialScale{1, 1};
    bool mImgSwapEnabled = false;
    Picture mImgActive, mImgInactive;
    PivotForScale mPrePivot = PivotForScale::Center;
    std::function<void()> mInactionStateAction;
    bool mActive = true;
};

/// What the two buttons with a label share.
class LabelledButton : public JustButton {
protected:
    /// The one that it was given, or else the first under it, which is looked for only once.
    Text* FindLabel();

    Ref<Text> mLabel;

private:
    bool mFindLabel = false;
};

class SimpleButton : public LabelledButton {
public:
    void Describe(Fields& fields) override;

    Text* label() { return FindLabel(); }
};

class SimpleTMPButton : public LabelledButton {
public:
    void Describe(Fields& fields) override;
    void SetEnable(bool pValue) override;

    Text* labelTMP() { return FindLabel(); }

    /// Makes this the only listener of ClickEvent.
    void SetUpEvent(Owner owner, std::function<void()> action);

    Signal<> ClickEvent;  ///< Unlike onClick, also for an inactive button that is still listening.

protected:
    void OnClick(const PointerEvent& event) override;

private:
    bool mFontColorSwap = false;
    Color mFontColorActive, mFontColorInactive;
};

class PriceTMPButton : public SimpleTMPButton {
public:
    void Describe(Fields& fields) override;

    Text* labelTMPCost() const { return mLabelTMPCost.Get(); }
    Image* imgCurrency() const { return mImgCurrency.Get(); }

private:
    Ref<Text> mLabelTMPCost;
    Ref<Image> mImgCurrency;
};

/// Plays a sound for each click of its object's button.
class PlaySoundOnClick final : public Component {
public:
    void Describe(Fields& fields) override;

    Button* button() const { return Get<Button>(); }

    Sound sound;

private:
    void OnCreate() override;
};

}  // namespace tusk::framework
