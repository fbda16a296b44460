/*
 * Runs the game's own tuning loader on the source assets, answering each clip path with an empty
 * clip that carries only its name.
 */
#include "bench_tuning.h"

#include "activity_scene/actividad_scene.h"
#include "exercises/tuning_loader.h"

#include <cstdio>
#include <cstdlib>

std::unique_ptr<GameTuning> LoadBenchTuning(std::vector<std::unique_ptr<engine::AudioClip>>& clips)
{
    TuningLoadResult loaded = LoadGameTuning(
        FS_SOURCE_ASSETS,
        [&clips](const std::string& path) {
            // Each clip is its own heap object, so pointers already handed out survive the
            // vector's growth.
            clips.push_back(std::make_unique<engine::AudioClip>());
            clips.back()->name = path;
            return clips.back().get();
        },
        ActividadScene::kBarDivisions);
    if (!loaded.tuning) {
        std::fprintf(stderr, "%s\n", loaded.error.c_str());
        std::abort();
    }
    // A member of a local is not moved implicitly, and a unique_ptr cannot be copied.
    return std::move(loaded.tuning);
}
