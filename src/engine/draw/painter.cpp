#include "engine/draw/painter.h"

#include "engine/draw/atlas.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/text_layout.h"
#include "engine/draw/texture_camera.h"

namespace tusk {
namespace {

using PackedColor = decltype(Vertex::color);

PackedColor Premultiplied(Color color, Blend blend) {
    const float alpha = Clamp01(color.a) * 255;
    const auto channel = [alpha](float value) {
        // Never negative, so this rounds correctly, and without a call into the maths library.
        return static_cast<std::uint8_t>(Clamp01(value) * alpha + 0.5f);  // NOLINT(*-incorrect-roundings)
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(blend == Blend::Additive ? 0 : 1)};
}

Quad MakeQuad(const Rect& rect, const Affine& toScreen, const Affine& toTexture, PackedColor color) {
    const auto corner = [&](Vec2 point) { return Vertex{toScreen * point, color, toTexture * point}; };
    return {corner(rect.min), corner({rect.max.x, rect.min.y}), corner(rect.max),
            corner({rect.min.x, rect.max.y})};
}

/// Lays one rectangle over another.
/// The picture's texels and a margin round them that filtering reaches into, even two halvings down, on
/// a grid of 4 texels so that halving the part gives the texels that halving the page does.
std::array<int, 4> GreyArea(const AtlasRegion& region) {
    const AtlasPage& page = *region.page;
    const Vec2 corner =
        (region.toPage * Vec2{region.ink.min.x, region.ink.max.y}) * Vec2{page.width, page.height};
    const Vec2 size = region.ink.Size() * region.texelsPerPixel;
    constexpr int kMargin = 8, kGrid = 4;
    const auto down = [](float texel, int most) {
        return std::clamp(static_cast<int>(std::floor(texel)) - kMargin, 0, most) / kGrid * kGrid;
    };
    const auto up = [](float texel, int most) {
        return std::min((static_cast<int>(std::ceil(texel)) + kMargin + kGrid - 1) / kGrid * kGrid, most);
    };
    const int left = down(corner.x, page.width), top = down(corner.y, page.height);
    return {left, top, up(corner.x + size.x, page.width) - left, up(corner.y + size.y, page.height) - top};
}

/// From a picture's pixels to the coordinates of the texture that the material draws it from.
Affine ToTexture(const AtlasRegion& region, const Material& material) {
    const auto [left, top, width, height] = material.texture.area;
    if (width == 0) return region.toPage;
    const Vec2 pageSize{region.page->width, region.page->height}, size{width, height};
    return Affine::From(-Vec2{left, top} / size, 0, pageSize / size) * region.toPage;
}

Affine Mapping(const Rect& from, const Rect& to) {
    const Vec2 scale = to.Size() / from.Size();
    return Affine::From(to.min - from.min * scale, 0, scale);
}

/// The four lines that slice a rectangle along both axes. Borders with too little room shrink.
std::array<Vec2, 4> SliceLines(const Rect& rect, Vec2 borderMin, Vec2 borderMax) {
    Vec2 squeeze{1, 1};
    for (const int axis : {0, 1}) {
        const float both = borderMin[axis] + borderMax[axis];
        if (both > rect.Size()[axis]) squeeze[axis] = rect.Size()[axis] / both;
    }
    return {rect.min, rect.min + borderMin * squeeze, rect.max - borderMax * squeeze, rect.max};
}

/// Where a ray from a point within a rectangle leaves it.
Vec2 ExitPoint(const Rect& rect, Vec2 from, Vec2 direction) {
    float distance = INFINITY;
    for (const int axis : {0, 1}) {
        if (direction[axis] == 0) continue;
        const float edge = direction[axis] > 0 ? rect.max[axis] : rect.min[axis];
        distance = std::min(distance, (edge - from[axis]) / direction[axis]);
    }
    return from + direction * distance;
}

/// Leaving out the blending costs a batch or two, which only a large area repays.
bool IsWorthABatch(const Rect& onScreen) {
    constexpr float kLeastPixels = 50'000;
    return !onScreen.IsEmpty() && onScreen.Size().x * onScreen.Size().y >= kLeastPixels;
}

/// Text that is growing or shrinking borrows the next of a few larger sizes, so that a tween does not
/// render it afresh on every frame.
float NextStockSize(float size) {
    constexpr float kStepsPerDoubling = 3, kLeast = 16;
    return std::exp2(std::ceil(std::log2(std::max(size, kLeast)) * kStepsPerDoubling) / kStepsPerDoubling);
}

/// Turns text back about its middle when its object has been turned round.
Affine Readable(const Affine& toScreen, const Rect& bounds) {
    const bool mirrored = toScreen.x.x * toScreen.y.y < toScreen.x.y * toScreen.y.x;
    return mirrored ? toScreen * Affine::From({2 * bounds.Centre().x, 0}, 0, {-1, 1}) : toScreen;
}

float RoundTo(float value, float step) {
    return std::round(value / step) * step;
}

}  // namespace

Painter::Painter(DrawList& list) : clip{{}, list.ScreenSize()}, list(&list), outerClip(clip) {}

void Painter::ClipTo(const Rect& rect) {
    outerClip = std::exchange(clip, clip.Intersection(transform.Bounds(rect)));
}

std::vector<Rect> Painter::ClipsOutsideMask() const {
    if (clip.IsEmpty()) return {outerClip};
    std::vector<Rect> bands{{outerClip.min, {outerClip.max.x, clip.min.y}},
                            {{outerClip.min.x, clip.max.y}, outerClip.max},
                            {{outerClip.min.x, clip.min.y}, {clip.min.x, clip.max.y}},
                            {{clip.max.x, clip.min.y}, {outerClip.max.x, clip.max.y}}};
    std::erase_if(bands, std::mem_fn(&Rect::IsEmpty));
    return bands;
}

bool Painter::IsVisible(const Rect& rect) const {
    return !clip.Intersection(transform.Bounds(rect)).IsEmpty();
}

void Painter::Draw(Picture picture, const Affine& place, Color color, Blend blend) {
    if (!picture) return;
    const AtlasRegion& region = picture.Region();
    const Affine toScreen = PixelsToScreen() * place;
    AddPatch(region, region.ink, toScreen, MaterialFor(region, toScreen), color, blend);
}

void Painter::Stretch(Picture picture, const Rect& rect, Color color, Blend blend, float borderScale) {
    if (!picture || rect.IsEmpty()) return;
    const AtlasRegion& region = picture.Region();
    if (!region.IsSliced()) return Crop(picture, rect, rect, color, blend);

    const float scale = pixel * borderScale;
    const Material material = MaterialFor(region, transform * Affine::From({}, 0, {scale, scale}));
    const auto from = SliceLines(region.frame, region.borderMin, region.borderMax);
    const auto to = SliceLines(rect, region.borderMin * scale, region.borderMax * scale);
    const PackedColor packed = Premultiplied(color * tint, blend);
    if (!IsVisible(rect)) return;
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect source{{from[column].x, from[row].y}, {from[column + 1].x, from[row + 1].y}};
            const Rect target{{to[column].x, to[row].y}, {to[column + 1].x, to[row + 1].y}};
            if (target.IsEmpty()) continue;
            list->Add(material, MakeQuad(target, transform,
                                         ToTexture(region, material) * Mapping(target, source), packed));
        }
    }
}

