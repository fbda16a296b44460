/*
 * Draws a frame in two walks over the same drawing code. FrameSignature walks first with signing
 * set: pictures are made or looked up, and what would be drawn is hashed and reported to the
 * backdrop command by command. DrawSignedFrame walks again and issues the copies and fills, with
 * the backdrop deciding command by command what is drawn, repaired or left out. Both walks must
 * therefore meet the same commands in the same order, and one given up while drawing still goes
 * through SkipCommand. Pictures live in maps keyed by their size in output pixels, so a new output
 * scale empties them, and with workers the old ones stand in until the new are ready.
 */
#include "engine/renderer.h"

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/frame_demand.h"
#include "engine/graphic.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/shape_art.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

// The clamp comes first because a value outside 0 to 1 would not fit the byte. Adding a half
// rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128.
Uint8 ToByte(float unit)
{
    return static_cast<Uint8>(std::clamp(unit, 0.0f, 1.0f) * 255.0f + 0.5f);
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
    // At scale 1.5 a length of 100.3 is 150.45 pixels: a texture of 151 is within one pixel and
    // gives 151, while one of 160 is not, and the length becomes 150, a scaled copy.
    const float pixels = length * pixelScale;
    return std::abs(pixels - static_cast<float>(texels)) <= 1.0f ? texels
                                                                 : static_cast<int>(pixels);
}

// A copy's length on the output: a stand-in's pieces are spread over whole pixels and keep them.
int CopyLength(float length, int texels, float pixelScale, bool snap)
{
    return snap ? LengthPixels(length, texels, pixelScale)
                : static_cast<int>(std::lround(length * pixelScale));
}

// SDL multiplies a copy's canvas rectangle by the output scale and truncates it towards zero:
// the middle of the pixel wanted lands on it whatever the float rounding of the product.
float CanvasOf(int pixels, float pixelScale)
{
    // Pixel 7 at scale 1.5 becomes 7.5 / 1.5 = 5, which SDL turns back into 7.5 and truncates to
    // 7. Negative pixels lean the other way, as truncation goes towards zero: -3 becomes -3.5 and
    // ends at -3.
    return (static_cast<float>(pixels) + (pixels < 0 ? -0.5f : 0.5f)) / pixelScale;
}

// Scales are rounded up to quarter steps of an octave, so a pulsing button reuses a few textures
// instead of making one per frame.
float SteppedScale(float scale)
{
    // A scale of 1.1 has a log2 of about 0.1375, or 0.55 quarter steps, rounded up to one step:
    // 2^0.25, about 1.19. The small amount taken off before rounding up keeps a scale already on a
    // step from climbing to the next one through float error.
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

// Numbers start at 1 and go up with each renderer made, so a renderer created at the address of a
// destroyed one still has another id.
unsigned NextRendererId()
{
    static unsigned counter = 0;
    return ++counter;
}

} // namespace

// Gives the maker that Await calls for sliced pictures. Its return type is deduced from the body,
// so the definition has to stand above the functions that call it; the same holds for Whole.
auto Renderer::Slicer() const
{
    return [this](const RasterCache::Key& picture, SurfaceHandle pixels, bool fresh) {
        return SliceAndKeep(picture, std::move(pixels), fresh);
    };
}

// Gives the maker that Await calls for pictures drawn whole. The flag fresh tells pixels just
// rasterised from pixels found in the cache, so that only the former are written to it.
auto Renderer::Whole(TintedTexture::Rasteriser again) const
{
    return [this, again = std::move(again)](const RasterCache::Key& picture, SurfaceHandle pixels,
                                            bool fresh) {
        SurfaceHandle argb = TintedTexture::Argb8888(std::move(pixels));
        if (!argb) {
            // Without pixels to start from, the picture is built from its rasteriser alone.
            return TintedTexture(again);
        }
        if (fresh && rasters) {
            // The overload that copies is needed here, because the same pixels go on into the
            // texture below.
            rasters->Store(picture, *argb);
        }
        return TintedTexture(std::move(argb), again);
    };
}

// The cache may be null: the functions that use it test rasters first and then rasterise without
// keeping anything.
Renderer::Renderer(SDL_Renderer* sdlRenderer, Resources& assets, RasterCache* cache)
    : renderer(sdlRenderer), resources(assets), rasters(cache), id(NextRendererId())
{
}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(Engine& engine)
{
    // Numbers the frame's commands and finds a full-screen dim among them.
    FrameSignature(engine);
    DrawSignedFrame(engine);
}

// FrameSignature must have run for this frame just before, as the backdrop goes by the commands
// signed there. The frame number raised here is the clock for the rest: pictures and the layer are
// stamped with it when used, and LetUnusedGo compares those stamps with it.
void Renderer::DrawSignedFrame(Engine& engine)
{
    modulatedCopies = 0;
    ++frames;
    scaledCopies = 0;
    const SDL_Color clear{ToByte(clearColor.r), ToByte(clearColor.g), ToByte(clearColor.b),
                          ToByte(clearColor.a)};
    // Found before the walk because FillBox looks at it to decide whether a fill goes on into the
    // bars; the pieces it gathers are drawn by DrawBars once the canvas is finished.
    letterbox = FindLetterbox();
    barPieces.clear();
    backdrop.BeginFrame(renderer, PixelScale(), clear);
    DrawGraphics(engine);
    backdrop.EndFrame(renderer);
    // The layer is only worth its pixels (a card's are over a megabyte) while a group is drawn
    // faded: once groups are gone, shown unfaded or out of sight, it goes.
    if (layer.texture && layer.usedAt != frames) {
        layer = Layer{};
        // Swapping with an empty vector gives the memory back, where clear would keep the
        // capacity.
        std::vector<Uint32>().swap(layerPixels);
    }
    // Repaired, the bars still show the frame before.
    if (letterbox && (!barPieces.empty() || backdrop.RepairedOutput())) {
        DrawBars();
    }
    letterbox.reset();
}

// A 1080 x 1920 canvas on a 1920 x 1080 output has scale 0.5625: its width of 607.5 becomes 607,
// placed at (1920 - 607) / 2 = 656, with no bar above or below. There is no letterbox without a
// logical size, when the output size cannot be read, or when the spare room is under two pixels
// both ways, since a single one halves to 0.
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

