/// Turns the parts of a drawing into pixels. What was rendered once is kept in the user's cache
/// folder, so that changing one file of an atlas renders only that file.
#pragma once

#include <cstdint>

#include "drawing.h"

namespace tusk::bake {

/// A rendered picture, trimmed of its transparent margins.
struct Sprite {
    struct Shape {
        Rect frame;
        Rect ink;  ///< The part of the drawing that the pixels cover.
        int width = 0;
        int height = 0;
    };

    std::string name;
    std::string atlas;
    Vec2 pivot{};
    std::array<float, 4> slice{};
    Shape shape;
    std::vector<std::uint32_t> pixels;  ///< ARGB, premultiplied.
};

/// One sprite for each part, in order. Safe to call from several threads.
std::vector<Sprite> Rasterise(const Drawing& drawing, const Edition& edition);

/// Removes what has lain in the cache for a week.
void PruneCache();

}  // namespace tusk::bake
