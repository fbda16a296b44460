#include "engine/overlay_backdrop.h"

#include "engine/canvas.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace engine {

namespace {

Uint32 Packed(SDL_Color colour)
{
    return Uint32{colour.a} << 24 | Uint32{colour.r} << 16 | Uint32{colour.g} << 8 | colour.b;
}

} // namespace

void OverlayBackdrop::BeginFrame(SDL_Renderer* renderer, float pixelScale, SDL_Color clearColour)
{
    count = 0;
    reused = false;
    repaired = false;
    repairedOutput = false;
    mode = Mode::Draw;
    const int wide = static_cast<int>(std::lround(static_cast<float>(kCanvasWidth) * pixelScale));
    const int high = static_cast<int>(std::lround(static_cast<float>(kCanvasHeight) * pixelScale));
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    const bool fills = outputWidth == wide && outputHeight == high;
    SDL_RendererInfo info{};
    const bool keeps = outputKept && SDL_GetRendererInfo(renderer, &info) == 0 &&
                       std::string_view(info.name) == "software";
    const Uint32 clear = Packed(clearColour);
    // The canvas lies where it lay on the output (its bars are the renderer's).
    const bool comparable = heldScale == pixelScale && heldClear == clear &&
                            heldOutputWidth == outputWidth && heldOutputHeight == outputHeight;
    damage.Reset(wide, high, pixelScale);
    if (keeps && outputHeld && comparable &&
        FindDamage(static_cast<int>(held.size()), static_cast<int>(signedCommands.size()))) {
        // The output still shows the frame before: it is repaired there, dimmed or not.
        texture.reset();
        valid = false;
        mode = Mode::RepairOutput;
        repairedOutput = true;
        StartRepair(renderer, clearColour);
    }
    else if (dimAt == 0 || keeps) {
        // A kept output composes no texture: a frame that changed too much to repair (a panel
        // fading in, a list scrolled over a dim) is drawn whole, and the output repaired again
        // once it holds still. A texture of the output's size is megabytes, for those frames.
        texture.reset();
        valid = false;
        ClearOutput(renderer, clearColour);
    }
    else {
        damage.Reset(wide, high, pixelScale);
        BeginBackdrop(renderer, pixelScale, clearColour, comparable, fills);
    }
    outputHeld = keeps;
    scale = pixelScale;
    std::swap(held, signedCommands);
    // The next signature fills the other list: as large from the first frame, so that frames
    // after it allocate nothing.
    signedCommands.reserve(held.capacity());
    heldDim = dimAt;
    heldScale = pixelScale;
    heldClear = clear;
    heldOutputWidth = outputWidth;
    heldOutputHeight = outputHeight;
}

void OverlayBackdrop::BeginBackdrop(SDL_Renderer* renderer, float pixelScale, SDL_Color clearColour,
                                    bool comparable, bool fills)
{
    const SDL_Rect& picture = damage.Picture();
    // Little or nothing changed under the dim since the frame before.
    const bool still = heldDim > 0 && comparable && FindDamage(heldDim, dimAt);
    const bool holds = still && valid && picture.w == width && picture.h == height;
    valid = holds && damage.Empty();
    mode = valid                                           ? Mode::Copy
           : holds                                         ? Mode::Repair
           : still && Make(renderer, picture.w, picture.h) ? Mode::Compose
                                                           : Mode::Draw;
    // The texture is copied plainly over the whole output once its dim is drawn: nothing under it
    // need be cleared.
    if (mode == Mode::Draw || !fills) {
        ClearOutput(renderer, clearColour);
    }
    if (mode == Mode::Repair || mode == Mode::Compose) {
        if (!DrawInto(renderer, pixelScale)) {
            mode = Mode::Draw;
            ClearOutput(renderer, clearColour);
        }
        else if (mode == Mode::Repair) {
            StartRepair(renderer, clearColour);
        }
        else {
            ClearOutput(renderer, clearColour);
        }
    }
}

bool OverlayBackdrop::FindDamage(int heldCount, int signedCount)
{
    const auto alike = [](const Command& a, const Command& b) {
        return a.signature == b.signature && SDL_RectEquals(&a.box, &b.box);
    };
    const int before = std::min(heldCount, static_cast<int>(held.size()));
    const int now = std::min(signedCount, static_cast<int>(signedCommands.size()));
    if (before == now) {
        for (int i = 0; i < now; ++i) {
            if (!alike(held[i], signedCommands[i])) {
                damage.Add(held[i].box);
                damage.Add(signedCommands[i].box);
            }
        }
    }
    else {
        // Commands came or went: those alike from the start and from the end are kept.
        const int shorter = std::min(before, now);
        int first = 0;
        while (first < shorter && alike(held[first], signedCommands[first])) {
            ++first;
        }
        int last = 0;
        while (last < shorter - first &&
               alike(held[before - 1 - last], signedCommands[now - 1 - last])) {
            ++last;
        }
        for (int i = first; i < before - last; ++i) {
            damage.Add(held[i].box);
        }
        for (int i = first; i < now - last; ++i) {
            damage.Add(signedCommands[i].box);
        }
    }
    CoverWholeCommands(now);
    return damage.Area() * kRepairShare <= damage.PictureArea();
}

