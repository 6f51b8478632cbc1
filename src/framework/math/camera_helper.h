/// What a camera sees, and where things are between the field, the screen and a canvas. A camera's shake
/// is left out.
#pragma once

#include "engine/core/input.h"
#include "engine/draw/view.h"

namespace tusk::framework::CameraHelper {

/// In field units.
inline Rect OrthographicBounds(const Camera& camera) {
    return camera.VisibleRect();
}
inline Vec2 Size(const Camera& camera) {
    return camera.VisibleRect().Size();
}

/// From (0, 0) at the bottom left of the view to (1, 1) at its top right.
inline Vec2 WorldPointToViewportPoint(const Camera& camera, Vec2 worldPoint) {
    return (worldPoint - camera.VisibleRect().min) / Size(camera);
}

/// From the middle of a canvas that fills the view.
inline Vec2 WorldPointToCanvasPoint(const Camera& camera, Vec2 worldPoint, const Object& canvas) {
    return (WorldPointToViewportPoint(camera, worldPoint) - 0.5f) * canvas.Size();
}

inline Vec2 ScreenPointToWorldPoint(const Camera& camera, Vec2 screenPoint) {
    return camera.VisibleRect().min + screenPoint / Use<Display>().size * Size(camera);
}

inline Vec2 MousePointToWorldPoint(const Camera& camera) {
    return ScreenPointToWorldPoint(camera, Use<Input>().PointerPosition());
}

inline bool InsideOrthographicCamera(const Camera& camera, Vec2 worldPoint) {
    return camera.VisibleRect().Contains(worldPoint);
}

/// The view counts as larger on every side, by those parts of its width and its height.
inline bool InsideCamera(Vec2 worldPoint, const Camera& camera, float extXRatio = 0, float extYRatio = 0) {
    const Vec2 extension{extXRatio, extYRatio};
    return Rect{-extension, 1.f + extension}.Contains(WorldPointToViewportPoint(camera, worldPoint));
}

}  // namespace tusk::framework::CameraHelper
