/*
 * InitializeIndicator copies a panel onto the viewer's canvas and lists the target in
 * IndicatorTracking, from which the viewer's routine calls UpdateIndicator at intervals. An update
 * finds the target's screen point, decides which mark should show, starts transitions where that
 * differs from the two enabled flags, and then places and scales the panel. The flags hold what
 * was last asked for, not what is visible, so a transition starts once per change and not on every
 * update.
 */
#include "framework/indicators/indicator_target.h"

#include "engine/content/fields.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "framework/indicators/indicator_extras.h"

namespace tusk::framework {

TUSK_COMPONENT(IndicatorTarget);

namespace {

using Transitions = IndicatorViewer::Transitions;

constexpr Vec2 kArrowSlide{0, 50};
constexpr float kQuarterTurn = 90;

}  // namespace

void IndicatorTarget::Describe(Fields& fields) {
    fields("customIndicatorPanel", customIndicatorPanel)("onScreenOffset", onScreenOffset);
    fields("forceOnScreen", forceOnScreen)("forceOffScreen", forceOffScreen);
}

void IndicatorTarget::InitializeIndicator() {
    if (!mViewer) mViewer = World::Current().Find<IndicatorViewer>();
    // Without a viewer there is no panel, and updates do nothing. With a panel already made, a
    // second call changes nothing.
    if (!mViewer || mPanel) return;
    if (!customIndicatorPanel) customIndicatorPanel = mViewer->defaultIndicatorPanel;
    // Checks the template before copying it, so a wrong one leaves nothing behind on the canvas.
    if (!customIndicatorPanel || !customIndicatorPanel.Original().Get<framework::IndicatorPanel>())
        return LogError("{}: the default indicator panel needs a user-interface panel object", Path());

    Object& panel = Instantiate(customIndicatorPanel, &mViewer->IndicatorCanvas());
    panel.name = GetObject().name + " indicator";
    panel.position = {};
    panel.rotation = 0;
    mPanel = panel.Get<framework::IndicatorPanel>();
    if (mPanel->onScreen) mPanel->onScreen->position += onScreenOffset;
    // Both marks start hidden to match the enabled flags, which start false. The first update then
    // shows the right one through its transition.
    for (const Ref<Object>& part : {mPanel->onScreen, mPanel->offScreen}) {
        if (part) part->SetActive(false);
    }
    Use<IndicatorTracking>().Add(*this);
    // At once, so that no mark shows in the middle of the screen until the viewer's next round.
    UpdateIndicator();
}

void IndicatorTarget::UpdateIndicator() {
    if (!mPanel || !mViewer || !mViewer->ViewerCamera()) return;
    const Vec3 point = ScreenPoint();
    const bool onScreen = OnScreen(point);
    // A mark needs its part to exist, and either its own force flag or the shared switch for that
    // kind.
    const bool tracked = onScreen
                             ? mPanel->onScreen && (forceOnScreen || IndicatorViewer::TrackOnScreen())
                             : mPanel->offScreen && (forceOffScreen || IndicatorViewer::TrackOffScreen());
    // A target on screen whose marker is not tracked keeps its earlier value; off screen it always
    // becomes false.
    if (tracked || !onScreen) mIsVisable = onScreen;

    // The distance is measured only for a tracked target, so otherwise DistanceFromViewer keeps
    // its last value.
    const bool shown = tracked && IsWithinReach();
    // At most one of the two is wanted. When a target crosses the edge, one mark is sent away and
    // the other brought in during the same update.
    if (mIsOnScreenEnabled != (shown && onScreen)) ToggleOnScreen(!mIsOnScreenEnabled);
    if (mIsOffScreenEnabled != (shown && !onScreen)) ToggleOffScreen(!mIsOffScreenEnabled);
    // A panel with nothing to show is not moved, so a mark on its way out plays its transition
    // where it last stood.
    if (!shown) return;
    onScreen ? PutPanelAt(point) : UpdateOffScreen(point);
    if (mViewer->autoScale) UpdateScale(mDistanceFromViewer);
}

void IndicatorTarget::DestroyIndicator() {
    // The panel hangs under the viewer's canvas, so it would outlast this object. OnDestroy comes
    // through here too.
    if (mPanel) mPanel->GetObject().Destroy();
    if (auto* camera = Get<IndicatorTargetCamera>()) camera->Remove();
    Remove();
}

bool IndicatorTarget::OnScreen(Vec3 pos) const {
    const Vec2 screen = Use<Display>().size;
    // With a width of 1000 and a setting of 0.95, x must lie between 50 and 950. At 0.5 or less
    // nothing counts as on screen.
    const Vec2 high = screen * mViewer->targetEdgeDistance, low = screen - high;
    return pos.z > 0 && pos.x > low.x && pos.x < high.x && pos.y > low.y && pos.y < high.y;
}

bool IndicatorTarget::CheckDisableOnDistance(float distance) const {
    // A target exactly at the limit is still within reach.
    return mViewer->disableOnDistance && distance > mViewer->disableDistance;
}

void IndicatorTarget::ToggleOnScreen(bool enable) {
    // Set even if the part is missing, so that the next update does not ask for the same change
    // again.
    mIsOnScreenEnabled = enable;
    if (!mPanel->onScreen) return;
    const Transitions transition =
        enable ? mViewer->onScreenEnableTransition : mViewer->onScreenDisableTransition;
    // A slide covers the length of the offset: with {0, 40} the marker comes from 80 to 40, and
    // with no offset it does not move.
    Toggle(*mPanel->onScreen, enable, transition, onScreenOffset, 2.f * onScreenOffset);
}

void IndicatorTarget::ToggleOffScreen(bool enable) {
    mIsOffScreenEnabled = enable;
    if (!mPanel->offScreen) return;
    Transitions transition =
        enable ? mViewer->offScreenEnableTransition : mViewer->offScreenDisableTransition;
    // An arrow's turn is for pointing with.
    if (transition == Transitions::Rotate || transition == Transitions::RotateReverse)
        transition = Transitions::None;
    Toggle(*mPanel->offScreen, enable, transition, {}, kArrowSlide);
}

void IndicatorTarget::UpdateScale(float distance) {
    // With a factor of 10, a distance of 20 gives 0.5 and one of 5 gives 2. A distance of 100
    // gives 0.1, which the default minimum raises to 0.2. At 0 the maximum stands in for the
    // division.
    const float scale = distance > 0 ? mViewer->scalingFactor / distance : mViewer->maxScaleSize;
    mPanel->GetObject().scale =
        Vec2(scale <= mViewer->minScaleSize ? mViewer->minScaleSize : std::min(scale, mViewer->maxScaleSize));
}

void IndicatorTarget::UpdateOffScreen(Vec3 targetPosOnScreen) {
    const Vec2 centre = Use<Display>().size / 2.f;
    // A point behind the camera is projected to the opposite side, so its direction is reversed.
    const float angle = AngleOf((Vec2(targetPosOnScreen) - centre) * (targetPosOnScreen.z < 0 ? -1.f : 1.f));
    const Vec2 way = Direction(angle);
    // The side reached first sets the length. On an 800 by 600 screen at 45 degrees that is the
    // top, 300 up and 300 across from the middle; an edge distance of 0.9 then puts the panel at
    // (670, 570).
    const float toEdge = 1 / std::max(std::abs(way.x) / centre.x, std::abs(way.y) / centre.y);
    PutPanelAt(centre + way * toEdge * mViewer->indicatorEdgeDistance);
    // Angle 0 points right, but the arrow is drawn pointing up, so a target straight above needs
    // no turn and one to the right needs -90.
    if (mPanel->offScreen) mPanel->offScreen->rotation = mViewer->offScreenRotates ? angle - kQuarterTurn : 0;
}

void IndicatorTarget::OnEnable() {
    // On the first enabling there is no panel yet, and InitializeIndicator lists the target
    // instead.
    if (!mPanel) return;
    Use<IndicatorTracking>().Add(*this);
    mPanel->SetActive(true);
}

void IndicatorTarget::OnDisable() {
    Use<IndicatorTracking>().Remove(*this);
    if (mPanel) mPanel->SetActive(false);
}

void IndicatorTarget::OnLateFrame() {
    // While tracking is stopped the viewer updates no target, so the marks would otherwise stay
    // frozen on the screen.
    if (mPanel) mPanel->SetActive(IndicatorViewer::IsTracking());
}

Vec3 IndicatorTarget::ScreenPoint() const {
    return {mViewer->ViewerCamera()->ToScreen() * GetObject().WorldPosition(), 1};
}

bool IndicatorTarget::IsWithinReach() {
    // Relies on the viewer's OnCreate, which fills in viewerObject if none was named.
    mDistanceFromViewer = GetDistance(GetObject().WorldPosition(), mViewer->viewerObject->WorldPosition());
    return !CheckDisableOnDistance(mDistanceFromViewer);
}

void IndicatorTarget::PutPanelAt(Vec2 screenPoint) const {
    mPanel->GetObject().SetWorldPosition(Canvas::ToScreen().Inverse() * screenPoint);
}

void IndicatorTarget::Toggle(Object& part, bool show, Transitions transition, Vec2 rest, Vec2 away) const {
    // With None no new transition starts to replace the old one, and a hide still running would
    // later switch off the part just shown.
    mPanel->FinishTransition(part);
    // A part that leaves with a transition stays on for now; the transition switches it off at its
    // end.
    if (show || transition == Transitions::None) part.SetActive(show);

    const float seconds = mViewer->oransitionDuration;
    // Coming and going turn the same way: Rotate shows from 90 to 0 and hides from 0 to -90, and
    // RotateReverse mirrors both.
    const float turn = transition == Transitions::Rotate ? kQuarterTurn : -kQuarterTurn;
    switch (transition) {
        case Transitions::None: return;
        case Transitions::Slide:
            return mPanel->SlideTransition(part, show ? away : rest, show ? rest : away, seconds, !show);
        case Transitions::Fade: return mPanel->FadeTransition(part, show ? 1 : 0, seconds, !show);
        case Transitions::Scale:
            return mPanel->ScaleTransition(part, Vec2(show ? 0 : 1), Vec2(show ? 1 : 0), seconds, !show);
        case Transitions::Rotate:
        case Transitions::RotateReverse:
            return mPanel->RotateTransition(part, show ? turn : 0, show ? 0 : -turn, seconds, !show);
    }
}

}  // namespace tusk::framework
