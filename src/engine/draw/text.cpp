/*
 * Lays text out and hands it to the painter, redoing the layout only when the request changes.
 * Drawing and measuring remember theirs separately, or they would keep replacing each other's.
 */
#include "engine/draw/text.h"

#include "engine/content/fields.h"
#include "engine/draw/painter.h"

namespace tusk {

TUSK_COMPONENT(Text);

void Text::Describe(Fields& fields) {
    fields("text", text)("size", size)("minSize", minSize)("color", color)("align", align)("wrap", wrap);
    fields("outline", outline)("outlineColor", outlineColor);
}

void Text::Draw(Painter& painter) const {
    if (text.empty()) return;
    const Rect rect = GetObject().LocalRect();
    // Layout works in pixels of art: where one is 1/27, 2 units make 54.
    const Rect room{rect.min / painter.pixel, rect.max / painter.pixel};
    painter.Write(drawn.LayOut({text, size, minSize, room, align, wrap}), color, outline, outlineColor);
}

std::string Text::PlainText() const {
    return WithoutMarkup(text);
}

Vec2 Text::PreferredSize(float width) const {
    // With `size` as its own minimum nothing shrinks, and zero height sets no limit.
    return measured.LayOut({text, size, size, {{}, {width, 0}}, align, wrap}).bounds.Size();
}

Vec2 Text::EndPoint() const {
    return drawn.LayOut({text, size, minSize, GetObject().LocalRect(), align, wrap}).end;
}

const TextLayout& Text::Memo::LayOut(TextRequest wanted) {
    if (wanted != request) {
        layout = LayOutText(wanted);
        request = std::move(wanted);
    }
    return layout;
}

}  // namespace tusk
