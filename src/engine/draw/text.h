/// Shows text in its object's rectangle, drawn at the window's real resolution. It understands
/// `<color=#rrggbbaa>` and line breaks, wraps at the rectangle's width if that is not zero, and
/// shrinks to fit down to `minSize`.
#pragma once

#include "engine/draw/graphic.h"
#include "engine/draw/text_layout.h"

namespace tusk {

class Text : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;

    /// The text without its markup.
    std::string PlainText() const;

    /// The room that it takes at full size, wrapped at this width unless that is zero.
    Vec2 PreferredSize(float width = 0) const;

    /// Where the next letter would go, at the middle of its height. For text on a canvas.
    Vec2 EndPoint() const;

    std::string text;
    float size = 40;  ///< In pixels of art.
    float minSize = 18;
    Align align = Align::Centre;
    bool wrap = true;
    float outline = 0.12f;  ///< As a part of the size; 0 for none.
    Color outlineColor = Color::FromHex(0x2b1b33ff);

private:
    /// The last layout, which is good until anything that it depends on changes.
    struct Memo {
        const TextLayout& LayOut(TextRequest wanted);

        TextRequest request;
        TextLayout layout;
    };

    mutable Memo drawn, measured;
};

}  // namespace tusk
