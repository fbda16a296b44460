// Draws the scene tree onto an SDL renderer (a window's or an offscreen surface's) in canvas
// coordinates, and keeps what drawing needs between frames: pictures rasterised at the size they
// are drawn, shapes and per-font glyph caches, each with its colours baked in (TintedTexture), so
// a steady frame copies unmodulated textures and creates none. Graphics call the helpers here
// from their Draw. The SDL renderer must outlive this object, which frees its textures when it
// goes.
#pragma once

#include "engine/glyph_cache.h"
#include "engine/image.h"
#include "engine/overlay_backdrop.h"
#include "engine/path_size_key.h"
#include "engine/raster_cache.h"
#include "engine/raster_workers.h"
#include "engine/scene_walker.h"
#include "engine/sdl_handles.h"
#include "engine/shine_shader.h"
#include "engine/sliced_picture.h"
#include "engine/tinted_texture.h"
#include "engine/vec.h"
#include "engine/weak_ref.h"

#include <SDL.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

class Engine;
class Resources;

class Renderer {
public:
    // Pictures are read from `rasters`, when given, instead of being rasterised, and kept in it
    // when they are rasterised; it must outlive this object.
    Renderer(SDL_Renderer* renderer, Resources& resources, RasterCache* rasters = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The game's cream background.
    static constexpr Color kDefaultClearColor = Color::FromRgb(0xFFF7E8);

    void SetClearColor(Color color) { clearColor = color; }
    Color ClearColor() const { return clearColor; }
    // Clears, then draws every enabled graphic of the active objects in draw order. Below a
    // RectMask drawing is clipped to the mask's box, and a graphic wholly outside it is skipped;
    // a frame without masks never touches the clip. A faded group that asks to be flattened is
    // copied from its layer. On a target wider or taller than the canvas (a window with letterbox
    // bars) the bars show the clear colour, and a solid rectangle that reaches an edge of the
    // canvas goes on to the edge of the target there: the dims, the curtains and the bands of
    // colour cover the whole window, not only the canvas. What lies under a full-screen dim is
    // copied from a texture while it holds still, and on a kept output a frame without one is
    // drawn again only where it changed (OverlayBackdrop).
    void DrawFrame(Engine& engine);
    // DrawFrame for a caller that has just taken the frame's signature with nothing changed since
    // (a window, which signs every frame to decide whether to draw it): the frame is signed once.
    void DrawSignedFrame(Engine& engine);
    // Whether the last frame copied what is under its dim instead of drawing it, and whether it
    // drew it again only where it changed.
    bool ReusedBackdrop() const { return backdrop.Reused(); }
    bool RepairedBackdrop() const { return backdrop.Repaired(); }
    // Whether the last frame, without a dim, was drawn only where it changed on an output that
    // keeps its pixels (OverlayBackdrop).
    bool RepairedOutput() const { return backdrop.RepairedOutput(); }
    // Nothing else draws on the output (a window, a screenshot's surface): on the software
    // renderer, which keeps the output's pixels, a frame without a dim is then drawn again only
    // where it changed.
    void KeepOutput() { backdrop.KeepOutput(); }
    // The output's pixels are gone (a window resized or exposed): the next frame is drawn whole.
    void OutputLost() { backdrop.OutputLost(); }
    // A digest of everything DrawFrame would draw (each copy and fill with its texture, place,
    // colour and clip), found without drawing: equal digests draw the same picture, so a window
    // need not redraw a frame whose digest it has shown.
    std::uint64_t FrameSignature(Engine& engine);

    // Draws `picture` in `tint` stretched over `rect` (in the space `world` maps to the canvas),
    // faded by `alpha`. Nothing is drawn when it is invisible or entirely off the canvas.
    void Draw(TintedTexture& picture, const Affine& world, const Rect& rect, Color tint,
              float alpha);
    // An untextured rectangle: the cheapest thing to draw when it is upright or half turned.
    void FillRect(const Affine& world, const Rect& rect, Color tint, float alpha);
    // Triangles of `picture` in one call, the vertices in canvas coordinates with their colours
    // (many small copies of a picture at sizes of their own, such as particles).
    void DrawGeometry(TintedTexture& picture, std::span<const SDL_Vertex> vertices,
                      std::span<const int> indices);

    // The SVG asset rasterised to fit pixelWidth x pixelHeight (its aspect kept, so one side may
    // come out smaller); none, reported once, for a picture that cannot be loaded.
    TintedTexture* Svg(std::string_view path, int pixelWidth, int pixelHeight);
    // A large shape or SVG asset at a raster size kept in pieces (SlicedPicture); none when it is
    // drawn whole.
    SlicedPicture* SlicedShape(ImageShape shape, int pixelWidth, int pixelHeight, int radius,
                               int outline);
    SlicedPicture* SlicedSvg(std::string_view path, int pixelWidth, int pixelHeight);
    // Draws the pieces over `rect` upright at their raster size; false when the picture must be
    // drawn whole (turned, or drawn at another size). The pieces of a picture of the scale before,
    // standing in for one of a new scale, are spread over `rect` instead, edge to edge.
    bool DrawSliced(SlicedPicture& sliced, const Affine& world, const Rect& rect, Color tint,
                    float alpha);
    // From now on a window resized to a new scale goes on drawing the pictures and shapes of the
    // scale before (whole or sliced), scaled, while `threads` workers rasterise them anew, and each
    // takes its stand-in's place once its pixels have come (its texture made here, on the drawing
    // thread); until they all have, every frame asks for the next. Otherwise the first frame at a
    // new scale rasterises everything itself. Text is rasterised in the frame either way.
    void RasteriseOffTheFrame(int threads);
    // Pictures of the window's scale that workers are still rasterising.
    bool RastersAwaited() const;
    // A white shape of the given pixel size, drawn in the graphic's colour; none for an empty size.
    TintedTexture* Shape(ImageShape shape, int pixelWidth, int pixelHeight, int radius,
                         int outline);
    // The glyph cache of a font asset at a size and outline; none when the font cannot be opened.
    GlyphCache* Glyphs(std::string_view font, int size, int outline = 0);

    // A texture drawn over a picture (a shine band) as the picture was drawn, faded by `alpha`.
    // A graphic whose pixels change in a texture it keeps (a band written into a streaming
    // texture) folds what it draws from into the signature, since its copy looks the same.
    template <class T> void SignContent(const T& value)
    {
        if (signing) {
            Sign(value);
        }
    }
    void DrawOverlay(SDL_Texture* texture, const Affine& world, const Rect& rect, float alpha,
                     int texelWidth, int texelHeight);
    ShineShader& Shine() { return shine; }

    // Every texture this renderer makes goes through here, so benchmarks and tests can count.
    TextureHandle CreateTexture(SDL_Surface* surface);
    // An ARGB8888 texture whose pixels are rewritten in place, blended when drawn.
    TextureHandle CreateStreamingTexture(int width, int height);
    int TexturesCreated() const { return texturesCreated; }
    // A picture or glyph cache no frame drew in this many is let go (and made again when drawn).
    static constexpr int kUnusedFrames = 600;
    // Copies in the last frame drawn with colour or alpha modulation (the slow path): fades in
    // progress and colours past a picture's baked ones.
    int ModulatedCopies() const { return modulatedCopies; }
    // Upright or half-turned copies in the last frame whose texture is not the size they cover
    // on the output (the slow path that allocates): pictures drawn scaled by their own
    // transform, never by the window's scale.
    int ScaledCopies() const { return scaledCopies; }
    // Layers holding pixels: one while the last frame drew a flattened group faded, else none.
    int LiveLayers() const { return layer.texture ? 1 : 0; }

    // Output pixels per canvas unit (above 1 on a window bigger than the canvas).
    float PixelScale() const;
    // Pixels to rasterise a length of the canvas drawn at `scale`, at the output's own scale so
    // that a picture drawn at its size copies 1:1: `scale` is rounded up to quarter steps of an
    // octave, so a pulsing button reuses a few textures instead of making one per frame.
    int RasterSize(float length, float scale) const;
    // A size in canvas pixels (a font's, an outline's) in output pixels.
    int OutputPixels(int canvasPixels) const;

    Resources& Assets() { return resources; }
    SDL_Renderer* Sdl() const { return renderer; }
    // Distinguishes renderers for caches kept in graphics (a new renderer may reuse an address).
    unsigned Id() const { return id; }

private:
    using ShapeKey = std::tuple<ImageShape, int, int, int, int>;

    // The one layer every flattened group is painted in and copied from, in turn, each time it
    // is drawn: a layer kept for each group would cost the group's size in pixels (over a
    // megabyte a card) for every faded card on screen at once. It grows to the largest drawn and
    // goes at the end of a frame that drew none.
    struct Layer {
        TextureHandle texture;
        int width = 0;
        int height = 0;
        // The last frame it was copied in.
        int usedAt = 0;
    };
    // A layer's pixels are read back and mended this many rows at a time.
    static constexpr int kLayerBandRows = 128;

    void DrawGraphics(const WalkNode& node, const Affine& world, float alpha);
    // Paints the node's subtree in the layer and copies it faded.
    void DrawFlattened(const WalkNode& node);
    // Draws the subtree into the layer's top left width x height pixels, which cover `box` on the
    // canvas; false when there is no layer to draw in.
    bool PaintLayer(const WalkNode& node, const Rect& box, int width, int height);

    // An upright solid box of the canvas; `intoBars` lets it go on into the letterbox bars.
    void FillBox(const Rect& box, Color tint, Uint8 opacity, bool intoBars);
    // The pixels of an SVG document at a size (ARGB8888), from the cache when it holds them, else
    // rasterised and handed to it; none when the document is not a picture.
    SurfaceHandle RasteriseSvg(const RasterCache::Key& key) const;
    // A large picture sliced, from the pixels the cache holds or rasterised now and then handed
    // to it; none when it does not slice, and then `whole`, when given, holds its raster.
    std::optional<SlicedPicture> SliceRaster(const RasterCache::Key& key,
                                             SurfaceHandle* whole = nullptr) const;
    // The same from its whole raster, when the cache holds no pieces of it.
    std::optional<SlicedPicture> SliceFresh(const RasterCache::Key& key,
                                            SurfaceHandle* whole = nullptr) const;
    // The pieces of a sliced picture as the cache keeps them, instead of its whole raster.
    static constexpr std::string_view kPiecesKind = "sliced pieces";
    std::optional<SlicedPicture> KeptPieces(const RasterCache::Key& key) const;
    void KeepPieces(const RasterCache::Key& key, const SlicedPicture& sliced) const;
    // Slices a raster (`fresh` when rasterised now, not read from the cache) and hands the
    // cache its pieces, or, when it does not slice, the raster; `whole`, when given, takes that.
    std::optional<SlicedPicture> SliceAndKeep(const RasterCache::Key& key, SurfaceHandle raster,
                                              bool fresh, SurfaceHandle* whole = nullptr) const;
    // How a picture is made from the pixels of `picture` once they come off the frame or out of
    // the cache: sliced, or whole (without pixels, one that rasterises itself when first drawn).
    // What is fresh is handed to the cache.
    auto Slicer() const;
    auto Whole(TintedTexture::Rasteriser again) const;
    TintedTexture LoadSvg(std::string_view path, int pixelWidth, int pixelHeight);
    // How a picture or shape is rasterised again once its pixels were dropped.
    TintedTexture::Rasteriser SvgRasteriser(std::string path, int pixelWidth, int pixelHeight);
    TintedTexture::Rasteriser ShapeRasteriser(std::string document, int pixelWidth,
                                              int pixelHeight);
    // The picture of the scale before in `old` that stands in for one at this scale while it is
    // rasterised off the frame, to go in `into`; none when there is none (the frame rasterises
    // it). `maker` gives what makes the picture from its pixels, asked only once one stands in.
    template <class Map, class Maker>
    typename Map::mapped_type*
    StandInSvg(Map& old, Map& into, std::set<PathSizeKey, PathSizeLess>& awaited,
               std::string_view path, int pixelWidth, int pixelHeight, Maker maker);
    template <class Map, class Maker>
    typename Map::mapped_type* StandInShape(Map& old, Map& into, std::set<ShapeKey>& awaited,
                                            const ShapeKey& key, Maker maker);
    // A kept picture found for this frame, marked as used in it (none for an empty one).
    TintedTexture* Used(TintedTexture& picture) const;
    SlicedPicture* Used(std::optional<SlicedPicture>& sliced) const;
    // Lets go of the pictures and glyph caches that have gone unused: all of them when a new
    // scene is first signed, and every kUnusedFrames frames those not drawn in as many.
    // `scene` numbers the active scene (Engine::ScenesActivated).
    void LetUnusedGo(int scene);
    // When each kind of kept picture was last drawn; one found not to slice is never let go, so
    // that it is not tried again.
    static int LastUse(const TintedTexture& picture) { return picture.UsedAt(); }
    static int LastUse(const std::optional<SlicedPicture>& sliced)
    {
        return sliced ? sliced->UsedAt() : INT_MAX;
    }
    static int LastUse(const std::unique_ptr<GlyphCache>& glyphs) { return glyphs->UsedAt(); }
    // Whether a sliced picture is one of the scale before, standing in.
    bool StandsIn(const SlicedPicture& sliced) const;
    // Whether sizes of the scale before (a width and a height, or a radius and an outline) are
    // those wanted now, scaled by `ratio` (the old scale over the new).
    static bool StandsFor(float ratio, std::pair<int, int> old, std::pair<int, int> wanted);
    // The picture for `key`, not awaited yet: a sliced one's pieces when the cache keeps them, or
    // made by `make` (Slicer or Whole) from its pixels in the cache when they are kept there, else
    // `standIn` while the workers rasterise it, to be put in `into` when its pixels come.
    template <class Map, class Awaited, class Make>
    typename Map::mapped_type* Await(Map& into, Awaited& awaited, typename Map::key_type key,
                                     typename Map::mapped_type& standIn,
                                     const RasterCache::Key& picture, Make make);
    // Puts the pictures rasterised off the frame in place; lets the stand-ins go once none is
    // awaited.
    void TakeRasterised();
    bool OffCanvas(const Affine& world, const Rect& rect) const;
    void DrawGraphics(Engine& engine);
    // Where SDL letterboxes the canvas on the target, in the target's pixels.
    struct Letterbox {
        SDL_Rect canvas;
        int targetWidth;
        int targetHeight;
        float scale;
    };
    // None when the canvas fills the target.
    std::optional<Letterbox> FindLetterbox() const;
    // Notes the parts of a solid rectangle's box that go on into the bars.
    void ExtendIntoBars(const Rect& box, SDL_Color colour);
    void DrawBars();
    // Back to the clear colour, under the pieces of a frame repaired on the output.
    void ClearBars();
    // While a signature is taken, folds the bytes of `value` into the signature of the command
    // being signed instead of drawing; each command's goes into the frame's once it is counted.
    template <class T> void Sign(const T& value)
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            commandSignature = (commandSignature ^ bytes[i]) * kSignaturePrime;
        }
    }
    void FoldCommandSignature();
    // FNV-1a: cheap, and a collision would only hold back one redraw until the next change.
    static constexpr std::uint64_t kSignatureBasis = 14695981039346656037ull;
    static constexpr std::uint64_t kSignaturePrime = 1099511628211ull;
    // A new texture, blended and smoothly scaled, counted; an error line when it failed.
    TextureHandle Counted(TextureHandle texture);
    // A window resized to a new scale makes every picture and glyph at the old one useless.
    void DropRastersOnNewScale();
    // Sets the SDL clip for the next graphic only when it differs from the one in force.
    void ClipTo(const Rect* clip);
    // One copy with the modulation set explicitly: a textured geometry call elsewhere can leave
    // stale modulation on a texture.
    // What of a texture a copy takes: all of it but `hollow` (texels of alpha 0 it leaves out at
    // the texture's size, TintedTexture), or only `part` (texelWidth x texelHeight of it).
    struct CopySource {
        const SDL_Rect* part = nullptr;
        SDL_Rect hollow{0, 0, 0, 0};
        // Every texel copied is opaque in the colour drawn: unfaded, it is copied plainly.
        bool opaque = false;
        // A length within a pixel of the texture's takes the texture's (a plain blit, not a
        // scaled one); the pieces of a stand-in, spread edge to edge, keep their own.
        bool snap = true;
    };
    void Copy(SDL_Texture* texture, const Affine& world, const Rect& rect, SDL_Color modulation,
              int texelWidth, int texelHeight, const CopySource& source);
    void IssueCopy(SDL_Texture* texture, const Affine& world, const Rect& rect,
                   SDL_Color modulation, int texelWidth, int texelHeight, const CopySource& source);
    // Draw of a part of the picture (all of it for none), upright; of `source`, whether its texels
    // are opaque and whether its length snaps to the texture's.
    void DrawPart(TintedTexture& picture, const SDL_Rect* part, const Affine& world,
                  const Rect& rect, Color tint, float alpha, CopySource source);
    // White, the size of a slice's tile; none when it cannot be made.
    TintedTexture* PlainTile();
    // Where the pixels of a sliced picture go on the output: at `left`, `top`, its size spread
    // over `width` x `height` (its own size but for a stand-in), each edge rounded on its own so
    // that neighbours meet.
    struct Spread {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        int pictureWidth = 1;
        int pictureHeight = 1;
        bool Fits() const { return width == pictureWidth && height == pictureHeight; }
        SDL_Rect Of(const SDL_Rect& part) const;
    };
    // Copies of `tile` over `piece`, in the picture's pixels.
    void DrawTiled(TintedTexture& tile, const SDL_Rect& piece, const Spread& spread, Color tint,
                   float alpha, bool opaque);
    // Commands are numbered alike when signed and when drawn, except those painted into a layer.
    // Each is signed with the box of output pixels it may touch (within its clip), and whether it
    // must be drawn whole when drawn again within damage (OverlayBackdrop).
    void CountSigned(const SDL_Rect& box, bool whole);
    void SignCopyBox(const Affine& world, const Rect& rect, int texelWidth, int texelHeight,
                     bool snap);
    // The output pixels of a canvas box, with a margin for SDL's rounding.
    SDL_Rect OutwardPixels(const Rect& box, int margin = 2) const;
    static Rect VertexBounds(std::span<const SDL_Vertex> vertices);
    // Where a flattened group's layer is copied.
    static Rect LayerBox(const WalkNode& node);
    // The whole canvas units SDL is given for a clip.
    static SDL_Rect CanvasClip(const Rect& clip);
    // Draws one command of the frame (not of a layer being painted): left out under a backdrop
    // copied, drawn within the damage it reaches under a backdrop repaired.
    template <class Issue> void DrawCommand(const Issue& issue);
    template <class Issue> void Repair(const Issue& issue);
    // A command that draws nothing this time still keeps its number.
    void SkipCommand();
    // A copy over an upright box of the canvas, placed on whole output pixels.
    void CopyUnturned(SDL_Texture* texture, const Rect& box, int texelWidth, int texelHeight,
                      const CopySource& source);
    // A copy at the texture's size from `start` (in output pixels), in the pieces around its
    // hollow.
    void CopyAroundHollow(SDL_Texture* texture, SDL_Point start, int texelWidth, int texelHeight,
                          const SDL_Rect& hollow);

    SDL_Renderer* renderer;
    Resources& resources;
    RasterCache* rasters;
    unsigned id;
    Color clearColor = kDefaultClearColor;
    int texturesCreated = 0;
    int modulatedCopies = 0;
    int scaledCopies = 0;
    float rasterScale = 1;
    bool clipping = false;
    bool signing = false;
    // While signing, whether the graphics signed last are clipped, and to which output pixels.
    bool signedClip = false;
    SDL_Rect signedClipPixels{0, 0, 0, 0};
    // While a layer is painted: its commands are not the frame's.
    bool painting = false;
    OverlayBackdrop backdrop;
    struct BarPiece {
        SDL_Rect rect;
        SDL_Color colour;
    };
    // While a frame is drawn on a target with bars: where they are, and the pieces drawn into
    // them once the canvas is done.
    std::optional<Letterbox> letterbox;
    std::vector<BarPiece> barPieces;
    std::uint64_t signature = 0;
    std::uint64_t commandSignature = 0;
    SDL_Rect clipBox{0, 0, 0, 0};
    SceneWalker walker;
    std::map<PathSizeKey, TintedTexture, PathSizeLess> svgs;
    std::set<std::string, std::less<>> failedSvgs;
    std::map<ShapeKey, TintedTexture> shapes;
    std::map<ShapeKey, std::optional<SlicedPicture>> slicedShapes;
    std::map<PathSizeKey, std::optional<SlicedPicture>, PathSizeLess> slicedSvgs;
    TintedTexture plainTile;
    // By font, size and outline.
    std::map<PathSizeKey, std::unique_ptr<GlyphCache>, PathSizeLess> glyphCaches;
    // Rasters of the scale before a window's resize, standing in while workers make the new ones.
    struct StandIns {
        float scale = 1;
        std::map<PathSizeKey, TintedTexture, PathSizeLess> svgs;
        std::map<ShapeKey, TintedTexture> shapes;
        std::map<ShapeKey, std::optional<SlicedPicture>> slicedShapes;
        std::map<PathSizeKey, std::optional<SlicedPicture>, PathSizeLess> slicedSvgs;
        bool Empty() const
        {
            return svgs.empty() && shapes.empty() && slicedShapes.empty() && slicedSvgs.empty();
        }
    };
    StandIns standIns;
    std::set<PathSizeKey, PathSizeLess> awaitedSvgs;
    std::set<ShapeKey> awaitedShapes;
    std::set<PathSizeKey, PathSizeLess> awaitedSlicedSvgs;
    std::set<ShapeKey> awaitedSlicedShapes;
    // Rises whenever pictures take their stand-ins' places or the stand-ins go, so that the
    // signature changes with them.
    unsigned rasterGeneration = 0;
    ShineShader shine;
    Layer layer;
    // A band of pixels read back from the layer, kept for the next group while it lives.
    std::vector<Uint32> layerPixels;
    int frames = 0;
    // The number of the scene signed last, and the frame of the last sweep of unused pictures.
    int drawnScene = -1;
    int sweptAt = 0;
    // Last, so its threads stop before what their results would go into.
    std::unique_ptr<RasterWorkers> workers;
};

} // namespace engine
