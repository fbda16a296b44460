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

bool CoversCanvas(const Rect& box)
{
    return box.x <= 0 && box.y <= 0 && box.x + box.width >= static_cast<float>(kCanvasWidth) &&
           box.y + box.height >= static_cast<float>(kCanvasHeight);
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
    // Numbers the frame's commands and finds a full-screen dim among them.
    FrameSignature(engine);
    DrawSignedFrame(engine);
}

void Renderer::DrawSignedFrame(Engine& engine)
{
    modulatedCopies = 0;
    ++frames;
    // The layers of groups gone with their scene give their pixels back.
    for (Layer& layer : layers) {
        if (layer.texture && !layer.group) {
            layer = Layer{};
        }
    }
    scaledCopies = 0;
    const SDL_Color clear{ToByte(clearColor.r), ToByte(clearColor.g), ToByte(clearColor.b),
                          ToByte(clearColor.a)};
    letterbox = FindLetterbox();
    barPieces.clear();
    backdrop.BeginFrame(renderer, PixelScale(), clear);
    DrawGraphics(engine);
    backdrop.EndFrame(renderer);
    // Repaired, the bars still show the frame before.
    if (letterbox && (!barPieces.empty() || backdrop.RepairedOutput())) {
        DrawBars();
    }
    letterbox.reset();
}

std::optional<Renderer::Letterbox> Renderer::FindLetterbox() const
{
    int logicalWidth = 0, logicalHeight = 0, width = 0, height = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalWidth, &logicalHeight);
    if (logicalWidth == 0 || SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
        return std::nullopt;
    }
    // As SDL places it: the scaled canvas rounded down to whole pixels, centred. The viewport SDL
    // reports is in canvas units rounded down, which would leave a seam of a pixel.
    const float scale = PixelScale();
    const int canvasWidth = static_cast<int>(std::floor(kCanvasWidth * scale));
    const int canvasHeight = static_cast<int>(std::floor(kCanvasHeight * scale));
    const SDL_Rect canvas{(width - canvasWidth) / 2, (height - canvasHeight) / 2, canvasWidth,
                          canvasHeight};
    if (canvas.x <= 0 && canvas.y <= 0) {
        return std::nullopt;
    }
    return Letterbox{canvas, width, height, scale};
}

void Renderer::ExtendIntoBars(const Rect& box, SDL_Color colour)
{
    const Letterbox& bars = *letterbox;
    const SDL_Rect& canvas = bars.canvas;
    const auto toPixels = [&bars](float at, int origin) {
        return origin + static_cast<int>(std::lround(at * bars.scale));
    };
    const int left = box.x <= 0 ? 0 : toPixels(box.x, canvas.x);
    const int top = box.y <= 0 ? 0 : toPixels(box.y, canvas.y);
    const int right = box.x + box.width >= kCanvasWidth ? bars.targetWidth
                                                        : toPixels(box.x + box.width, canvas.x);
    const int bottom = box.y + box.height >= kCanvasHeight ? bars.targetHeight
                                                           : toPixels(box.y + box.height, canvas.y);
    // Side pieces take the corners, so a translucent dim is laid once everywhere.
    const int canvasRight = canvas.x + canvas.w, canvasBottom = canvas.y + canvas.h;
    const int innerLeft = std::max(left, canvas.x), innerRight = std::min(right, canvasRight);
    const SDL_Rect pieces[] = {
        {left, top, canvas.x - left, bottom - top},
        {canvasRight, top, right - canvasRight, bottom - top},
        {innerLeft, top, innerRight - innerLeft, canvas.y - top},
        {innerLeft, canvasBottom, innerRight - innerLeft, bottom - canvasBottom}};
    for (const SDL_Rect& piece : pieces) {
        if (piece.w > 0 && piece.h > 0) {
            barPieces.push_back({piece, colour});
        }
    }
}

