#include "engine/text_label.h"

#include "engine/glyph_cache.h"
#include "engine/renderer.h"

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

bool TextLabel::LayOut(Renderer& renderer, const Rect& box)
{
    TextLayout::Settings settings;
    settings.font = font;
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
    GlyphCache* glyphs = renderer.Glyphs(font, layout.FontSize(), outline);
    if (!glyphs) {
        return;
    }
    for (const TextLayout::PlacedGlyph& placed : layout.Glyphs()) {
        const GlyphCache::Glyph& glyph = glyphs->Rendered(placed.codePoint);
        if (!glyph.texture) {
            continue;
        }
        const Rect target{box.x + placed.x + static_cast<float>(glyph.offsetX) + offset.x,
                          box.y + placed.y + static_cast<float>(glyph.offsetY) + offset.y,
                          static_cast<float>(glyph.width), static_cast<float>(glyph.height)};
        renderer.DrawTexture(glyph.texture.get(), world, target, tint, alpha);
    }
}

void TextLabel::Draw(Renderer& renderer, const Affine& world, const Rect& rect, float alpha)
{
    if (LayOut(renderer, rect)) {
        DrawGlyphs(renderer, 0, world, rect, {0, 0}, color, alpha);
    }
}

} // namespace engine
