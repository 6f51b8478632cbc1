/// An object's rectangle as its parent sees it, measured from the object's anchor. Scale and rotation
/// are left out.
#pragma once

#include "engine/core/object.h"

namespace tusk::framework::TransformExtension {

inline void SetX(Object& rect, float x) {
    rect.position.x = x;
}

/// The point that far across the rectangle, from (0, 0) at its bottom left to (1, 1) at its top right.
inline Vec2 PointOf(const Object& rect, Vec2 across) {
    return rect.position + (across - rect.pivot) * rect.Size();
}

inline Vec2 BotLeft(const Object& rect) {
    return PointOf(rect, {0, 0});
}
inline Vec2 BotRight(const Object& rect) {
    return PointOf(rect, {1, 0});
}
inline Vec2 TopLeft(const Object& rect) {
    return PointOf(rect, {0, 1});
}
inline Vec2 TopRight(const Object& rect) {
    return PointOf(rect, {1, 1});
}
inline Vec2 Center(const Object& rect) {
    return PointOf(rect, {0.5f, 0.5f});
}
inline Rect Bounds(const Object& rect) {
    return {BotLeft(rect), TopRight(rect)};
}

/// Where `content` has to stand for its child `item` to come to the content's anchor.
inline Vec2 CovertAnchoredPosFromChildToParent(const Object& item, const Object& content) {
    return content.Size() * (content.pivot - item.anchorMax) - item.position;
}

}  // namespace tusk::framework::TransformExtension
