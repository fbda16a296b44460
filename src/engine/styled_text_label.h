// A text label drawn with a font asset and a named material (an outline or a drop shadow) for
// titles and big numbers. The user-interface kind sits on the canvas; the scene-space kind is
// the same label placed among scene objects.
#pragma once

#include "engine/styled_text_material.h"
#include "engine/text_label.h"

#include <string>

namespace engine {

enum class StyledTextSpace { UserInterface, Scene };

class StyledTextLabel : public TextLabel {
public:
    TextMaterial material = TextMaterial::Outline;
    StyledTextSpace space = StyledTextSpace::UserInterface;
    Color effectColor{0, 0, 0, 1};
    // Outline width in canvas pixels, or shadow offset for the shadow material.
    int effectSize = 4;
    // The name of the material record the look came from; empty for a look set by hand.
    std::string materialName;

    void SetMaterial(const StyledTextMaterial& look);

    void Draw(Renderer& renderer, const Affine& world, const Rect& rect, float alpha) override;
};

} // namespace engine
