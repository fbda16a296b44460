// Whether two slicings of a picture came out alike, piece for piece and texel for texel.
#pragma once

#include "engine/sliced_picture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// Two slicings alike: the same pieces with the same flags, their tiles ARGB8888 and equal.
inline void ExpectSamePieces(engine::SlicedPicture& expected, engine::SlicedPicture& actual)
{
    EXPECT_EQ(actual.Width(), expected.Width());
    EXPECT_EQ(actual.Height(), expected.Height());
    ASSERT_EQ(actual.Pieces().size(), expected.Pieces().size());
    for (std::size_t i = 0; i < expected.Pieces().size(); ++i) {
        const engine::SlicedPicture::Piece& want = expected.Pieces()[i];
        const engine::SlicedPicture::Piece& got = actual.Pieces()[i];
        SCOPED_TRACE("piece " + std::to_string(i));
        EXPECT_TRUE(SDL_RectEquals(&got.at, &want.at));
        EXPECT_EQ(got.plain, want.plain);
        EXPECT_EQ(got.opaque, want.opaque);
        const SDL_Surface* a = want.tile.KeptPixels();
        const SDL_Surface* b = got.tile.KeptPixels();
        ASSERT_EQ(a == nullptr, b == nullptr);
        if (!a) {
            continue;
        }
        ASSERT_EQ(b->format->format, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(a->w == b->w && a->h == b->h);
        for (int y = 0; y < a->h; ++y) {
            EXPECT_EQ(std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                                  static_cast<const Uint8*>(b->pixels) + y * b->pitch,
                                  static_cast<std::size_t>(a->w) * 4),
                      0)
                << "row " << y;
        }
    }
}
