// A plain text label: a font from assets/ at an integer size, a colour, alignment in its
// rectangle, optional word wrap, and shrink-to-fit so long translations stay inside their box.
// Text is drawn glyph by glyph from a per-font glyph cache, so changing the text (a countdown
// every second) creates no texture once its glyphs have been seen.
#pragma once

#include "engine/graphic.h"
#include "engine/text_layout.h"

#include <string>
#include <string_view>

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

class TextLabel : public Graphic {
public:
    TextLabel() { raycastTarget = false; }

    // Asset path of the font, relative to assets/.
    std::string font = "Fonts/Andika-Regular.ttf";
    int fontSize = 48;
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    // When set, the size shrinks (down to minFontSize) until the text fits the rectangle.
    bool shrinkToFit = true;
    int minFontSize = 16;
    float lineSpacing = 1.0f;
    // The language of the text as a BCP 47 tag ("zh"), for the line-breaking rules; empty for
    // the rules alone.
    std::string language;

    const std::string& GetText() const { return text; }
    // Reuses the string's storage: setting a text no longer than before allocates nothing.
    void SetText(std::string_view value);

    void Draw(Renderer& renderer, const Affine& world, const Rect& rect, float alpha) override;
    const char* Kind() const override { return "text"; }
    const std::string* Text() const override { return &text; }

protected:
    // Lays the text out in `box` (again only when something changed); false when there is
    // nothing to draw.
    bool LayOut(Renderer& renderer, const Rect& box);
    // Draws the laid-out glyphs from the font opened with `outline`, moved by `offset`.
    void DrawGlyphs(Renderer& renderer, int outline, const Affine& world, const Rect& box,
                    Vector2 offset, Color tint, float alpha);

    std::string text;

private:
    TextLayout layout;
};

} // namespace engine