// Sides of the box that reach the canvas edge go on to the edge of the output, the others stay
// where they are. With a canvas 607 wide at x 656 on a 1920 x 1080 output, a box over the whole
// canvas gives a left piece of 656 pixels and a right one from 1263, 657 wide; the top and bottom
// pieces have no height. Must be called only while letterbox is set.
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
    // A width or height of zero or less means that the box does not reach into that bar.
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
    // Old bars have to go before the new pieces are laid, or a translucent piece would add up with
    // the one from the frame before. The pieces then follow in the order their fills were met, so
    // a dim lands over the background it darkens.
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

// The top and bottom strips take the full width and the side strips only the canvas's height, so
// the four never overlap. Blending is off so that the clear colour replaces what was there even
// when its own alpha is below 1.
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

// Walks the scene with signing set, so the helpers below hash their arguments and return before
// they draw. Textures are still made during this walk, because their addresses are part of what is
// signed. The hash of one command gathers in commandSignature and is folded into signature when
// the command ends, which lets the backdrop compare commands one by one while the caller gets one
// value for the frame.
std::uint64_t Renderer::FrameSignature(Engine& engine)
{
    // The textures signed must be the ones drawn.
    DropRastersOnNewScale();
    // Must come before anything is signed: a picture let go afterwards would leave the address of
    // a destroyed texture in the signature.
    LetUnusedGo(engine.ScenesActivated());
    signature = kSignatureBasis;
    commandSignature = kSignatureBasis;
    signing = true;
    backdrop.BeginSigning();
    Sign(clearColor);
    // A picture taking its stand-in's place may get the texture address of one let go.
    Sign(rasterGeneration);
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
    // Returning true lets the walk go on to the children, false keeps it out of the subtree. A
    // node whose own box is outside its clip still returns true, since a child may lie outside its
    // parent's rectangle and be visible. A flattened group returns false because DrawFlattened has
    // walked its children already. At a group alpha of 1 no layer is needed and the group is drawn
    // like any other node.
    walker.Walk(engine, [this](const WalkNode& node) {
        if (node.alpha <= 0 || (node.clip && !node.world.Bounds(node.rect).Overlaps(*node.clip))) {
            return true;
        }
        FadeGroup* group = node.object->GetComponent<FadeGroup>();
        if (group && group->flattenWhileFaded && group->Enabled()) {
            if (group->alpha < 1) {
                DrawFlattened(node);
                return false;
            }
        }
        ClipTo(node.clip);
        DrawGraphics(node, node.world, node.alpha);
        return true;
    });
    // The last node's clip must not stay on for what follows the walk, such as the backdrop's end
    // of frame and the bars.
    ClipTo(nullptr);
}

// The matrix and alpha are passed apart from the node so that PaintLayer can draw the same node
// moved into the layer and without the group's fade.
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

// Bounds at 100, 200 of 300 x 400 give a box at 76, 176 of 348 x 448. The signing walk and the
// drawing both take the box from here, so the area reported is the one the layer is copied to.
Rect Renderer::LayerBox(const WalkNode& node)
{
    // A margin for what reaches past the group's own box (outlines, highlights, shadows).
    constexpr float kMargin = 24;
    const Rect bounds = node.world.Bounds(node.rect);
    return {bounds.x - kMargin, bounds.y - kMargin, bounds.width + 2 * kMargin,
            bounds.height + 2 * kMargin};
}

// A faded group is one command in both walks, however many graphics it holds. Signing hashes the
// contents and counts once; drawing ends either in one Copy of the layer or in SkipCommand.
void Renderer::DrawFlattened(const WalkNode& node)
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
    // Asked before the layer is painted, so a group that will not be seen costs neither the
    // painting nor the reading back of its pixels.
    if (backdrop.NextHidden()) {
        SkipCommand();
        return;
    }
    const Rect box = LayerBox(node);
    const float scale = PixelScale();
    // Rounded up so that a partly covered last pixel has room. A width of 101 at scale 1.5 is
    // 151.5 and takes 152 pixels; the target below is then 152 / 1.5 wide, which comes out as 152
    // pixels again, and the copy stays a plain unscaled one.
    const int width = static_cast<int>(std::ceil(box.width * scale));
    const int height = static_cast<int>(std::ceil(box.height * scale));
    if (width <= 0 || height <= 0) {
        SkipCommand();
        return;
    }
    if (!PaintLayer(node, box, width, height)) {
        SkipCommand();
        return;
    }
    // Marks the layer as used in this frame, without which DrawSignedFrame would free it at the
    // end.
    layer.usedAt = frames;
    const Rect target{box.x, box.y, static_cast<float>(width) / scale,
                      static_cast<float>(height) / scale};
    // The texture may be larger than this group, having grown for another, so only the corner just
    // painted is copied.
    const SDL_Rect painted{0, 0, width, height};
    ClipTo(node.clip);
    Copy(layer.texture.get(), Affine{}, target, {255, 255, 255, ToByte(node.alpha)}, width, height,
         CopySource{.part = &painted});
}

