/*
 * Draws batches of quads through SDL, with the textures kept in a map by key. A frame finds the
 * pictures that have no texture yet, frees old ones to make room, clears the screen, uploads
 * glyphs and pictures, and then draws the offscreen textures and the screen. The frame counter
 * rises first, because textures are stamped with it when used and the freeing spares those that
 * bear the current stamp. The bytes of pictures are summed in artBytes, which has to change
 * whenever a picture's texture is made or freed.
 */
#include "engine/window/renderer.h"

#include <SDL.h>
#include <numeric>
#include <ranges>

#include "engine/window/sdl_check.h"

namespace tusk {
namespace {

SDL_BlendMode PremultipliedBlend() {
    // The colours are already multiplied by their alpha, so the source is added whole and only the
    // target is scaled. The usual blend would apply alpha twice and darken soft edges.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Averages each square of four texels, two channels at a time.
Bitmap Halved(const Bitmap& whole) {
    // The mask leaves eight free bits above each channel, so four texels add up without spilling
    // into the next: 4 * 255 + 2 is 1022, which takes ten bits. The 2 rounds the division, so that
    // 1, 1, 2 and 2 give 8 >> 2 = 2. The second mask drops the bits that slide down from the upper
    // channel. The width has to be even, as columns are taken in pairs.
    constexpr std::uint32_t kEveryOther = 0x00ff00ff, kRounding = 0x00020002;
    Bitmap half{whole.width / 2, whole.height / 2};
    half.pixels.reserve(whole.pixels.size() / 4);
    for (size_t y = 0; y < static_cast<size_t>(half.height); ++y) {
        const std::uint32_t* upper = &whole.pixels[2 * y * whole.width];
        const std::uint32_t* lower = upper + whole.width;
        for (int x = 0; x < whole.width; x += 2) {
            const auto mean = [&](int shift) {
                const std::uint32_t sum =
                    (upper[x] >> shift & kEveryOther) + (upper[x + 1] >> shift & kEveryOther) +
                    (lower[x] >> shift & kEveryOther) + (lower[x + 1] >> shift & kEveryOther);
                return ((sum + kRounding) >> 2 & kEveryOther) << shift;
            };
            half.pixels.push_back(mean(0) | mean(8));
        }
    }
    return half;
}

void MakeGrey(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xff); };
        const auto light = static_cast<std::uint32_t>(Greyed({channel(16), channel(8), channel(0)}).r);
        // Copies the grey into all three colours and keeps the alpha: 0x80 * 0x010101 is 0x808080.
        pixel = (pixel & 0xff000000) | light * 0x010101;
    }
}

void Upload(SDL_Texture* texture, const Bitmap& rows, int top) {
    const SDL_Rect area{0, top, rows.width, rows.height};
    SDL_UpdateTexture(texture, &area, rows.pixels.data(), rows.width * 4);
}

/// Fills the rows of a grey texture that fall in this band, which is the page's at full size.
void UploadGrey(SDL_Texture* texture, const TextureKey& key, const Bitmap& band, int top,
                const std::function<const Bitmap&(int halvings)>& halved) {
    const auto [left, areaTop, width, height] = key.area;
    // These are rows of the page at full size, where the band and the area overlap. For an area of
    // 128 rows from 64, a band of 128 rows from 128 and one halving, they are 128 and 192. Rows 64
    // to 95 of the halved page are then copied, and go in at row (128 - 64) >> 1 = 32 of the
    // texture.
    const int first = std::max(top, areaTop), end = std::min(top + band.height, areaTop + height);
    if (first >= end) return;
    const Bitmap& rows = halved(key.halvings);
    const int shift = key.halvings, bandTop = top >> shift;
    Bitmap grey{width >> shift, (end - first) >> shift};
    grey.pixels.reserve(static_cast<size_t>(grey.width) * grey.height);
    for (int y = first >> shift; y < end >> shift; ++y) {
        const auto row =
            rows.pixels.begin() + static_cast<std::ptrdiff_t>(y - bandTop) * rows.width + (left >> shift);
        grey.pixels.insert(grey.pixels.end(), row, row + grey.width);
    }
    MakeGrey(grey);
    Upload(texture, grey, (first - areaTop) >> shift);
}

