/*
 * Draws into an offscreen target, reads a pixel back and saves a PNG, then checks that a path that
 * cannot be written returns false and logs why. Both tests stop when Create gives no target,
 * because the lines after it dereference the pointer.
 */
#include "sdl_libraries.h"
#include "temporary_directory.h"

#include "engine/log.h"
#include "engine/offscreen_target.h"

#include <array>

using namespace engine;

namespace {

class OffscreenTargetTest : public SdlLibrariesTest {};

TEST_F(OffscreenTargetTest, DrawsHeadlessAtCanvasSizeAndSavesAPng)
{
    std::string error;
    auto target = OffscreenTarget::Create(error);
    ASSERT_TRUE(target) << error;
    EXPECT_EQ(target->Surface()->w, 1080);
    EXPECT_EQ(target->Surface()->h, 1920);
    SDL_SetRenderDrawColor(target->Sdl(), 10, 20, 30, 255);
    SDL_RenderClear(target->Sdl());
    const SDL_Color drawn = target->PixelAt(500, 900);
    // SDL_Color has no equality operator, and as ints the channels print as numbers when the check
    // fails.
    EXPECT_EQ((std::array<int, 3>{drawn.r, drawn.g, drawn.b}), (std::array<int, 3>{10, 20, 30}));

    TemporaryDirectory folder;
    ASSERT_TRUE(target->SaveScreenshot(folder.File("shot.png")));
    const SurfaceHandle loaded(IMG_Load(folder.File("shot.png").c_str()));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->w, 1080);
    EXPECT_EQ(loaded->h, 1920);
}

TEST_F(OffscreenTargetTest, AScreenshotThatCannotBeWrittenIsAnErrorLine)
{
    std::string error;
    auto target = OffscreenTarget::Create(error);
    ASSERT_TRUE(target) << error;
    LogCapture capture;
    EXPECT_FALSE(target->SaveScreenshot("/nonexistent-folder/shot.png"));
    // Compares just the start of the line, so any text after the path is free to vary.
    EXPECT_TRUE(capture.ContainsPrefix(
        "Screenshot: cannot create a temporary file beside /nonexistent-folder/shot.png"));
}

} // namespace
