// Draws the scene tree onto an SDL renderer (a window's or an offscreen surface's) in canvas
// coordinates, and keeps what drawing needs between frames: pictures rasterised at the size they
// are drawn, shape textures and per-font glyph caches. Graphics call the helpers here from their
// Draw. The SDL renderer must outlive this object, which frees its textures when it goes.
#pragma once

#include "engine/glyph_cache.h"
#include "engine/image.h"
#include "engine/scene_walker.h"
#include "engine/sdl_handles.h"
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

// A texture with its size in pixels; none when it could not be made.
struct SizedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class Renderer {
public:
    Renderer(SDL_Renderer* renderer, Resources& resources);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void SetClearColor(Color color) { clearColor = color; }
    Color ClearColor() const { return clearColor; }
    // Clears, then draws every enabled graphic of the active objects in draw order.
    void DrawFrame(Engine& engine);

    // Draws `texture` stretched over `rect` (in the space `world` maps to the canvas).
    void DrawTexture(SDL_Texture* texture, const Affine& world, const Rect& rect, Color tint,
                     float alpha);
    // An untextured rectangle: the cheapest thing to draw when it is not turned.
    void FillRect(const Affine& world, const Rect& rect, Color tint, float alpha);

    // The SVG asset rasterised to fit pixelWidth x pixelHeight (its aspect kept, so one side may
    // come out smaller). A picture that cannot be loaded is reported once and draws nothing.
    SizedTexture Svg(std::string_view path, int pixelWidth, int pixelHeight);
    // A white shape of the given pixel size, for tinting.
    SizedTexture Shape(ImageShape shape, int pixelWidth, int pixelHeight, int radius, int outline);
    // The glyph cache of a font asset at a size and outline; none when the font cannot be opened.
    GlyphCache* Glyphs(std::string_view font, int size, int outline = 0);

    // Every texture this renderer makes goes through here, so benchmarks and tests can count.
    TextureHandle CreateTexture(SDL_Surface* surface);
    int TexturesCreated() const { return texturesCreated; }

    // Output pixels per canvas unit (above 1 on a window bigger than the canvas).
    float PixelScale() const;
    // Pixels to rasterise a length of the canvas drawn at `scale`: scales are rounded up to
    // quarter steps of an octave, so a pulsing button reuses a few textures instead of making
    // one per frame.
    int RasterSize(float length, float scale) const;

    Resources& Assets() { return resources; }
    SDL_Renderer* Sdl() const { return renderer; }
    // Distinguishes renderers for caches kept in graphics (a new renderer may reuse an address).
    unsigned Id() const { return id; }

private:
    using SizeKey = std::tuple<std::string, int, int>;
    using ShapeKey = std::tuple<ImageShape, int, int, int, int>;
    struct CachedTexture {
        TextureHandle texture;
        int width = 0;
        int height = 0;
    };

    static SizedTexture View(const CachedTexture& cached);
    CachedTexture RasteriseSvg(SDL_RWops* source, int pixelWidth, int pixelHeight);
    CachedTexture LoadSvg(std::string_view path, int pixelWidth, int pixelHeight);

    SDL_Renderer* renderer;
    Resources& resources;
    unsigned id;
    Color clearColor = Color::FromRgb(0xFFF7E8);
    int texturesCreated = 0;
    SceneWalker walker;
    std::map<SizeKey, CachedTexture, std::less<>> svgs;
    std::set<std::string, std::less<>> failedSvgs;
    std::map<ShapeKey, CachedTexture> shapes;
    std::map<TTF_Font*, std::unique_ptr<GlyphCache>> glyphCaches;
};

} // namespace engine
