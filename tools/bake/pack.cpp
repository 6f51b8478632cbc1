/*
 * Groups sprites by atlas, packs each group onto as many pages as it needs and copies the pixels
 * in. Pack gives a rectangle only to the first of any sprites that look alike, FillPages lays out
 * and pastes a group page by page, and at the end the lookalikes take over their original's spot.
 * A rectangle's id is its sprite's index, which leads back to the sprite once others have been
 * erased. Layout counts in cells; pages and spots count in texels.
 */
#include "pack.h"

#include <stb_rect_pack.h>

#include <map>

namespace tusk::bake {
namespace {

/// Sprites are laid out in cells of this many texels, with one cell of their own edge repeated all
/// round, so that filtering never reaches a neighbour even on a page reduced to a quarter.
constexpr int kCell = 4;
constexpr int kPageCells = 4096 / kCell;

// Rounds up and adds a border cell on both sides: 10 texels fill 3 cells and take 5.
int CellsFor(int texels) {
    return (texels + kCell - 1) / kCell + 2;
}

/// The packed part of a layout, in cells.
std::pair<int, int> Extent(const std::vector<stbrp_rect>& rects) {
    int width = 0, height = 0;
    for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed) continue;
        width = std::max(width, rect.x + rect.w);
        height = std::max(height, rect.y + rect.h);
    }
    return {width, height};
}

// Places the rectangles afresh and tells whether they all fitted. With a node for each cell of
// width, the packer cannot run out of nodes.
bool LayOut(std::vector<stbrp_rect>& rects, int width) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, kPageCells, nodes.data(), width);
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 0;
}

/// Tries several widths for the smallest page that holds them all, or else fills the largest.
void LayOutTightly(std::vector<stbrp_rect>& rects) {
    int bestWidth = kPageCells, bestArea = kPageCells * kPageCells;
    for (int width = kPageCells; width > 0 && LayOut(rects, width); width -= kPageCells / 32) {
        const auto [usedWidth, usedHeight] = Extent(rects);
        if (usedWidth * usedHeight < bestArea) bestArea = usedWidth * usedHeight, bestWidth = width;
    }
    // The rectangles still hold the last width tried, which may have failed, so the best one is
    // laid out again.
    LayOut(rects, bestWidth);
}

void Paste(const Sprite& sprite, const stbrp_rect& cells, Page& page) {
    const int width = sprite.shape.width, height = sprite.shape.height;
    // Clamping repeats the edges: for a sprite 10 wide in 5 cells, x from 0 to 4 reads column 0
    // and x from 13 to 19 reads column 9.
    for (int y = 0; y < cells.h * kCell; ++y) {
        const int from = std::clamp(y - kCell, 0, height - 1) * width;
        const int to = (cells.y * kCell + y) * page.width + cells.x * kCell;
        for (int x = 0; x < cells.w * kCell; ++x) {
            page.pixels[to + x] = sprite.pixels[from + std::clamp(x - kCell, 0, width - 1)];
        }
    }
}

void FillPages(std::span<const Sprite> sprites, std::vector<stbrp_rect> rects, Packing& packing) {
    while (!rects.empty()) {
        LayOutTightly(rects);
        const auto [width, height] = Extent(rects);
        // Nothing fitted even on an empty page, so another round would change nothing and the loop
        // would not end.
        if (width == 0)
            throw std::runtime_error(sprites[rects[0].id].name + " is too large: lower its data-scale");
        Page page{width * kCell, height * kCell};
        page.pixels.resize(static_cast<size_t>(page.width) * page.height);
        for (const stbrp_rect& rect : rects) {
            if (!rect.was_packed) continue;
            Paste(sprites[rect.id], rect, page);
            packing.spots[rect.id] = {static_cast<int>(packing.pages.size()), (rect.x + 1) * kCell,
                                      (rect.y + 1) * kCell};
        }
        packing.pages.push_back(std::move(page));
        std::erase_if(rects, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
}

size_t FirstLookalike(std::span<const Sprite> sprites, const Sprite& sprite) {
    const auto looksAlike = [&sprite](const Sprite& other) {
        return other.shape.width == sprite.shape.width && other.atlas == sprite.atlas &&
               other.pixels == sprite.pixels;
    };
    return std::ranges::find_if(sprites, looksAlike) - sprites.begin();
}

}  // namespace

Packing Pack(std::span<const Sprite> sprites) {
    std::vector<size_t> originals;
    std::map<std::string, std::vector<stbrp_rect>> rectsByAtlas;
    for (const Sprite& sprite : sprites) {
        const size_t index = originals.size();
        if (originals.emplace_back(FirstLookalike(sprites, sprite)) != index) continue;
        rectsByAtlas[sprite.atlas].push_back(
            {static_cast<int>(index), CellsFor(sprite.shape.width), CellsFor(sprite.shape.height), 0, 0, 0});
    }

    Packing packing;
    packing.spots.resize(sprites.size());
    for (const auto& [atlas, rects] : rectsByAtlas) FillPages(sprites, rects, packing);
    // An original comes no later than its lookalikes and points to itself, so its spot is still
    // right when it is copied.
    for (size_t i = 0; i < sprites.size(); ++i) packing.spots[i] = packing.spots[originals[i]];
    return packing;
}

}  // namespace tusk::bake
