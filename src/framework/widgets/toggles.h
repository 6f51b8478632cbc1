/// Toggles that restyle themselves when they are switched. None of them animates.
#pragma once

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"

namespace tusk::framework {

/// Refreshes when it is enabled, and on every change while it is.
class RestylingToggle : public Toggle {
public:
    virtual void Refresh() = 0;
    void OnValueChanged(bool /*pIsOn*/) { Refresh(); }

protected:
    void OnEnable() override;
    void OnDisable() override { onChanged.Disconnect(this); }
};

/// A switch with a knob.
class CustomToggleSlider final : public RestylingToggle {
public:
    void Describe(Fields& fields) override;
    void Refresh() override;

    Ref<Text> txtLabel;
    Ref<Object> toggleTransform;  ///< The knob.
    Vec2 onPosition{}, offPosition{};
    bool enableOnOffContent = false;
    Ref<Object> onObject, offObject;
    bool enableOnOffColor = false;
    Color onColor, offColor;
};

/// A group with a highlight that lies under its chosen tab. The highlight is a sibling of the tabs.
class CustomToggleGroup final : public ToggleGroup {
public:
    void Describe(Fields& fields) override;

    void SetTarget(const Object& pTarget, float pTweenDuration = 0);

    Ref<Object> dynamicBackground;
};

class CustomToggleTab final : public RestylingToggle {
public:
    void Describe(Fields& fields) override;
    void Refresh() override;
    /// Tabs change at once, so there is nothing left for this to do.
    void RefreshByTween() {}

    Ref<Image> imgBackground;
    Ref<Text> txtLabel;
    std::vector<Ref<Object>> contentsInActive, contentsInDeactive;
    std::vector<Ref<Text>> additionalLabels;

    bool enableBgSpriteSwitch = false;
    Picture sptActiveBackground, sptInactiveBackground;
    bool enableBgColorSwitch = false;
    Color colorActiveBackground, colorInactiveBackground;
    bool enableTextColorSwitch = false;
    Color colorActiveText, colorInactiveText;
    bool enableSizeSwitch = false;
    Vec2 sizeActive{}, sizeDeactive{};
    bool enableFontSizeSwitch = false;
    float fontSizeActive = 0, fontSizeInactive = 0;

    float tweenTime = 0.5f;
    bool isLocked = false;
    Signal<> OnClickOnLock;  ///< Raised in place of switching.

private:
    void OnClick(const PointerEvent& event) override;

    void RefreshLabel(Text* label) const;
};

}  // namespace tusk::framework