// Paints the group's subtree into the shared layer and leaves the renderer on the frame's target
// again. The texture only grows: one of 500 x 300 asked for 400 x 600 becomes 500 x 600, so groups
// of different shapes do not keep replacing it. False means that there is no texture, and then
// nothing was painted.
bool Renderer::PaintLayer(const WalkNode& node, const Rect& box, int width, int height)
{
    // The group's own clip is put on when the layer is copied, not while it is painted.
    ClipTo(nullptr);
    if (!layer.texture || layer.width < width || layer.height < height) {
        layer.width = std::max(layer.width, width);
        layer.height = std::max(layer.height, height);
        layer.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_TARGET, layer.width, layer.height));
        ++texturesCreated;
        if (!layer.texture) {
            Log::Error(std::string("Renderer: cannot create a layer: ") + SDL_GetError());
            layer = Layer{};
            return false;
        }
        SDL_SetTextureBlendMode(layer.texture.get(), SDL_BLENDMODE_BLEND);
    }
    // Read before the target changes, since SDL starts a texture target at scale 1 and PixelScale
    // would then report that. Setting the same scale on the layer below makes its pixels match the
    // output's.
    const float scale = PixelScale();
    // Moves the corner of the box to the layer's origin: with a box at 76, 176, a point at 100,
    // 200 lands at 24, 24.
    const Affine shift{1, 0, 0, 1, -box.x, -box.y};
    SDL_SetRenderTarget(renderer, layer.texture.get());
    SDL_RenderSetScale(renderer, scale, scale);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // The layer holds the subtree unfaded; the group's own fade is applied when it is copied.
    const float groupAlpha = node.alpha;
    // A child's alpha already includes the group's. With the group at 0.5 and a child at half of
    // that, 0.25 / 0.5 draws the child at 0.5, and the copy of the layer brings it back to 0.25.
    // The divisor is above zero, as the walk passes over nodes without alpha before it gets to
    // flattening.
    const auto draw = [this, &shift, groupAlpha](const WalkNode& inner) {
        if (inner.alpha > 0) {
            DrawGraphics(inner, shift * inner.world, inner.alpha / groupAlpha);
        }
    };
    // While painting is set, copies and fills are issued at once and do not pass through the
    // backdrop, whose count knows only the layer's one command.
    painting = true;
    draw(node);
    SceneWalker::WalkChildren(node, draw);
    painting = false;
    // Drawing over transparent pixels leaves their colours multiplied by their coverage: divided
    // back out, the edges and shadows blend as they would have drawn directly. A band of rows at
    // a time, so the pixels read back are a band's, not the whole layer's (a card's is megabytes).
    const int bandRows = std::min(height, kLayerBandRows);
    layerPixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(bandRows));
    for (int top = 0; top < height; top += bandRows) {
        const SDL_Rect band{0, top, width, std::min(bandRows, height - top)};
        if (SDL_RenderReadPixels(renderer, &band, SDL_PIXELFORMAT_ARGB8888, layerPixels.data(),
                                 width * 4) != 0) {
            break;
        }
        for (Uint32& pixel :
             std::span(layerPixels)
                 .first(static_cast<std::size_t>(width) * static_cast<std::size_t>(band.h))) {
            // A white edge at half coverage reads back as alpha 128 and colour 128: (128 * 255 +
            // 64) / 128 gives 255, white again. Alpha 0 would divide by zero and 255 would change
            // nothing, so both are passed over. The limit of 255 catches a colour rounded above
            // its alpha: 130 over 128 would give 259.
            const Uint32 a = pixel >> 24;
            if (a != 0 && a != 255) {
                const auto straight = [a](Uint32 c) {
                    return std::min<Uint32>(255, (c * 255 + a / 2) / a);
                };
                pixel = (a << 24) | (straight((pixel >> 16) & 0xFF) << 16) |
                        (straight((pixel >> 8) & 0xFF) << 8) | straight(pixel & 0xFF);
            }
        }
        SDL_UpdateTexture(layer.texture.get(), &band, layerPixels.data(), width * 4);
    }
    // Back to what the frame is drawn on: the output, or the texture under a dim.
    SDL_SetRenderTarget(renderer, backdrop.Target());
    // For the output SDL brings back the scale it had, while a texture target starts at 1 again
    // and needs it set.
    if (backdrop.Target()) {
        SDL_RenderSetScale(renderer, scale, scale);
    }
    return true;
}

void Renderer::DropRastersOnNewScale()
{
    TakeRasterised();
    const float scale = PixelScale();
    if (scale == rasterScale) {
        return;
    }
    // While pictures are still awaited, the stand-ins of the scale before stay, and what was made
    // for the scale between goes.
    if (workers && !RastersAwaited()) {
        standIns = {rasterScale, std::move(svgs), std::move(shapes), std::move(slicedShapes),
                    std::move(slicedSvgs)};
    }
    // Jobs still running for the old scale are not cancelled. Their uses look for their key in
    // these sets, and finding it gone they drop the pixels instead of putting a picture of the
    // wrong size in the new maps.
    awaitedSvgs.clear();
    awaitedShapes.clear();
    awaitedSlicedSvgs.clear();
    awaitedSlicedShapes.clear();
    rasterScale = scale;
    shine.Forget();
    backdrop.Forget();
    // Needed in both cases: maps moved from are brought to a known empty state, and maps not moved
    // lose their pictures.
    svgs.clear();
    shapes.clear();
    slicedShapes.clear();
    slicedSvgs.clear();
    plainTile = TintedTexture{};
    glyphCaches.clear();
}

void Renderer::TakeRasterised()
{
    if (!workers) {
        return;
    }
    if (workers->TakeFinished()) {
        ++rasterGeneration;
    }
    if (standIns.Empty()) {
        return;
    }
    // Another frame is asked for while pictures are missing, because it is at the start of a frame
    // that finished ones are taken.
    if (RastersAwaited()) {
        FrameDemand::NextFrame();
        return;
    }
    // The shine keeps its bands by picture: those of the stand-ins go with them.
    standIns = {};
    shine.Forget();
    ++rasterGeneration;
}

// When signing, the clip goes into the hash and is remembered for CountSigned; a rectangle of -1s
// stands for no clip, so that losing a clip changes the signature too. When drawing, clipping and
// clipBox mirror what SDL has set: an equal clip costs no call, and Repair uses them to put the
// clip back after its own.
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

// Rounded outward to whole canvas units so that no partly covered unit is cut: x 10.4 with width
// 20.3 ends at 30.7, which gives left 10, right 31 and a width of 21.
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
    DrawPart(picture, nullptr, world, rect, tint, alpha, CopySource{});
}

