/*
 * Targets are kept in one shared list, which TrackTarget and UntrackTarget change and the
 * UpdateIndicators routine walks at each interval. The routine runs while the viewer is enabled
 * and leaves the work on each mark to the target. The canvas and viewerObject are set up in
 * OnCreate, since targets use both without checking them.
 */
#include "framework/indicators/indicator_viewer.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "framework/indicators/indicator_target.h"

namespace tusk::framework {

TUSK_COMPONENT(IndicatorViewer);

bool IndicatorTracking::Has(const IndicatorTarget& target) const {
    return std::ranges::any_of(Targets, [&target](Ref<IndicatorTarget> listed) { return listed == &target; });
}

void IndicatorTracking::Add(IndicatorTarget& target) {
    // Several paths list the same target, and a second entry would update it twice in each round.
    if (!Has(target)) Targets.emplace_back(target);
}

void IndicatorTracking::Remove(const IndicatorTarget& target) {
    std::erase(Targets, &target);
}

void IndicatorViewer::Describe(Fields& fields) {
    fields("defaultIndicatorPanel", defaultIndicatorPanel);
    fields.IfNamed("viewerCamera", viewerCamera).IfNamed("viewerObject", viewerObject);
    fields("canvasSortingOrder", canvasSortingOrder)("updateInterval", updateInterval);
    fields("indicatorEdgeDistance", indicatorEdgeDistance)("targetEdgeDistance", targetEdgeDistance);
    fields("disableOnDistance", disableOnDistance)("disableDistance", disableDistance);
    fields("offScreenRotates", offScreenRotates)("autoScale", autoScale)("scalingFactor", scalingFactor);
    fields("minScaleSize", minScaleSize)("maxScaleSize", maxScaleSize);
    fields("oransitionDuration", oransitionDuration);
    fields("onScreenEnableTransition", onScreenEnableTransition);
    fields("onScreenDisableTransition", onScreenDisableTransition);
    fields("offScreenEnableTransition", offScreenEnableTransition);
    fields("offScreenDisableTransition", offScreenDisableTransition);
}

void IndicatorViewer::TrackTarget(Object& target) {
    if (GetIndicatorTarget(target)) {
        LogInfo("Target is already being tracked.");
    } else if (auto* known = target.Get<IndicatorTarget>()) {
        Use<IndicatorTracking>().Add(*known);
    }
    // Also runs for a target already listed. A new component is not listed here: it lists itself
    // when it starts and has made its panel.
    target.GetOrAdd<IndicatorTarget>().SetEnabled(true);
}

void IndicatorViewer::UntrackTarget(const Object& target) {
    auto* known = target.Get<IndicatorTarget>();
    if (!known) return;
    // Disabling hides the panel but keeps it and the component, so TrackTarget can bring the same
    // mark back.
    known->SetEnabled(false);
    // OnDisable removes it as well; this covers a component that was already disabled but still
    // listed.
    Use<IndicatorTracking>().Remove(*known);
}

IndicatorTarget* IndicatorViewer::GetIndicatorTarget(const Object& target) {
    auto* known = target.Get<IndicatorTarget>();
    // A component that is there but not listed counts as untracked, which lets TrackTarget list it
    // again.
    return known && Use<IndicatorTracking>().Has(*known) ? known : nullptr;
}

void IndicatorViewer::SetTracking(bool trackOnScreen, bool trackOffScreen) {
    // Both calls return references into the shared state, so this changes the setting for all
    // viewers.
    TrackOnScreen() = trackOnScreen;
    TrackOffScreen() = trackOffScreen;
}

void IndicatorViewer::CreateIndicatorCanvas() {
    mIndicatorCanvas = World::Current().CreateObject("Indicator_Canvas");
    mIndicatorCanvas->layer = IndicatorTracking::kLayer;
    mIndicatorCanvas->Add<Canvas>().order = canvasSortingOrder;
}

void IndicatorViewer::OnCreate() {
    // Without a named object, distances count from the viewer's own.
    if (!viewerObject) viewerObject = GetObject();
    if (!mIndicatorCanvas) CreateIndicatorCanvas();
}

Routine IndicatorViewer::UpdateIndicators() {
    while (true) {
        // Walks a copy, so that a target added or removed during an update does not upset the
        // loop. Each entry is tested at its turn, as it may be gone by then.
        for (const Ref<IndicatorTarget>& target : std::vector(Use<IndicatorTracking>().Targets)) {
            // Tracking is tested for each target, so stopping it takes effect in the middle of a
            // round.
            if (target && IsTracking()) Guarded(target.Get(), [&target] { target->UpdateIndicator(); });
        }
        // Read anew each round, so a changed interval counts from the next wait. The loop has no
        // end of its own; OnDisable stops it.
        co_await WaitSeconds(updateInterval);
    }
}

}  // namespace tusk::framework
