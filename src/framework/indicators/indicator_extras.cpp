/*
 * Each extra waits through WhenPanelExists until the IndicatorTarget beside it has a panel, then
 * works on that panel. The distance label and the camera picture are built once and refreshed in
 * OnLateFrame from the visibility and distance that the target's last update stored. The tint is
 * applied once for each call and is not refreshed.
 */
#include "framework/indicators/indicator_extras.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/draw/texture_camera.h"
#include "foundation/wait_util.h"

namespace tusk::framework {

TUSK_COMPONENT(IndicatorDistanceTracker);
TUSK_COMPONENT(IndicatorTargetCamera);
TUSK_COMPONENT(IndicatorColor);

namespace {

constexpr Vec2 kPictureSize{100, 100};

/// Calls back as soon as the IndicatorTarget beside the component has its panel.
void WhenPanelExists(Component& extra, std::function<void()> then) {
    const Ref<IndicatorTarget> target = extra.Get<IndicatorTarget>();
    // Without an IndicatorTarget beside it nothing is scheduled, and `then` never runs.
    if (!target) return;
    // The target is tested again on each try, since it may be gone before its panel exists.
    const auto exists = [target] { return target && target->IndicatorPanel(); };
    if (exists()) return then();
    WaitUtil::Start(&extra, exists, std::move(then));
}

Object& AddToPanel(Object& parent, std::string name) {
    Object& added = parent.AddChild(std::move(name));
    added.layer = IndicatorTracking::kLayer;
    return added;
}

void SetWorldRotation(Object& object, float degrees) {
    // Rotations add up along the parents, so theirs are taken off first: under parents at 30 and
    // 15 degrees, a wanted 0 becomes a local -45.
    for (const Object* above = object.Parent(); above; above = above->Parent()) degrees -= above->rotation;
    object.rotation = degrees;
}

void TintAll(Object& object, Color color) {
    for (Graphic* graphic : object.GetAllInChildren<Graphic>()) graphic->color = color;
}

}  // namespace

void IndicatorDistanceTracker::Describe(Fields& fields) {
    fields("showOnScreen", showOnScreen)("showOffScreen", showOffScreen);
    fields("onScreenPosOffset", onScreenPosOffset)("offScreenPosOffset", offScreenPosOffset);
    fields("distanceSuffix", distanceSuffix)("decimalPoint", decimalPoint)("fontSize", fontSize);
}

void IndicatorDistanceTracker::CreateDistanceTracker() {
    mTarget = Get<IndicatorTarget>();
    // Needs the panel to exist, which is why OnStart comes here through WhenPanelExists.
    Object& label = AddToPanel(Ref(mTarget->IndicatorPanel())->GetObject(), "DistanceTrackerIndicator");
    label.position = onScreenPosOffset;
    mDistanceText = label.Add<Text>();
    mDistanceText->size = fontSize;
}

void IndicatorDistanceTracker::OnStart() {
    WhenPanelExists(*this, [this] { CreateDistanceTracker(); });
}

void IndicatorDistanceTracker::OnDisable() {
    // The label hangs under the panel and not under this object, so it has to be hidden by hand.
    // OnLateFrame decides again once the component is back on.
    if (mDistanceText) mDistanceText->SetActive(false);
}

void IndicatorDistanceTracker::OnLateFrame() {
    if (!mTarget || !mDistanceText) return;
    Object& label = mDistanceText->GetObject();
    const bool onScreen = mTarget->IsVisable();
    const IndicatorPanel& panel = *mTarget->IndicatorPanel();
    // The label moves to the mark now in use, so its offset counts from that mark. If that mark is
    // missing, the label stays under its last parent.
    if (const Ref<Object> part = onScreen ? panel.onScreen : panel.offScreen) {
        label.SetParent(part.Get());
        label.position = onScreen ? onScreenPosOffset : offScreenPosOffset;
    }
    label.SetActive(onScreen ? showOnScreen : showOffScreen);
    // Undoes the turn of the arrow above it, so that the text stays upright.
    SetWorldRotation(label, 0);
    // The enum's value is the number of decimals: Hundredths is 2, so 7.256 is written as "7.26m",
    // and None gives "7m".
    mDistanceText->text = fmt::format("{:.{}f}{}", mTarget->DistanceFromViewer(),
                                      static_cast<int>(decimalPoint), distanceSuffix);
}

void IndicatorTargetCamera::Describe(Fields& fields) {
    fields("cameraViewSize", cameraViewSize)("targetResolution", targetResolution);
    fields("targetLayer", targetLayer);
    fields("cameraPositionOffset", cameraPositionOffset)("cameraRotationOffset", cameraRotationOffset);
}

void IndicatorTargetCamera::CreateTargetCamera() {
    mTarget = Get<IndicatorTarget>();
    const Ref<Object> arrow = Ref(mTarget->IndicatorPanel())->offScreen;
    // The picture has its place inside the arrow. Without one nothing is made, and OnLateFrame
    // stops at its first check.
    if (!arrow) return;
    mTargetCamGO = GetObject().AddChild("Indicator_TargetCam");
    auto& camera = mTargetCamGO->Add<TextureCamera>();
    // The setting is half the height, so 1.5 shows 3 units from top to bottom.
    camera.height = 2 * cameraViewSize;
    camera.resolution = targetResolution;
    camera.layers = targetLayer;

    mTargetCameraIndicator = AddToPanel(*arrow, "TargetCameraImage");
    mTargetCameraIndicator->size = kPictureSize;
    mTargetCameraIndicator->Add<CameraImage>().camera = camera;
    // OnEnable may have run before these two existed and had nothing to show, so they take on the
    // component's present state here.
    SetShown(IsRunning());
}

void IndicatorTargetCamera::OnStart() {
    WhenPanelExists(*this, [this] { CreateTargetCamera(); });
}

void IndicatorTargetCamera::OnLateFrame() {
    if (!mTarget || !mTargetCamGO || !mTargetCameraIndicator) return;
    // The picture is needed only with the arrow, so the camera rests while the target is on
    // screen.
    mTargetCamGO->SetActive(!mTarget->IsVisable());
    mTargetCamGO->SetWorldPosition(GetObject().WorldPosition() + cameraPositionOffset);
    // Set in world terms, so the view does not turn when the target does.
    SetWorldRotation(*mTargetCamGO, cameraRotationOffset);
    SetWorldRotation(*mTargetCameraIndicator, 0);
}

void IndicatorTargetCamera::OnDestroy() {
    // One hangs under the target object and the other under the arrow. Neither goes away just
    // because this component is removed.
    for (const Ref<Object>& made : {mTargetCamGO, mTargetCameraIndicator}) {
        if (made) made->Destroy();
    }
}

void IndicatorTargetCamera::SetShown(bool shown) const {
    for (const Ref<Object>& made : {mTargetCamGO, mTargetCameraIndicator}) {
        if (made) made->SetActive(shown);
    }
}

void IndicatorColor::Describe(Fields& fields) {
    fields("color", color)("randomColor", randomColor);
    fields("changeObjectColor", changeObjectColor)("changeChildrenColor", changeChildrenColor);
}

void IndicatorColor::ChangeColor(Color newColor, bool random, bool changeGO, bool changeChildren) {
    // A random colour replaces the one passed in, with full opacity.
    if (random) {
        Random& source = Use<Random>();
        newColor = {source.Float(0, 1), source.Float(0, 1), source.Float(0, 1), 1};
    }
    if (changeGO && Get<Graphic>()) Get<Graphic>()->color = newColor;
    if (changeChildren) TintAll(GetObject(), newColor);
    // The colour is captured by value after the random choice, so a panel that appears later gets
    // the same one as the object.
    WhenPanelExists(*this, [this, newColor] {
        TintAll(Get<IndicatorTarget>()->IndicatorPanel()->GetObject(), newColor);
    });
}

}  // namespace tusk::framework