void Renderer::DrawPart(TintedTexture& picture, const SDL_Rect* part, const Affine& world,
                        const Rect& rect, Color tint, float alpha, CopySource source)
{
    const SDL_Color colour{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
    const Uint8 opacity = ToByte(tint.a * alpha);
    // Tested before a texture is asked for, so a picture that is clear or off the canvas does not
    // have one made for this colour.
    if (picture.Empty() || opacity == 0 || OffCanvas(world, rect)) {
        return;
    }
    const TintedTexture::Choice choice = picture.For(*this, colour, IsHalfTurn(world));
    if (!choice.texture) {
        return;
    }
    // A baked texture already holds the tint and its alpha, so only the fade from outside is
    // applied to it. Otherwise the tint is given by modulation, with both alphas multiplied: a
    // tint at 0.5 faded by 0.5 gives a byte of 64.
    const SDL_Color modulation = choice.baked ? SDL_Color{255, 255, 255, ToByte(alpha)}
                                              : SDL_Color{colour.r, colour.g, colour.b, opacity};
    source.part = part;
    // The hollow is measured on the whole picture and means nothing for a part of it. A source
    // stays opaque only under an opaque tint.
    source.hollow = part ? SDL_Rect{0, 0, 0, 0} : choice.hollow;
    source.opaque = source.opaque && colour.a == 255;
    Copy(choice.texture, world, rect, modulation, part ? part->w : picture.Width(),
         part ? part->h : picture.Height(), source);
}

// The one way copies take: hashed when signing, issued at once when painting a layer, otherwise
// run as a command the backdrop may leave out or repeat in pieces. All that decides where and how
// the copy looks is signed, so an argument added to the drawing needs signing here as well.
void Renderer::Copy(SDL_Texture* texture, const Affine& world, const Rect& rect,
                    SDL_Color modulation, int texelWidth, int texelHeight, const CopySource& source)
{
    if (signing) {
        Sign(texture);
        Sign(world);
        Sign(rect);
        Sign(modulation);
        Sign(source.part ? *source.part : SDL_Rect{-1, -1, -1, -1});
        SignCopyBox(world, rect, texelWidth, texelHeight, source.snap);
        return;
    }
    const auto issue = [&] {
        IssueCopy(texture, world, rect, modulation, texelWidth, texelHeight, source);
    };
    if (painting) {
        issue();
        return;
    }
    DrawCommand(issue);
}

// Tells the backdrop which output pixels the copy will touch. It has to choose between the same
// cases as IssueCopy and round as CopyUnturned does, or changed pixels could fall outside the area
// reported.
void Renderer::SignCopyBox(const Affine& world, const Rect& rect, int texelWidth, int texelHeight,
                           bool snap)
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
    const int width = CopyLength(box.width, texelWidth, scale, snap);
    const int height = CopyLength(box.height, texelHeight, scale, snap);
    // A copy starting at pixel 15 and 150 long is reported as 14 with a length of 152, one pixel
    // more at either end.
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
                         const CopySource& source)
{
    // Textures are shared between graphics and keep the last modulation given to them, so it is
    // set for each copy, also when it is plain white.
    SDL_SetTextureColorMod(texture, modulation.r, modulation.g, modulation.b);
    SDL_SetTextureAlphaMod(texture, modulation.a);
    // The four bytes joined by & give 255 only when all of them are 255, so this counts the copies
    // that are tinted or faded.
    modulatedCopies += (modulation.r & modulation.g & modulation.b & modulation.a) != 255 ? 1 : 0;
    // Set only when it changes: the software renderer remakes a texture's blitter (and allocates)
    // on every change, and a texture is nearly always copied the same way.
    const SDL_BlendMode wanted =
        source.opaque && modulation.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_BlendMode current = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &current);
    if (current != wanted) {
        SDL_SetTextureBlendMode(texture, wanted);
    }
    if (!world.HasRotation() && world.a > 0 && world.d > 0) {
        CopyUnturned(texture,
                     {world.a * rect.x + world.tx, world.d * rect.y + world.ty,
                      world.a * rect.width, world.d * rect.height},
                     texelWidth, texelHeight, source);
        return;
    }
    if (IsHalfTurn(world)) {
        CopyUnturned(texture, world.Bounds(rect), texelWidth, texelHeight, source);
        return;
    }
    // SDL turns a copy about the middle of its target when no centre is given. The target is
    // therefore the scaled but unturned rectangle laid around the mapped centre: 100 x 50 at scale
    // 2 is 200 x 100 around that point, whatever the angle.
    const Vector2 centre = world.Apply(rect.Center());
    const float width = rect.width * world.ScaleX();
    const float height = rect.height * world.ScaleY();
    const SDL_FRect target{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    // A mirrored matrix turns by the angle of its x axis with the y axis flipped.
    const bool mirrored = world.a * world.d - world.b * world.c < 0;
    SDL_RenderCopyExF(renderer, texture, nullptr, &target, world.RotationDegrees(), nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

// Start and lengths are settled in whole output pixels first and only then turned into canvas
// units for SDL, which keeps an unscaled copy at exactly its texture's size.
void Renderer::CopyUnturned(SDL_Texture* texture, const Rect& box, int texelWidth, int texelHeight,
                            const CopySource& source)
{
    const float scale = PixelScale();
    const int width = CopyLength(box.width, texelWidth, scale, source.snap);
    const int height = CopyLength(box.height, texelHeight, scale, source.snap);
    const bool scaled = width != texelWidth || height != texelHeight;
    scaledCopies += scaled ? 1 : 0;
    const SDL_Point start{StartPixel(box.x, scale), StartPixel(box.y, scale)};
    // The hollow is in texels, which are output pixels only when the copy is unscaled, so any
    // other copy takes the whole texture.
    if (!scaled && !source.part && source.hollow.w > 0 && source.hollow.h > 0) {
        CopyAroundHollow(texture, start, texelWidth, texelHeight, source.hollow);
        return;
    }
    const SDL_FRect target{CanvasOf(start.x, scale), CanvasOf(start.y, scale),
                           CanvasOf(width, scale), CanvasOf(height, scale)};
    SDL_RenderCopyF(renderer, texture, source.part, &target);
}

// Copies the four strips around the hollow and spares the pixels within it. A 100 x 80 texture
// with a hollow of 80 x 40 at 10, 20 gives strips of 100 x 20 above and below and 10 x 40 at
// either side: 4800 pixels instead of 8000. The strips do not overlap, so translucent edges are
// not blended twice.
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

// SDL fills only rectangles in line with the axes. Upright and half-turned ones go to FillBox,
// while any other turn or mirroring is drawn as a picture, a small white rectangle stretched and
// tinted.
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
    FillBox(box, tint, opacity, true);
}

// Takes a box already mapped to the canvas. With intoBars a fill that reaches the canvas edge also
// continues into the letterbox bars.
void Renderer::FillBox(const Rect& box, Color tint, Uint8 opacity, bool intoBars)
{
    if (signing) {
        Sign(box);
        Sign(tint);
        Sign(opacity);
        CountSigned(OutwardPixels(box), false);
        // Reported after CountSigned, when the dim itself has been counted. Only a translucent
        // fill over the whole canvas, without a clip and not part of a layer, is one.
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
    // Gathered before DrawCommand and whatever it decides, so the bars get their piece even when
    // the fill on the canvas is left out. A clipped fill stays within its clip and gives none.
    if (intoBars && letterbox && !clipping) {
        ExtendIntoBars(box, {ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), opacity});
    }
    DrawCommand(fill);
}

// False tells the caller that the pieces cannot be used and the picture has to be drawn whole.
// True also covers a picture that is clear or off the canvas, where nothing was left to draw. Only
// upright matrices are taken, as the pieces are placed by whole pixels.
bool Renderer::DrawSliced(SlicedPicture& sliced, const Affine& world, const Rect& rect, Color tint,
                          float alpha)
{
    if (world.HasRotation() || world.a <= 0 || world.d <= 0) {
        return false;
    }
    const float scale = PixelScale();
    const Rect box{world.a * rect.x + world.tx, world.d * rect.y + world.ty, world.a * rect.width,
                   world.d * rect.height};
    // On whole output pixels, where the whole picture's copy would land.
    const Spread spread{StartPixel(box.x, scale),
                        StartPixel(box.y, scale),
                        LengthPixels(box.width, sliced.Width(), scale),
                        LengthPixels(box.height, sliced.Height(), scale),
                        sliced.Width(),
                        sliced.Height()};
    // Drawn at another size than its raster (between two raster steps), it is the whole picture
    // scaled; only a stand-in for a new scale's picture is spread in pieces.
    if (!spread.Fits() && !StandsIn(sliced)) {
        return false;
    }
    const Uint8 opacity = ToByte(tint.a * alpha);
    if (opacity == 0 || OffCanvas(world, rect)) {
        return true;
    }
    for (SlicedPicture::Piece& piece : sliced.Pieces()) {
        // A translucent fill blends by other sums than a copy, so only an opaque one stands in
        // for the copies; it stops at the picture's edge, also beside the letterbox bars.
        if (piece.plain && opacity == 255) {
            const SDL_Rect at = spread.Of(piece.at);
            FillBox({CanvasOf(at.x, scale), CanvasOf(at.y, scale), CanvasOf(at.w, scale),
                     CanvasOf(at.h, scale)},
                    tint, opacity, false);
            continue;
        }
        // A plain piece under a translucent tint is copied from the shared white tile, so it
        // blends by the same sums as the pieces around it.
        TintedTexture* tile = piece.plain ? PlainTile() : &piece.tile;
        if (tile) {
            DrawTiled(*tile, piece.at, spread, tint, alpha, piece.plain || piece.opaque);
        }
    }
    return true;
}

// Both edges are mapped and the size is their difference, so neighbouring pieces share an edge
// without gap or overlap. For a picture 100 wide spread over 150 pixels from left 10, the edge at
// 33 lies at 49.5 and goes to 10 + (9900 + 100) / 200 = 60.
SDL_Rect Renderer::Spread::Of(const SDL_Rect& part) const
{
    // Rounded to the nearest pixel, halves up, in integers so that a fitting picture's pixels
    // map to themselves.
    const auto x = [this](int at) {
        return left + (2 * at * width + pictureWidth) / (2 * pictureWidth);
    };
    const auto y = [this](int at) {
        return top + (2 * at * height + pictureHeight) / (2 * pictureHeight);
    };
    return {x(part.x), y(part.y), x(part.x + part.w) - x(part.x), y(part.y + part.h) - y(part.y)};
}

// The stamp is given to an empty picture too. While it is asked for it then stays in its map as a
// known failure and is not rasterised again each time.
TintedTexture* Renderer::Used(TintedTexture& picture) const
{
    picture.MarkUsed(frames);
    return picture.Empty() ? nullptr : &picture;
}

// An empty optional is the remembered answer that the picture has no pieces; null then has the
// caller draw it whole.
SlicedPicture* Renderer::Used(std::optional<SlicedPicture>& sliced) const
{
    if (!sliced) {
        return nullptr;
    }
    sliced->MarkUsed(frames);
    return &*sliced;
}

void Renderer::LetUnusedGo(int scene)
{
    const bool newScene = scene != drawnScene;
    drawnScene = scene;
    // Pictures come back from the picture cache when drawn again, but not while stand-ins and
    // the pictures they wait for are in play.
    if ((!newScene && frames - sweptAt < kUnusedFrames) || RastersAwaited() || !standIns.Empty()) {
        return;
    }
    // A new scene starts without the pictures of the one before, which would otherwise stay
    // beside those it makes in its first frames, the most memory the game holds; persistent
    // objects' come back from the cache. Otherwise, now and then, what no frame drew for a while
    // goes (a panel closed long ago).
    const int since = newScene ? INT_MAX : frames - kUnusedFrames;
    // For a new scene the limit is INT_MAX, above any frame number reached so far, so all entries
    // go. Otherwise those last used more than kUnusedFrames ago go, and the sweep waits that many
    // frames before it runs again.
    sweptAt = frames;
    const auto unused = [since](const auto& entry) { return LastUse(entry.second) < since; };
    // The counts are added rather than joined by a logical or, which would stop at the first map
    // that lost something and leave the others unswept.
    const std::size_t gone = std::erase_if(svgs, unused) + std::erase_if(shapes, unused) +
                             std::erase_if(slicedShapes, unused) +
                             std::erase_if(slicedSvgs, unused) + std::erase_if(glyphCaches, unused);
    if (gone > 0) {
        // Its bands are kept by picture.
        shine.Forget();
    }
}

bool Renderer::StandsIn(const SlicedPicture& sliced) const
{
    const auto holds = [&sliced](const auto& map) {
        return std::ranges::any_of(map, [&sliced](const auto& entry) {
            return entry.second && &*entry.second == &sliced;
        });
    };
    return holds(standIns.slicedShapes) || holds(standIns.slicedSvgs);
}

// White, so that the tint alone gives the colour and one tile serves all plain pieces. It is made
// on first use and dropped with the rasters when the scale changes; if its surface cannot be made,
// null is returned and the next call tries again.
TintedTexture* Renderer::PlainTile()
{
    if (plainTile.Empty()) {
        SurfaceHandle white(SDL_CreateRGBSurfaceWithFormat(
            0, SlicedPicture::kTile, SlicedPicture::kTile, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!white) {
            return nullptr;
        }
        SDL_FillRect(white.get(), nullptr, 0xFFFFFFFF);
        plainTile = TintedTexture(std::move(white));
    }
    return &plainTile;
}

// Repeats the tile over the piece and cuts it at the right and bottom ends: a 100 x 40 piece with
// a 64 x 64 tile takes parts of 64 x 40 and 36 x 40. The loops step by the tile's size, so the
// tile must not be empty.
void Renderer::DrawTiled(TintedTexture& tile, const SDL_Rect& piece, const Spread& spread,
                         Color tint, float alpha, bool opaque)
{
    const float scale = PixelScale();
    for (int y = 0; y < piece.h; y += tile.Height()) {
        for (int x = 0; x < piece.w; x += tile.Width()) {
            const SDL_Rect part{0, 0, std::min(tile.Width(), piece.w - x),
                                std::min(tile.Height(), piece.h - y)};
            const SDL_Rect at = spread.Of({piece.x + x, piece.y + y, part.w, part.h});
            // The place is already in output pixels; divided by the scale it is in canvas units,
            // which is why the matrix is the identity.
            DrawPart(tile, &part, Affine{},
                     {static_cast<float>(at.x) / scale, static_cast<float>(at.y) / scale,
                      static_cast<float>(at.w) / scale, static_cast<float>(at.h) / scale},
                     tint, alpha, {.opaque = opaque, .snap = spread.Fits()});
        }
    }
}

SlicedPicture* Renderer::SlicedShape(ImageShape shape, int pixelWidth, int pixelHeight, int radius,
                                     int outline)
{
    // Small pictures are drawn whole, without a lookup here every frame.
    if (shape == ImageShape::Sprite || pixelWidth * pixelHeight < SlicedPicture::kSmallestArea) {
        return nullptr;
    }
    const ShapeKey key{shape, pixelWidth, pixelHeight, radius, outline};
    auto found = slicedShapes.find(key);
    if (found == slicedShapes.end()) {
        if (std::optional<SlicedPicture>* standIn =
                StandInShape(standIns.slicedShapes, slicedShapes, awaitedSlicedShapes, key,
                             [this] { return Slicer(); })) {
            return *standIn ? &**standIn : nullptr;
        }
        const std::string document = ShapeArt::Svg(shape, pixelWidth, pixelHeight, radius, outline);
        const RasterCache::Key picture{"shape", document, pixelWidth, pixelHeight};
        std::optional<SlicedPicture> sliced = KeptPieces(picture);
        if (!sliced) {
            sliced = ShapeArt::Sliced(shape, pixelWidth, pixelHeight, radius, outline);
            if (sliced) {
                KeepPieces(picture, *sliced);
            }
        }
        found = slicedShapes.emplace(key, sliced ? std::move(sliced) : SliceFresh(picture)).first;
    }
    return Used(found->second);
}

// Works like SlicedShape but starts from a document that may be unreadable; sliced then stays
// empty and that is what is stored.
SlicedPicture* Renderer::SlicedSvg(std::string_view path, int pixelWidth, int pixelHeight)
{
    if (pixelWidth * pixelHeight < SlicedPicture::kSmallestArea) {
        return nullptr;
    }
    // The lookup goes by a view of the path, so finding a picture already made does not build a
    // string.
    auto found = slicedSvgs.find(PathSizeLess::View(path, pixelWidth, pixelHeight));
    if (found == slicedSvgs.end()) {
        if (std::optional<SlicedPicture>* standIn =
                StandInSvg(standIns.slicedSvgs, slicedSvgs, awaitedSlicedSvgs, path, pixelWidth,
                           pixelHeight, [this] { return Slicer(); })) {
            return *standIn ? &**standIn : nullptr;
        }
        std::optional<SlicedPicture> sliced;
        const std::string name(path);
        if (const std::optional<std::string> document = resources.ReadText(name)) {
            // Drawn whole, it starts from this raster rather than rasterising it again.
            SurfaceHandle whole;
            // The whole raster is asked for only when svgs has no entry of this size, as the
            // converted copy would otherwise be made for nothing.
            const bool drawnWhole =
                svgs.contains(PathSizeLess::View(path, pixelWidth, pixelHeight));
            sliced = SliceRaster({name, *document, pixelWidth, pixelHeight},
                                 drawnWhole ? nullptr : &whole);
            if (whole) {
                svgs.emplace(
                    PathSizeKey{name, pixelWidth, pixelHeight},
                    TintedTexture(std::move(whole), SvgRasteriser(name, pixelWidth, pixelHeight)));
            }
        }
        found =
            slicedSvgs
                .emplace(PathSizeKey{std::string(path), pixelWidth, pixelHeight}, std::move(sliced))
                .first;
    }
    return Used(found->second);
}

// The vertices are already in canvas coordinates, so no matrix is taken and the area signed is
// simply their bounding box. Nothing is drawn or counted, in either walk, when there are no
// indices or no texture.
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

// Ends a command of the signing walk. The area is cut to the clip in force, and one wholly outside
// it is reported as empty but still counted, because the drawing walk will issue that command too.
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
    // Only now may the command's hash be reset, after the backdrop has been given it.
    FoldCommandSignature();
}

// Mixes the finished command into the frame's signature byte by byte, xor then multiply as FNV-1a
// does. The result depends on the order, so two commands that change places change the signature.
// The command's own hash starts afresh for the next one.
void Renderer::FoldCommandSignature()
{
    const std::uint64_t command = commandSignature;
    commandSignature = kSignatureBasis;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&command);
    for (std::size_t i = 0; i < sizeof command; ++i) {
        signature = (signature ^ bytes[i]) * kSignaturePrime;
    }
}

