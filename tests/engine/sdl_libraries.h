// Test support: a fixture base that starts SDL video (the offscreen driver under CTest), SDL_ttf
// and SDL_image for the tests of one suite, and shuts them down after it.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class SdlLibrariesTest : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        IMG_Init(IMG_INIT_PNG);
    }
    static void TearDownTestSuite()
    {
        IMG_Quit();
        TTF_Quit();
        SDL_Quit();
    }

    // The repository root, so tests reach both the game's fonts and the test pictures.
    static std::string RepositoryRoot()
    {
        return std::filesystem::path(FS_TEST_DATA).parent_path().parent_path().string();
    }
};
