// How a large picture is cut: its repeating middle in short tiles, and the rows opaque all along
// in a piece of their own that needs no blending. That the pieces give back the picture's pixels
// is shown by the renderer's tests, which draw them.

#include "same_pieces.h"

#include "engine/sliced_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using namespace engine;

namespace {

// 600 x 300: every column alike; transparent above row 10, opaque rows of a gradient down to row
// 280, translucent below (a card's face over its shadow).
SurfaceHandle Card()
{
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, 600, 300, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < surface->h; ++y) {
        const Uint32 alpha = y < 10 ? 0 : y < 280 ? 255 : 40;
        const Uint32 pixel = alpha << 24 | static_cast<Uint32>(y % 256) << 8 | 0x80;
        SDL_Rect row{0, y, surface->w, 1};
        SDL_FillRect(surface.get(), &row, pixel);
    }
    return surface;
}

TEST(SlicedPictureTest, OpaqueRowsAreAPieceOfTheirOwnAndTheRepeatingMiddleIsTiled)
{
    const SurfaceHandle card = Card();
    std::optional<SlicedPicture> sliced = SlicedPicture::Slice(card.get());
    ASSERT_TRUE(sliced);
    std::vector<SlicedPicture::Piece>& pieces = sliced->Pieces();
    const auto opaque =
        std::ranges::find_if(pieces, [](const auto& piece) { return piece.opaque; });
    ASSERT_NE(opaque, pieces.end());
    EXPECT_EQ(opaque->at.y, 10);
    EXPECT_EQ(opaque->at.h, 270);
    EXPECT_EQ(std::ranges::count_if(pieces, [](const auto& piece) { return piece.opaque; }), 1);
    // The transparent rows above hold no ink: no piece of them.
    EXPECT_TRUE(std::ranges::none_of(pieces, [](const auto& piece) { return piece.at.y < 10; }));
    for (const SlicedPicture::Piece& piece : pieces) {
        EXPECT_LE(piece.tile.Width(), SlicedPicture::kTile) << "a tile, not the whole width";
    }
}

TEST(SlicedPictureTest, OnlyALargePictureWithARepeatingRunIsSliced)
{
    const auto picture = [](int side, auto&& pixelAt) {
        SurfaceHandle surface(
            SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
        auto* pixels = static_cast<Uint32*>(surface->pixels);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                pixels[y * surface->pitch / 4 + x] = 0xFF000000 | pixelAt(x, y);
            }
        }
        return surface;
    };
    const auto stripes = [](int x, int) { return static_cast<Uint32>(x); };
    const auto noise = [](int x, int y) {
        return static_cast<Uint32>((x * 7919 + y * 104729) * 2654435761u >> 8);
    };
    EXPECT_TRUE(SlicedPicture::Slice(picture(400, stripes).get())) << "its rows repeat";
    EXPECT_FALSE(SlicedPicture::Slice(picture(400, noise).get())) << "nothing repeats";
    EXPECT_FALSE(SlicedPicture::Slice(picture(200, stripes).get())) << "below the smallest area";
}

// 600 x 300: a frame 12 px wide around `inside`.
SurfaceHandle Framed(Uint32 inside)
{
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, 600, 300, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(surface.get(), nullptr, 0xFF3366CC);
    const SDL_Rect middle{12, 12, 576, 276};
    SDL_FillRect(surface.get(), &middle, inside);
    return surface;
}

// A transparent ring with a mark inside near two opposite corners, so the corners the slicing
// keeps are 60 px on a side and the edges between them hold mostly the ring's transparent inside.
SurfaceHandle MarkedRing()
{
    SurfaceHandle surface = Framed(0);
    for (const SDL_Rect& mark : {SDL_Rect{20, 20, 40, 40}, SDL_Rect{540, 240, 40, 40}}) {
        SDL_FillRect(surface.get(), &mark, 0xFFCC6633);
    }
    return surface;
}

bool InkAlong(SDL_Surface* surface, const SDL_Rect& line)
{
    for (int y = line.y; y < line.y + line.h; ++y) {
        for (int x = line.x; x < line.x + line.w; ++x) {
            if (static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] >> 24) {
                return true;
            }
        }
    }
    return false;
}

