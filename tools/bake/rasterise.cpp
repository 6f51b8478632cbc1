/*
 * Turns each part of an SVG drawing into a sprite, taken from the cache folder where possible and
 * otherwise drawn with librsvg and cairo. Rasterise makes one key for the drawing and edition,
 * then loads each part by key and index, or has Render draw and trim it and StoreCached keep it.
 * The drawing is parsed at the first miss and shared by the parts after it, so a fully cached one
 * is not parsed at all. Only shape and pixels are cached; name, atlas, pivot and slice are set
 * anew each time.
 */
#include "rasterise.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cstring>

#include "files.h"

namespace tusk::bake {
namespace {

namespace fs = std::filesystem;

// Takes the error pointer by reference because callers pass the library call as the other
// argument. Arguments may be evaluated in either order, so a copy could be made while the pointer
// is still null, and the message would be lost.
void Check(bool succeeded, GError* const& error) {
    if (!succeeded) throw std::runtime_error(error ? error->message : "cannot be rendered");
}

/// A parsed drawing, in one edition's colours.
class Svg {
public:
    Svg(const Drawing& drawing, const std::string& css)
        : viewport{drawing.viewBox.min.x, drawing.viewBox.min.y, drawing.viewBox.Size().x,
                   drawing.viewBox.Size().y} {
        handle.reset(rsvg_handle_new_from_data(Bytes(drawing.svg), drawing.svg.size(), &error));
        Check(handle != nullptr, error);
        Check(rsvg_handle_set_stylesheet(handle.get(), Bytes(css), css.size(), &error), error);
    }

    /// Whole pixels that surely hold a group's ink. Its measured bounds leave out any blur.
    Rect RoomFor(const Part& part) {
        RsvgRectangle ink{};
        Check(rsvg_handle_get_geometry_for_layer(handle.get(), ("#" + part.id).c_str(), &viewport, &ink,
                                                 nullptr, &error),
              error);
        // Errs on the large side, since Trim cuts the surplus later: ink of 40 by 20 gets 8 + 10 =
        // 18 units on each side.
        const double margin = 8 + std::max(ink.width, ink.height) / 4;
        return {{std::floor(ink.x - margin), std::floor(ink.y - margin)},
                {std::ceil(ink.x + ink.width + margin), std::ceil(ink.y + ink.height + margin)}};
    }

    /// Fills the sprite's pixels with what lies within its ink.
    void Render(const Part& part, Sprite& sprite) {
        const auto& [frame, ink, width, height] = sprite.shape;
        sprite.pixels.assign(static_cast<size_t>(width) * height, 0);
        // Cairo draws straight into the sprite's vector, which must not be resized while the
        // surface lives. The context is declared after the surface and so is destroyed before it.
        const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(sprite.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, width, height, width * 4),
            cairo_surface_destroy);
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                       cairo_destroy);
        // The scale comes from the rounded size, so that the ink fills the grid exactly: 10.4
        // units on 10 pixels are drawn at 10 / 10.4. The shift that follows is in drawing units
        // and brings the ink's corner to pixel 0.
        cairo_scale(cairo.get(), width / double{ink.Size().x}, height / double{ink.Size().y});
        cairo_translate(cairo.get(), -ink.min.x, -ink.min.y);
        const std::string id = "#" + part.id;
        Check(rsvg_handle_render_layer(handle.get(), cairo.get(), part.id.empty() ? nullptr : id.c_str(),
                                       &viewport, &error),
              error);
    }

private:
    static const guint8* Bytes(const std::string& text) {
        return reinterpret_cast<const guint8*>(text.data());
    }

    RsvgRectangle viewport;
    // GLib wants this null at the start of a call, which holds because Check throws at the first
    // failure.
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
};

/// Cuts the margins down to one clear texel, which keeps the edge smooth when the picture is turned.
void Trim(Sprite& sprite) {
    auto& [frame, ink, width, height] = sprite.shape;
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (sprite.pixels[y * width + x] == 0) continue;
            // Right and bottom are exclusive: ink in columns 5 to 9 gives 4 and 11, which keeps
            // columns 4 to 10. Rows only ascend, so bottom needs no maximum.
            left = std::min(left, x - 1), right = std::max(right, x + 2);
            top = std::min(top, y - 1), bottom = y + 2;
        }
    }
    // No ink was found, as any would have made right at least 2. One clear texel stays, so that no
    // sprite is empty.
    if (right == 0) left = top = 0, right = bottom = 1;
    left = std::max(left, 0), right = std::min(right, width);
    top = std::max(top, 0), bottom = std::min(bottom, height);

    std::vector<std::uint32_t> kept;
    for (int y = top; y < bottom; ++y) {
        const auto row = sprite.pixels.begin() + std::ptrdiff_t{y} * width;
        kept.insert(kept.end(), row + left, row + right);
    }
    // Needs the old width and height, so it comes before they are overwritten. With 20 units on 40
    // texels, a left of 4 moves the ink's edge in by 2 units.
    const Vec2 texel = ink.Size() / Vec2{width, height};
    ink = {ink.min + Vec2{left, top} * texel, ink.min + Vec2{right, bottom} * texel};
    width = right - left, height = bottom - top;
    sprite.pixels = std::move(kept);
}

