// What lies under a full-screen dim (a panel over the screen: the end display, a tutorial, the
// review prompt), composed once into a texture of the output's size and copied plainly, instead of
// drawn again under the dim every frame; when a little of it changes (a pulse, a highlight), the
// texture is drawn again only where it changed.
//
// The renderer numbers the commands of a frame (copies, fills, geometry) the same way when it
// takes the frame's signature and when it draws. The signature pass notes each command's own
// signature and the box of output pixels it may touch, and the last full-screen blended fill drawn
// with no clip. The commands under the dim are compared with those of the frame before: the
// damage is the old and the new boxes of those that changed. Drawing then:
// - copies the texture in place of those commands when nothing changed under the dim;
// - repairs the texture when little did: within each damaged rectangle it is cleared and the
//   commands that reach it drawn again, the dim included, then copied;
// - composes it whole when little or nothing changed but it does not hold the frame before;
// - otherwise draws them directly, as a frame with no overlay is drawn.
// A frame without such a dim lets the texture go.
//
// On an output kept for the renderer alone that keeps its pixels from one frame to the next, a
// frame is first compared whole with the frame before it, which the output still shows: when
// little changed, it is repaired on the output itself the same way (only the damage is cleared
// and drawn again, dim or not, and nothing when nothing changed); when much changed it is drawn
// whole, and no texture is composed there at all. Only the software renderer's output is taken
// to keep them: it draws on the window's own framebuffer surface and presents by copying that
// surface to the screen, so nothing else writes there. A renderer on a GPU presents a swapped
// back buffer whose pixels are undefined afterwards, and goes on composing its texture. A window
// whose pixels were lost (resized, exposed) says so (OutputLost) and is drawn whole.
//
// SDL scales a copy's texels across its clip, so a copy drawn scaled or turned (and geometry)
// must be drawn whole: the damage grows to cover such a command wherever it reaches it. So must
// a clipped command on an output larger than the canvas, whose clip within a damaged rectangle
// cannot always be met exactly in canvas units.
#pragma once

#include "engine/damage_region.h"
#include "engine/sdl_handles.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class OverlayBackdrop {
public:
    // Signing: every command is counted with its box and its own signature (and whether it must
    // be drawn whole), and the dim noted.
    void BeginSigning()
    {
        count = 0;
        dimAt = 0;
        signedCommands.clear();
    }
    void Signed(const SDL_Rect& box, std::uint64_t signature, bool whole)
    {
        ++count;
        signedCommands.push_back({box, signature, whole});
    }
    void SignedDim() { dimAt = count; }

    // Drawing: clears the output (unless the texture will cover it), decides how the part under
    // the dim is drawn; when composing or repairing, the renderer draws into the texture from now
    // on. `pixelScale` gives the texture's size.
    void BeginFrame(SDL_Renderer* renderer, float pixelScale, SDL_Color clearColour);
    // Nothing but this renderer draws on its output.
    void KeepOutput() { outputKept = true; }
    // The next frame is drawn whole on the output.
    void OutputLost() { outputHeld = false; }
    // Counts a command about to be drawn: true when it is under the dim and not drawn as usual
    // (copied instead, or drawn within the damage when repairing).
    bool Hidden();
    // Whether the next command is left out: copied, or out of the damage (its layer need not be
    // painted).
    bool NextHidden() const;
    // Whether the next command is copied from the texture (its clip need not be set).
    bool NextCopied() const { return mode == Mode::Copy && count < dimAt; }
    // Repairing, for the command just counted: whether it lies inside one damaged rectangle (drawn
    // once, as it is), and otherwise the damaged rectangles it reaches, to clip it to each.
    bool Repairing() const
    {
        return (mode == Mode::Repair || mode == Mode::RepairOutput) && count <= Reach();
    }
    bool RepairsWhole() const;
    std::span<const DamageRegion::Piece> RepairPieces() const { return damage.Pieces(); }
    bool RepairReaches(const DamageRegion::Piece& piece) const;
    std::optional<SDL_Rect> ClipWithin(const DamageRegion::Piece& piece,
                                       const SDL_Rect& canvas) const
    {
        return damage.ClipWithin(piece, canvas);
    }
    // After each command: once the dim is drawn, the texture goes on the output.
    void AfterCommand(SDL_Renderer* renderer);
    // A frame that never reached its dim (it cannot, when both passes count alike) goes back to
    // the output.
    void EndFrame(SDL_Renderer* renderer);
    // While composing or repairing, a layer painted elsewhere goes back to the texture, not to the
    // output.
    SDL_Texture* Target() const
    {
        return mode == Mode::Compose || mode == Mode::Repair ? texture.get() : nullptr;
    }
    void Forget();

    // For benchmarks and tests: whether the last frame copied the part under its dim whole,
    // whether it drew it again only where it changed, and whether a frame without a dim was drawn
    // only where it changed on the output.
    bool Reused() const { return reused; }
    bool Repaired() const { return repaired; }
    bool RepairedOutput() const { return repairedOutput; }

private:
    enum class Mode { Draw, Copy, Compose, Repair, RepairOutput };
    struct Command {
        SDL_Rect box;
        std::uint64_t signature;
        bool whole;
    };
    // Damage repaired while it covers at most this share of the texture; past it drawing directly
    // costs less.
    static constexpr long kRepairShare = 2;

    bool Make(SDL_Renderer* renderer, int width, int height);
    // The damage between the first `before` commands in `held` and the first `now` in
    // `signedCommands`; false when too much changed.
    bool FindDamage(int before, int now);
    // Grows the damage over every one of the first `now` commands that must be drawn whole and
    // reaches it.
    void CoverWholeCommands(int now);
    // The frame has a dim and the output is not repaired: the texture decides. `comparable`: the
    // frame before had the same scale and clear colour; `fills`: the texture covers the output.
    void BeginBackdrop(SDL_Renderer* renderer, float pixelScale, SDL_Color clearColour,
                       bool comparable, bool fills);
    // The commands drawn into the damage: those under the dim, or all of them.
    int Reach() const { return mode == Mode::RepairOutput ? static_cast<int>(held.size()) : dimAt; }
    void StartRepair(SDL_Renderer* renderer, SDL_Color clearColour);
    static void ClearOutput(SDL_Renderer* renderer, SDL_Color clearColour);
    // The renderer draws into the texture, in canvas units at the output's scale.
    bool DrawInto(SDL_Renderer* renderer, float pixelScale);
    // The command just counted.
    const SDL_Rect* CountedBox() const;

    TextureHandle texture;
    int width = 0;
    int height = 0;
    float scale = 1;
    // Whether the texture holds the frame of `held`.
    bool valid = false;
    // The commands of this frame's signature, and of the last frame drawn with a dim (after
    // BeginFrame, this frame's) with the number of its dim, its scale and clear colour.
    std::vector<Command> signedCommands;
    std::vector<Command> held;
    int heldDim = 0;
    // Whether the output shows the frame of `held`, drawn without a dim.
    bool outputKept = false;
    bool outputHeld = false;
    float heldScale = 0;
    int heldOutputWidth = 0;
    int heldOutputHeight = 0;
    Uint32 heldClear = 0;
    DamageRegion damage;
    // From the last signature: the number of the dim's command (0 for none).
    int dimAt = 0;
    int count = 0;
    Mode mode = Mode::Draw;
    bool reused = false;
    bool repaired = false;
    bool repairedOutput = false;
};

} // namespace engine
