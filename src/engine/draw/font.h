/// The game's one typeface. The Content owns it, and it needs no window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tusk {

/// Lengths are parts of the font size.
struct ShapedGlyph {
    unsigned index = 0;
    size_t byte = 0;  ///< Where its character starts in the text.
    float advance = 0;
};

/// One way to render a glyph. Lengths are screen pixels.
struct GlyphStyle {
    auto operator<=>(const GlyphStyle&) const = default;

    unsigned index = 0;
    float size = 0;
    float shift = 0;    ///< To the right, by less than a pixel.
    float outline = 0;  ///< Above 0, the outline is rendered and not the letter.
};

/// Coverage, with the top row first. `left` and `top` place it from the pen, with y up.
struct GlyphImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage{};
};

class Font {
public:
    static const Font& Get();
    ~Font();

    /// One line of UTF-8, kerned.
    std::vector<ShapedGlyph> Shape(std::string_view text) const;

    /// Of a capital, as a part of the size.
    float CapHeight() const;

    GlyphImage Render(const GlyphStyle& style) const;

private:
    struct Face;

    explicit Font(const std::string& path);

    std::unique_ptr<Face> face;
};

}  // namespace tusk
