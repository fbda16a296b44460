// A picture on the canvas: an SVG from assets/ rasterised at the size it is drawn (and cached),
// or a plain shape (rectangle, rounded rectangle, ellipse, rounded outline) drawn white and
// tinted by the colour. A material, shared by the images that hold it, draws a shine band over
// the picture.
#pragma once

#include "engine/graphic.h"
#include "engine/material.h"

#include <memory>
#include <string>

namespace engine {

class SlicedPicture;
class TintedTexture;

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
    // Shared: every image holding the same material shines with it. A plain rectangle has no
    // picture to shine on.
    std::shared_ptr<Material> material;

    void SetSprite(std::string path)
    {
        sprite = std::move(path);
        shape = ImageShape::Sprite;
    }

    void Draw(Renderer& renderer, const Affine& world, const Rect& rect, float alpha) override;
    const char* Kind() const override { return "image"; }

private:
    // False when the picture is drawn whole instead.
    bool DrawSliced(Renderer& renderer, SlicedPicture* sliced, const Affine& world,
                    const Rect& rect, float alpha);
    void DrawPicture(Renderer& renderer, TintedTexture& picture, const Affine& world,
                     const Rect& rect, float alpha);
};

} // namespace engine
