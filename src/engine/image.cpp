/*
 * Turns an image's shape or sprite into renderer calls, sized in raster pixels taken from the
 * world scale. A plain rectangle is filled directly; the other shapes and sprites try a sliced
 * picture first and fall back to one texture for the whole picture when that is not drawn. A
 * material rules slicing out, because its shine is drawn over the whole texture.
 */
#include "engine/image.h"

#include "engine/renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The largest rectangle of the picture's aspect centred in `rect`.
Rect Fitted(const Rect& rect, int pictureWidth, int pictureHeight)
{
    // The smaller ratio makes both sides fit: a 50x50 picture in a 200x100 rectangle gets min(4,
    // 2) = 2, so it is drawn 100x100 and starts 50 in from the left.
    const float scale = std::min(rect.width / static_cast<float>(pictureWidth),
                                 rect.height / static_cast<float>(pictureHeight));
    const float width = static_cast<float>(pictureWidth) * scale;
    const float height = static_cast<float>(pictureHeight) * scale;
    return {rect.x + (rect.width - width) * 0.5f, rect.y + (rect.height - height) * 0.5f, width,
            height};
}

} // namespace

void Image::Draw(Renderer& renderer, const Affine& world, const Rect& rect, float alpha)
{
    // Returning here also keeps the division by rect.width below away from zero.
    if (rect.width <= 0 || rect.height <= 0) {
        return;
    }
    if (shape == ImageShape::Rectangle) {
        renderer.FillRect(world, rect, color, alpha);
        return;
    }
    const float scaleX = world.ScaleX(), scaleY = world.ScaleY();
    const int pixelWidth = renderer.RasterSize(rect.width, scaleX);
    const int pixelHeight = renderer.RasterSize(rect.height, scaleY);
    if (shape != ImageShape::Sprite) {
        // Radius and outline are in the rectangle's units: 200 pixels across a width of 100 turn a
        // radius of 8 into 16 pixels.
        const float pixelsPerUnit = static_cast<float>(pixelWidth) / rect.width;
        const int radius = static_cast<int>(std::lround(cornerRadius * pixelsPerUnit));
        const int outline = static_cast<int>(std::lround(outlineWidth * pixelsPerUnit));
        if (DrawSliced(renderer,
                       renderer.SlicedShape(shape, pixelWidth, pixelHeight, radius, outline), world,
                       rect, alpha)) {
            return;
        }
        if (TintedTexture* texture =
                renderer.Shape(shape, pixelWidth, pixelHeight, radius, outline)) {
            DrawPicture(renderer, *texture, world, rect, alpha);
        }
        return;
    }
    if (SlicedPicture* sliced =
            material ? nullptr : renderer.SlicedSvg(sprite, pixelWidth, pixelHeight)) {
        const Rect target = preserveAspect ? Fitted(rect, sliced->Width(), sliced->Height()) : rect;
        if (DrawSliced(renderer, sliced, world, target, alpha)) {
            return;
        }
    }
    TintedTexture* picture = renderer.Svg(sprite, pixelWidth, pixelHeight);
    if (!picture) {
        return;
    }
    // A white colour draws the picture in its own colours, straight from its texture.
    const Rect target = preserveAspect ? Fitted(rect, picture->Width(), picture->Height()) : rect;
    DrawPicture(renderer, *picture, world, target, alpha);
}

// A null `sliced` counts as not drawn, so a lookup's result can be passed in unchecked.
bool Image::DrawSliced(Renderer& renderer, SlicedPicture* sliced, const Affine& world,
                       const Rect& rect, float alpha)
{
    // A shine band follows the whole picture's pixels.
    return !material && sliced && renderer.DrawSliced(*sliced, world, rect, color, alpha);
}

void Image::DrawPicture(Renderer& renderer, TintedTexture& picture, const Affine& world,
                        const Rect& rect, float alpha)
{
    renderer.Draw(picture, world, rect, color, alpha);
    if (material) {
        // Drawn after the picture so the band lies over it, with the colour's alpha multiplied in
        // so it fades along with the image.
        renderer.Shine().Draw(renderer, picture, world, rect, *material, color.a * alpha);
    }
}

} // namespace engine
