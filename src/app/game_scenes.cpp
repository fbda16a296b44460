#include "app/game_scenes.h"

#include "activity_scene/actividad_scene.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "exercises/game_tuning.h"
#include "presentation/audio_manager.h"
#include "presentation/audio_source_register.h"

#include <string>

namespace {
// Enough pool sources that a click, an answer sound and a panel sound overlap without cutting
// each other off.
constexpr int kEffectSources = 6;

// One looping source per track, registered with the manager under the track's identifier on its
// first frame, before any scene controller asks for music.
void AddMusicSources(engine::GameObject& manager, const GameTuning& tuning)
{
    for (const std::unique_ptr<AudioMusicSO>& music : tuning.musics) {
        engine::GameObject* child = manager.AddChild(music->name);
        auto* source = child->AddComponent<engine::AudioSource>();
        source->SetLoop(true);
        auto* registration = child->AddComponent<AudioSourceRegister>();
        registration->audioSource = source;
        registration->musicEvent = music.get();
    }
}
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
    AddMusicSources(*object, tuning);
    object->SetActive(true);
}

void GameScenes::Register(engine::Engine& engine, const GameTuning& tuning, GameStatus& status)
{
    const ActividadScene actividad(tuning, status);
    engine.RegisterScene(ActividadScene::kName,
                         [actividad](engine::Scene& scene) { actividad.Build(scene); });
}
