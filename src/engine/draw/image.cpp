/*
 * Works out which rectangle an image covers and picks the painter call to suit: a sweep, a plain
 * fill, a sliced stretch or a crop. PrepareArt only passes its pictures to the painter's Prepare.
 */
#include "engine/draw/image.h"

#include "engine/content/fields.h"
#include "engine/draw/atlas.h"

namespace tusk {
namespace {

/// The rectangle of the picture's shape that just fits in the room, or just covers it.
Rect Fitted(Vec2 shape, const Rect& room, Fit fit) {
    if (fit == Fit::Stretch) return room;
    // A shape of 100 by 50 in a room of 200 by 200 has ratios 2 and 4. Contain gives 200 by 100;
    // covering gives 400 by 200, which Paint cuts to the room.
    const Vec2 ratio = room.Size() / shape;
    return Rect::Around(room.Centre(), shape * (fit == Fit::Contain ? std::min(ratio.x, ratio.y)
                                                                    : std::max(ratio.x, ratio.y)));
}

Rect FilledPart(Rect rect, FillFrom from, float amount) {
    // At 0.25 from the left, a width of 200 loses 150 on its right. Clockwise matches no case and
    // keeps the whole rectangle.
    const Vec2 missing = rect.Size() * (1 - Clamp01(amount));
    if (from == FillFrom::Left) rect.max.x -= missing.x;
    if (from == FillFrom::Right) rect.min.x += missing.x;
    if (from == FillFrom::Bottom) rect.max.y -= missing.y;
    if (from == FillFrom::Top) rect.min.y += missing.y;
    return rect;
}

}  // namespace

TUSK_COMPONENT(Image);
TUSK_COMPONENT(PrepareArt);

void Image::Describe(Fields& fields) {
    fields("picture", picture)("color", color)("fit", fit)("fillAmount", fillAmount)("fillFrom", fillFrom);
    fields("borderScale", borderScale)("additive", additive)("grey", grey);
}

void Image::Draw(Painter& painter) const {
    // Grey from outside cannot be undone here, and the old value is put back for the components
    // that draw next with this painter.
    const bool wasGrey = std::exchange(painter.grey, painter.grey || grey);
    Paint(painter);
    painter.grey = wasGrey;
}

Rect Image::Extent(float pixel) const {
    const Rect room = GetObject().LocalRect();
    // An object without a size takes that of the picture's frame.
    return room.Size() == Vec2{} ? Rect{picture.Frame().min * pixel, picture.Frame().max * pixel} : room;
}

void Image::Paint(Painter& painter) const {
    const Rect room = Extent(painter.pixel);
    if (fillAmount <= 0 || room.IsEmpty()) return;

    const Blend blend = additive ? Blend::Additive : Blend::Normal;
    const Rect rect = picture ? Fitted(picture.Size(), room, fit) : room;
    const Rect part = FilledPart(rect.Intersection(room), fillFrom, fillAmount);
    // A full sweep needs no special shape, so it falls through to the calls below.
    if (fillFrom == FillFrom::Clockwise && fillAmount < 1) {
        painter.Sweep(picture, rect, fillAmount, color, blend);
    } else if (!picture) {
        painter.Fill(part, color);
    } else if (picture.Region().IsSliced()) {
        painter.Stretch(picture, part, color, blend, borderScale);
    } else {
        painter.Crop(picture, rect, part, color, blend);
    }
}

void PrepareArt::Describe(Fields& fields) {
    fields("pictures", pictures);
}

void PrepareArt::Draw(Painter& painter) const {
    for (const Picture& picture : pictures) painter.Prepare(picture);
}

}  // namespace tusk
