// What lies under a full-screen dim (a panel over the screen: the end display, a tutorial, the
// review prompt), composed once into a texture of the output's size and copied plainly while it
// holds still, instead of drawn again under the dim every frame.
//
// The renderer numbers the commands of a frame (copies, fills, geometry) the same way when it
// takes the frame's signature and when it draws. The signature pass notes the last full-screen
// blended fill drawn with no clip and the signature of everything up to it. Drawing then:
// - copies the texture in place of those commands when it was composed from that signature;
// - composes them into the texture when the signature is the one of the frame before (held
//   still), then copies it;
// - otherwise draws them directly, as a frame with no overlay is drawn.
// A frame without such a dim lets the texture go.
#pragma once

#include "engine/sdl_handles.h"

#include <SDL.h>

#include <cstdint>

namespace engine {

class OverlayBackdrop {
public:
    // Signing: every command is counted, and the dim noted with the signature so far.
    void BeginSigning()
    {
        count = 0;
        dimAt = 0;
    }
    void Signed() { ++count; }
    void SignedDim(std::uint64_t signatureSoFar)
    {
        dimAt = count;
        under = signatureSoFar;
    }

    // Drawing: decides how the part under the dim is drawn; when composing, the renderer draws
    // into the texture from now on. `pixelScale` gives the texture's size.
    void BeginFrame(SDL_Renderer* renderer, float pixelScale, SDL_Color clearColour);
    // Counts a command about to be drawn: true when it is under the dim and copied instead.
    bool Hidden();
    // Whether the next command is still one of those copied instead (its clip need not be set).
    bool NextHidden() const { return mode == Mode::Copy && count < dimAt; }
    // After each command: once the dim is drawn, the texture goes on the output.
    void AfterCommand(SDL_Renderer* renderer);
    // A frame that never reached its dim (it cannot, when both passes count alike) goes back to
    // the output.
    void EndFrame(SDL_Renderer* renderer);
    // While composing, a layer painted elsewhere goes back to the texture, not to the output.
    SDL_Texture* Target() const { return mode == Mode::Compose ? texture.get() : nullptr; }
    void Forget();

    // For benchmarks and tests: whether the last frame copied the part under its dim.
    bool Reused() const { return reused; }

private:
    enum class Mode { Draw, Copy, Compose };
    bool Make(SDL_Renderer* renderer, int width, int height);

    TextureHandle texture;
    int width = 0;
    int height = 0;
    float scale = 1;
    // The signature the texture holds, and the one of the last frame with a dim.
    std::uint64_t composed = 0;
    bool valid = false;
    std::uint64_t previous = 0;
    // From the last signature: the number of the dim's command (0 for none) and what is under it.
    int dimAt = 0;
    std::uint64_t under = 0;
    int count = 0;
    Mode mode = Mode::Draw;
    bool reused = false;
};

} // namespace engine