/// Fills the textures of one page, at whatever sizes and in whatever colours they are drawn, from a
/// single unpacking of it. Each band is halved once for each size down.
void UploadArt(const AtlasPage& page, const std::vector<std::pair<TextureKey, SDL_Texture*>>& wanted) {
    page.Read([&](const Bitmap& band, int top) {
        std::vector<Bitmap> smaller;
        // Smaller sizes are kept for this band alone, each made from the one before. A returned
        // reference has to be used before the next call, since adding a size may move the others.
        const auto halved = [&](int halvings) -> const Bitmap& {
            while (std::ssize(smaller) < halvings)
                smaller.push_back(Halved(smaller.empty() ? band : smaller.back()));
            return halvings == 0 ? band : smaller[halvings - 1];
        };
        for (const auto& [key, texture] : wanted) {
            if (key.kind == TextureKey::Kind::GreyArt) {
                UploadGrey(texture, key, band, top, halved);
            } else {
                // After two halvings, a band from row 256 goes in at row 64. Bands have to start
                // on multiples of the scale for their rows to meet.
                Upload(texture, halved(key.halvings), top >> key.halvings);
            }
        }
    });
}

/// In texels: a grey texture holds a part of the page.
std::array<int, 2> SizeOf(const TextureKey& key) {
    // An area without width stands for the whole page.
    const bool part = key.area[2] > 0;
    return {(part ? key.area[2] : key.page->width) >> key.halvings,
            (part ? key.area[3] : key.page->height) >> key.halvings};
}

size_t BytesOf(const TextureKey& key) {
    const auto [width, height] = SizeOf(key);
    return size_t{4} * width * height;
}

/// SDL counts rows from the top.
SDL_Rect ToScissor(const Rect& clip, float screenHeight) {
    // The size comes from the rounded edges, so clips that share an edge leave neither gap nor
    // overlap. On a screen 720 high, a clip from y 100 to 300 gets top 420 and height 200.
    const int left = RoundToInt(clip.min.x), top = RoundToInt(screenHeight - clip.max.y);
    return {left, top, RoundToInt(clip.max.x) - left, RoundToInt(screenHeight - clip.min.y) - top};
}

}  // namespace

Renderer::Renderer(SDL_Window& window, bool waitForDisplay, size_t keptArtBytes)
    : renderer(SDL_CreateRenderer(
                   &window, -1, SDL_RENDERER_ACCELERATED | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)),
               SDL_DestroyRenderer),
      keptArtBytes(keptArtBytes) {
    CheckSdl(renderer != nullptr, "start OpenGL");
}

Vec2 Renderer::Size() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

void Renderer::Draw(DrawList& list) {
    ++frame;
    const std::vector<TextureKey> newArt = NewArt(list);
    // Room is made for the sum of all new pictures before the first of them is created.
    MakeRoom(std::transform_reduce(newArt.begin(), newArt.end(), size_t{0}, std::plus{}, BytesOf));
    // The driver gives back the memory of a freed texture only once it has drawn again, so the screen
    // is cleared before new pictures take more.
    Clear(list.background);
    UploadGlyphs(list.glyphs);
    MakeArt(newArt);
    // Offscreen textures are filled before the screen's batches can draw with them. Their batches
    // lead the list, so the rest of it is the screen's.
    const size_t drawn = DrawOffscreens(list);
    for (const DrawList::Batch& batch : std::span(list.Batches()).subspan(drawn))
        DrawBatch(list, batch, list.ScreenSize().y);
    // A frame that made textures of its own, as the first of a screen does, has taken long enough.
    if (newArt.empty()) PrepareArt(list);
}

void Renderer::Clear(Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(RoundToInt(Clamp01(channel) * 255)); };
    SDL_SetRenderDrawColor(renderer.get(), byte(color.r), byte(color.g), byte(color.b), 255);
    SDL_RenderClear(renderer.get());
    // SDL queues its commands, so without the flush the clear could still be waiting while the new
    // textures are made.
    SDL_RenderFlush(renderer.get());
}

