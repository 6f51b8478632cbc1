/// Puts draw lists on the surface of a window, which owns it. It makes each texture when it is first
/// drawn with, and the Content must outlive it.
#pragma once

#include <map>
#include <memory>

#include "engine/draw/atlas.h"
#include "engine/draw/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace tusk {

class Renderer {
public:
    Renderer(SDL_Window& window, bool waitForDisplay);

    /// In real pixels, of which a dense screen has more than the window has points.
    Vec2 Size() const;

    /// Frees the pictures that this list does not use.
    void DropUnused(const DrawList& list);

    void Draw(DrawList& list);
    void Present();

    /// What has been drawn and not yet presented.
    Bitmap ReadPixels() const;

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    Texture MakeTexture(int width, int height, bool drawnInto = false) const;
    SDL_Texture* TextureFor(const TextureKey& key);
    SDL_Texture* MakeArtTexture(const TextureKey& key);
    /// Makes the pictures that the list uses for the first time, unpacking each page once.
    void UploadNewArt(const DrawList& list);
    void UploadGlyphs(GlyphPage& glyphs);
    /// Returns how many batches that took.
    size_t DrawOffscreens(const DrawList& list);
    void DrawBatch(const DrawList& list, const DrawList::Batch& batch, float screenHeight);

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
    std::map<TextureKey, Texture> textures;
    std::vector<int> indices;  ///< Two triangles for each quad, enough for the longest batch so far.
    std::vector<Vec2> positions;
};

}  // namespace tusk
