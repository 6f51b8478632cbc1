/*
 * Draws a picture sideways as often as the view needs: Draw brings the clip rectangle into the
 * object's coordinates, TilesIn picks the first copy and the count, and the copies are then placed
 * in picture pixels.
 */
#include "engine/effects/parallax_layer.h"

#include "engine/content/fields.h"
#include "engine/draw/painter.h"

namespace tusk {

TUSK_COMPONENT(ParallaxLayer);

void ParallaxLayer::Describe(Fields& fields) {
    fields("picture", picture)("color", color)("follow", follow)("drift", drift)("repeat", repeat);
}

ParallaxLayer::Tiles ParallaxLayer::TilesIn(const Rect& view, const Rect& frame) const {
    const float shift = view.Centre().x * follow + drift * static_cast<float>(Time().sinceScreenLoad);
    const float width = frame.Size().x;
    // A frame without width would divide by zero below, so it gets a single copy too.
    if (!repeat || width <= 0) return {shift, 1};
    // With no shift, a view from -20 to 20 and a frame from -8 to 8, first is floor(-0.75) = -1
    // and end is ceil(1.75) = 2: three copies, with pivots at -16, 0 and 16.
    const float first = std::floor((view.min.x - shift - frame.min.x) / width);
    const float end = std::ceil((view.max.x - shift - frame.min.x) / width);
    return {shift + first * width, static_cast<int>(end - first)};
}

void ParallaxLayer::Draw(Painter& painter) const {
    if (!picture) return;
    const Rect frame = picture.Frame();
    const Rect view = painter.transform.Inverse().Bounds(painter.clip);
    const Tiles tiles = TilesIn(view, {frame.min * painter.pixel, frame.max * painter.pixel});
    for (int i = 0; i < tiles.count; ++i) {
        // TilesIn answers in the object's units, while the picture is placed in its own pixels,
        // hence the division.
        const float x = tiles.firstX / painter.pixel + static_cast<float>(i) * frame.Size().x;
        painter.Draw(picture, Affine::From({x, 0}), color);
    }
}

}  // namespace tusk
