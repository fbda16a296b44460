#include "engine/text_label.h"

#include "engine/glyph_cache.h"
#include "engine/renderer.h"

#include <algorithm>

namespace engine {

namespace {

float AlignFraction(HorizontalAlign align)
{
    return align == HorizontalAlign::Left ? 0.0f : align == HorizontalAlign::Center ? 0.5f : 1.0f;
}

float AlignFraction(VerticalAlign align)
{
    return align == VerticalAlign::Top ? 0.0f : align == VerticalAlign::Middle ? 0.5f : 1.0f;
}

} // namespace

void TextLabel::SetText(std::string_view value)
{
    // Resize and copy rather than assign: g++ 12 at -O3 reports a false -Wrestrict overlap for
    // std::string::assign inlined into callers. A view into the text itself stays valid, since
    // it can only shrink the string and the copy runs front to back.
    text.resize(value.size());
    std::copy(value.begin(), value.end(), text.begin());
}

bool TextLabel::LayOut(Renderer& renderer, const Rect& box)
{
    TextLayout::Settings settings;
    settings.font = font;
    settings.language = language;
    settings.fontSize = fontSize;
    settings.minFontSize = minFontSize;
    settings.shrinkToFit = shrinkToFit;
    settings.wrap = wrap;
    settings.lineSpacing = lineSpacing;
    settings.alignX = AlignFraction(horizontalAlign);
    settings.alignY = AlignFraction(verticalAlign);
    return layout.Update(renderer, text, settings, box.width, box.height);
}

void TextLabel::DrawGlyphs(Renderer& renderer, int outline, const Affine& world, const Rect& box,
                           Vector2 offset, Color tint, float alpha)
{
    // The layout is in canvas units; the glyphs come from the font at the output's scale, so
    // each copies 1:1 however large the window.
    GlyphCache* glyphs = renderer.Glyphs(font, renderer.OutputPixels(layout.FontSize()),
                                         renderer.OutputPixels(outline));
    if (!glyphs) {
        return;
    }
    const float unitsPerPixel = 1.0f / renderer.PixelScale();
    for (const TextLayout::PlacedGlyph& placed : layout.Glyphs()) {
        GlyphCache::Glyph& glyph = glyphs->Rendered(placed.codePoint);
        const Rect target{
            box.x + placed.x + static_cast<float>(glyph.offsetX) * unitsPerPixel + offset.x,
            box.y + placed.y + static_cast<float>(glyph.offsetY) * unitsPerPixel + offset.y,
            static_cast<float>(glyph.width) * unitsPerPixel,
            static_cast<float>(glyph.height) * unitsPerPixel};
        renderer.Draw(glyph.picture, world, target, tint, alpha);
    }
}

void TextLabel::Draw(Renderer& renderer, const Affine& world, const Rect& rect, float alpha)
{
    if (LayOut(renderer, rect)) {
        DrawGlyphs(renderer, 0, world, rect, {0, 0}, color, alpha);
    }
}

} // namespace engine
