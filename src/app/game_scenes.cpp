#include "app/game_scenes.h"

#include "activity_scene/actividad_scene.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "exercises/game_tuning.h"
#include "presentation/audio_manager.h"

#include <string>

namespace {
// Enough pool sources that a click, an answer sound and a panel sound overlap without cutting
// each other off.
constexpr int kEffectSources = 6;
} // namespace

void GameScenes::CreateManagers(engine::Engine& engine, const GameTuning& tuning)
{
    // Built inactive so its references are wired before it wakes.
    engine::GameObject* object = engine.PersistentScene().CreateObject("AudioManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<AudioManager>();
    manager->buttonClickForward = tuning.FindAudioEffect("ButtonClickForward");
    manager->buttonClickBack = tuning.FindAudioEffect("ButtonClickBack");
    for (int i = 0; i < kEffectSources; ++i) {
        engine::GameObject* child = object->AddChild("effectSource" + std::to_string(i));
        manager->effectsSources.push_back(child->AddComponent<engine::AudioSource>());
    }
    object->SetActive(true);
}

void GameScenes::Register(engine::Engine& engine, const GameTuning& tuning, GameStatus& status)
{
    const ActividadScene actividad(tuning, status);
    engine.RegisterScene(ActividadScene::kName,
                         [actividad](engine::Scene& scene) { actividad.Build(scene); });
}