void Renderer::DrawBars()
{
    // The bars are drawn in the target's own pixels over all of it; setting the logical size
    // again has SDL put the canvas back as it was.
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetScale(renderer, 1, 1);
    if (backdrop.RepairedOutput()) {
        ClearBars();
    }
    for (const BarPiece& piece : barPieces) {
        SDL_SetRenderDrawBlendMode(renderer, piece.colour.a == 255 ? SDL_BLENDMODE_NONE
                                                                   : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, piece.colour.r, piece.colour.g, piece.colour.b,
                               piece.colour.a);
        SDL_RenderFillRect(renderer, &piece.rect);
    }
    SDL_RenderSetLogicalSize(renderer, kCanvasWidth, kCanvasHeight);
}

void Renderer::ClearBars()
{
    const Letterbox& bars = *letterbox;
    const SDL_Rect& canvas = bars.canvas;
    const SDL_Rect around[] = {
        {0, 0, bars.targetWidth, canvas.y},
        {0, canvas.y + canvas.h, bars.targetWidth, bars.targetHeight - canvas.y - canvas.h},
        {0, canvas.y, canvas.x, canvas.h},
        {canvas.x + canvas.w, canvas.y, bars.targetWidth - canvas.x - canvas.w, canvas.h}};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, ToByte(clearColor.r), ToByte(clearColor.g),
                           ToByte(clearColor.b), ToByte(clearColor.a));
    for (const SDL_Rect& bar : around) {
        if (bar.w > 0 && bar.h > 0) {
            SDL_RenderFillRect(renderer, &bar);
        }
    }
}

std::uint64_t Renderer::FrameSignature(Engine& engine)
{
    // The textures signed must be the ones drawn.
    DropRastersOnNewScale();
    signature = kSignatureBasis;
    commandSignature = kSignatureBasis;
    signing = true;
    backdrop.BeginSigning();
    Sign(clearColor);
    const int modulated = modulatedCopies;
    DrawGraphics(engine);
    modulatedCopies = modulated;
    signing = false;
    // What was signed after the last command (a clip) counts too.
    FoldCommandSignature();
    return signature;
}

void Renderer::DrawGraphics(Engine& engine)
{
    walker.Walk(engine, [this](const WalkNode& node) {
        if (node.alpha <= 0 || (node.clip && !node.world.Bounds(node.rect).Overlaps(*node.clip))) {
            return true;
        }
        FadeGroup* group = node.object->GetComponent<FadeGroup>();
        if (group && group->flattenWhileFaded && group->Enabled()) {
            if (group->alpha < 1) {
                DrawFlattened(node, *group);
                return false;
            }
            LayerOf(*group).current = false;
        }
        ClipTo(node.clip);
        DrawGraphics(node, node.world, node.alpha);
        return true;
    });
    ClipTo(nullptr);
}

void Renderer::DrawGraphics(const WalkNode& node, const Affine& world, float alpha)
{
    for (const auto& component : node.object->Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        // Every part of a graphic is faded by its colour's alpha: a transparent one has nothing
        // to lay out or rasterise.
        if (graphic && graphic->Enabled() && graphic->color.a > 0) {
            graphic->Draw(*this, world, node.rect, alpha);
        }
    }
}

Rect Renderer::LayerBox(const WalkNode& node)
{
    // A margin for what reaches past the group's own box (outlines, highlights, shadows).
    constexpr float kMargin = 24;
    const Rect bounds = node.world.Bounds(node.rect);
    return {bounds.x - kMargin, bounds.y - kMargin, bounds.width + 2 * kMargin,
            bounds.height + 2 * kMargin};
}

Renderer::Layer& Renderer::LayerOf(FadeGroup& group)
{
    Layer* free = nullptr;
    for (Layer& layer : layers) {
        if (layer.group.Get() == &group) {
            return layer;
        }
        free = !free && !layer.group ? &layer : free;
    }
    if (!free) {
        free = &layers.emplace_back();
    }
    *free = Layer{};
    free->group = &group;
    return *free;
}

