/*
 * Pairs a memory surface with a software renderer that draws straight into it, so pixels can be
 * read or saved without a window. Both readers flush the renderer first, because SDL may still
 * hold queued drawing commands that have not reached the surface.
 */
#include "engine/offscreen_target.h"

#include "engine/atomic_file.h"
#include "engine/log.h"

#include <SDL_image.h>

namespace engine {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(std::string& error, int width, int height)
{
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // A failed surface skips the renderer, so the one test below covers both failures and
    // SDL_GetError still tells of the first.
    RendererHandle renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) {
        error = std::string("cannot make the offscreen drawing surface: ") + SDL_GetError();
        return nullptr;
    }
    return std::make_unique<OffscreenTarget>(Token{}, std::move(surface), std::move(renderer));
}

// Members are destroyed in reverse order of declaration, so the renderer goes before the surface
// it draws on.
OffscreenTarget::OffscreenTarget(Token, SurfaceHandle drawnSurface, RendererHandle softwareRenderer)
    : surface(std::move(drawnSurface)), renderer(std::move(softwareRenderer))
{
}

SDL_Color OffscreenTarget::PixelAt(int x, int y) const
{
    SDL_RenderFlush(renderer.get());
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) {
        return {0, 0, 0, 0};
    }
    // The pitch is in bytes and may exceed four times the width, so the row is found bytewise
    // before indexing whole pixels.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color color;
    SDL_GetRGBA(pixel, surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

bool OffscreenTarget::SaveScreenshot(const std::string& path) const
{
    SDL_RenderFlush(renderer.get());
    std::string error;
    std::string cause;
    const bool written = AtomicFile::Replace(
        path,
        [this, &cause](std::FILE* temporary) {
            // The stream is the temporary file's own: closing it is the writer's job.
            SDL_RWops* stream = SDL_RWFromFP(temporary, SDL_FALSE);
            // The 1 makes the save free the stream wrapper, even on failure.
            const bool saved = stream && IMG_SavePNG_RW(surface.get(), stream, 1) == 0;
            if (!saved) {
                cause = std::string(": ") + IMG_GetError();
            }
            return saved;
        },
        error);
    if (!written) {
        Log::Error("Screenshot: " + error + cause);
    }
    return written;
}

} // namespace engine
