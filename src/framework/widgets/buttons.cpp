/*
 * Turns pointer events into clicks, signals and a shrink effect, depending on whether the button
 * is active. SetEnable leaves the component enabled while there is an inactive action, so the
 * handlers test mActive themselves before they pass an event on to Button. The effect writes the
 * scale of the button's object and its related objects, about a pivot that is brought up to date
 * before they shrink. The labelled buttons add a text colour and a second click signal.
 */
#include "framework/widgets/buttons.h"

#include "engine/content/fields.h"
#include "foundation/music_manager.h"
#include "foundation/utilities.h"

namespace tusk::framework {

TUSK_COMPONENT(JustButton);
TUSK_COMPONENT(SimpleButton);
TUSK_COMPONENT(SimpleTMPButton);
TUSK_COMPONENT(PriceTMPButton);
TUSK_COMPONENT(PlaySoundOnClick);

namespace {

constexpr float kPressedScale = 0.95f;

/// In the order of PivotForScale.
constexpr Vec2 kPivots[] = {{0.5f, 0}, {0.5f, 1}, {0, 1}, {0, 0}, {1, 1}, {1, 0}, {0.5f, 0.5f}};

/// Keeps a disabled button from letting presses through to what is behind it.
class Cover final : public PointerTarget {
    bool IsInteractable() const override { return false; }
};

// Works out where the new pivot point lies in the rectangle as it stands, then moves the rectangle
// until its origin is there. With a width of 100 and a pivot going from 0.5 to 0, the origin must
// end 50 to the left. It is read again after the pivot is set, so the correction covers whatever
// that did to it.
void SetPivot(Object& rect, Vec2 pivot) {
    const Vec2 origin = rect.LocalTransform().origin + rect.Size() * (pivot - rect.pivot);
    rect.pivot = pivot;
    rect.position += origin - rect.LocalTransform().origin;
}

}  // namespace

void JustButton::Describe(Fields& fields) {
    fields("mPivotForFX", mPivotForFX)("mEnabledFX", mEnabledFX)("mInitialScale", mInitialScale);
    fields.IfNamed("mImg", mImg).IfNamed("mRelatedObjects", mRelatedObjects);
    fields("mImgSwapEnabled", mImgSwapEnabled)("mImgActive", mImgActive)("mImgInactive", mImgInactive);
    Button::Describe(fields);
}

void JustButton::SetEnable(bool pValue) {
    mActive = pValue;
    SetEnabled(mActive || mInactionStateAction);
    Guarded(this, [this] { ShowActive(); });
}

void JustButton::SetInactiveStateAction(std::function<void()> pAction) {
    mInactionStateAction = std::move(pAction);
    SetEnabled(mActive || mInactionStateAction);
}

void JustButton::RefreshPivot() {
    mPrePivot = mPivotForFX;
    for (Object* object : ScaledObjects()) SetPivot(*object, kPivots[static_cast<size_t>(mPivotForFX)]);
}

void JustButton::OnCreate() {
    GetObject().GetOrAdd<Cover>();
}

void JustButton::OnStart() {
    mPrePivot = mPivotForFX;
    if (mEnabledFX) RefreshPivot();
}

void JustButton::OnPointerDown(const PointerEvent& event) {
    // On a copy, since the action may replace itself. It may also make the button active.
    if (!mActive) MiscExtension::Raise(std::function(mInactionStateAction));
    // Tested afresh, not in an else, so that a press whose action activates the button goes on as
    // a normal press.
    if (mActive) {
        Button::OnPointerDown(event);
        onPointerDown.Emit();
    }
    if (mEnabledFX && mPivotForFX != mPrePivot) RefreshPivot();
    ShowScale(kPressedScale);
}

void JustButton::OnPointerUp(const PointerEvent& event) {
    if (mActive) {
        Button::OnPointerUp(event);
        onPointerUp.Emit();
    }
    // Done for an inactive button too, or one that was switched off between press and release
    // could stay small.
    ShowScale(1);
}

void JustButton::OnClick(const PointerEvent& event) {
    if (mActive) Button::OnClick(event);
}

std::vector<Object*> JustButton::ScaledObjects() const {
    std::vector<Object*> objects{&GetObject()};
    for (const Ref<Object>& related : mRelatedObjects) {
        if (related) objects.push_back(related.Get());
    }
    return objects;
}

void JustButton::ShowScale(float factor) const {
    if (!mEnabledFX) return;
    // Set from mInitialScale and not multiplied into the current scale, so repeated presses do not
    // add up: 1 becomes 0.95, then 1 again. Related objects take this same scale, not one of their
    // own.
    for (Object* object : ScaledObjects()) object->scale = mInitialScale * factor;
}

void JustButton::ShowActive() const {
    if (mImgSwapEnabled) {
        img().picture = mActive ? mImgActive : mImgInactive;
        return;
    }
    // The button may be switched off in the middle of a press, so greying it also undoes the
    // shrink. With swapped pictures, neither the scale nor the grey is touched.
    if (!mActive) {
        for (Object* object : ScaledObjects()) object->scale = mInitialScale;
    }
    SetImgMaterial(mActive ? ImageMaterial::Default : GetGreyMat());
}

Text* LabelledButton::FindLabel() {
    // The flag is set only when a search is made, and a search that finds nothing is not repeated.
    if (!mLabel && !std::exchange(mFindLabel, true)) mLabel = GetObject().GetInChildren<Text>();
    return mLabel.Get();
}

void SimpleButton::Describe(Fields& fields) {
    JustButton::Describe(fields);
    fields.IfNamed("mLabel", mLabel);
}

void SimpleTMPButton::Describe(Fields& fields) {
    JustButton::Describe(fields);
    fields.IfNamed("mLabelTMP", mLabel)("mFontColorSwap", mFontColorSwap);
    fields("mFontColorActive", mFontColorActive)("mFontColorInactive", mFontColorInactive);
}

void SimpleTMPButton::SetEnable(bool pValue) {
    JustButton::SetEnable(pValue);
    if (mFontColorSwap && labelTMP()) labelTMP()->color = pValue ? mFontColorActive : mFontColorInactive;
}

void SimpleTMPButton::SetUpEvent(Owner owner, std::function<void()> action) {
    ClickEvent.DisconnectAll();
    ClickEvent.Connect(owner, std::move(action));
}

void SimpleTMPButton::OnClick(const PointerEvent& event) {
    JustButton::OnClick(event);
    ClickEvent.Emit();
}

void PriceTMPButton::Describe(Fields& fields) {
    SimpleTMPButton::Describe(fields);
    fields.IfNamed("mLabelTMPCost", mLabelTMPCost).IfNamed("mImgCurrency", mImgCurrency);
}

void PlaySoundOnClick::Describe(Fields& fields) {
    fields("sound", sound);
}

void PlaySoundOnClick::OnCreate() {
    if (button()) button()->onClick.Connect(this, [this] { MusicManager::Instance().PlayOneShot(sound); });
}

}  // namespace tusk::framework
