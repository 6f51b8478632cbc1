/// A second view of the field, as a picture for the interface.
#pragma once

#include "engine/draw/draw_list.h"
#include "engine/draw/graphic.h"

namespace tusk {

/// Draws a square of the field, centred on its object and turned with it, into a texture of its own
/// that is otherwise clear.
class TextureCamera final : public Component {
public:
    void Describe(Fields& fields) override;

    static std::vector<TextureCamera*> Running();

    TextureKey Key() const;
    /// From field units to the texture's pixels.
    Affine ToTexture() const;

    float height = 10;     ///< Of the view, in field units.
    int resolution = 128;  ///< Pixels to a side.
    LayerMask layers{Layer{}};

private:
    void OnEnable() override;
};

/// Shows what a TextureCamera sees over its object's rectangle, while that camera is running.
class CameraImage final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;

    Ref<TextureCamera> camera;
};

}  // namespace tusk
