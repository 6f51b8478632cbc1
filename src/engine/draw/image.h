/// Shows a picture: over its object's rectangle, or at its natural size if the object has none.
/// Without a picture it fills the rectangle with its colour.
#pragma once

#include "engine/content/enum_names.h"
#include "engine/draw/graphic.h"
#include "engine/draw/painter.h"

namespace tusk {

/// How a picture meets a rectangle of another shape.
enum class Fit { Stretch, Contain, Cover };
constexpr auto NamesOf(Fit) {
    return std::array{"Stretch", "Contain", "Cover"};
}

/// Which part shows while `fillAmount` is below 1. A sliced picture is shortened, keeping both its
/// ends; any other is cut off.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise };
constexpr auto NamesOf(FillFrom) {
    return std::array{"Left", "Right", "Bottom", "Top", "Clockwise"};
}

class Image : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;

    Picture picture;
    Fit fit = Fit::Stretch;
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
    float borderScale = 1;
    bool additive = false;
    bool grey = false;  ///< Greys this picture alone, and nothing else on or under its object.

protected:
    Rect Extent(float pixel) const override;

private:
    void Paint(Painter& painter) const;
};

/// While it runs, the pages of its pictures are made ready to draw at full size, a page a frame, as a
/// screen that is likely to come next would take long to make them all at once. It draws nothing.
class PrepareArt final : public Component {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;

    std::vector<Picture> pictures;
};

}  // namespace tusk
