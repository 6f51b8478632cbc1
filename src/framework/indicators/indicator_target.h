/// An object that the screen's IndicatorViewer marks. It owns its copy of an IndicatorPanel.
#pragma once

#include "framework/indicators/indicator_panel.h"
#include "framework/indicators/indicator_viewer.h"
#include "framework/math/vec3.h"

namespace tusk::framework {

/// A point on the screen is in pixels from the bottom left, with a z that is negative behind the camera.
/// All of the field lies in front of it.
class IndicatorTarget final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes the panel. It happens by itself on starting.
    void InitializeIndicator();
    void UpdateIndicator();
    /// Takes this component with it, and the object's IndicatorTargetCamera.
    void DestroyIndicator();

    /// None until it has started.
    framework::IndicatorPanel* IndicatorPanel() const { return mPanel.Get(); }
    bool IsVisable() const { return mIsVisable; }
    float DistanceFromViewer() const { return mDistanceFromViewer; }

    bool OnScreen(Vec3 pos) const;
    static float GetDistance(Vec2 PosA, Vec2 PosB) { return Distance(PosA, PosB); }
    bool CheckDisableOnDistance(float distance) const;

    /// Each plays the viewer's transition.
    void ToggleOnScreen(bool enable);
    void ToggleOffScreen(bool enable);

    void UpdateScale(float distance);
    /// Puts the arrow at the edge, on the line from the middle to that point.
    void UpdateOffScreen(Vec3 targetPosOnScreen);

    Template customIndicatorPanel;
    Vec2 onScreenOffset{};
    bool forceOnScreen = false;  ///< These show a mark even while that kind of tracking is off.
    bool forceOffScreen = false;

private:
    void OnStart() override { InitializeIndicator(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void OnDestroy() override { DestroyIndicator(); }

    Vec3 ScreenPoint() const;
    /// Measures it, too.
    bool IsWithinReach();
    void PutPanelAt(Vec2 screenPoint) const;
    /// A part slides between `rest` and `away`.
    void Toggle(Object& part, bool show, IndicatorViewer::Transitions transition, Vec2 rest, Vec2 away) const;

    Ref<IndicatorViewer> mViewer;
    Ref<framework::IndicatorPanel> mPanel;
    bool mIsVisable = false;
    bool mIsOnScreenEnabled = false;
    bool mIsOffScreenEnabled = false;
    float mDistanceFromViewer = 0;
};

}  // namespace tusk::framework