void Renderer::DrawFlattened(const WalkNode& node, FadeGroup& group)
{
    if (signing) {
        // What the layer shows, not the layer: painting it now would fill it with nothing.
        Sign(node.alpha);
        const auto sign = [this](const WalkNode& inner) {
            DrawGraphics(inner, inner.world, inner.alpha);
        };
        ClipTo(node.clip);
        // Drawn, it is one copy of the layer.
        painting = true;
        sign(node);
        SceneWalker::WalkChildren(node, sign);
        painting = false;
        CountSigned(OutwardPixels(LayerBox(node)), false);
        return;
    }
    if (backdrop.NextHidden()) {
        SkipCommand();
        return;
    }
    const Rect box = LayerBox(node);
    const float scale = PixelScale();
    const int width = static_cast<int>(std::ceil(box.width * scale));
    const int height = static_cast<int>(std::ceil(box.height * scale));
    if (width <= 0 || height <= 0) {
        SkipCommand();
        return;
    }
    Layer& layer = LayerOf(group);
    const bool stale = !layer.current || frames - layer.drawnAt >= kLayerRefresh;
    if (stale || layer.width != width || layer.height != height) {
        PaintLayer(layer, node, box, width, height);
    }
    if (!layer.texture) {
        SkipCommand();
        return;
    }
    // Moved since it was drawn (a list scrolling): the layer goes where the group is now.
    const Rect target{box.x, box.y, static_cast<float>(width) / scale,
                      static_cast<float>(height) / scale};
    ClipTo(node.clip);
    Copy(layer.texture.get(), Affine{}, target, {255, 255, 255, ToByte(node.alpha)}, width, height);
}

void Renderer::PaintLayer(Layer& layer, const WalkNode& node, const Rect& box, int width,
                          int height)
{
    ClipTo(nullptr);
    if (!layer.texture || layer.width != width || layer.height != height) {
        layer.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_TARGET, width, height));
        ++texturesCreated;
        layer.width = width;
        layer.height = height;
        if (!layer.texture) {
            Log::Error(std::string("Renderer: cannot create a layer: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(layer.texture.get(), SDL_BLENDMODE_BLEND);
    }
    const float scale = PixelScale();
    const Affine shift{1, 0, 0, 1, -box.x, -box.y};
    SDL_SetRenderTarget(renderer, layer.texture.get());
    SDL_RenderSetScale(renderer, scale, scale);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // The layer holds the subtree unfaded; the group's own fade is applied when it is copied.
    const float groupAlpha = node.alpha;
    const auto draw = [this, &shift, groupAlpha](const WalkNode& inner) {
        if (inner.alpha > 0) {
            DrawGraphics(inner, shift * inner.world, inner.alpha / groupAlpha);
        }
    };
    painting = true;
    draw(node);
    SceneWalker::WalkChildren(node, draw);
    painting = false;
    // Drawing over transparent pixels leaves their colours multiplied by their coverage: divided
    // back out, the edges and shadows blend as they would have drawn directly.
    layerPixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           layerPixels.data(), width * 4) == 0;
    // Back to what the frame is drawn on: the output, or the texture under a dim.
    SDL_SetRenderTarget(renderer, backdrop.Target());
    if (backdrop.Target()) {
        SDL_RenderSetScale(renderer, scale, scale);
    }
    if (read) {
        for (Uint32& pixel : layerPixels) {
            const Uint32 a = pixel >> 24;
            if (a != 0 && a != 255) {
                const auto straight = [a](Uint32 c) {
                    return std::min<Uint32>(255, (c * 255 + a / 2) / a);
                };
                pixel = (a << 24) | (straight((pixel >> 16) & 0xFF) << 16) |
                        (straight((pixel >> 8) & 0xFF) << 8) | straight(pixel & 0xFF);
            }
        }
        SDL_UpdateTexture(layer.texture.get(), nullptr, layerPixels.data(), width * 4);
    }
    layer.drawnAt = frames;
    layer.current = true;
}

void Renderer::DropRastersOnNewScale()
{
    const float scale = PixelScale();
    if (scale == rasterScale) {
        return;
    }
    rasterScale = scale;
    shine.Forget();
    backdrop.Forget();
    svgs.clear();
    shapes.clear();
    glyphCaches.clear();
}