// Runs one counted command. One not hidden is drawn, a hidden one is redrawn only where the
// backdrop is repairing, and otherwise nothing is issued. Hidden is asked once and AfterCommand
// called once whatever happens, the same pair as in SkipCommand.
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

// Redraws the command once for each damaged piece it reaches, clipped to that piece and to the
// command's own clip. The issue passed in may therefore run several times or not at all, and must
// not count on running once.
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
    // Puts back the clip that clipping and clipBox describe; ClipTo trusts them and would
    // otherwise take the clip of the last piece for its own.
    if (clipped) {
        SDL_RenderSetClipRect(renderer, clipping ? &clipBox : nullptr);
    }
}

// Steps over a command the signing walk counted but the drawing gave up. Without it the backdrop
// would take the next command for this one.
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

// A box that only touches an edge is off the canvas: x -50 with width 50 ends at 0 and covers no
// pixel.
bool Renderer::OffCanvas(const Affine& world, const Rect& rect) const
{
    const Rect box = world.Bounds(rect);
    return box.x + box.width <= 0 || box.y + box.height <= 0 ||
           box.x >= static_cast<float>(kCanvasWidth) || box.y >= static_cast<float>(kCanvasHeight);
}

// Gives pixels from the cache, or new ones that are stored for a later run. The store copies them,
// because the caller goes on using the surface, and a document that gave no pixels is not stored.
SurfaceHandle Renderer::RasteriseSvg(const RasterCache::Key& key) const
{
    if (SurfaceHandle kept = rasters ? rasters->Find(key) : nullptr) {
        return kept;
    }
    SurfaceHandle surface = RasterWorkers::Rasterised(key.document, key.width, key.height);
    if (surface && rasters) {
        rasters->Store(key, *surface);
    }
    return surface;
}

