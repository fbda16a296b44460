// Draws the scene tree onto an SDL renderer (a window's or an offscreen surface's) in canvas
// coordinates, and keeps what drawing needs between frames: pictures rasterised at the size they
// are drawn, shapes and per-font glyph caches, each with its colours baked in (TintedTexture), so
// a steady frame copies unmodulated textures and creates none. Graphics call the helpers here
// from their Draw. The SDL renderer must outlive this object, which frees its textures when it
// goes.
#pragma once

#include "engine/frame_composer.h"
#include "engine/glyph_cache.h"
#include "engine/image.h"
#include "engine/path_size_key.h"
#include "engine/scene_walker.h"
#include "engine/sdl_handles.h"
#include "engine/tinted_texture.h"
#include "engine/vec.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

class Engine;
class Resources;

class Renderer {
public:
    Renderer(SDL_Renderer* renderer, Resources& resources);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The game's cream background.
    static constexpr Color kDefaultClearColor = Color::FromRgb(0xFFF7E8);

    void SetClearColor(Color color) { clearColor = color; }
    Color ClearColor() const { return clearColor; }
    // Clears, then draws every enabled graphic of the active objects in draw order. Below a
    // RectMask drawing is clipped to the mask's box, and a graphic wholly outside it is skipped;
    // a frame without masks never touches the clip. What lies under a full-screen overlay is
    // drawn only while it changes (FrameComposer).
    void DrawFrame(Engine& engine);
    // Whether the last frame copied what is under its overlay from the frame before.
    bool ReusedBackdrop() const { return composer.ReusedBackdrop(); }

    // Draws `picture` in `tint` stretched over `rect` (in the space `world` maps to the canvas),
    // faded by `alpha`. Nothing is drawn when it is invisible or entirely off the canvas.
    void Draw(TintedTexture& picture, const Affine& world, const Rect& rect, Color tint,
              float alpha);
    // An untextured rectangle: the cheapest thing to draw when it is upright or half turned.
    void FillRect(const Affine& world, const Rect& rect, Color tint, float alpha);

    // The SVG asset rasterised to fit pixelWidth x pixelHeight (its aspect kept, so one side may
    // come out smaller); none, reported once, for a picture that cannot be loaded.
    TintedTexture* Svg(std::string_view path, int pixelWidth, int pixelHeight);
    // A white shape of the given pixel size, drawn in the graphic's colour; none for an empty size.
    TintedTexture* Shape(ImageShape shape, int pixelWidth, int pixelHeight, int radius,
                         int outline);
    // The glyph cache of a font asset at a size and outline; none when the font cannot be opened.
    GlyphCache* Glyphs(std::string_view font, int size, int outline = 0);

    // Every texture this renderer makes goes through here, so benchmarks and tests can count.
    TextureHandle CreateTexture(SDL_Surface* surface);
    int TexturesCreated() const { return texturesCreated; }
    // Copies in the last frame drawn with colour or alpha modulation (the slow path): fades in
    // progress and colours past a picture's baked ones.
    int ModulatedCopies() const { return modulatedCopies; }
    // Upright or half-turned copies in the last frame whose texture is not the size they cover
    // on the output (the slow path that allocates): pictures drawn scaled by their own
    // transform, never by the window's scale.
    int ScaledCopies() const { return scaledCopies; }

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

    // Reads and closes the source; none when it is absent or not a picture.
    static SurfaceHandle RasteriseSvg(SDL_RWops* source, int pixelWidth, int pixelHeight);
    TintedTexture LoadSvg(std::string_view path, int pixelWidth, int pixelHeight);
    bool OffCanvas(const Affine& world, const Rect& rect) const;
    // A window resized to a new scale makes every picture and glyph at the old one useless.
    void DropRastersOnNewScale();
    // Sets the SDL clip for the next graphic only when it differs from the one in force.
    void ClipTo(const Rect* clip);
    // One copy with the modulation set explicitly: a textured geometry call elsewhere can leave
    // stale modulation on a texture.
    void Copy(SDL_Texture* texture, const Affine& world, const Rect& rect, SDL_Color modulation,
              int texelWidth, int texelHeight);
    // A copy over an upright box of the canvas, placed on whole output pixels.
    void CopyUnturned(SDL_Texture* texture, const Rect& box, SDL_Color modulation, int texelWidth,
                      int texelHeight);

    SDL_Renderer* renderer;
    Resources& resources;
    unsigned id;
    Color clearColor = kDefaultClearColor;
    int texturesCreated = 0;
    int modulatedCopies = 0;
    int scaledCopies = 0;
    float rasterScale = 1;
    bool clipping = false;
    SDL_Rect clipBox{0, 0, 0, 0};
    SceneWalker walker;
    FrameComposer composer;
    std::map<PathSizeKey, TintedTexture, PathSizeLess> svgs;
    std::set<std::string, std::less<>> failedSvgs;
    std::map<ShapeKey, TintedTexture> shapes;
    std::map<TTF_Font*, std::unique_ptr<GlyphCache>> glyphCaches;
};

} // namespace engine
