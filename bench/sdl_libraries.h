// Starts SDL video, SDL_ttf and SDL_image once for the benchmarks that draw; false when one of
// them cannot start.
#pragma once

#include "engine/offscreen_target.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

inline bool StartDrawingLibraries()
{
    static const bool started =
        SDL_Init(SDL_INIT_VIDEO) == 0 && TTF_Init() == 0 && IMG_Init(IMG_INIT_PNG) != 0;
    return started;
}

// The surface a drawing benchmark draws on; none, with the benchmark skipped and the reason
// given, when the libraries or the surface cannot start.
inline std::unique_ptr<engine::OffscreenTarget> DrawingTarget(benchmark::State& state)
{
    std::string error;
    auto target = StartDrawingLibraries() ? engine::OffscreenTarget::Create(error) : nullptr;
    if (!target) {
        state.SkipWithError(error.empty() ? SDL_GetError() : error.c_str());
    }
    return target;
}