std::optional<SlicedPicture> Renderer::KeptPieces(const RasterCache::Key& key) const
{
    if (!rasters) {
        return std::nullopt;
    }
    const std::vector<unsigned char> bytes = rasters->FindBytes(key, kPiecesKind);
    return bytes.empty() ? std::nullopt : SlicedPicture::FromBytes(bytes);
}

void Renderer::KeepPieces(const RasterCache::Key& key, const SlicedPicture& sliced) const
{
    if (rasters) {
        rasters->StoreBytes(key, kPiecesKind, sliced.ToBytes());
    }
}

// Kept pieces spare the raster altogether, and whole is then left untouched, so the caller must be
// ready to find it empty.
std::optional<SlicedPicture> Renderer::SliceRaster(const RasterCache::Key& key,
                                                   SurfaceHandle* whole) const
{
    std::optional<SlicedPicture> kept = KeptPieces(key);
    return kept ? std::move(kept) : SliceFresh(key, whole);
}

// A raster kept whole by an earlier run is tried before rasterising. The pixels are asked for as
// SDL_image makes them, since slicing needs no ARGB8888 copy.
std::optional<SlicedPicture> Renderer::SliceFresh(const RasterCache::Key& key,
                                                  SurfaceHandle* whole) const
{
    SurfaceHandle raster = rasters ? rasters->Find(key) : nullptr;
    const bool fresh = !raster;
    if (fresh) {
        raster = RasterWorkers::RasterisedAsMade(key.document, key.width, key.height);
    }
    return SliceAndKeep(key, std::move(raster), fresh, whole);
}

