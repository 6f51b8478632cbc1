/// What components draw with. It only lists triangles in batches; the renderer puts them on screen.
#pragma once

#include "engine/draw/picture.h"

namespace tusk {

class DrawList;
class TextureCamera;
struct Material;
struct TextLayout;

enum class Blend { Normal, Additive };

/// Each object is handed a copy of its parent's painter, so what a component changes in its Restyle
/// holds for that object and its children.
class Painter {
public:
    /// It starts in screen pixels, clipped to the list's screen.
    explicit Painter(DrawList& list);

    Affine transform;        ///< From the object's coordinates to screen pixels.
    float pixel = 1;         ///< The size of one pixel of art in those coordinates: 1/27 on the field.
    float restingScale = 1;  ///< Screen pixels to a unit of an object that is not scaled.
    Color tint;
    Rect clip;  ///< In screen pixels.
    bool grey = false;

    /// On the field few batches matter most: text waits to be drawn above everything else there, and
    /// pictures come from one texture however small they are shown.
    bool onField = false;

    /// Hides whatever lies outside a rectangle of the object's.
    void ClipTo(const Rect& rect);

    /// Turns the innermost ClipTo inside out: the clips that together show what it alone hides.
    std::vector<Rect> ClipsOutsideMask() const;

    /// Whether any of a rectangle of the object's can be seen.
    bool IsVisible(const Rect& rect) const;

    /// At its natural size about its pivot. `place` moves it first, in pixels of art.
    void Draw(Picture picture, const Affine& place, Color color = kWhite, Blend blend = Blend::Normal);

    /// Over a rectangle of the object's. Sliced borders keep their size, times `borderScale`.
    void Stretch(Picture picture, const Rect& rect, Color color = kWhite, Blend blend = Blend::Normal,
                 float borderScale = 1);

    /// The `part` of a picture that is stretched over `rect`, without slicing.
    void Crop(Picture picture, const Rect& rect, const Rect& part, Color color = kWhite,
              Blend blend = Blend::Normal);

    /// The same for a sector, which starts at the top and runs clockwise for this much of a turn.
    void Sweep(Picture picture, const Rect& rect, float turn, Color color = kWhite,
               Blend blend = Blend::Normal);

    /// A plain colour over a rectangle of the object's.
    void Fill(const Rect& rect, Color color);

    /// Asks for the picture's page to be made ready, though nothing is drawn with it yet.
    void Prepare(Picture picture);

    /// What a TextureCamera sees in this frame, over a rectangle of the object's.
    void Project(const TextureCamera& camera, const Rect& rect, Color color = kWhite);

    /// Text that was laid out in pixels of art. `outline` is a part of its size.
    void Write(const TextLayout& text, Color color, float outline, Color outlineColor);

private:
    Affine PixelsToScreen() const { return {transform.x * pixel, transform.y * pixel, transform.origin}; }
    Color Toned(Color color) const;
    Material MaterialFor(const AtlasRegion& region, const Affine& toScreen) const;
    void AddPatch(const AtlasRegion& region, const Rect& part, const Affine& toScreen, Material material,
                  Color color, Blend blend);

    DrawList* list;
    Rect outerClip;  ///< Before the last ClipTo.
};

}  // namespace tusk
