/*
 * Draws a slanted band of light over a picture, shaped by the picture's own alpha. Draw reads the
 * band from the material, skips it when it would not show, and takes the picture's overlay texture
 * from a cache. Write fills that texture on the CPU, only when the band differs from the one it
 * holds, and the renderer then lays it over the picture.
 */
#include "engine/shine_shader.h"

#include "engine/material.h"
#include "engine/renderer.h"
#include "engine/tinted_texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

const int kShowShine = Material::PropertyToID("_ShowShine");
const int kPercentage = Material::PropertyToID("_ShinePercentage");
const int kWidth = Material::PropertyToID("_ShineWidth");
const int kSlope = Material::PropertyToID("_Slope");
const int kRect = Material::PropertyToID("_Rect");

// A slope of zero would lean the band infinitely: it stands upright instead.
float LeanOf(float slope)
{
    return std::abs(slope) > 1e-4f ? 1.0f / slope : 0.0f;
}

// Write divides by the rect's width and height, so a rect without area must be stopped here.
bool Covers(const Vector4& rect)
{
    return rect.z > rect.x && rect.w > rect.y;
}

} // namespace

// The light is 1 on the band's centre line and falls evenly to 0 at half a width away. With
// percentage 0.5 and width 0.2, the point u 0.55, v 0.5 gets 0.5. A slope of 2 moves the centre by
// 0.25 to the right at v 0 and to the left at v 1.
float ShineShader::Coverage(float u, float v, float percentage, float width, float slope)
{
    const float half = width * 0.5f;
    // Written as a negation so that a NaN width gives no light either.
    if (!(half > 0)) {
        return 0;
    }
    const float centre = percentage + (0.5f - v) * LeanOf(slope);
    const float distance = std::abs(u - centre) / half;
    return distance < 1 ? 1 - distance : 0;
}

void ShineShader::Draw(Renderer& renderer, TintedTexture& picture, const Affine& world,
                       const Rect& rect, const Material& material, float alpha)
{
    if (material.GetFloat(kShowShine) < 0.5f || picture.Empty()) {
        return;
    }
    const Band band{material.GetFloat(kPercentage), material.GetFloat(kWidth),
                    material.GetFloat(kSlope), material.GetVector(kRect),
                    !world.HasRotation() && world.a < 0 && world.d < 0};
    // The farthest the band gets from `percentage` at any height: half the lean plus half the
    // width. Slope 2 and width 0.2 reach 0.35, so a band at -0.4 or 1.4 lies wholly outside.
    const float reach = std::abs(LeanOf(band.slope)) * 0.5f + band.width * 0.5f;
    if (!Covers(band.rect) || band.percentage + reach <= 0 || band.percentage - reach >= 1) {
        return;
    }
    Overlay* overlay = OverlayOf(renderer, picture);
    if (!overlay) {
        return;
    }
    // `alpha` is not part of the band, so fading the picture does not rewrite the texture.
    if (!overlay->written || !(overlay->band == band)) {
        Write(*overlay, band);
    }
    if (overlay->written) {
        // The texture stays the same object while its pixels change, so the values that shape them
        // are signed as well.
        for (const float value : {band.percentage, band.width, band.slope, band.rect.x, band.rect.y,
                                  band.rect.z, band.rect.w}) {
            renderer.SignContent(value);
        }
        renderer.SignContent(band.halfTurned);
        renderer.DrawOverlay(overlay->texture.get(), world, rect, alpha, overlay->width,
                             overlay->height);
    }
}

// Entries are keyed by the picture's address and take its size and mask once, when first asked
// for.
ShineShader::Overlay* ShineShader::OverlayOf(Renderer& renderer, TintedTexture& picture)
{
    auto found = overlays.find(&picture);
    if (found == overlays.end()) {
        Overlay made;
        made.width = picture.Width();
        made.height = picture.Height();
        made.mask = picture.AlphaMask();
        // Write reads the mask at y * width + x, so it must hold one byte for each pixel.
        if (made.mask.size() == static_cast<std::size_t>(made.width) * made.height) {
            made.texture = renderer.CreateStreamingTexture(made.width, made.height);
        }
        // A picture whose band cannot be made keeps an empty entry, so it is not tried again.
        found = overlays.emplace(&picture, std::move(made)).first;
    }
    return found->second.texture ? &found->second : nullptr;
}

void ShineShader::Write(Overlay& overlay, const Band& band)
{
    void* locked = nullptr;
    int pitch = 0;
    // Draw leaves out an overlay that is not written, and tries to write it again the next time.
    if (SDL_LockTexture(overlay.texture.get(), nullptr, &locked, &pitch) != 0) {
        overlay.written = false;
        return;
    }
    const int width = overlay.width, height = overlay.height;
    const Vector4& r = band.rect;
    // The rect is in fractions of the picture, and u and v run from 0 to 1 across it: between 0.25
    // and 0.75, the fraction 0.625 is u 0.75.
    const float spanU = r.z - r.x, spanV = r.w - r.y;
    const float half = band.width * 0.5f;
    for (int y = 0; y < height; ++y) {
        // A half-turned picture is drawn from turned pixels; its band is written turned too.
        const int row = band.halfTurned ? height - 1 - y : y;
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(locked) + row * pitch);
        // Locked pixels need not hold what was written before, so each row is cleared, also those
        // the band does not touch.
        std::memset(out, 0, static_cast<std::size_t>(width) * sizeof(Uint32));
        const float v = ((static_cast<float>(y) + 0.5f) / static_cast<float>(height) - r.y) / spanV;
        if (v < 0 || v > 1) {
            continue;
        }
        const float centre = band.percentage + (0.5f - v) * LeanOf(band.slope);
        // The inverse of the u worked out for a pixel's centre below. Over a full rect 100 pixels
        // wide, u 0.3 is column 29.5. Rounding outwards may take in a pixel too many, which
        // Coverage then gives 0.
        const auto column = [&](float u) {
            return (r.x + u * spanU) * static_cast<float>(width) - 0.5f;
        };
        const int first =
            std::max(0, static_cast<int>(std::floor(column(std::max(0.0f, centre - half)))));
        const int last =
            std::min(width - 1, static_cast<int>(std::ceil(column(std::min(1.0f, centre + half)))));
        const Uint8* mask = overlay.mask.data() + static_cast<std::size_t>(y) * width;
        for (int x = first; x <= last; ++x) {
            const float u =
                ((static_cast<float>(x) + 0.5f) / static_cast<float>(width) - r.x) / spanU;
            const float cover = Coverage(u, v, band.percentage, band.width, band.slope);
            // Scaling by the mask keeps the light off the picture's transparent parts; adding 0.5
            // rounds to the nearest step.
            const auto a = static_cast<Uint32>(kPeakAlpha * cover * mask[x] + 0.5f);
            // The mask is read unturned and only the target is mirrored: at width 100, x 10 lands
            // in column 89.
            out[band.halfTurned ? width - 1 - x : x] = a == 0 ? 0 : (a << 24) | 0xFFFFFF;
        }
    }
    SDL_UnlockTexture(overlay.texture.get());
    overlay.written = true;
    overlay.band = band;
}

} // namespace engine