void Renderer::ClipTo(const Rect* clip)
{
    if (signing) {
        Sign(clip ? *clip : Rect{-1, -1, -1, -1});
        signedClip = clip != nullptr;
        if (clip) {
            // Where SDL clips on the output.
            const SDL_Rect box = CanvasClip(*clip);
            const double scale = PixelScale();
            const auto pixels = [scale](int units) {
                return static_cast<int>(std::floor(static_cast<double>(units) * scale));
            };
            signedClipPixels = {pixels(box.x), pixels(box.y), pixels(box.w), pixels(box.h)};
        }
        return;
    }
    if (!painting && backdrop.NextCopied()) {
        return;
    }
    if (!clip) {
        if (clipping) {
            SDL_RenderSetClipRect(renderer, nullptr);
            clipping = false;
        }
        return;
    }
    const SDL_Rect box = CanvasClip(*clip);
    if (clipping && SDL_RectEquals(&box, &clipBox)) {
        return;
    }
    SDL_RenderSetClipRect(renderer, &box);
    clipping = true;
    clipBox = box;
}

SDL_Rect Renderer::CanvasClip(const Rect& clip)
{
    const int left = static_cast<int>(std::floor(clip.x));
    const int top = static_cast<int>(std::floor(clip.y));
    return {left, top, static_cast<int>(std::ceil(clip.x + clip.width)) - left,
            static_cast<int>(std::ceil(clip.y + clip.height)) - top};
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
    Copy(choice.texture, world, rect, modulation, picture.Width(), picture.Height(), choice.hollow);
}

void Renderer::Copy(SDL_Texture* texture, const Affine& world, const Rect& rect,
                    SDL_Color modulation, int texelWidth, int texelHeight, const SDL_Rect& hollow)
{
    if (signing) {
        Sign(texture);
        Sign(world);
        Sign(rect);
        Sign(modulation);
        SignCopyBox(world, rect, texelWidth, texelHeight);
        return;
    }
    const auto issue = [&] {
        IssueCopy(texture, world, rect, modulation, texelWidth, texelHeight, hollow);
    };
    if (painting) {
        issue();
        return;
    }
    DrawCommand(issue);
}

void Renderer::SignCopyBox(const Affine& world, const Rect& rect, int texelWidth, int texelHeight)
{
    const bool upright = !world.HasRotation() && world.a > 0 && world.d > 0;
    if (!upright && !IsHalfTurn(world)) {
        // SDL turns the picture into a surface of its own, a pixel or two past the exact bounds;
        // between letterbox bars on an output of another scale it puts that surface off them
        // (it scales the bars' offset too), so it may land anywhere within its clip.
        constexpr SDL_Rect kAnywhere{-(1 << 20), -(1 << 20), 1 << 21, 1 << 21};
        const bool astray = PixelScale() != 1 && FindLetterbox();
        CountSigned(astray ? kAnywhere : OutwardPixels(world.Bounds(rect), 4), true);
        return;
    }
    // Where CopyUnturned puts it, give or take a pixel.
    const Rect box = world.Bounds(rect);
    const float scale = PixelScale();
    const int width = LengthPixels(box.width, texelWidth, scale);
    const int height = LengthPixels(box.height, texelHeight, scale);
    const SDL_Rect pixels{StartPixel(box.x, scale) - 1, StartPixel(box.y, scale) - 1, width + 2,
                          height + 2};
    CountSigned(pixels, width != texelWidth || height != texelHeight);
}

SDL_Rect Renderer::OutwardPixels(const Rect& box, int margin) const
{
    const float scale = PixelScale();
    const int left = static_cast<int>(std::floor(box.x * scale)) - margin;
    const int top = static_cast<int>(std::floor(box.y * scale)) - margin;
    return {left, top, static_cast<int>(std::ceil((box.x + box.width) * scale)) + margin - left,
            static_cast<int>(std::ceil((box.y + box.height) * scale)) + margin - top};
}