TEST(SlicedPictureTest, EachPieceEndsAtItsInkOnEverySide)
{
    const SurfaceHandle ring = MarkedRing();
    std::optional<SlicedPicture> sliced = SlicedPicture::Slice(ring.get());
    ASSERT_TRUE(sliced);
    long area = 0;
    for (const SlicedPicture::Piece& piece : sliced->Pieces()) {
        const SDL_Rect& at = piece.at;
        area += static_cast<long>(at.w) * at.h;
        EXPECT_TRUE(InkAlong(ring.get(), {at.x, at.y, at.w, 1})) << at.x << "," << at.y;
        EXPECT_TRUE(InkAlong(ring.get(), {at.x, at.y + at.h - 1, at.w, 1})) << at.x << "," << at.y;
        EXPECT_TRUE(InkAlong(ring.get(), {at.x, at.y, 1, at.h})) << at.x << "," << at.y;
        EXPECT_TRUE(InkAlong(ring.get(), {at.x + at.w - 1, at.y, 1, at.h})) << at.x << "," << at.y;
    }
    // The four 60 px corners whole, and the edges between them only as wide as the ring.
    EXPECT_EQ(area, 4 * 60 * 60 + 2 * 480 * 12 + 2 * 180 * 12);
}

// White inside the frame: its middle is a plain piece, drawn as a fill.
SurfaceHandle FramedWhite()
{
    return Framed(0xFFFFFFFF);
}

// SDL_image rasterises in its own order (ABGR8888): sliced where it lies, it gives the pieces
// its ARGB8888 copy gives.
TEST(SlicedPictureTest, SdlImagesOrderSlicesAsItsArgbCopyDoes)
{
    for (const SurfaceHandle& argb : {Card(), MarkedRing(), FramedWhite()}) {
        const SurfaceHandle abgr(SDL_ConvertSurfaceFormat(argb.get(), SDL_PIXELFORMAT_ABGR8888, 0));
        std::optional<SlicedPicture> expected = SlicedPicture::Slice(argb.get());
        std::optional<SlicedPicture> actual = SlicedPicture::Slice(abgr.get());
        ASSERT_TRUE(expected && actual);
        ExpectSamePieces(*expected, *actual);
    }
}

// The pieces kept as bytes come back as the same pieces; bytes that do not hold pieces of a
// picture of that size give none.
TEST(SlicedPictureTest, PiecesComeBackFromTheirBytesAndOtherBytesGiveNone)
{
    const SurfaceHandle picture = FramedWhite();
    std::optional<SlicedPicture> sliced = SlicedPicture::Slice(picture.get());
    ASSERT_TRUE(sliced);
    ASSERT_TRUE(std::ranges::any_of(sliced->Pieces(), [](const auto& p) { return p.plain; }));
    const std::vector<unsigned char> bytes = sliced->ToBytes();
    std::optional<SlicedPicture> back = SlicedPicture::FromBytes(bytes);
    ASSERT_TRUE(back);
    ExpectSamePieces(*sliced, *back);

    // The picture's width, height and count of pieces come first; then the first piece's x, y,
    // w, h, flags, tile width and tile height.
    const auto field = [](std::vector<unsigned char>& b, int index, std::int32_t value) {
        std::memcpy(b.data() + index * 4, &value, 4);
    };
    const int firstWidth = sliced->Pieces()[0].at.w;
    struct Case {
        const char* name;
        std::function<void(std::vector<unsigned char>&)> change;
    };
    for (const Case& other : std::initializer_list<Case>{
             {"a byte short", [](auto& b) { b.pop_back(); }},
             {"a byte more", [](auto& b) { b.push_back(0); }},
             {"no width", [&](auto& b) { field(b, 0, 0); }},
             {"too tall", [&](auto& b) { field(b, 1, SlicedPicture::kLargestSide + 1); }},
             {"no pieces", [&](auto& b) { field(b, 2, 0); }},
             {"more pieces than bytes", [&](auto& b) { field(b, 2, 1 << 30); }},
             {"a piece off the picture", [&](auto& b) { field(b, 3, -1); }},
             {"a narrower picture", [&](auto& b) { field(b, 0, 599); }},
             {"an unknown flag", [&](auto& b) { field(b, 7, 4); }},
             {"a tile wider than its piece", [&](auto& b) { field(b, 8, firstWidth + 1); }}}) {
        SCOPED_TRACE(other.name);
        std::vector<unsigned char> changed = bytes;
        other.change(changed);
        EXPECT_FALSE(SlicedPicture::FromBytes(changed));
    }
}

} // namespace
