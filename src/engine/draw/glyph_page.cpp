/*
 * Packs glyph images left to right on shelves, and remembers where each style landed. The coverage
 * grows only as far as the tallest glyph on the shelf needs, so its end is where the next shelf
 * starts.
 */
#include "engine/draw/glyph_page.h"

#include <utility>

namespace tusk {

const GlyphPage::Glyph& GlyphPage::Get(const GlyphStyle& style) {
    auto found = glyphs.find(style);
    // An empty result is remembered too, so a glyph that found no room stays empty until Wipe.
    if (found == glyphs.end()) found = glyphs.emplace(style, Place(Font::Get().Render(style))).first;
    return found->second;
}

GlyphPage::Band GlyphPage::TakeChanges() {
    // kSize stands for no change. The span views `coverage`, so it has to be used before another
    // glyph is placed.
    const int top = std::exchange(firstChangedRow, kSize);
    if (top == kSize) return {};
    return {top, std::span(coverage).subspan(static_cast<size_t>(top) * kSize)};
}

GlyphPage::Glyph GlyphPage::Place(const GlyphImage& image) {
    if (image.coverage.empty()) return {};

    // Of the clear margin, one texel is drawn to smooth the edge and the other is for filtering to reach.
    constexpr int kMargin = 2;
    // An image of 10 by 12 takes up 14 by 16.
    const int width = image.width + 2 * kMargin, height = image.height + 2 * kMargin;
    if (shelfUsed + width > kSize) shelfTop = static_cast<int>(coverage.size() / kSize), shelfUsed = 0;
    if (shelfTop + height > kSize || width > kSize) {
        full = true;
        return {};
    }
    coverage.resize(std::max(coverage.size(), static_cast<size_t>(shelfTop + height) * kSize));

    const int left = shelfUsed + kMargin, top = shelfTop + kMargin;
    for (std::ptrdiff_t y = 0; y < image.height; ++y) {
        std::copy_n(image.coverage.begin() + y * image.width, image.width,
                    coverage.begin() + (top + y) * kSize + left);
    }
    shelfUsed += width;
    // Counted from the top of the shelf, margin included.
    firstChangedRow = std::min(firstChangedRow, shelfTop);

    const Vec2 pen{left - image.left, top + image.top};
    return {{{image.left - 1, image.top - image.height - 1}, {image.left + image.width + 1, image.top + 1}},
            Affine::From(pen / float{kSize}, 0, Vec2{1, -1} / float{kSize})};
}

}  // namespace tusk
