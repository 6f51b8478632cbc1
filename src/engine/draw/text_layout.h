/// Sets text in lines: markup, wrapping, shrinking to fit and alignment. Lengths are pixels of art, so
/// the result is the same on every screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/enum_names.h"
#include "engine/core/math.h"

namespace tusk {

enum class Align { Centre, Left, Right, Top, Bottom, TopLeft };
constexpr auto NamesOf(Align) {
    return std::array{"Centre", "Left", "Right", "Top", "Bottom", "TopLeft"};
}

/// Everything that a layout depends on.
struct TextRequest {
    bool operator==(const TextRequest&) const = default;

    std::string markup{};
    float size = 0;
    float minSize = 0;
    Rect room{};  ///< An axis on which it has no length sets no limit.
    Align align = Align::Centre;
    bool wrap = true;
};

struct TextLayout {
    struct Glyph {
        unsigned index = 0;
        Vec2 pen{};
        std::optional<Color> color{};  ///< From the markup.
    };

    std::vector<Glyph> glyphs;
    float size = 0;  ///< After shrinking.
    int lineCount = 0;
    Rect bounds;
    Vec2 end{};  ///< Of the last line, at the middle of its height.
};

TextLayout LayOutText(const TextRequest& request);

/// Anything that is not a well-formed tag stays as it is.
std::string WithoutMarkup(std::string_view markup);

}  // namespace tusk
