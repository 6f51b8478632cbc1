/// The one texture that all text is drawn from. Glyphs are rendered onto it as they are first needed,
/// and it is wiped when it fills up. The DrawList owns it.
#pragma once

#include <map>
#include <span>

#include "engine/core/math.h"
#include "engine/draw/font.h"

namespace tusk {

class GlyphPage {
public:
    static constexpr int kSize = 2048;

    struct Glyph {
        Rect rect;  ///< In texels from the pen, with y up. Empty when there is nothing to draw.
        Affine toPage;
    };

    /// Whole rows of coverage.
    struct Band {
        int top = 0;
        std::span<const std::uint8_t> coverage;
    };

    /// Gives an empty glyph when there is no room for it.
    const Glyph& Get(const GlyphStyle& style);

    bool IsFull() const { return full; }
    void Wipe() { *this = {}; }

    /// The rows that changed since this was last asked.
    Band TakeChanges();

private:
    Glyph Place(const GlyphImage& image);

    std::map<GlyphStyle, Glyph> glyphs;
    std::vector<std::uint8_t> coverage;  ///< Down to the foot of the shelf that is being filled.
    int shelfTop = 0;
    int shelfUsed = 0;
    int firstChangedRow = kSize;
    bool full = false;
};

}  // namespace tusk
