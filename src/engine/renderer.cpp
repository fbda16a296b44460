#include "engine/renderer.h"

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/log.h"
#include "engine/resources.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

Uint8 ToByte(float unit)
{
    return static_cast<Uint8>(std::clamp(unit, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::string Number(float value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// A tiny SVG document for a shape, so shapes get the same anti-aliased edges as the pictures.
std::string ShapeSvg(ImageShape shape, int width, int height, int radius, int outline)
{
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float r = std::min(static_cast<float>(radius), std::min(w, h) * 0.5f);
    const float inset = static_cast<float>(outline) * 0.5f;
    std::string body;
    switch (shape) {
    case ImageShape::Ellipse:
        body = "<ellipse cx='" + Number(w * 0.5f) + "' cy='" + Number(h * 0.5f) + "' rx='" +
               Number(w * 0.5f) + "' ry='" + Number(h * 0.5f) + "' fill='#fff'/>";
        break;
    case ImageShape::RoundedOutline:
        body = "<rect x='" + Number(inset) + "' y='" + Number(inset) + "' width='" +
               Number(w - 2 * inset) + "' height='" + Number(h - 2 * inset) + "' rx='" +
               Number(std::max(0.0f, r - inset)) + "' fill='none' stroke='#fff' stroke-width='" +
               Number(static_cast<float>(outline)) + "'/>";
        break;
    default:
        body = "<rect width='" + Number(w) + "' height='" + Number(h) + "' rx='" + Number(r) +
               "' fill='#fff'/>";
        break;
    }
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + Number(w) + "' height='" +
           Number(h) + "' viewBox='0 0 " + Number(w) + " " + Number(h) + "'>" + body + "</svg>";
}

// The first whole output pixel of a copy, so it lands where a texel grid would.
int StartPixel(float start, float pixelScale)
{
    return static_cast<int>(std::lround(start * pixelScale));
}

// A copy at a texture's own size is a plain blit and any other size a much slower scaled one, so
// a length within a pixel of the texture's (its raster size was rounded up) takes the texture's.
int LengthPixels(float length, int texels, float pixelScale)
{
    const float pixels = length * pixelScale;
    return std::abs(pixels - static_cast<float>(texels)) <= 1.0f ? texels
                                                                 : static_cast<int>(pixels);
}

// SDL multiplies a copy's canvas rectangle by the output scale and truncates it towards zero:
// the middle of the pixel wanted lands on it whatever the float rounding of the product.
float CanvasOf(int pixels, float pixelScale)
{
    return (static_cast<float>(pixels) + (pixels < 0 ? -0.5f : 0.5f)) / pixelScale;
}

// Scales are rounded up to quarter steps of an octave, so a pulsing button reuses a few textures
// instead of making one per frame.
float SteppedScale(float scale)
{
    return std::abs(scale - 1.0f) < 1e-3f ? 1.0f
                                          : std::exp2(std::ceil(std::log2(scale) * 4 - 1e-3f) / 4);
}

// Turned by 180 degrees and not otherwise: a side of the screen facing the other way. Such a
// matrix maps rectangles onto rectangles, so a half-turned texture is copied over the mapped
// box as plainly as an upright one.
bool IsHalfTurn(const Affine& world)
{
    return !world.HasRotation() && world.a < 0 && world.d < 0;
}

unsigned NextRendererId()
{
    static unsigned counter = 0;
    return ++counter;
}

} // namespace

Renderer::Renderer(SDL_Renderer* sdlRenderer, Resources& assets)
    : renderer(sdlRenderer), resources(assets), id(NextRendererId())
{
}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(Engine& engine)
{
    modulatedCopies = 0;
    scaledCopies = 0;
    DropRastersOnNewScale();
    walker.Walk(engine, [this](const WalkNode& node) {
        if (node.alpha <= 0 || (node.clip && !node.world.Bounds(node.rect).Overlaps(*node.clip))) {
            return;
        }
        for (const auto& component : node.object->Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            // Every part of a graphic is faded by its colour's alpha: a transparent one has
            // nothing to lay out or rasterise.
            if (graphic && graphic->Enabled() && graphic->color.a > 0) {
                ClipTo(node.clip);
                graphic->Draw(*this, node.world, node.rect, node.alpha);
            }
        }
    });
    ClipTo(nullptr);
    composer.Present(
        renderer,
        {ToByte(clearColor.r), ToByte(clearColor.g), ToByte(clearColor.b), ToByte(clearColor.a)},
        PixelScale());
}

void Renderer::DropRastersOnNewScale()
{
    const float scale = PixelScale();
    if (scale == rasterScale) {
        return;
    }
    rasterScale = scale;
    svgs.clear();
    composer.Forget();
    shapes.clear();
    glyphCaches.clear();
}

void Renderer::ClipTo(const Rect* clip)
{
    if (!clip) {
        if (clipping) {
            composer.Add({.kind = FrameComposer::Command::Kind::Unclip});
            clipping = false;
        }
        return;
    }
    const int left = static_cast<int>(std::floor(clip->x));
    const int top = static_cast<int>(std::floor(clip->y));
    const SDL_Rect box{left, top, static_cast<int>(std::ceil(clip->x + clip->width)) - left,
                       static_cast<int>(std::ceil(clip->y + clip->height)) - top};
    if (clipping && SDL_RectEquals(&box, &clipBox)) {
        return;
    }
    composer.Add({.kind = FrameComposer::Command::Kind::Clip, .clip = box});
    clipping = true;
    clipBox = box;
}

void Renderer::Draw(TintedTexture& picture, const Affine& world, const Rect& rect, Color tint,
                    float alpha)
{
    const SDL_Color colour{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
    const Uint8 opacity = ToByte(tint.a * alpha);
    if (picture.Empty() || opacity == 0 || OffCanvas(world, rect)) {
        return;
    }
    const TintedTexture::Choice choice = picture.For(*this, colour, IsHalfTurn(world));
    if (!choice.texture) {
        return;
    }
    const SDL_Color modulation = choice.baked ? SDL_Color{255, 255, 255, ToByte(alpha)}
                                              : SDL_Color{colour.r, colour.g, colour.b, opacity};
    Copy(choice.texture, world, rect, modulation, picture.Width(), picture.Height());
}

void Renderer::Copy(SDL_Texture* texture, const Affine& world, const Rect& rect,
                    SDL_Color modulation, int texelWidth, int texelHeight)
{
    modulatedCopies += (modulation.r & modulation.g & modulation.b & modulation.a) != 255 ? 1 : 0;
    if (!world.HasRotation() && world.a > 0 && world.d > 0) {
        CopyUnturned(texture,
                     {world.a * rect.x + world.tx, world.d * rect.y + world.ty,
                      world.a * rect.width, world.d * rect.height},
                     modulation, texelWidth, texelHeight);
        return;
    }
    if (IsHalfTurn(world)) {
        CopyUnturned(texture, world.Bounds(rect), modulation, texelWidth, texelHeight);
        return;
    }
    const Vector2 centre = world.Apply(rect.Center());
    const float width = rect.width * world.ScaleX();
    const float height = rect.height * world.ScaleY();
    const SDL_FRect target{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    // A mirrored matrix turns by the angle of its x axis with the y axis flipped.
    composer.Add({.kind = FrameComposer::Command::Kind::TurnedCopy,
                  .texture = texture,
                  .box = target,
                  .colour = modulation,
                  .angle = world.RotationDegrees(),
                  .mirrored = world.a * world.d - world.b * world.c < 0});
}

void Renderer::CopyUnturned(SDL_Texture* texture, const Rect& box, SDL_Color modulation,
                            int texelWidth, int texelHeight)
{
    const float scale = PixelScale();
    const int width = LengthPixels(box.width, texelWidth, scale);
    const int height = LengthPixels(box.height, texelHeight, scale);
    scaledCopies += width != texelWidth || height != texelHeight ? 1 : 0;
    const SDL_FRect target{CanvasOf(StartPixel(box.x, scale), scale),
                           CanvasOf(StartPixel(box.y, scale), scale), CanvasOf(width, scale),
                           CanvasOf(height, scale)};
    composer.Add({.kind = FrameComposer::Command::Kind::Copy,
                  .texture = texture,
                  .box = target,
                  .colour = modulation});
}

void Renderer::FillRect(const Affine& world, const Rect& rect, Color tint, float alpha)
{
    const Uint8 opacity = ToByte(tint.a * alpha);
    if (opacity == 0 || OffCanvas(world, rect)) {
        return;
    }
    const bool upright = !world.HasRotation() && world.a > 0 && world.d > 0;
    if (!upright && !IsHalfTurn(world)) {
        // A flat white square stretches to any rectangle without losing its edges.
        if (TintedTexture* square = Shape(ImageShape::Rectangle, 8, 8, 0, 0)) {
            Draw(*square, world, rect, tint, alpha);
        }
        return;
    }
    const Rect box = upright ? Rect{world.a * rect.x + world.tx, world.d * rect.y + world.ty,
                                    world.a * rect.width, world.d * rect.height}
                             : world.Bounds(rect);
    composer.Add({.kind = FrameComposer::Command::Kind::Fill,
                  .box = {box.x, box.y, box.width, box.height},
                  .colour = {ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), opacity}});
}

bool Renderer::OffCanvas(const Affine& world, const Rect& rect) const
{
    const Rect box = world.Bounds(rect);
    return box.x + box.width <= 0 || box.y + box.height <= 0 ||
           box.x >= static_cast<float>(kCanvasWidth) || box.y >= static_cast<float>(kCanvasHeight);
}

SurfaceHandle Renderer::RasteriseSvg(SDL_RWops* source, int pixelWidth, int pixelHeight)
{
    if (!source) {
        return nullptr;
    }
    SurfaceHandle surface(IMG_LoadSizedSVG_RW(source, pixelWidth, pixelHeight));
    SDL_RWclose(source);
    return surface;
}

TintedTexture Renderer::LoadSvg(std::string_view path, int pixelWidth, int pixelHeight)
{
    const std::string fullPath = resources.ReadablePath(path);
    TintedTexture loaded;
    if (!fullPath.empty()) {
        loaded = TintedTexture([fullPath, pixelWidth, pixelHeight] {
            return RasteriseSvg(SDL_RWFromFile(fullPath.c_str(), "rb"), pixelWidth, pixelHeight);
        });
    }
    if (loaded.Empty() && failedSvgs.emplace(path).second) {
        Log::Error("Renderer: cannot load picture " + std::string(path) + ": " + IMG_GetError());
    }
    return loaded;
}

TintedTexture* Renderer::Svg(std::string_view path, int pixelWidth, int pixelHeight)
{
    auto found = svgs.find(PathSizeLess::View(path, pixelWidth, pixelHeight));
    if (found == svgs.end()) {
        if (failedSvgs.contains(path)) {
            return nullptr;
        }
        found = svgs.emplace(PathSizeKey{std::string(path), pixelWidth, pixelHeight},
                             LoadSvg(path, pixelWidth, pixelHeight))
                    .first;
    }
    return found->second.Empty() ? nullptr : &found->second;
}

TintedTexture* Renderer::Shape(ImageShape shape, int pixelWidth, int pixelHeight, int radius,
                               int outline)
{
    if (shape == ImageShape::Sprite || pixelWidth <= 0 || pixelHeight <= 0) {
        return nullptr;
    }
    const ShapeKey key{shape, pixelWidth, pixelHeight, radius, outline};
    auto found = shapes.find(key);
    if (found == shapes.end()) {
        std::string document = ShapeSvg(shape, pixelWidth, pixelHeight, radius, outline);
        TintedTexture picture([document = std::move(document), pixelWidth, pixelHeight] {
            return RasteriseSvg(
                SDL_RWFromConstMem(document.data(), static_cast<int>(document.size())), pixelWidth,
                pixelHeight);
        });
        found = shapes.emplace(key, std::move(picture)).first;
    }
    return found->second.Empty() ? nullptr : &found->second;
}

GlyphCache* Renderer::Glyphs(std::string_view font, int size, int outline)
{
    TTF_Font* opened = resources.Font(font, size, outline);
    if (!opened) {
        return nullptr;
    }
    auto& cache = glyphCaches[opened];
    if (!cache) {
        cache = std::make_unique<GlyphCache>(opened);
    }
    return cache.get();
}

TextureHandle Renderer::CreateTexture(SDL_Surface* surface)
{
    TextureHandle texture(SDL_CreateTextureFromSurface(renderer, surface));
    if (!texture) {
        Log::Error(std::string("Renderer: cannot create a texture: ") + SDL_GetError());
        return texture;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    ++texturesCreated;
    return texture;
}

float Renderer::PixelScale() const
{
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    return scaleX > 0 ? scaleX : 1.0f;
}

int Renderer::RasterSize(float length, float scale) const
{
    return std::max(
        1, static_cast<int>(std::ceil(length * SteppedScale(scale) * PixelScale() - 0.01f)));
}

int Renderer::OutputPixels(int canvasPixels) const
{
    return static_cast<int>(std::lround(static_cast<float>(canvasPixels) * PixelScale()));
}

} // namespace engine
