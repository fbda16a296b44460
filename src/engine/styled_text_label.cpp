/*
 * Draws the label in two passes over one layout, first the effect in its own colour and then the
 * fill on top. Plain material or a size of zero or less falls back to the plain label's drawing.
 */
#include "engine/styled_text_label.h"

namespace engine {

void StyledTextLabel::SetMaterial(const StyledTextMaterial& look)
{
    material = look.effect;
    effectColor = look.effectColor;
    effectSize = look.effectSize;
    materialName = look.name;
}

void StyledTextLabel::Draw(Renderer& renderer, const Affine& world, const Rect& rect, float alpha)
{
    const float size = static_cast<float>(effectSize > 0 ? effectSize : 0);
    if (material == TextMaterial::Plain || size == 0) {
        TextLabel::Draw(renderer, world, rect, alpha);
        return;
    }
    // The effect grows the ink past the glyphs, so the text is fitted in what is left of the box.
    const bool outline = material == TextMaterial::Outline;
    // With size 4, a 200 by 50 rectangle leaves 192 by 42 for an outline, but 196 by 46 for a
    // shadow, which falls right and down only.
    const Rect box =
        outline ? Rect{rect.x + size, rect.y + size, rect.width - 2 * size, rect.height - 2 * size}
                : Rect{rect.x, rect.y, rect.width - size, rect.height - size};
    if (!LayOut(renderer, box)) {
        return;
    }
    const float effectAlpha = alpha * color.a;
    if (outline) {
        DrawGlyphs(renderer, effectSize, world, box, {-size, -size}, effectColor, effectAlpha);
    }
    else {
        DrawGlyphs(renderer, 0, world, box, {size, size}, effectColor, effectAlpha);
    }
    DrawGlyphs(renderer, 0, world, box, {0, 0}, color, alpha);
}

} // namespace engine
