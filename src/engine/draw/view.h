/// The two ways that objects reach the screen. Whatever is under a Canvas is interface; everything
/// else is on the field, seen through the Camera and drawn behind every canvas.
#pragma once

#include "engine/core/component.h"

namespace tusk {

/// Keeps its object the size of the screen, in units such that 1920 x 1080 always fits: 1920 x 1440 at
/// 4:3, and 2520 x 1080 at 21:9. A canvas within another only lifts its objects to its own `order`.
class Canvas final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From canvas units to screen pixels.
    static Affine ToScreen();

    /// Every running canvas, from back to front.
    static std::vector<Canvas*> InDrawingOrder();

    int order = 0;

private:
    void OnCreate() override { FitScreen(); }
    void OnEnable() override;
    void OnFrame() override { FitScreen(); }

    void FitScreen();
};

/// Looks at the field from its object's position.
class Camera final : public Component {
public:
    static constexpr float kUsualPixelsPerUnit = 27;

    void Describe(Fields& fields) override;

    /// The running camera, or none.
    static Camera* Main();

    /// The size of a pixel of art on the field.
    static float ArtPixel();

    /// From field units to screen pixels, shaking included.
    Affine ToScreen() const;

    /// What it sees of the field while it is not shaking.
    Rect VisibleRect() const;

    /// Jolts the picture by up to `strength` units, dying away in game time. It never moves the object.
    void Shake(float strength, float seconds);

    float height = 40;  ///< Of the view, in field units.
    float pixelsPerUnit = kUsualPixelsPerUnit;
    Color background = kBlack;

private:
    void OnEnable() override;

    Vec2 ShakeOffset() const;

    double shakeStart = 0;
    float shakeStrength = 0;
    float shakeSeconds = 0;
};

/// On the field, draws its object and children as one: by `order`, and within one order from the
/// back of the lane (high y) to the front. What is in no group has order 0 and its root's y. A group
/// within another takes its own place in that order, as a unit's shadow or health bar may want.
class SortingGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    int order = 0;
};

/// From an object's coordinates to screen pixels, through its canvas or else the camera.
Affine ToScreen(const Object& object);

}  // namespace tusk