// Keeps one form in the cache: the pieces if the raster slices, otherwise the raster itself if it
// is fresh. With whole given, the unsliced raster is converted and handed to the caller, and the
// cache gets a copy. Without it nobody needs the pixels any more, and they move to the cache
// uncopied.
std::optional<SlicedPicture> Renderer::SliceAndKeep(const RasterCache::Key& key,
                                                    SurfaceHandle raster, bool fresh,
                                                    SurfaceHandle* whole) const
{
    std::optional<SlicedPicture> sliced = SlicedPicture::Slice(raster.get());
    if (sliced) {
        KeepPieces(key, *sliced);
    }
    else if (raster && whole) {
        *whole = TintedTexture::Argb8888(std::move(raster));
        if (fresh && rasters && *whole) {
            rasters->Store(key, **whole);
        }
    }
    else if (raster && fresh && rasters) {
        rasters->Store(key, std::move(raster));
    }
    return sliced;
}

// The rasteriser may run long after this call, so it owns its copy of the path and reads the
// document each time it runs rather than holding the text. It refers to the renderer and must not
// be run once that is gone.
TintedTexture::Rasteriser Renderer::SvgRasteriser(std::string path, int pixelWidth, int pixelHeight)
{
    return [this, name = std::move(path), pixelWidth, pixelHeight] {
        const std::optional<std::string> document = resources.ReadText(name);
        return document ? RasteriseSvg({name, *document, pixelWidth, pixelHeight}) : nullptr;
    };
}

// Here the document is generated text with no file to read it from again, so the rasteriser holds
// it. The name "shape" must be the one used by SlicedShape and StandInShape, or they would not
// find each other's cache entries.
TintedTexture::Rasteriser Renderer::ShapeRasteriser(std::string document, int pixelWidth,
                                                    int pixelHeight)
{
    return [this, document = std::move(document), pixelWidth, pixelHeight] {
        return RasteriseSvg({"shape", document, pixelWidth, pixelHeight});
    };
}

TintedTexture Renderer::LoadSvg(std::string_view path, int pixelWidth, int pixelHeight)
{
    TintedTexture loaded(SvgRasteriser(std::string(path), pixelWidth, pixelHeight));
    // The insertion reports true only the first time a path is added, so a picture that fails at
    // several sizes is logged once. Svg asks the same set and then gives up on that path at any
    // size without another attempt.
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
        if (TintedTexture* standIn =
                StandInSvg(standIns.svgs, svgs, awaitedSvgs, path, pixelWidth, pixelHeight, [&] {
                    return Whole(SvgRasteriser(std::string(path), pixelWidth, pixelHeight));
                })) {
            return standIn;
        }
        found = svgs.emplace(PathSizeKey{std::string(path), pixelWidth, pixelHeight},
                             LoadSvg(path, pixelWidth, pixelHeight))
                    .first;
    }
    return Used(found->second);
}

// Shapes follow the same steps as Svg, with the radius and outline in the key, since they change
// the picture as much as its size does.
TintedTexture* Renderer::Shape(ImageShape shape, int pixelWidth, int pixelHeight, int radius,
                               int outline)
{
    if (shape == ImageShape::Sprite || pixelWidth <= 0 || pixelHeight <= 0) {
        return nullptr;
    }
    const ShapeKey key{shape, pixelWidth, pixelHeight, radius, outline};
    auto found = shapes.find(key);
    if (found == shapes.end()) {
        if (TintedTexture* standIn = StandInShape(standIns.shapes, shapes, awaitedShapes, key, [&] {
                return Whole(
                    ShapeRasteriser(ShapeArt::Svg(shape, pixelWidth, pixelHeight, radius, outline),
                                    pixelWidth, pixelHeight));
            })) {
            return standIn;
        }
        TintedTexture picture(
            ShapeRasteriser(ShapeArt::Svg(shape, pixelWidth, pixelHeight, radius, outline),
                            pixelWidth, pixelHeight));
        found = shapes.emplace(key, std::move(picture)).first;
    }
    return Used(found->second);
}

void Renderer::RasteriseOffTheFrame(int threads)
{
    workers = std::make_unique<RasterWorkers>(threads);
}

bool Renderer::RastersAwaited() const
{
    return !awaitedSvgs.empty() || !awaitedShapes.empty() || !awaitedSlicedSvgs.empty() ||
           !awaitedSlicedShapes.empty();
}

template <class Map, class Maker>
typename Map::mapped_type*
Renderer::StandInSvg(Map& old, Map& into, std::set<PathSizeKey, PathSizeLess>& awaited,
                     std::string_view path, int pixelWidth, int pixelHeight, Maker maker)
{
    const float ratio = standIns.scale / rasterScale;
    // The keys of a path lie next to each other in the map, so starting from the lowest possible
    // size meets every size kept for it.
    for (auto it = old.lower_bound(PathSizeLess::View(path, INT_MIN, INT_MIN));
         it != old.end() && it->first.path == path; ++it) {
        if (StandsFor(ratio, {it->first.first, it->first.second}, {pixelWidth, pixelHeight})) {
            PathSizeKey key{std::string(path), pixelWidth, pixelHeight};
            if (awaited.contains(key)) {
                return &it->second;
            }
            const std::optional<std::string> document = resources.ReadText(path);
            if (!document) {
                return nullptr;
            }
            return Await(into, awaited, std::move(key), it->second,
                         {path, *document, pixelWidth, pixelHeight}, maker());
        }
    }
    return nullptr;
}

