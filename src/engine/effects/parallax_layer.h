/// One layer of a backdrop: a picture repeated sideways to fill the view, which slides with the camera
/// so as to seem far away. It works out its place when drawn, and costs nothing otherwise.
#pragma once

#include "engine/draw/graphic.h"
#include "engine/draw/picture.h"

namespace tusk {

class ParallaxLayer final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;

    /// The copies of a picture that show in a view.
    struct Tiles {
        float firstX = 0;  ///< Where the pivot of the leftmost one goes.
        int count = 0;
    };

    /// `frame` is the picture's, about its pivot; both rectangles are in the object's coordinates.
    Tiles TilesIn(const Rect& view, const Rect& frame) const;

    Picture picture;
    float follow = 0;  ///< 0 stands on the field, 1 moves with the camera, and below 0 is foreground.
    float drift = 0;   ///< Units a second of game time, for clouds.
    bool repeat = true;
};

}  // namespace tusk
