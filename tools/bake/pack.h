/// Packs sprites onto the pages of an atlas.
#pragma once

#include <span>

#include "rasterise.h"

namespace tusk::bake {

struct Page {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels{};
};

/// Where the first texel of a sprite went.
struct Spot {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct Packing {
    std::vector<Page> pages;
    std::vector<Spot> spots;  ///< One for each sprite.
};

/// Sprites that look alike share a spot. Throws for one that no page can hold.
Packing Pack(std::span<const Sprite> sprites);

}  // namespace tusk::bake
