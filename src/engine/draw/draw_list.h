/// One frame as quads, in batches that each take a single call to draw. Whoever draws keeps one from
/// frame to frame, so that its memory and its glyphs are reused.
///
/// Colours are premultiplied by alpha. That lets light be added simply by giving it no alpha, so glows
/// share a batch with the figures around them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/glyph_page.h"

namespace tusk {

struct AtlasPage;

/// Which pixels a batch is drawn with.
struct TextureKey {
    enum class Kind : std::uint8_t { Plain, Glyphs, Art, GreyArt, Camera };

    auto operator<=>(const TextureKey&) const = default;

    Kind kind = Kind::Plain;
    const AtlasPage* page = nullptr;
    int halvings = 0;  ///< How often the page is reduced, for what is drawn much smaller than it was baked.
    std::uint64_t camera = 0;  ///< The serial of a TextureCamera.
    int side = 0;              ///< Of its square texture.
    /// The part of the page that a grey texture holds, in texels from its top left: left, top, width and
    /// height, each a multiple of 4. Disabled looks are few, so they are not made for whole pages.
    std::array<int, 4> area{};
};

/// The disabled look of a colour.
constexpr Color Greyed(Color color) {
    const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {light, light, light, color.a};
}

struct Vertex {
    Vec2 position;  ///< In screen pixels, from the bottom left.
    std::array<std::uint8_t, 4> color;
    Vec2 uv;
};

/// Corners in order round the edge. A triangle repeats its last.
using Quad = std::array<Vertex, 4>;

struct Material {
    bool operator==(const Material&) const = default;

    TextureKey texture;
    Rect clip;
    bool opaque = false;  ///< It covers what is behind it, so the blending can be skipped.
};

class DrawList {
public:
    struct Batch {
        Material material;
        size_t firstQuad = 0;
        size_t quadCount = 0;
        Rect bounds{};
    };

    /// The batches before `endBatch`, and after the last such run, go into a texture and not on screen.
    struct Offscreen {
        TextureKey texture;
        size_t endBatch = 0;
    };

    /// Starts a frame for a screen of this many pixels.
    void Reset(Vec2 size);

    /// The quad joins a recent batch of its material if it touches nothing that was added since. So a row
    /// of cards, each a frame, an icon and a label, takes three batches and not three for each card.
    void Add(const Material& material, const Quad& quad);

    /// Puts the quad off until AddDeferred, so that it does not part the batch that is being built.
    void Defer(const Material& material, const Quad& quad) { deferred.emplace_back(material, quad); }
    void AddDeferred();

    /// A page whose texture is wanted soon at full size, for a screen that is likely to come next.
    void Prepare(const AtlasPage& page) {
        if (std::ranges::find(prepared, &page) == prepared.end()) prepared.push_back(&page);
    }

    /// Sends all that was added since the last such call into a texture, for later quads to show.
    void DivertInto(const TextureKey& texture) { offscreens.push_back({texture, batches.size()}); }

    Vec2 ScreenSize() const { return screenSize; }
    const std::vector<Batch>& Batches() const { return batches; }
    const std::vector<Offscreen>& Offscreens() const { return offscreens; }
    const std::vector<Quad>& Quads() const { return quads; }
    const std::vector<const AtlasPage*>& Prepared() const { return prepared; }

    Color background = kBlack;
    GlyphPage glyphs;

private:
    std::vector<Batch>::iterator BatchFor(const Material& material, const Rect& bounds);

    Vec2 screenSize{};
    std::vector<Batch> batches;
    std::vector<Offscreen> offscreens;
    std::vector<Quad> quads;
    std::vector<std::pair<Material, Quad>> deferred;
    std::vector<const AtlasPage*> prepared;
};

}  // namespace tusk
