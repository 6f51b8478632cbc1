/*
 * Places a graphic's extent in the world, with art pixels sized for canvas or field.
 */
#include "engine/draw/graphic.h"

#include "engine/draw/view.h"

namespace tusk {

Rect Graphic::WorldBounds() const {
    const float pixel = GetObject().GetInParents<Canvas>() ? 1 : Camera::ArtPixel();
    return GetObject().WorldTransform().Bounds(Extent(pixel));
}

}  // namespace tusk
