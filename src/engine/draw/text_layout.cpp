#include "engine/draw/text_layout.h"

#include <charconv>
#include <span>

#include "engine/draw/font.h"

namespace tusk {
namespace {

/// From one baseline to the next, as a part of the size.
constexpr float kLineSpacing = 1.2f;

/// Text that is given exactly the room that it asked for must not wrap over a rounding error.
constexpr float kTolerance = 0.01f;

struct StyledText {
    std::string plain;
    std::vector<std::optional<Color>> colors;  ///< One for each byte.
};

/// Takes `<color=#rrggbb>` or `<color=#rrggbbaa>` off the front of the text, if it is there.
std::optional<Color> TakeColorTag(std::string_view& text) {
    constexpr std::string_view kOpening = "<color=#";
    if (!text.starts_with(kOpening)) return std::nullopt;
    const std::string_view rest = text.substr(kOpening.size());
    unsigned value = 0;
    const size_t digits = std::from_chars(rest.begin(), rest.end(), value, 16).ptr - rest.begin();
    if ((digits != 6 && digits != 8) || !rest.substr(digits).starts_with('>')) return std::nullopt;
    text = rest.substr(digits + 1);
    return Color::FromHex(digits == 6 ? value << 8 | 0xff : value);
}

StyledText ReadMarkup(std::string_view text) {
    constexpr std::string_view kClosing = "</color>";
    StyledText styled;
    std::vector<std::optional<Color>> open(1);
    while (!text.empty()) {
        if (const std::optional<Color> color = TakeColorTag(text)) {
            open.push_back(color);
        } else if (open.size() > 1 && text.starts_with(kClosing)) {
            open.pop_back();
            text.remove_prefix(kClosing.size());
        } else {
            styled.plain += text.front();
            styled.colors.push_back(open.back());
            text.remove_prefix(1);
        }
    }
    return styled;
}

/// Lengths are parts of the font size.
struct Line {
    std::span<const ShapedGlyph> glyphs;
    float width = 0;
};

struct Lines {
    std::vector<Line> lines;
    bool splitsWord = false;

    Vec2 Extent() const {
        return {std::ranges::max(lines, {}, &Line::width).width,
                1 + kLineSpacing * static_cast<float>(lines.size() - 1)};
    }
};

/// Fills each line with as many words as fit. A word that is longer than a line is split.
Lines BreakLines(std::string_view text, std::span<const ShapedGlyph> glyphs, float limit) {
    Lines result;
    size_t start = 0;
    while (true) {
        Line line, upToLastSpace;
        size_t end = start, nextWord = start;
        for (; end < glyphs.size() && text[glyphs[end].byte] != '\n'; ++end) {
            if (text[glyphs[end].byte] == ' ') {
                if (nextWord != end) upToLastSpace = line;
                nextWord = end + 1;
            } else if (end > start && line.width + glyphs[end].advance > limit) {
                break;
            }
            line = {glyphs.subspan(start, end + 1 - start), line.width + glyphs[end].advance};
        }

        const bool overflows = end < glyphs.size() && text[glyphs[end].byte] != '\n';
        const bool wraps = overflows && !upToLastSpace.glyphs.empty();
        result.lines.push_back(wraps ? upToLastSpace : line);
        result.splitsWord |= overflows && !wraps;
        if (end == glyphs.size()) return result;
        start = wraps ? nextWord : overflows ? end : end + 1;
    }
}

bool Fits(const Lines& lines, float size, Vec2 room) {
    const Vec2 extent = lines.Extent() * size - 2 * kTolerance;
    return !lines.splitsWord && (room.x <= 0 || extent.x <= room.x) && (room.y <= 0 || extent.y <= room.y);
}

/// The point of the room that the same point of the text is put on.
Vec2 AnchorOf(Align align) {
    constexpr std::array<Vec2, 6> kAnchors{
        {{0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0.5f, 0}, {0, 1}}};
    return kAnchors.at(static_cast<size_t>(align));
}

TextLayout Place(const StyledText& text, const Lines& lines, float size, const TextRequest& request) {
    const Vec2 anchor = AnchorOf(request.align), extent = lines.Extent() * size;
    const Vec2 corner = request.room.min + (request.room.Size() - extent) * anchor;
    TextLayout layout{{}, size, static_cast<int>(lines.lines.size()), {corner, corner + extent}};

    // Capitals stand in the middle of their line, so that a label looks centred on its button.
    Vec2 pen{0, layout.bounds.max.y - size * (1 + Font::Get().CapHeight()) / 2};
    for (const Line& line : lines.lines) {
        pen.x = corner.x + (extent.x - line.width * size) * anchor.x;
        for (const ShapedGlyph& glyph : line.glyphs) {
            if (text.plain[glyph.byte] != ' ')
                layout.glyphs.push_back({glyph.index, pen, text.colors[glyph.byte]});
            pen.x += glyph.advance * size;
        }
        pen.y -= kLineSpacing * size;
    }
    layout.end = {pen.x, corner.y + size / 2};
    return layout;
}

}  // namespace

TextLayout LayOutText(const TextRequest& request) {
    const StyledText text = ReadMarkup(request.markup);
    const std::vector<ShapedGlyph> glyphs = Font::Get().Shape(text.plain);
    const Vec2 room = request.room.Size();
    const float least = std::max(request.minSize, 1.f);
    for (float size = request.size;; size = std::max(size - 1, least)) {
        const float limit = request.wrap && room.x > 0 ? (room.x + kTolerance) / size : INFINITY;
        const Lines lines = BreakLines(text.plain, glyphs, limit);
        if (size <= least || Fits(lines, size, room)) return Place(text, lines, size, request);
    }
}

std::string WithoutMarkup(std::string_view markup) {
    return ReadMarkup(markup).plain;
}

}  // namespace tusk
