// A text label drawn with a font asset and a named material (an outline or a drop shadow) for
// titles and big numbers. The user-interface kind sits on the canvas; the scene-space kind is
// the same label placed among scene objects.
#pragma once

#include "engine/text_label.h"

namespace engine {

enum class TextMaterial { Plain, Outline, Shadow };
enum class StyledTextSpace { UserInterface, Scene };

class StyledTextLabel : public TextLabel {
public:
    TextMaterial material = TextMaterial::Outline;
    StyledTextSpace space = StyledTextSpace::UserInterface;
    Color effectColor{0, 0, 0, 1};
    // Outline width in canvas pixels, or shadow offset for the shadow material.
    int effectSize = 4;

    void Draw(Renderer& renderer, const Affine& world, const Rect& rect, float alpha) override;
};

} // namespace engine
