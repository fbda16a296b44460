/*
 * Replays a frame's collected commands through SDL, keeping a texture of whatever a dimming
 * overlay covers. Present looks for the overlay, asks UpdateBackdrop whether the texture can
 * serve, then either copies it and draws the commands above, or draws directly. UpdateBackdrop
 * compares the frame with the stored command list, and Compose redraws the texture, whole or
 * inside the damaged rectangles. The texture is patched or reused as it stands only while
 * `composed` is set, so whatever invalidates its picture clears that flag.
 */
#include "engine/frame_composer.h"

#include "engine/canvas.h"

#include <cmath>

namespace engine {

namespace {

bool SameRect(const SDL_FRect& a, const SDL_FRect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameColour(SDL_Color a, SDL_Color b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool CoversCanvas(const SDL_FRect& box)
{
    return box.x <= 0 && box.y <= 0 && box.x + box.w >= static_cast<float>(kCanvasWidth) &&
           box.y + box.h >= static_cast<float>(kCanvasHeight);
}

// The whole canvas in output pixels, handed to SDL as the middle of the pixels it should land on
// (SDL truncates the scaled rectangle).
SDL_FRect CanvasBox(int width, int height, float pixelScale)
{
    // With a scale of 1.5 and a width of 1000 the box is 667 wide, which SDL scales to 1000.5 and
    // cuts to 1000. Without the half, a product rounded to 999.99 would lose a column.
    return {0.5f / pixelScale, 0.5f / pixelScale, (static_cast<float>(width) + 0.5f) / pixelScale,
            (static_cast<float>(height) + 0.5f) / pixelScale};
}

// Where a command may leave ink, in whole canvas units with a margin for the filtering of its
// edges.
SDL_Rect Bounds(const FrameComposer::Command& command)
{
    if (command.kind == FrameComposer::Command::Kind::Clip ||
        command.kind == FrameComposer::Command::Kind::Unclip) {
        // A clip that changes changes what every later command leaves.
        return {0, 0, kCanvasWidth, kCanvasHeight};
    }
    SDL_FRect box = command.box;
    if (command.kind == FrameComposer::Command::Kind::TurnedCopy) {
        // Turned about its centre, it stays within the circle through its corners.
        const float diagonal = std::sqrt(box.w * box.w + box.h * box.h);
        // A 30 by 40 box at (0, 0) has a diagonal of 50 and becomes (-10, -5, 50, 50), enough for
        // any angle.
        box = {box.x + (box.w - diagonal) / 2, box.y + (box.h - diagonal) / 2, diagonal, diagonal};
    }
    constexpr int kMargin = 2;
    // Rounded outwards before the margin: x 10.4 and width 5.2 give a left of 8 and a right edge
    // of 18, so a width of 10.
    const int left = static_cast<int>(std::floor(box.x)) - kMargin;
    const int top = static_cast<int>(std::floor(box.y)) - kMargin;
    return {left, top, static_cast<int>(std::ceil(box.x + box.w)) + kMargin - left,
            static_cast<int>(std::ceil(box.y + box.h)) + kMargin - top};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b)
{
    if (SDL_RectEmpty(&a)) {
        return b;
    }
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

// A clip inside the damage; an empty clip would switch clipping off, so one with nothing in it
// lies wholly outside the canvas instead.
const SDL_Rect* Within(const SDL_Rect& clip, const SDL_Rect& damage)
{
    // Static so that the returned pointer outlives the call; the next call overwrites it, so hand
    // it to SDL at once.
    static SDL_Rect inside;
    if (!SDL_IntersectRect(&clip, &damage, &inside)) {
        inside = {-2, -2, 1, 1};
    }
    return &inside;
}

} // namespace

// Numbers are compared exactly, so the smallest move or turn counts as a change.
bool FrameComposer::Command::operator==(const Command& other) const
{
    return kind == other.kind && texture == other.texture && SameRect(box, other.box) &&
           SameColour(colour, other.colour) && angle == other.angle && mirrored == other.mirrored &&
           SDL_RectEquals(&clip, &other.clip);
}

// Returns one past the overlay's index, so 0 can mean none. The last match wins: with full-screen
// fills at 1 and 3 the result is 4, and the lower fill counts as part of what is covered.
std::size_t FrameComposer::OverlayEnd() const
{
    std::size_t end = 0;
    bool clipped = false;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& command = commands[i];
        if (command.kind == Command::Kind::Clip || command.kind == Command::Kind::Unclip) {
            clipped = command.kind == Command::Kind::Clip;
        }
        else if (command.kind == Command::Kind::Fill && !clipped && CoversCanvas(command.box)) {
            end = i + 1;
        }
    }
    return end;
}

void FrameComposer::Present(SDL_Renderer* renderer, SDL_Color clearColour, float pixelScale)
{
    const std::size_t end = OverlayEnd();
    const bool dimming = end > 0 && commands[end - 1].colour.a < 255;
    // This comes before any drawing to the window, because composing switches the render target.
    reused = dimming && UpdateBackdrop(renderer, clearColour, end, pixelScale);
    // The composed texture holds the clear already; only bars beside it need one.
    if (!reused || !FillsOutput(renderer)) {
        Clear(renderer, clearColour);
    }
    if (reused) {
        CopyBackdrop(renderer);
        // The overlay was recorded with no clip in force, so drawing can start right after it, or
        // at it as below, without replaying earlier clips.
        IssueRange(renderer, end, commands.size(), nullptr);
    }
    else if (!dimming) {
        // Under an opaque overlay nothing shows; without one there is nothing to keep.
        backdrop.reset();
        backdropCommands.clear();
        composed = false;
        IssueRange(renderer, end > 0 ? end - 1 : 0, commands.size(), nullptr);
    }
    else {
        // Changed since the last frame: drawn directly, and composed once it holds still.
        backdropCommands.assign(commands.begin(), commands.begin() + static_cast<long>(end));
        composed = false;
        IssueRange(renderer, 0, commands.size(), nullptr);
    }
    commands.clear();
}

bool FrameComposer::FillsOutput(SDL_Renderer* renderer) const
{
    int width = 0, height = 0;
    // A failed size query counts as not filling, so Present clears the window anyway.
    return SDL_GetRendererOutputSize(renderer, &width, &height) == 0 && width == backdropWidth &&
           height == backdropHeight;
}

bool FrameComposer::UpdateBackdrop(SDL_Renderer* renderer, SDL_Color clearColour, std::size_t end,
                                   float pixelScale)
{
    // FindDamage pairs commands by index, so lists of different lengths cannot be compared and the
    // texture's picture is given up.
    if (end != backdropCommands.size()) {
        composed = false;
        return false;
    }
    const bool whole = !composed;
    if (composed) {
        FindDamage(end);
        if (damage.empty()) {
            return true;
        }
    }
    // Must follow FindDamage, which needs the old list to know where things were.
    backdropCommands.assign(commands.begin(), commands.begin() + static_cast<long>(end));
    return Compose(renderer, clearColour, end, pixelScale, whole);
}

void FrameComposer::FindDamage(std::size_t end)
{
    damage.clear();
    for (std::size_t i = 0; i < end; ++i) {
        if (!(commands[i] == backdropCommands[i])) {
            // Both places count: a picture that moved has to vanish from its old box and appear in
            // its new one.
            AddDamage(Union(Bounds(commands[i]), Bounds(backdropCommands[i])));
        }
    }
}

// Grows the first rectangle that touches the new one, otherwise starts another. Once all four are
// taken, a fifth separate one is merged into the last, which redraws more than needed but never
// less.
void FrameComposer::AddDamage(const SDL_Rect& rect)
{
    for (SDL_Rect& damaged : damage) {
        if (SDL_HasIntersection(&damaged, &rect)) {
            damaged = Union(damaged, rect);
            return;
        }
    }
    if (damage.size() < kDamagedRectangles) {
        damage.push_back(rect);
        return;
    }
    damage.back() = Union(damage.back(), rect);
}

// Both lists hold bare texture addresses. If a stored one outlived its texture, a new texture at
// the same address could compare equal and leave the old picture on screen.
void FrameComposer::Forget()
{
    commands.clear();
    backdropCommands.clear();
    backdrop.reset();
    composed = false;
}

bool FrameComposer::Compose(SDL_Renderer* renderer, SDL_Color clearColour, std::size_t end,
                            float pixelScale, bool whole)
{
    const int width = static_cast<int>(std::lround(static_cast<float>(kCanvasWidth) * pixelScale));
    const int height =
        static_cast<int>(std::lround(static_cast<float>(kCanvasHeight) * pixelScale));
    if (!backdrop || width != backdropWidth || height != backdropHeight) {
        // A new texture holds no earlier picture to patch, so any damage found is overruled.
        whole = true;
        backdrop.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, width, height));
        backdropWidth = width;
        backdropHeight = height;
        if (!backdrop) {
            composed = false;
            return false;
        }
        // The copy replaces the window's pixels, as the dim is already blended in.
        SDL_SetTextureBlendMode(backdrop.get(), SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(renderer, backdrop.get()) != 0) {
        composed = false;
        return false;
    }
    // A target starts unscaled; the commands are in canvas units of the output's scale.
    SDL_RenderSetScale(renderer, pixelScale, pixelScale);
    if (whole) {
        Clear(renderer, clearColour);
        IssueRange(renderer, 0, end, nullptr);
    }
    else {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        for (const SDL_Rect& damaged : damage) {
            SDL_RenderSetClipRect(renderer, &damaged);
            SDL_SetRenderDrawColor(renderer, clearColour.r, clearColour.g, clearColour.b,
                                   clearColour.a);
            // SDL_RenderClear ignores the clip and would wipe the whole texture, so the damaged
            // part is filled instead.
            SDL_RenderFillRect(renderer, &damaged);
            // Every command is issued again, not just the changed ones, since unchanged pictures
            // may lie over or under them in the same area.
            IssueRange(renderer, 0, end, &damaged);
        }
    }
    // Going back to the window also brings back its own scale, which CopyBackdrop reads.
    SDL_SetRenderTarget(renderer, nullptr);
    composed = true;
    return true;
}

void FrameComposer::CopyBackdrop(SDL_Renderer* renderer) const
{
    float scale = 1;
    SDL_RenderGetScale(renderer, &scale, nullptr);
    const SDL_FRect box = CanvasBox(backdropWidth, backdropHeight, scale);
    SDL_SetTextureColorMod(backdrop.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(backdrop.get(), 255);
    SDL_RenderCopyF(renderer, backdrop.get(), nullptr, &box);
}

void FrameComposer::Clear(SDL_Renderer* renderer, SDL_Color colour)
{
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(renderer);
}

// With bounds, an unclip returns to the bounds and a clip is cut down to them. Passed on
// unaltered, either would let blended pictures be drawn a second time over pixels outside the
// damage.
void FrameComposer::IssueRange(SDL_Renderer* renderer, std::size_t begin, std::size_t end,
                               const SDL_Rect* bounds) const
{
    for (std::size_t i = begin; i < end; ++i) {
        const Command& command = commands[i];
        if (bounds && command.kind == Command::Kind::Unclip) {
            SDL_RenderSetClipRect(renderer, bounds);
        }
        else if (bounds && command.kind == Command::Kind::Clip) {
            SDL_RenderSetClipRect(renderer, Within(command.clip, *bounds));
        }
        else {
            Issue(renderer, command);
        }
    }
}

void FrameComposer::Issue(SDL_Renderer* renderer, const Command& command)
{
    switch (command.kind) {
    case Command::Kind::Copy:
    case Command::Kind::TurnedCopy:
        // SDL keeps the modulation on the texture, so it is set for each copy; otherwise a tint
        // would carry over to the next command using that texture.
        SDL_SetTextureColorMod(command.texture, command.colour.r, command.colour.g,
                               command.colour.b);
        SDL_SetTextureAlphaMod(command.texture, command.colour.a);
        if (command.kind == Command::Kind::Copy) {
            SDL_RenderCopyF(renderer, command.texture, nullptr, &command.box);
        }
        else {
            // A null centre turns the picture about the middle of its box, which Bounds relies on.
            SDL_RenderCopyExF(renderer, command.texture, nullptr, &command.box, command.angle,
                              nullptr, command.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        }
        break;
    case Command::Kind::Fill:
        SDL_SetRenderDrawBlendMode(renderer, command.colour.a == 255 ? SDL_BLENDMODE_NONE
                                                                     : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, command.colour.r, command.colour.g, command.colour.b,
                               command.colour.a);
        SDL_RenderFillRectF(renderer, &command.box);
        break;
    case Command::Kind::Clip:
        SDL_RenderSetClipRect(renderer, &command.clip);
        break;
    case Command::Kind::Unclip:
        SDL_RenderSetClipRect(renderer, nullptr);
        break;
    }
}

} // namespace engine
