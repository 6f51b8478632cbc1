/// A component that puts something on screen, on the field or on a canvas alike.
#pragma once

#include "engine/core/component.h"

namespace tusk {

class Graphic : public Component {
public:
    /// The upright rectangle of the field, or of its canvas, that holds what it draws.
    Rect WorldBounds() const;

    Color color;

protected:
    /// The same in its object's coordinates, where a pixel of art is this large.
    virtual Rect Extent(float /*pixel*/) const { return GetObject().LocalRect(); }
};

}  // namespace tusk
