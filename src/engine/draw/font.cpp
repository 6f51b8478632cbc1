/*
 * Shapes text with HarfBuzz and renders its glyphs with FreeType. Both open the same file, so the
 * index that Shape gives for a glyph is the one that Render loads. Shape and CapHeight answer in
 * parts of the font size, and Render works in screen pixels. Render is const but sets the size,
 * glyph and stroker of the shared Face, so two calls must not run at once.
 */
#include "engine/draw/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb-ot.h>

#include "engine/content/content.h"

namespace tusk {
namespace {

/// The lower edge of an outline is heavier by this part of its width, so that letters seem to stand out.
constexpr float kDrop = 0.6f;

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) {
    // For example, 1.5 pixels become 96.
    return RoundToInt(pixels * 64);
}

/// The glyph that the face has loaded, moved, and grown all round if there is a stroker.
GlyphImage Rasterise(FT_Face face, FT_Stroker stroker, Vec2 offset) {
    FT_Glyph glyph = nullptr;
    // This copies the glyph out of the face, so Render can rasterise the same loaded glyph twice,
    // at different offsets.
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (stroker) FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Vector origin{Fixed(offset.x), Fixed(offset.y)};
    GlyphImage image;
    // On success the bitmap replaces the outline, which is freed. On failure the outline stays, so
    // the one FT_Done_Glyph below serves both cases.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
        const auto& [root, left, top, bitmap] = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        image = {left, top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
        for (std::ptrdiff_t y = 0; y < image.height; ++y) {
            // Rows may be padded, so the step between them is the pitch and not the width. The
            // copy is packed tight.
            const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
            image.coverage.insert(image.coverage.end(), row, row + image.width);
        }
    }
    FT_Done_Glyph(glyph);
    return image;
}

/// The coverage of the pixel whose top left corner is here.
std::uint8_t At(const GlyphImage& image, int x, int y) {
    // With top at 10, y of 10 is row 0 and y of 9 is row 1. Outside the image the answer is 0,
    // which lets images of different sizes be compared.
    const int column = x - image.left, row = image.top - y;
    const bool inside = column >= 0 && column < image.width && row >= 0 && row < image.height;
    return inside ? image.coverage[row * image.width + column] : 0;
}

/// Joins the outline with its dropped copy. Where the letter is sure to hide it, it is left hollow, or
/// it would darken text that is fading.
GlyphImage JoinOutline(const GlyphImage& letter, const GlyphImage& upper, const GlyphImage& lower) {
    // The copies differ only in height above the baseline, so left and width serve for both. With
    // tops at 12 and 10 and 16 rows each, the joined image has 12 - 10 + 16 = 18 rows.
    GlyphImage joined{upper.left, upper.top, upper.width, upper.top - lower.top + lower.height};
    for (int y = joined.top; y > joined.top - joined.height; --y) {
        for (int x = joined.left; x < joined.left + joined.width; ++x) {
            // The AND is 0xff only when all five samples are fully covered; a single 0xfe keeps
            // the outline.
            const bool hidden =
                (At(letter, x - 1, y - 1) & At(letter, x + 1, y - 1) & At(letter, x - 1, y + 1) &
                 At(letter, x + 1, y + 1) & At(letter, x, y)) == 0xff;
            joined.coverage.push_back(hidden ? 0 : std::max(At(upper, x, y), At(lower, x, y)));
        }
    }
    return joined;
}

}  // namespace

/// HarfBuzz reads the kerning, and FreeType the shapes.
struct Font::Face {
    ~Face() {
        // The stroker has to go before the library it came from. The library frees `outlines`
        // itself. This also runs when the Font constructor throws, with whatever was made by then.
        hb_font_destroy(shaper);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* shaper = nullptr;
};

const Font& Font::Get() {
    Content& content = GetContent();
    return content.Cached<Font>("font", [&] { return Font(content.bakedFolder + "/font.otf"); });
}

Font::Font(const std::string& path) : face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face->library) != 0 || FT_Stroker_New(face->library, &face->stroker) != 0 ||
        FT_New_Face(face->library, path.c_str(), 0, &face->outlines) != 0) {
        throw ContentError(path, "cannot be read");
    }
    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* tables = hb_face_create(file, 0);
    face->shaper = hb_font_create(tables);
    // The font holds the tables and the tables hold the file, so only our own references are
    // dropped here.
    hb_face_destroy(tables);
    hb_blob_destroy(file);
}

Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::string_view text) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                            hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    // Without this, a font may merge letters such as f and i into one glyph.
    constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                        HB_FEATURE_GLOBAL_END};
    hb_shape(face->shaper, buffer.get(), &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` is a glyph index and `cluster` a byte offset. The shaper's
        // scale was left at units per em, so an advance of 500 in 1000 gives 0.5.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster,
                     static_cast<float>(positions[i].x_advance) / face->outlines->units_per_EM};
    }
    return glyphs;
}

float Font::CapHeight() const {
    hb_codepoint_t capital = 0;
    hb_glyph_extents_t extents{};
    hb_font_get_nominal_glyph(face->shaper, 'H', &capital);
    hb_font_get_glyph_extents(face->shaper, capital, &extents);
    // An H stands on the baseline, so its top edge is its height.
    return static_cast<float>(extents.y_bearing) / face->outlines->units_per_EM;
}

GlyphImage Font::Render(const GlyphStyle& style) const {
    // No resolution means 72 dpi, where a point is a pixel.
    FT_Set_Char_Size(face->outlines, 0, Fixed(style.size), 0, 0);
    if (FT_Load_Glyph(face->outlines, style.index, FT_LOAD_NO_HINTING) != 0) return {};
    GlyphImage letter = Rasterise(face->outlines, nullptr, {style.shift, 0});
    if (style.outline <= 0 || letter.coverage.empty()) return letter;

    FT_Stroker_Set(face->stroker, Fixed(style.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    // An outline of 5 pixels drops its lower copy by 3.
    return JoinOutline(letter, Rasterise(face->outlines, face->stroker, {style.shift, 0}),
                       Rasterise(face->outlines, face->stroker, {style.shift, -style.outline * kDrop}));
}

}  // namespace tusk
