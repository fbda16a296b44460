/*
 * Checks that opening a window on an SDL driver without a display returns null and a message
 * pointing to --headless.
 */
#include "sdl_libraries.h"

#include "engine/window_display.h"

#include <string_view>

using namespace engine;

namespace {

class WindowDisplayTest : public SdlLibrariesTest {};

TEST_F(WindowDisplayTest, WithoutADisplayOpeningAWindowSaysToRunHeadless)
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // With a real display the window could open, so the expectation holds only for these two
    // drivers.
    if (driver != "offscreen" && driver != "dummy") {
        GTEST_SKIP() << "a display is present (" << driver << ")";
    }
    std::string error;
    EXPECT_EQ(WindowDisplay::Open(0, 0, error), nullptr);
    EXPECT_EQ(error, "no display to open a window on (run with --headless)");
}

} // namespace
