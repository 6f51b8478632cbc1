/*
 * Turns a square of the field into texture pixels and shows that texture on the interface: a
 * TextureCamera enrols when enabled and supplies the key and the transform, and a CameraImage
 * hands its camera to the painter.
 */
#include "engine/draw/texture_camera.h"

#include "engine/content/fields.h"
#include "engine/draw/painter.h"
#include "engine/draw/roster.h"

namespace tusk {

TUSK_COMPONENT(TextureCamera);
TUSK_COMPONENT(CameraImage);

void TextureCamera::Describe(Fields& fields) {
    fields("height", height)("resolution", resolution)("layers", layers);
}

std::vector<TextureCamera*> TextureCamera::Running() {
    return Use<Roster<TextureCamera>>().Running();
}

TextureKey TextureCamera::Key() const {
    // At least 1, and ToTexture takes its side from here, so the scale agrees with the texture.
    return {.kind = TextureKey::Kind::Camera, .camera = Serial(), .side = std::max(resolution, 1)};
}

Affine TextureCamera::ToTexture() const {
    const auto side = static_cast<float>(Key().side);
    const Affine place = GetObject().WorldTransform();
    // Read from the right: the object's origin goes to zero, its turn is undone, then the view is
    // scaled and centred. At 128 pixels and height 10 that is 12.8 pixels a unit; a height of 0
    // gives scale 0 instead of a division by zero.
    return Affine::From(Vec2(side / 2), -AngleOf(place.x), Vec2(height > 0 ? side / height : 0)) *
           Affine::From(-place.origin);
}

void TextureCamera::OnEnable() {
    Use<Roster<TextureCamera>>().Enrol(*this);
}

void CameraImage::Describe(Fields& fields) {
    fields("camera", camera)("color", color);
}

void CameraImage::Draw(Painter& painter) const {
    // On the field it could end up in its own picture.
    if (camera && !painter.onField) painter.Project(*camera, GetObject().LocalRect(), color);
}

}  // namespace tusk
