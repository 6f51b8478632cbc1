/// Marks objects of the field for the player: a marker follows each while it is on screen, and an arrow at
/// the edge points to it while it is not. A screen has one viewer, which holds the settings and the canvas.
#pragma once

#include "engine/content/enum_names.h"
#include "engine/content/template.h"
#include "engine/draw/view.h"

namespace tusk::framework {

class IndicatorTarget;

/// What all viewers share: `Use<IndicatorTracking>()`.
struct IndicatorTracking {
    static constexpr Layer kLayer{16};

    bool Has(const IndicatorTarget& target) const;
    void Add(IndicatorTarget& target);
    void Remove(const IndicatorTarget& target);

    bool mIsTracking = true;
    bool mTrackOnScreen = true;
    bool mTrackOffScreen = true;
    std::vector<Ref<IndicatorTarget>> Targets;
};

class IndicatorViewer final : public Component {
public:
    enum class Transitions { None, Slide, Fade, Rotate, RotateReverse, Scale };
    friend constexpr auto NamesOf(Transitions) {
        return std::array{"None", "Slide", "Fade", "Rotate", "RotateReverse", "Scale"};
    }

    void Describe(Fields& fields) override;

    /// Gives the object an IndicatorTarget if it has none.
    static void TrackTarget(Object& target);
    static void UntrackTarget(const Object& target);
    /// None unless it is being tracked.
    static IndicatorTarget* GetIndicatorTarget(const Object& target);

    static bool IsTracking() { return Use<IndicatorTracking>().mIsTracking; }
    static void StartTracking() { Use<IndicatorTracking>().mIsTracking = true; }
    static void StopTracking() { Use<IndicatorTracking>().mIsTracking = false; }

    static bool& TrackOnScreen() { return Use<IndicatorTracking>().mTrackOnScreen; }
    static bool& TrackOffScreen() { return Use<IndicatorTracking>().mTrackOffScreen; }
    static void SetTracking(bool trackOnScreen, bool trackOffScreen);

    Object& IndicatorCanvas() const { return *mIndicatorCanvas; }
    void CreateIndicatorCanvas();

    /// The one that it was given, or else the main one, or none.
    Camera* ViewerCamera() const { return viewerCamera ? viewerCamera.Get() : Camera::Main(); }

    Template defaultIndicatorPanel;
    Ref<Camera> viewerCamera;
    Ref<Object> viewerObject;  ///< Distances count from it; its own, unless another is named.
    int canvasSortingOrder = -100;
    float updateInterval = 0.03f;
    float indicatorEdgeDistance = 0.9f;  ///< How far from the middle to the edge an arrow sits.
    float targetEdgeDistance = 0.95f;    ///< A target beyond this much of the screen is off it.
    bool disableOnDistance = true;
    float disableDistance = 100;
    bool offScreenRotates = true;

    bool autoScale = true;
    float scalingFactor = 10;  ///< The distance at which marks have their own size.
    float minScaleSize = 0.2f;
    float maxScaleSize = 100;

    float oransitionDuration = 0.25f;
    Transitions onScreenEnableTransition = Transitions::Scale;
    Transitions onScreenDisableTransition = Transitions::Scale;
    Transitions offScreenEnableTransition = Transitions::Scale;
    Transitions offScreenDisableTransition = Transitions::Scale;

private:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(UpdateIndicators()); }
    void OnDisable() override { StopAllRoutines(); }

    Routine UpdateIndicators();

    Ref<Object> mIndicatorCanvas;
};

}  // namespace tusk::framework