void Painter::Crop(Picture picture, const Rect& rect, const Rect& part, Color color, Blend blend) {
    if (!picture || rect.IsEmpty()) return;
    const AtlasRegion& region = picture.Region();
    const Rect shown = region.ink.Intersection(Mapping(rect, region.frame).Bounds(part));
    if (shown.IsEmpty() || part.IsEmpty()) return;
    const Affine toScreen = transform * Mapping(region.frame, rect);
    AddPatch(region, shown, toScreen, MaterialFor(region, toScreen), color, blend);
}

void Painter::Sweep(Picture picture, const Rect& rect, float turn, Color color, Blend blend) {
    if (rect.IsEmpty() || turn <= 0 || !IsVisible(rect)) return;
    Material material{{}, clip};
    Rect area = rect;
    Affine toTexture;
    if (picture) {
        const AtlasRegion& region = picture.Region();
        material = MaterialFor(region, transform * Mapping(region.frame, rect));
        area = Mapping(region.frame, rect).Bounds(region.ink);
        toTexture = ToTexture(region, material) * Mapping(rect, region.frame);
    }
    const PackedColor packed = Premultiplied(color * tint, blend);
    const auto vertex = [&](Vec2 point) { return Vertex{transform * point, packed, toTexture * point}; };

    // A fan of triangles, from the top by way of each corner that the hand has passed.
    const Vec2 hub = area.Nearest(rect.Centre());
    const float degrees = 360 * std::min(turn, 1.f);
    Vertex last = vertex({hub.x, area.max.y});
    const auto fanTo = [&](Vec2 point) {
        const Vertex next = vertex(point);
        list->Add(material, {vertex(hub), last, next, next});
        last = next;
    };
    for (const Vec2 corner :
         {area.max, Vec2{area.max.x, area.min.y}, area.min, Vec2{area.min.x, area.max.y}}) {
        if (std::fmod(450 - AngleOf(corner - hub), 360.f) < degrees) fanTo(corner);
    }
    fanTo(ExitPoint(area, hub, Direction(90 - degrees)));
}

void Painter::Fill(const Rect& rect, Color color) {
    color = Toned(color);
    if (rect.IsEmpty() || color.a <= 0 || !IsVisible(rect)) return;
    list->Add({{}, clip, color.a >= 1}, MakeQuad(rect, transform, {}, Premultiplied(color, Blend::Normal)));
}