void OverlayBackdrop::CoverWholeCommands(int now)
{
    // Each command grown over stays covered (pieces only grow), so this ends.
    bool grown = !damage.Empty();
    while (grown) {
        grown = false;
        for (int i = 0; i < now; ++i) {
            const Command& command = signedCommands[i];
            if (command.whole && damage.Reaches(command.box) && !damage.Contains(command.box)) {
                damage.Add(command.box);
                grown = true;
            }
        }
    }
}

void OverlayBackdrop::ClearOutput(SDL_Renderer* renderer, SDL_Color clearColour)
{
    SDL_SetRenderDrawColor(renderer, clearColour.r, clearColour.g, clearColour.b, clearColour.a);
    SDL_RenderClear(renderer);
}

bool OverlayBackdrop::DrawInto(SDL_Renderer* renderer, float pixelScale)
{
    if (SDL_SetRenderTarget(renderer, texture.get()) != 0) {
        return false;
    }
    // A target starts unscaled; the frame is drawn in canvas units at the output's scale.
    SDL_RenderSetScale(renderer, pixelScale, pixelScale);
    return true;
}

void OverlayBackdrop::StartRepair(SDL_Renderer* renderer, SDL_Color clearColour)
{
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, clearColour.r, clearColour.g, clearColour.b, clearColour.a);
    // Beyond the canvas on every side: the clip alone decides what is cleared.
    const SDL_FRect everything{-2, -2, kCanvasWidth + 4, kCanvasHeight + 4};
    for (const DamageRegion::Piece& piece : damage.Pieces()) {
        SDL_RenderSetClipRect(renderer, &piece.canvas);
        SDL_RenderFillRectF(renderer, &everything);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

bool OverlayBackdrop::Make(SDL_Renderer* renderer, int wide, int high)
{
    if (texture && wide == width && high == height) {
        return true;
    }
    texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    wide, high));
    width = wide;
    height = high;
    if (!texture) {
        return false;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    return true;
}

bool OverlayBackdrop::Hidden()
{
    ++count;
    return mode != Mode::Draw && mode != Mode::Compose && count <= Reach();
}

const SDL_Rect* OverlayBackdrop::CountedBox() const
{
    return count >= 1 && count <= static_cast<int>(held.size()) ? &held[count - 1].box : nullptr;
}

bool OverlayBackdrop::NextHidden() const
{
    if (count >= Reach()) {
        return false;
    }
    if (mode == Mode::Repair || mode == Mode::RepairOutput) {
        return count >= static_cast<int>(held.size()) || !damage.Reaches(held[count].box);
    }
    return mode == Mode::Copy;
}

bool OverlayBackdrop::RepairsWhole() const
{
    const SDL_Rect* box = CountedBox();
    return box && damage.Contains(*box);
}

bool OverlayBackdrop::RepairReaches(const DamageRegion::Piece& piece) const
{
    const SDL_Rect* box = CountedBox();
    return box && SDL_HasIntersection(box, &piece.pixels);
}

void OverlayBackdrop::AfterCommand(SDL_Renderer* renderer)
{
    if (mode == Mode::Draw || mode == Mode::RepairOutput || count != dimAt) {
        return;
    }
    reused = mode == Mode::Copy;
    repaired = mode == Mode::Repair;
    if (mode == Mode::Compose || mode == Mode::Repair) {
        SDL_SetRenderTarget(renderer, nullptr);
        valid = true;
    }
    mode = Mode::Draw;
    // The middle of the pixels it should land on: SDL truncates the scaled rectangle.
    const SDL_FRect box{0.5f / scale, 0.5f / scale, (static_cast<float>(width) + 0.5f) / scale,
                        (static_cast<float>(height) + 0.5f) / scale};
    SDL_SetTextureColorMod(texture.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.get(), 255);
    SDL_RenderCopyF(renderer, texture.get(), nullptr, &box);
}

void OverlayBackdrop::EndFrame(SDL_Renderer* renderer)
{
    if (mode == Mode::Compose || mode == Mode::Repair) {
        SDL_SetRenderTarget(renderer, nullptr);
        valid = false;
    }
    mode = Mode::Draw;
}

void OverlayBackdrop::Forget()
{
    texture.reset();
    valid = false;
    held.clear();
    heldDim = 0;
    outputHeld = false;
    mode = Mode::Draw;
}

} // namespace engine
