// Collects a frame's copies, fills and clips, and sends them to SDL at the end of the frame, so
// that what lies under a full-screen overlay is looked at before it is drawn:
// - under an opaque one nothing is drawn at all;
// - under a dimming one (a full-screen blended fill, as a panel over the screen has), the part
//   below and the dim are composed once into a texture of the output's size and copied plainly
//   from then on, as long as the part below asks for exactly the same drawing as in the frame
//   before; a command that changes (a pulse, a fade, a turn) has the texture drawn again only
//   within the rectangle it covers, before and after. A part that asks for other commands
//   (something shown or hidden) is drawn directly, with no texture, until it holds still.
// A frame is compared by its commands (texture, box, colour, clip), so anything that moves,
// fades, changes text or colour under the overlay is drawn again on the next frame.
//
// Textures are named by address: the renderer that feeds this must call Forget whenever it
// destroys textures a command may name. Steady frames allocate nothing: the lists keep their
// storage.
#pragma once

#include "engine/sdl_handles.h"

#include <SDL.h>

#include <vector>

namespace engine {

class FrameComposer {
public:
    struct Command {
        enum class Kind { Copy, TurnedCopy, Fill, Clip, Unclip };
        Kind kind = Kind::Copy;
        SDL_Texture* texture = nullptr;
        SDL_FRect box{};
        // A copy's modulation or a fill's colour.
        SDL_Color colour{};
        double angle = 0;
        bool mirrored = false;
        SDL_Rect clip{};

        bool operator==(const Command& other) const;
    };

    void Add(const Command& command) { commands.push_back(command); }
    // Draws the frame's commands on `renderer` over a clear in `clearColour`; `pixelScale` is the
    // output pixels per canvas unit, the size of a composed texture.
    void Present(SDL_Renderer* renderer, SDL_Color clearColour, float pixelScale);
    void Forget();

    // For benchmarks and tests: whether the last frame copied a composed overlay instead of
    // drawing what is under it.
    bool ReusedBackdrop() const { return reused; }

private:
    // The last full-screen fill drawn with no clip, or none.
    std::size_t OverlayEnd() const;
    static void Clear(SDL_Renderer* renderer, SDL_Color colour);
    static void Issue(SDL_Renderer* renderer, const Command& command);
    // With `bounds`, nothing is drawn outside them.
    void IssueRange(SDL_Renderer* renderer, std::size_t begin, std::size_t end,
                    const SDL_Rect* bounds) const;
    // Brings the texture up to the frame's commands below `end`: composed whole when they are
    // the same commands as in the last frame, drawn again only within the damaged rectangle
    // once composed; false when it cannot be used this frame.
    bool UpdateBackdrop(SDL_Renderer* renderer, SDL_Color clearColour, std::size_t end,
                        float pixelScale);
    // Draws the commands below `end` into the texture, all of it or only within the damage.
    bool Compose(SDL_Renderer* renderer, SDL_Color clearColour, std::size_t end, float pixelScale,
                 bool whole);
    void CopyBackdrop(SDL_Renderer* renderer) const;
    // Whether the composed texture covers every pixel of the output (no bars beside it).
    bool FillsOutput(SDL_Renderer* renderer) const;
    // Where the commands below `end` differ from the texture's, before and after, in a few
    // rectangles (none when nothing differs).
    void FindDamage(std::size_t end);
    void AddDamage(const SDL_Rect& rect);

    std::vector<Command> commands;
    // What the part under the overlay drew in the last frame that had one.
    std::vector<Command> backdropCommands;
    // Two things animating apart (a pulsing highlight, a pulsing button) stay two rectangles.
    static constexpr std::size_t kDamagedRectangles = 4;
    std::vector<SDL_Rect> damage;
    TextureHandle backdrop;
    int backdropWidth = 0;
    int backdropHeight = 0;
    bool composed = false;
    bool reused = false;
};

} // namespace engine