void Painter::Project(const TextureCamera& camera, const Rect& rect, Color color) {
    if (rect.IsEmpty() || !camera.IsRunning() || !IsVisible(rect)) return;
    const Affine toTexture = Mapping(rect, {{0, 1}, {1, 0}});
    list->Add({camera.Key(), clip},
              MakeQuad(rect, transform, toTexture, Premultiplied(color * tint, Blend::Normal)));
}

void Painter::Write(const TextLayout& text, Color color, float outline, Color outlineColor) {
    const Affine toScreen = Readable(PixelsToScreen(), text.bounds);
    const Rect reach{text.bounds.min - text.size / 2, text.bounds.max + text.size / 2};
    if (color.a <= 0 || text.size <= 0 || clip.Intersection(toScreen.Bounds(reach)).IsEmpty()) return;

    constexpr float kLargestGlyphs = 256;
    const float scale = std::max(Length(transform.x), Length(transform.y));
    const float shownSize = text.size * pixel * scale;
    const bool resting = Distance(transform.x, {restingScale, 0}) + Distance(transform.y, {0, restingScale}) <
                         restingScale / 1000;
    const float size =
        std::min(resting ? RoundTo(shownSize, 0.25f) : NextStockSize(shownSize), kLargestGlyphs);

    // At rest a texel is put exactly on a pixel. Small letters come in halves of a pixel, to space evenly.
    const bool snaps = resting && !onField && size < kLargestGlyphs;
    const float step = size < 40 ? 0.5f : 1;
    const Material material{{TextureKey::Kind::Glyphs}, clip};
    const auto add = [&](const TextLayout::Glyph& glyph, float outlineWidth, Color ink) {
        Affine place = toScreen * Affine::From(glyph.pen, 0, Vec2(text.size / size));
        const float x = RoundTo(place.origin.x, step);
        if (snaps) place = Affine::From({std::floor(x), std::round(place.origin.y)});
        const auto& [rect, toPage] =
            list->glyphs.Get({glyph.index, size, snaps ? x - place.origin.x : 0, outlineWidth});
        if (rect.IsEmpty()) return;
        const Quad quad = MakeQuad(rect, place, toPage, Premultiplied(Toned(ink), Blend::Normal));
        onField ? list->Defer(material, quad) : list->Add(material, quad);
    };
    const auto inkOf = [color](const TextLayout::Glyph& glyph) {
        return glyph.color ? *glyph.color * kWhite.WithAlpha(color.a) : color;
    };

    // All the outlines come first, so that none covers a neighbouring letter.
    if (outline > 0) {
        for (const auto& glyph : text.glyphs)
            add(glyph, outline * size, outlineColor * kWhite.WithAlpha(inkOf(glyph).a));
    }
    for (const auto& glyph : text.glyphs) add(glyph, 0, inkOf(glyph));
}

void Painter::Prepare(Picture picture) {
    if (picture) list->Prepare(*picture.Region().page);
}

/// For what has no grey texture to switch to.
Color Painter::Toned(Color color) const {
    return grey ? Greyed(color * tint) : color * tint;
}

Material Painter::MaterialFor(const AtlasRegion& region, const Affine& toScreen) const {
    Material material{{grey ? TextureKey::Kind::GreyArt : TextureKey::Kind::Art, region.page}, clip};
    if (grey) material.texture.area = GreyArea(region);
    if (onField) return material;

    // Below about half size, filtering skips texels and outlines break up. The atlas allows two halvings.
    const Vec2 pixelsPerTexel = Vec2{Length(toScreen.x), Length(toScreen.y)} / region.texelsPerPixel;
    const float shown = std::max(pixelsPerTexel.x, pixelsPerTexel.y);
    material.texture.halvings = shown < 0.2f ? 2 : shown < 0.42f ? 1 : 0;
    return material;
}

/// Adds a part of a picture's ink. Its solid band goes in without blending, which is what makes a
/// backdrop affordable where there is no graphics card.
void Painter::AddPatch(const AtlasRegion& region, const Rect& part, const Affine& toScreen, Material material,
                       Color color, Blend blend) {
    color = color * tint;
    if (color.a <= 0 || clip.Intersection(toScreen.Bounds(part)).IsEmpty()) return;
    const PackedColor packed = Premultiplied(color, blend);
    const Affine toTexture = ToTexture(region, material);
    const auto add = [&](const Rect& band) {
        if (!band.IsEmpty()) list->Add(material, MakeQuad(band, toScreen, toTexture, packed));
    };

    const Rect solid = part.Intersection(region.solid);
    if (solid.IsEmpty() || packed[3] < 255 || !IsWorthABatch(clip.Intersection(toScreen.Bounds(solid))))
        return add(part);
    add({part.min, {part.max.x, solid.min.y}});
    add({{part.min.x, solid.max.y}, part.max});
    material.opaque = true;
    add(solid);
}

}  // namespace tusk
