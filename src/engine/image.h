// A picture on the canvas: an SVG from assets/ rasterised at the size it is drawn (and cached),
// or a plain shape (rectangle, rounded rectangle, ellipse, rounded outline) drawn white and
// tinted by the colour.
#pragma once

#include "engine/graphic.h"

#include <string>

namespace engine {

enum class ImageShape { Rectangle, RoundedRectangle, Ellipse, RoundedOutline, Sprite };

class Image : public Graphic {
public:
    ImageShape shape = ImageShape::Rectangle;
    // Asset path of the SVG, relative to assets/ (for ImageShape::Sprite).
    std::string sprite;
    float cornerRadius = 0;
    float outlineWidth = 0;
    // Keep the picture's aspect inside the rectangle instead of stretching it.
    bool preserveAspect = true;

    void SetSprite(std::string path)
    {
        sprite = std::move(path);
        shape = ImageShape::Sprite;
    }

    void Draw(Renderer& renderer, const Affine& world, const Rect& rect, float alpha) override;
    const char* Kind() const override { return "image"; }
};

} // namespace engine
