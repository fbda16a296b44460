// A large rectangle, rounded or outlined, is sliced from a raster only as large as its corners and
// a tile need: its pieces must be, texel for texel, those its whole raster gives.

#include "same_pieces.h"

#include "engine/raster_workers.h"
#include "engine/shape_art.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace engine;

namespace {

struct ShapeCase {
    ImageShape shape;
    int width;
    int height;
    int radius;
    int outline;
};

void PrintTo(const ShapeCase& c, std::ostream* out)
{
    *out << static_cast<int>(c.shape) << " " << c.width << "x" << c.height << " r" << c.radius
         << " o" << c.outline;
}

class ShapeArtTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeArtTest, SlicedSmallAndSpreadItGivesThePiecesOfItsWholeRaster)
{
    const auto [shape, width, height, radius, outline] = GetParam();
    std::optional<SlicedPicture> small = ShapeArt::Sliced(shape, width, height, radius, outline);
    ASSERT_TRUE(small) << "smaller to rasterise";
    const SurfaceHandle whole = RasterWorkers::RasterisedAsMade(
        ShapeArt::Svg(shape, width, height, radius, outline), width, height);
    std::optional<SlicedPicture> expected = SlicedPicture::Slice(whole.get());
    ASSERT_TRUE(expected);
    ExpectSamePieces(*expected, *small);
}

// Cards, panels and frames at the sizes windows of 90 %, 100 % and 150 % ask for, and odd ones.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeArtTest,
                         testing::Values(ShapeCase{ImageShape::RoundedRectangle, 900, 1530, 54, 0},
                                         ShapeCase{ImageShape::RoundedRectangle, 1000, 1700, 60, 0},
                                         ShapeCase{ImageShape::RoundedRectangle, 1500, 2550, 90, 0},
                                         ShapeCase{ImageShape::RoundedRectangle, 880, 400, 40, 0},
                                         ShapeCase{ImageShape::RoundedRectangle, 1377, 613, 37, 0},
                                         ShapeCase{ImageShape::RoundedOutline, 972, 700, 48, 9},
                                         ShapeCase{ImageShape::RoundedOutline, 1620, 1100, 75, 15},
                                         ShapeCase{ImageShape::Rectangle, 972, 1728, 0, 0},
                                         ShapeCase{ImageShape::Rectangle, 1080, 1920, 0, 0}));

TEST(ShapeArtSideTest, TheFarCornerKeepsItsBinaryExponentAndTheMiddleATile)
{
    struct Side {
        int length, corner, rows, sliced;
    };
    for (const Side& side : {Side{900, 56, 1, 568},   // the far corner from 844: 512 up
                             Side{1530, 56, 5, 1080}, // from 1474, 1024 up; in rows 7370, 4096 up
                             Side{1700, 62, 5, 1700}, // in rows from 8190, across 8192
                             Side{1030, 20, 1, 1030}, // across 1024
                             Side{400, 56, 1, 368},   // 312 would leave the middle no tile
                             Side{300, 56, 1, 300}}) {
        EXPECT_EQ(ShapeArt::SlicedSide(side.length, side.corner, side.rows), side.sliced)
            << side.length << " " << side.corner << " " << side.rows;
    }
}

} // namespace
