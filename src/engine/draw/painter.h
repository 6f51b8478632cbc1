/// What components draw with. It only lists triangles in batches; the renderer puts them on screen.
#pragma once

#include "engine/draw/picture.h"

namespace tusk {

class DrawList;

enum class Blend { Normal, Additive };

/// Each object is handed a copy of its parent's painter, so what a component changes here holds for
/// the components after it and for the object's children.
class Painter {
public:
    explicit Painter(DrawList& list);

    Affine transform;  ///< From the object's coordinates to screen pixels.
    float pixel = 1;   ///< The size of one pixel of art in those coordinates: 1/27 on the field.
    Color tint;
    Rect clip;  ///< In screen pixels.
    bool grey = false;

    /// Hides whatever lies outside a rectangle of the object's.
    void ClipTo(const Rect& rect);

    /// Whether any of a rectangle of the object's can be seen.
    bool IsVisible(const Rect& rect) const;

    /// At its natural size about its pivot. `place` moves it first, in pixels of art.
    void Draw(Picture picture, const Affine& place, Color color = kWhite, Blend blend = Blend::Normal);

    /// Over a rectangle of the object's. Sliced borders keep their size, times `borderScale`.
    void Stretch(Picture picture, const Rect& rect, Color color = kWhite, Blend blend = Blend::Normal,
                 float borderScale = 1);

    /// A plain colour over a rectangle of the object's.
    void Fill(const Rect& rect, Color color);

private:
    DrawList* list;
};

}  // namespace tusk