void Renderer::IssueCopy(SDL_Texture* texture, const Affine& world, const Rect& rect,
                         SDL_Color modulation, int texelWidth, int texelHeight,
                         const SDL_Rect& hollow)
{
    SDL_SetTextureColorMod(texture, modulation.r, modulation.g, modulation.b);
    SDL_SetTextureAlphaMod(texture, modulation.a);
    modulatedCopies += (modulation.r & modulation.g & modulation.b & modulation.a) != 255 ? 1 : 0;
    if (!world.HasRotation() && world.a > 0 && world.d > 0) {
        CopyUnturned(texture,
                     {world.a * rect.x + world.tx, world.d * rect.y + world.ty,
                      world.a * rect.width, world.d * rect.height},
                     texelWidth, texelHeight, hollow);
        return;
    }
    if (IsHalfTurn(world)) {
        CopyUnturned(texture, world.Bounds(rect), texelWidth, texelHeight, hollow);
        return;
    }
    const Vector2 centre = world.Apply(rect.Center());
    const float width = rect.width * world.ScaleX();
    const float height = rect.height * world.ScaleY();
    const SDL_FRect target{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    // A mirrored matrix turns by the angle of its x axis with the y axis flipped.
    const bool mirrored = world.a * world.d - world.b * world.c < 0;
    SDL_RenderCopyExF(renderer, texture, nullptr, &target, world.RotationDegrees(), nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Renderer::CopyUnturned(SDL_Texture* texture, const Rect& box, int texelWidth, int texelHeight,
                            const SDL_Rect& hollow)
{
    const float scale = PixelScale();
    const int width = LengthPixels(box.width, texelWidth, scale);
    const int height = LengthPixels(box.height, texelHeight, scale);
    const bool scaled = width != texelWidth || height != texelHeight;
    scaledCopies += scaled ? 1 : 0;
    const SDL_Point start{StartPixel(box.x, scale), StartPixel(box.y, scale)};
    if (!scaled && hollow.w > 0 && hollow.h > 0) {
        CopyAroundHollow(texture, start, texelWidth, texelHeight, hollow);
        return;
    }
    const SDL_FRect target{CanvasOf(start.x, scale), CanvasOf(start.y, scale),
                           CanvasOf(width, scale), CanvasOf(height, scale)};
    SDL_RenderCopyF(renderer, texture, nullptr, &target);
}

void Renderer::CopyAroundHollow(SDL_Texture* texture, SDL_Point start, int texelWidth,
                                int texelHeight, const SDL_Rect& hollow)
{
    const float scale = PixelScale();
    const int right = hollow.x + hollow.w, bottom = hollow.y + hollow.h;
    const SDL_Rect around[] = {{0, 0, texelWidth, hollow.y},
                               {0, bottom, texelWidth, texelHeight - bottom},
                               {0, hollow.y, hollow.x, hollow.h},
                               {right, hollow.y, texelWidth - right, hollow.h}};
    for (const SDL_Rect& piece : around) {
        if (piece.w > 0 && piece.h > 0) {
            const SDL_FRect target{CanvasOf(start.x + piece.x, scale),
                                   CanvasOf(start.y + piece.y, scale), CanvasOf(piece.w, scale),
                                   CanvasOf(piece.h, scale)};
            SDL_RenderCopyF(renderer, texture, &piece, &target);
        }
    }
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
    if (signing) {
        Sign(world);
        Sign(rect);
        Sign(tint);
        Sign(opacity);
        CountSigned(OutwardPixels(box), false);
        if (!painting && !signedClip && opacity < 255 && CoversCanvas(box)) {
            backdrop.SignedDim();
        }
        return;
    }
    const auto fill = [&] {
        SDL_SetRenderDrawBlendMode(renderer,
                                   opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), opacity);
        const SDL_FRect target{box.x, box.y, box.width, box.height};
        SDL_RenderFillRectF(renderer, &target);
    };
    if (painting) {
        fill();
        return;
    }
    if (letterbox && !clipping) {
        ExtendIntoBars(box, {ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), opacity});
    }
    DrawCommand(fill);
}

void Renderer::DrawGeometry(TintedTexture& picture, std::span<const SDL_Vertex> vertices,
                            std::span<const int> indices)
{
    // White asks for the picture's own texture: the vertex colours tint it.
    const TintedTexture::Choice choice = picture.For(*this, SDL_Color{255, 255, 255, 255});
    if (!choice.texture || indices.empty()) {
        return;
    }
    if (signing) {
        // The vertices move (particles) while the texture stays: they are what changes.
        Sign(choice.texture);
        for (const SDL_Vertex& vertex : vertices) {
            Sign(vertex);
        }
        for (const int index : indices) {
            Sign(index);
        }
        CountSigned(OutwardPixels(VertexBounds(vertices)), true);
        return;
    }
    const auto issue = [&] {
        // A copy elsewhere may have left modulation on the texture; the vertex colours must act
        // alone.
        SDL_SetTextureColorMod(choice.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(choice.texture, 255);
        SDL_RenderGeometry(renderer, choice.texture, vertices.data(),
                           static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    };
    if (painting) {
        issue();
        return;
    }
    DrawCommand(issue);
}

void Renderer::CountSigned(const SDL_Rect& box, bool whole)
{
    if (painting) {
        return;
    }
    SDL_Rect reach = box;
    if (signedClip && !SDL_IntersectRect(&box, &signedClipPixels, &reach)) {
        reach = {0, 0, 0, 0};
    }
    // On an output larger than the canvas a clip in canvas units cannot always be met exactly
    // within a damaged rectangle (DamageRegion::ClipWithin): such a command is drawn whole.
    const bool clippedAtScale = signedClip && PixelScale() > 1;
    backdrop.Signed(reach, commandSignature, whole || clippedAtScale);
    FoldCommandSignature();
}

void Renderer::FoldCommandSignature()
{
    const std::uint64_t command = commandSignature;
    commandSignature = kSignatureBasis;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&command);
    for (std::size_t i = 0; i < sizeof command; ++i) {
        signature = (signature ^ bytes[i]) * kSignaturePrime;
    }
}

template <class Issue> void Renderer::DrawCommand(const Issue& issue)
{
    if (!backdrop.Hidden()) {
        issue();
    }
    else if (backdrop.Repairing()) {
        Repair(issue);
    }
    backdrop.AfterCommand(renderer);
}

template <class Issue> void Renderer::Repair(const Issue& issue)
{
    if (backdrop.RepairsWhole()) {
        issue();
        return;
    }
    bool clipped = false;
    for (const DamageRegion::Piece& piece : backdrop.RepairPieces()) {
        if (!backdrop.RepairReaches(piece)) {
            continue;
        }
        const std::optional<SDL_Rect> clip =
            clipping ? backdrop.ClipWithin(piece, clipBox) : piece.canvas;
        if (!clip) {
            continue;
        }
        SDL_RenderSetClipRect(renderer, &*clip);
        clipped = true;
        issue();
    }
    if (clipped) {
        SDL_RenderSetClipRect(renderer, clipping ? &clipBox : nullptr);
    }
}

void Renderer::SkipCommand()
{
    backdrop.Hidden();
    backdrop.AfterCommand(renderer);
}

Rect Renderer::VertexBounds(std::span<const SDL_Vertex> vertices)
{
    if (vertices.empty()) {
        return {0, 0, 0, 0};
    }
    float left = vertices[0].position.x, right = left;
    float top = vertices[0].position.y, bottom = top;
    for (const SDL_Vertex& vertex : vertices) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
        top = std::min(top, vertex.position.y);
        bottom = std::max(bottom, vertex.position.y);
    }
    return {left, top, right - left, bottom - top};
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
    return Counted(TextureHandle(SDL_CreateTextureFromSurface(renderer, surface)));
}

TextureHandle Renderer::Counted(TextureHandle texture)
{
    if (!texture) {
        Log::Error(std::string("Renderer: cannot create a texture: ") + SDL_GetError());
        return texture;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    ++texturesCreated;
    return texture;
}

TextureHandle Renderer::CreateStreamingTexture(int width, int height)
{
    return Counted(TextureHandle(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                   SDL_TEXTUREACCESS_STREAMING, width, height)));
}

void Renderer::DrawOverlay(SDL_Texture* texture, const Affine& world, const Rect& rect, float alpha,
                           int texelWidth, int texelHeight)
{
    const Uint8 opacity = ToByte(alpha);
    if (opacity > 0 && !OffCanvas(world, rect)) {
        Copy(texture, world, rect, SDL_Color{255, 255, 255, opacity}, texelWidth, texelHeight);
    }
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
