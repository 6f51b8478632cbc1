/*
 * Applies the on and off looks of the toggles, at once and without animation. A change of state,
 * or enabling the toggle, leads to Refresh(), which reads IsOn() and rewrites whatever its flags
 * have switched on. Nothing is remembered between calls, so Refresh() may be repeated freely. A
 * tab that is on also hands its own object to its group, which moves the highlight there.
 */
#include "framework/widgets/toggles.h"

#include "engine/content/fields.h"

namespace tusk::framework {

TUSK_COMPONENT(CustomToggleSlider);
TUSK_COMPONENT(CustomToggleGroup);
TUSK_COMPONENT(CustomToggleTab);

namespace {

void ShowIfThere(Ref<Object> object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// OnDisable() drops the connection, so a switch made while disabled goes unseen. The Refresh() at
// the end catches up with it; without it the old look would stay until the next change.
void RestylingToggle::OnEnable() {
    Toggle::OnEnable();
    onChanged.Connect(this, [this](bool on) { OnValueChanged(on); });
    Refresh();
}

void CustomToggleSlider::Describe(Fields& fields) {
    Toggle::Describe(fields);
    fields.IfNamed("txtLabel", txtLabel).IfNamed("toggleTransform", toggleTransform);
    fields("onPosition", onPosition)("offPosition", offPosition);
    fields("enableOnOffContent", enableOnOffContent);
    fields.IfNamed("onObject", onObject).IfNamed("offObject", offObject);
    fields("enableOnOffColor", enableOnOffColor)("onColor", onColor)("offColor", offColor);
}

void CustomToggleSlider::Refresh() {
    if (enableOnOffContent) {
        ShowIfThere(onObject, IsOn());
        ShowIfThere(offObject, !IsOn());
    }
    // The content above has already been swapped by now, so a slider without a knob still shows
    // the right object. Only position and colour depend on the knob, and colour also needs an
    // Image on it.
    if (!toggleTransform) return;
    toggleTransform->position = IsOn() ? onPosition : offPosition;
    Image* image = toggleTransform->Get<Image>();
    if (enableOnOffColor && image) image->color = IsOn() ? onColor : offColor;
}

void CustomToggleGroup::Describe(Fields& fields) {
    fields.IfNamed("dynamicBackground", dynamicBackground);
}

// The duration is ignored and the highlight jumps. Position is copied without conversion, which
// holds only while the highlight and the tabs share a parent.
void CustomToggleGroup::SetTarget(const Object& pTarget, float /*pTweenDuration*/) {
    if (!dynamicBackground) return;
    dynamicBackground->position = pTarget.position;
    dynamicBackground->size = pTarget.size;
}

void CustomToggleTab::Describe(Fields& fields) {
    Toggle::Describe(fields);
    fields.IfNamed("imgBackground", imgBackground).IfNamed("txtLabel", txtLabel);
    fields.IfNamed("contentsInActive", contentsInActive).IfNamed("contentsInDeactive", contentsInDeactive);
    fields.IfNamed("additionalLabels", additionalLabels)("tweenTime", tweenTime)("isLocked", isLocked);
    fields("enableBgSpriteSwitch", enableBgSpriteSwitch);
    fields("sptActiveBackground", sptActiveBackground)("sptInactiveBackground", sptInactiveBackground);
    fields("enableBgColorSwitch", enableBgColorSwitch)("colorActiveBackground", colorActiveBackground);
    fields("colorInactiveBackground", colorInactiveBackground);
    fields("enableTextColorSwitch", enableTextColorSwitch);
    fields("colorActiveText", colorActiveText)("colorInactiveText", colorInactiveText);
    fields("enableSizeSwitch", enableSizeSwitch)("sizeActive", sizeActive)("sizeDeactive", sizeDeactive);
    fields("enableFontSizeSwitch", enableFontSizeSwitch);
    fields("fontSizeActive", fontSizeActive)("fontSizeInactive", fontSizeInactive);
}

void CustomToggleTab::Refresh() {
    const bool on = IsOn();
    for (const Ref<Object>& content : contentsInActive) ShowIfThere(content, on);
    for (const Ref<Object>& content : contentsInDeactive) ShowIfThere(content, !on);
    if (enableBgSpriteSwitch) imgBackground->picture = on ? sptActiveBackground : sptInactiveBackground;
    // The tab must take its new size before SetTarget() below, because the group copies that size
    // to the highlight.
    if (enableSizeSwitch) GetObject().size = on ? sizeActive : sizeDeactive;
    if (enableBgColorSwitch) imgBackground->color = on ? colorActiveBackground : colorInactiveBackground;
    RefreshLabel(txtLabel.Get());
    for (const Ref<Text>& label : additionalLabels) RefreshLabel(label.Get());

    // The cast gives null both for a tab without a group and for one in a plain ToggleGroup. A tab
    // going off leaves the highlight alone, so it doesn't matter which tab of a group refreshes
    // last.
    auto* customGroup = dynamic_cast<CustomToggleGroup*>(group.Get());
    if (on && customGroup) customGroup->SetTarget(GetObject(), tweenTime);
}

void CustomToggleTab::OnClick(const PointerEvent& event) {
    // A locked tab doesn't pass the click on to Toggle, so its state and look stay as they were.
    // The lock is tested for clicks, not in Refresh().
    isLocked ? OnClickOnLock.Emit() : Toggle::OnClick(event);
}

void CustomToggleTab::RefreshLabel(Text* label) const {
    if (!label) return;
    if (enableTextColorSwitch) label->color = IsOn() ? colorActiveText : colorInactiveText;
    if (enableFontSizeSwitch) label->size = IsOn() ? fontSizeActive : fontSizeInactive;
}

}  // namespace tusk::framework
