/// Puts draw lists on the surface of a window, which owns it. It makes each texture when it is first
/// drawn with, and the Content must outlive it.
///
/// The textures of pictures stay after their last use, so that going back to a screen is quick, as long
/// as all of them together fit a budget. To make room for a new one it frees those unused the longest;
/// what the frame in hand draws with is never freed, though it may exceed the budget alone.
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
    /// What the textures of pictures may hold together. At 1280x720 Home with its daily gift uses
    /// 106 MB alone, and the menus share much of it; the battle uses about 90 MB, so that its memory
    /// hardly grows for what the menus leave behind. A new player's Home has room to prepare the
    /// first battle's figures and backdrop.
    static constexpr size_t kKeptArtBytes = size_t{96} << 20;

    Renderer(SDL_Window& window, bool waitForDisplay, size_t keptArtBytes);

    /// In real pixels, of which a dense screen has more than the window has points.
    Vec2 Size() const;

    void Draw(DrawList& list);
    void Present();

    /// What has been drawn and not yet presented.
    Bitmap ReadPixels() const;

    /// What the textures of pictures hold now.
    size_t ArtBytes() const { return artBytes; }

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    struct Held {
        Texture texture;
        size_t bytes = 0;           ///< Counted for pictures only.
        std::uint64_t lastUse = 0;  ///< The frame.
    };

    Texture MakeTexture(int width, int height, bool drawnInto = false) const;
    SDL_Texture* TextureFor(const TextureKey& key);
    /// Clears the screen and hands the driver what was asked of it so far.
    void Clear(Color color);
    /// Marks the texture as one that this frame uses; false when there is none yet.
    bool Use(const TextureKey& key);
    /// Frees the pictures unused the longest, but none of this frame's, until so many more bytes fit.
    void MakeRoom(size_t bytes);
    /// The pictures that the list draws and that have no texture yet. It marks the others as used.
    std::vector<TextureKey> NewArt(const DrawList& list);
    /// Makes the first page that the list prepares and that has no texture yet, after the drawing, if
    /// it fits the budget.
    void PrepareArt(const DrawList& list);
    /// Makes their textures, unpacking each page once.
    void MakeArt(const std::vector<TextureKey>& newArt);
    void UploadGlyphs(GlyphPage& glyphs);
    /// Returns how many batches that took.
    size_t DrawOffscreens(const DrawList& list);
    void DrawBatch(const DrawList& list, const DrawList::Batch& batch, float screenHeight);

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
    std::map<TextureKey, Held> textures;
    size_t keptArtBytes, artBytes = 0;
    std::uint64_t frame = 0;
    std::vector<int> indices;  ///< Two triangles for each quad, enough for the longest batch so far.
    std::vector<Vec2> positions;
};

}  // namespace tusk