bool Renderer::Use(const TextureKey& key) {
    const auto found = textures.find(key);
    if (found == textures.end()) return false;
    found->second.lastUse = frame;
    return true;
}

void Renderer::PrepareArt(const DrawList& list) {
    std::vector<TextureKey> next;
    for (const AtlasPage* page : list.Prepared()) {
        const TextureKey key{TextureKey::Kind::Art, page};
        // Use comes first in the condition so that it runs for every prepared page, even after one
        // to make has been found. It stamps those that have a texture, which keeps MakeRoom from
        // freeing one prepared page for another.
        if (!Use(key) && next.empty()) next.push_back(key);
    }
    // What may never be drawn has to fit the budget beside what this frame drew with.
    size_t inUse = 0;
    for (const auto& [key, held] : textures) inUse += held.lastUse == frame ? held.bytes : 0;
    // With a budget of 96 MB and 70 MB in use, a page of 30 MB is left out. This test comes before
    // MakeRoom, so nothing is freed for a page that would not fit anyway.
    if (next.empty() || inUse + BytesOf(next[0]) > keptArtBytes) return;
    MakeRoom(BytesOf(next[0]));
    MakeArt(next);
}

size_t Renderer::DrawOffscreens(const DrawList& list) {
    // Camera textures go as soon as no offscreen of the list names them. They are held with a
    // count of 0 bytes, so artBytes needs no change.
    std::erase_if(textures, [&list](const auto& entry) {
        return entry.first.kind == TextureKey::Kind::Camera &&
               std::ranges::count(list.Offscreens(), entry.first, &DrawList::Offscreen::texture) == 0;
    });
    size_t next = 0;
    // endBatch is one past the last batch of an offscreen, and next runs on from one to the
    // following. Ends of 3 and 5 put batches 0 to 2 in the first and 3 to 4 in the second, and
    // return 5.
    for (const auto& [texture, endBatch] : list.Offscreens()) {
        SDL_SetRenderTarget(renderer.get(), TextureFor(texture));
        // Starts from full transparency, so that parts nothing is drawn on stay see-through when
        // the texture is blended.
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 0);
        SDL_RenderClear(renderer.get());
        while (next < endBatch) DrawBatch(list, list.Batches()[next++], static_cast<float>(texture.side));
        SDL_SetRenderTarget(renderer.get(), nullptr);
    }
    return next;
}

void Renderer::Present() {
    SDL_RenderPresent(renderer.get());
}

Bitmap Renderer::ReadPixels() const {
    Bitmap bitmap{RoundToInt(Size().x), RoundToInt(Size().y)};
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    CheckSdl(SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                                  bitmap.width * 4) == 0,
             "read the picture");
    // Opaque batches are written without blending and may leave their own alpha behind, so it is
    // set to full here.
    for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xff000000;
    return bitmap;
}

Renderer::Texture Renderer::MakeTexture(int width, int height, bool drawnInto) const {
    const int access = drawnInto ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    Texture texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, access, width, height),
                    SDL_DestroyTexture);
    CheckSdl(texture != nullptr, "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* Renderer::TextureFor(const TextureKey& key) {
    // Without a texture, SDL fills the triangles with the vertex colours alone.
    if (key.kind == TextureKey::Kind::Plain) return nullptr;
    auto found = textures.find(key);
    if (found == textures.end()) {
        // Pictures are all made before the drawing.
        const bool glyphs = key.kind == TextureKey::Kind::Glyphs;
        const int side = glyphs ? GlyphPage::kSize : key.side;
        // These are held with 0 bytes, which keeps them out of the budget and out of MakeRoom's
        // choice.
        found = textures.emplace(key, Held{MakeTexture(side, side, !glyphs)}).first;
    }
    return found->second.texture.get();
}

void Renderer::MakeRoom(size_t bytes) {
    while (artBytes + bytes > keptArtBytes) {
        // The view is built anew for each round, because a filter view may remember its first
        // element, and that may be the one just erased.
        auto spare = textures | std::views::filter([this](const auto& entry) {
                         return entry.second.bytes > 0 && entry.second.lastUse < frame;
                     });
        const auto oldest =
            std::ranges::min_element(spare, {}, [](const auto& entry) { return entry.second.lastUse; });
        // Everything left is in use by this frame or is no picture, so the budget is exceeded
        // rather than the frame broken.
        if (oldest == spare.end()) return;
        artBytes -= oldest->second.bytes;
        textures.erase(oldest.base());
    }
}

