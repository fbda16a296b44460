// Plays the background music and the short sound effects of the whole app. One manager lives for
// the run: the first one created survives scene loads and any later duplicate removes its own
// object. Music tracks are sources registered by identifier and changes between them cross-fade;
// effects rotate over a small pool of sources so that quick repeats overlap instead of cutting
// each other off. The music and effect settings are read from DataManager on every request.
#pragma once

#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "engine/weak_ref.h"
#include "presentation/audio_effect_so.h"
#include "presentation/possible_musics.h"

#include <map>
#include <vector>

class AudioManager : public engine::Component {
public:
    // Authored fields.
    float maxMusicVolume = 1;
    float maxEffectsVolume = 1;
    const AudioEffectSO* buttonClickForward = nullptr;
    const AudioEffectSO* buttonClickBack = nullptr;
    // The effect pool; the sources must survive with the manager (its object or children).
    std::vector<engine::AudioSource*> effectsSources;

    static AudioManager* Instance() { return s_musicManager; }

    static void PlayMusic(PossibleMusics newMusicName, float newMusicTime);
    // Switches track keeping the playback position, so the new track takes over mid-phrase.
    static void MixMusic(PossibleMusics newMusicName);
    // Started by the caller of MixMusic to return to the previous track after `duration`.
    engine::Routine EndMix(float duration, float previousMusicTime,
                           PossibleMusics previousMusicName);
    static void FadeOutCurrentMusic();
    static void StopAll();

    static bool Music() { return IsMusicOptionEnable(); }
    static void SetMusic(bool value) { SetMusicOptionEnable(value); }
    static bool IsMusicOptionEnable();
    static void SetMusicOptionEnable(bool status);

    static bool SoundEffects() { return IsSoundEffectsOptionEnable(); }
    static void SetSoundEffects(bool value) { SetSoundEffectsOptionEnable(value); }
    static bool IsSoundEffectsOptionEnable();
    static void SetSoundEffectsOptionEnable(bool status);

    bool Pausa() const { return s_pausa; }
    void SetPausa(bool value);

    static void PlayEffect(const AudioEffectSO* effectSO);
    static void PlayButtonForwardEffect();
    static void PlayButtonBackEffect();

    // For AudioSourceRegister: false (and no change) when the identifier already has a source.
    static bool RegisterMusic(PossibleMusics music, engine::AudioSource* source);

    // Read-only views of the shared state, for the settings screen and tests.
    static engine::AudioSource* Current() { return s_current.Get(); }
    static PossibleMusics LastMusicName() { return s_lastMusicName; }
    static int NextEffectSource() { return s_nextEffectSource; }
    static float FadeSpeed() { return s_fadeSpeed; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine C_FadeIn(engine::WeakRef<engine::AudioSource> source);
    engine::Routine C_FadeOut(engine::WeakRef<engine::AudioSource> source, bool clearCurrent);
    static engine::AudioSource* MusicSource(PossibleMusics music);
    static void ResetSharedState();

    static inline AudioManager* s_musicManager = nullptr;
    static inline std::vector<engine::WeakRef<engine::AudioSource>> s_effectsSources;
    static inline int numEffectSources = 0;
    static inline int s_nextEffectSource = 0;
    static inline std::map<PossibleMusics, engine::WeakRef<engine::AudioSource>> musicAudioSources;
    static inline engine::WeakRef<engine::AudioSource> s_current;
    static inline PossibleMusics s_lastMusicName = PossibleMusics::MENU;
    static inline bool s_pausa = false;
    static inline float s_fadeSpeed = 2;
};
