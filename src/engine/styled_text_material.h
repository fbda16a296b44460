// A named look of styled text: the effect drawn under the fill, in its colour and width. Looks
// are authored records named after the font they are made for; a label takes a copy and keeps
// the name, so a change of font (another language) can swap in the same look made for that font.
#pragma once

#include "engine/vec.h"

#include <string>

namespace engine {

enum class TextMaterial { Plain, Outline, Shadow };

struct StyledTextMaterial {
    std::string name;
    TextMaterial effect = TextMaterial::Outline;
    Color effectColor{0, 0, 0, 1};
    // Outline width in canvas pixels, or shadow offset for the shadow material.
    int effectSize = 4;
};

} // namespace engine