std::vector<TextureKey> Renderer::NewArt(const DrawList& list) {
    std::vector<TextureKey> newArt;
    for (const DrawList::Batch& batch : list.Batches()) {
        const TextureKey& key = batch.material.texture;
        // A picture drawn by several batches is listed once. A repeated key would add its bytes to
        // artBytes twice, though freeing the texture takes them off once.
        if (key.page && !Use(key) && std::ranges::find(newArt, key) == newArt.end()) newArt.push_back(key);
    }
    return newArt;
}

void Renderer::MakeArt(const std::vector<TextureKey>& newArt) {
    std::map<const AtlasPage*, std::vector<std::pair<TextureKey, SDL_Texture*>>> byPage;
    for (const TextureKey& key : newArt) {
        const auto [width, height] = SizeOf(key);
        // The stamp of this frame protects the new texture from any MakeRoom that follows in the
        // same frame.
        Held& held =
            textures.emplace(key, Held{MakeTexture(width, height), BytesOf(key), frame}).first->second;
        artBytes += held.bytes;
        byPage[key.page].emplace_back(key, held.texture.get());
    }
    for (const auto& [page, wanted] : byPage) UploadArt(*page, wanted);
}

void Renderer::UploadGlyphs(GlyphPage& glyphs) {
    const GlyphPage::Band band = glyphs.TakeChanges();
    if (band.coverage.empty()) return;
    // Coverage holds one byte for each texel in whole rows, so its length over the page's width is
    // the number of rows.
    Bitmap white{GlyphPage::kSize, static_cast<int>(band.coverage.size() / GlyphPage::kSize)};
    white.pixels.assign(band.coverage.begin(), band.coverage.end());
    // Spreads the coverage over all four channels, which makes white multiplied by its alpha: 0x80
    // becomes 0x80808080. The vertex colours then tint it.
    for (std::uint32_t& pixel : white.pixels) pixel *= 0x01010101;
    Upload(TextureFor({TextureKey::Kind::Glyphs}), white, band.top);
}

void Renderer::DrawBatch(const DrawList& list, const DrawList::Batch& batch, float screenHeight) {
    const SDL_Rect scissor = ToScissor(batch.material.clip, screenHeight);
    if (SDL_RectEmpty(&scissor)) return;
    SDL_RenderSetClipRect(renderer.get(), &scissor);

    SDL_Texture* texture = TextureFor(batch.material.texture);
    const SDL_BlendMode blend = batch.material.opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend();
    // For geometry, SDL takes the blend mode from the texture if there is one, and otherwise from
    // the renderer.
    texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer.get(), blend);

    const std::span<const Quad> quads = std::span(list.Quads()).subspan(batch.firstQuad, batch.quadCount);
    // Positions are copied because SDL counts y from the top; the other attributes are read from
    // the quads in place.
    positions.clear();
    for (const Quad& quad : quads) {
        for (const Vertex& vertex : quad)
            positions.emplace_back(vertex.position.x, screenHeight - vertex.position.y);
    }
    while (indices.size() < quads.size() * 6) {
        // The pattern depends only on a quad's place in the batch, so indices are added and never
        // rewritten. The third quad begins at index 12, which gives first = 8 and the triangles 8,
        // 9, 10 and 8, 10, 11.
        const auto first = static_cast<int>(indices.size() / 6 * 4);
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // SDL steps from here by the size of a Vertex through all the quads, so they have to lie back
    // to back, and a batch needs at least one.
    const Vertex& vertices = quads[0][0];
    SDL_RenderGeometryRaw(renderer.get(), texture, &positions[0].x, sizeof(Vec2),
                          reinterpret_cast<const SDL_Color*>(vertices.color.data()), sizeof(Vertex),
                          &vertices.uv.x, sizeof(Vertex), static_cast<int>(positions.size()), indices.data(),
                          static_cast<int>(quads.size() * 6), sizeof(int));
}

}  // namespace tusk