Sprite Render(Svg& svg, const Part& part, float scale) {
    Sprite sprite;
    const Rect area = part.box ? *part.box : svg.RoomFor(part);
    const Vec2 texels = area.Size() * scale;
    sprite.shape = {area, area, std::max(1, RoundToInt(texels.x)), std::max(1, RoundToInt(texels.y))};
    svg.Render(part, sprite);
    if (!part.box || !part.IsSliced()) Trim(sprite);
    // Without a box the frame was only a generous guess, so it shrinks to the trimmed ink. With a
    // box the frame stays the box, whatever was trimmed.
    if (!part.box) sprite.shape.frame = sprite.shape.ink;
    return sprite;
}

fs::path CacheFolder() {
    return fs::path(g_get_user_cache_dir()) / "tusk-and-tower-bake";
}

/// Changes with anything that could change the pixels, this program included.
std::string CacheKey(const Drawing& drawing, const Edition& edition) {
    static const std::string program = Digest(ReadFile("/proc/self/exe"));
    return Digest(fmt::format("{} {}.{} {} {}{}", program, rsvg_minor_version, rsvg_micro_version,
                              edition.scale.value_or(0), edition.css, drawing.svg));
}

std::optional<Sprite> LoadCached(const fs::path& file) {
    if (std::error_code unreadable; !fs::exists(file, unreadable)) return std::nullopt;
    const std::string bytes = ReadFile(file);
    Sprite sprite;
    if (bytes.size() < sizeof sprite.shape) return std::nullopt;
    // The shape is stored as raw memory. That works because the key holds a digest of the program,
    // so a build with another layout looks for other files.
    std::memcpy(&sprite.shape, bytes.data(), sizeof sprite.shape);
    sprite.pixels.resize(static_cast<size_t>(sprite.shape.width) * sprite.shape.height);
    if (!Decompress(std::string_view(bytes).substr(sizeof sprite.shape), sprite.pixels)) return std::nullopt;
    return sprite;
}

void StoreCached(const fs::path& file, const Sprite& sprite) {
    try {
        WriteFile(file, std::string(reinterpret_cast<const char*>(&sprite.shape), sizeof sprite.shape) +
                            Compress(sprite.pixels));
    } catch (const std::exception&) {
        // Without a cache the next bake is slower, and no worse.
    }
}

}  // namespace

std::vector<Sprite> Rasterise(const Drawing& drawing, const Edition& edition) {
    const std::string key = CacheKey(drawing, edition);
    std::optional<Svg> svg;
    std::vector<Sprite> sprites;
    for (const Part& part : drawing.parts) {
        // One sprite is added for each part, so the count so far is this part's index.
        const fs::path file = CacheFolder() / fmt::format("{}-{}", key, sprites.size());
        std::optional<Sprite> sprite = LoadCached(file);
        if (!sprite) {
            if (!svg) svg.emplace(drawing, edition.css);
            sprite = Render(*svg, part, edition.scale.value_or(part.scale));
            StoreCached(file, *sprite);
        }
        sprite->name = drawing.name + (part.id.empty() ? "" : "/") + part.id + edition.suffix;
        // A drawing's showcase gets pages of its own, so that a menu that shows a few figures makes
        // textures for only theirs.
        sprite->atlas = edition.atlas.empty() ? "" : edition.atlas + " " + drawing.name;
        sprite->pivot = part.pivot.value_or(sprite->shape.frame.Centre());
        sprite->slice = part.slice;
        sprites.push_back(std::move(*sprite));
    }
    return sprites;
}

// Age counts from the last write, and loading does not rewrite a file, so even an entry in daily
// use is rendered again after a week. A missing folder simply yields no files.
void PruneCache() {
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::weeks(1);
    std::error_code ignored;
    for (const auto& file : fs::directory_iterator(CacheFolder(), ignored)) {
        if (const auto written = file.last_write_time(ignored); !ignored && written < oldest)
            fs::remove(file, ignored);
    }
}

}  // namespace tusk::bake