// Does for shapes what StandInSvg does for documents, but the radius and outline have to match by
// the ratio as well, or a shape with other corners could stand in.
template <class Map, class Maker>
typename Map::mapped_type* Renderer::StandInShape(Map& old, Map& into, std::set<ShapeKey>& awaited,
                                                  const ShapeKey& key, Maker maker)
{
    const auto [shape, width, height, radius, outline] = key;
    const float ratio = standIns.scale / rasterScale;
    for (auto it = old.lower_bound({shape, INT_MIN, INT_MIN, INT_MIN, INT_MIN});
         it != old.end() && std::get<0>(it->first) == shape; ++it) {
        const auto [_, oldWidth, oldHeight, oldRadius, oldOutline] = it->first;
        if (StandsFor(ratio, {oldWidth, oldHeight}, {width, height}) &&
            StandsFor(ratio, {oldRadius, oldOutline}, {radius, outline})) {
            if (awaited.contains(key)) {
                return &it->second;
            }
            const std::string document = ShapeArt::Svg(shape, width, height, radius, outline);
            return Await(into, awaited, key, it->second, {"shape", document, width, height},
                         maker());
        }
    }
    return nullptr;
}

// The ratio is old scale over new. Going from 1 to 1.5 it is about 0.667: a wanted width of 151
// scales back to 100.7, so an old width of 101 matches and one of 103 does not.
bool Renderer::StandsFor(float ratio, std::pair<int, int> old, std::pair<int, int> wanted)
{
    // Raster sizes are rounded up, so each side may be a pixel off what scaling gives.
    constexpr float kSlack = 1.5f;
    return std::abs(static_cast<float>(old.first) - static_cast<float>(wanted.first) * ratio) <=
               kSlack &&
           std::abs(static_cast<float>(old.second) - static_cast<float>(wanted.second) * ratio) <=
               kSlack;
}

template <class Map, class Awaited, class Make>
typename Map::mapped_type* Renderer::Await(Map& into, Awaited& awaited, typename Map::key_type key,
                                           typename Map::mapped_type& standIn,
                                           const RasterCache::Key& picture, Make make)
{
    // Only maps of sliced pictures can take pieces; for the others this branch is not compiled.
    if constexpr (std::is_same_v<typename Map::mapped_type, std::optional<SlicedPicture>>) {
        if (std::optional<SlicedPicture> kept = KeptPieces(picture)) {
            return &into.emplace(std::move(key), std::move(kept)).first->second;
        }
    }
    if (SurfaceHandle kept = rasters ? rasters->Find(picture) : nullptr) {
        return &into.emplace(std::move(key), make(picture, std::move(kept), false)).first->second;
    }
    awaited.insert(key);
    FrameDemand::NextFrame();
    // The key's picture holds views of the caller's strings, which are gone by the time the job
    // ends, so name and document are copied into the use. It runs from TakeRasterised on the
    // drawing thread, so the maps need no lock.
    workers->Rasterise(
        std::string(picture.document), picture.width, picture.height,
        [&into, &awaited, key, name = std::string(picture.name),
         document = std::string(picture.document), width = picture.width, height = picture.height,
         make = std::move(make)](SurfaceHandle pixels) {
            // A scale left meanwhile lets go of what it awaited.
            if (awaited.erase(key) == 0) {
                return;
            }
            into.emplace(key, make({name, document, width, height}, std::move(pixels), true));
        });
    return &standIn;
}

// The two numbers of the key hold the font size and the outline here, not a width and height. A
// font that cannot be had leaves no entry, so it is asked for again on the next call.
GlyphCache* Renderer::Glyphs(std::string_view font, int size, int outline)
{
    auto found = glyphCaches.find(PathSizeLess::View(font, size, outline));
    if (found == glyphCaches.end()) {
        Resources::SharedFont* shared = resources.Font(font, outline);
        if (!shared) {
            return nullptr;
        }
        found = glyphCaches
                    .emplace(PathSizeKey{std::string(font), size, outline},
                             std::make_unique<GlyphCache>(*shared, size))
                    .first;
    }
    found->second->MarkUsed(frames);
    return found->second.get();
}

TextureHandle Renderer::CreateTexture(SDL_Surface* surface)
{
    return Counted(TextureHandle(SDL_CreateTextureFromSurface(renderer, surface)));
}

// Gives new textures the blending and smooth scaling the copies expect, and counts only those that
// were made. A failed one is logged and returned empty for the caller to test.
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

// For a texture the caller owns: white modulation leaves its colours alone and only the alpha
// fades it. It goes through Copy, so it is signed and counted like other pictures.
void Renderer::DrawOverlay(SDL_Texture* texture, const Affine& world, const Rect& rect, float alpha,
                           int texelWidth, int texelHeight)
{
    const Uint8 opacity = ToByte(alpha);
    if (opacity > 0 && !OffCanvas(world, rect)) {
        Copy(texture, world, rect, SDL_Color{255, 255, 255, opacity}, texelWidth, texelHeight,
             CopySource{});
    }
}

// Asks SDL for the scale of the current target, so within a layer it is the one PaintLayer set.
// The x scale serves for both directions, and the fallback to 1 keeps the divisions by it valid.
float Renderer::PixelScale() const
{
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    return scaleX > 0 ? scaleX : 1.0f;
}

// A length of 100 drawn at scale 1.1 on an output of scale 1.5 is stepped to about 1.189 and gives
// 178.4, so 179 pixels. The 0.01 taken off keeps a product that is a hair above 150 through float
// error from becoming 151, and the result is never below 1.
int Renderer::RasterSize(float length, float scale) const
{
    return std::max(
        1, static_cast<int>(std::ceil(length * SteppedScale(scale) * PixelScale() - 0.01f)));
}

// Rounds to the nearest pixel with halves away from zero, so 3 canvas pixels at scale 0.5 give 2.
int Renderer::OutputPixels(int canvasPixels) const
{
    return static_cast<int>(std::lround(static_cast<float>(canvasPixels) * PixelScale()));
}

} // namespace engine
