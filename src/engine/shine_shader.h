// The shine band: a soft white slanted stripe swept across a picture, drawn from its material's
// parameters and only where the picture itself is (its alpha), in any renderer, the software one
// included.
//
// Parameters: "_ShowShine" (1 draws the band), "_ShinePercentage" (the band's position across the
// picture: 0 its left edge, 1 its right; the sweep runs from -0.5 to 1.5, where it is wholly off),
// "_ShineWidth" (its width in the same units), "_Slope" (its slant: across the picture's height
// the band moves 1 / slope to the side, leaning right at the top), "_Rect" (the picture's
// rectangle in its texture, as u min, v min, u max, v max; an empty one draws nothing).
//
// What it keeps: per picture, once, its alpha and one streaming texture of its size; a frame in
// which the band moved rewrites that texture's pixels and draws it over the picture. A band wholly
// off the picture costs nothing. No texture is made and nothing is allocated in a steady frame.
#pragma once

#include "engine/affine.h"
#include "engine/sdl_handles.h"
#include "engine/vec.h"

#include <SDL.h>

#include <map>
#include <vector>

namespace engine {

class Material;
class Renderer;
class TintedTexture;

class ShineShader {
public:
    // The band's opacity along its centre line; it falls off linearly to its edges.
    static constexpr float kPeakAlpha = 0.6f;

    // How much band covers the point (u, v) of the picture (u across, v down, both 0 to 1), from 0
    // to 1, before the picture's alpha clips it.
    static float Coverage(float u, float v, float percentage, float width, float slope);

    // Draws the band of `material` over `picture`, which was drawn over `rect` in the space `world`
    // maps to the canvas, faded by `alpha`.
    void Draw(Renderer& renderer, TintedTexture& picture, const Affine& world, const Rect& rect,
              const Material& material, float alpha);

    // Pictures given a band so far (each keeps its alpha and one texture).
    std::size_t Overlays() const { return overlays.size(); }
    // The pictures are rasterised again (a window at a new scale): their bands go with them.
    void Forget() { overlays.clear(); }

private:
    struct Band {
        float percentage = 0;
        float width = 0;
        float slope = 0;
        Vector4 rect;
        bool halfTurned = false;
        friend bool operator==(const Band&, const Band&) = default;
    };

    struct Overlay {
        std::vector<Uint8> mask;
        TextureHandle texture;
        int width = 0;
        int height = 0;
        bool written = false;
        Band band;
    };

    Overlay* OverlayOf(Renderer& renderer, TintedTexture& picture);
    static void Write(Overlay& overlay, const Band& band);

    std::map<const TintedTexture*, Overlay> overlays;
};

} // namespace engine
