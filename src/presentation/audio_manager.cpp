/*
 * Keeps one manager alive across scenes and runs music and sound effects through shared statics.
 * Music tracks are registered under a name; PlayMusic then crossfades by starting a fade-out of
 * the current track and a fade-in of the next as routines on the instance, so an instance must
 * exist first. s_current holds the track that fade-ins raise, and the fades consult it each frame
 * to tell whether they still apply. Effects take a separate path, in which PlayEffect picks a clip
 * and gives it to the effect sources in turn.
 */
#include "presentation/audio_manager.h"

#include "data/data_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/time.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kNoInstance = "No hay instancia de AudioManager";

std::string Named(const char* line, PossibleMusics music)
{
    return std::string(line) + PossibleMusicsName(music);
}

// Seconds as a person writes them: "0.5", "1", "2.25".
std::string Seconds(float value)
{
    return engine::NumberText(value);
}

// Never passes the target: from 0.5 towards 1 with a step of 0.2 it gives 0.7, and from 0.9 it
// gives 1 rather than 1.1.
float MoveTowards(float value, float target, float maxStep)
{
    return value < target ? std::min(value + maxStep, target) : std::max(value - maxStep, target);
}

} // namespace

void AudioManager::Awake()
{
    // The first instance wins. A later one destroys its own object and returns before it touches
    // the shared state.
    if (s_musicManager) {
        GetEngine().Destroy(&Owner());
        return;
    }
    s_musicManager = this;
    GetEngine().DontDestroyOnLoad(&Owner());
    s_effectsSources.assign(effectsSources.begin(), effectsSources.end());
    numEffectSources = static_cast<int>(s_effectsSources.size());
    for (engine::AudioSource* source : effectsSources) {
        if (source) {
            source->SetVolume(maxEffectsVolume);
        }
    }
}

void AudioManager::OnDestroy()
{
    // A duplicate discarded in Awake must not wipe the state of the instance in use.
    if (s_musicManager == this) {
        ResetSharedState();
    }
}

// The statics outlive the component, so they are put back by hand. The registered tracks go too,
// and must be registered again before music can play.
void AudioManager::ResetSharedState()
{
    s_musicManager = nullptr;
    s_effectsSources.clear();
    numEffectSources = 0;
    s_nextEffectSource = 0;
    musicAudioSources.clear();
    s_current.Reset();
    s_lastMusicName = PossibleMusics::MENU;
    s_pausa = false;
    s_fadeSpeed = 2;
}

bool AudioManager::RegisterMusic(PossibleMusics music, engine::AudioSource* source)
{
    engine::WeakRef<engine::AudioSource>& slot = musicAudioSources[music];
    // A live registration is kept and the newcomer refused; a slot whose weak reference has gone
    // empty can be filled again.
    if (slot) {
        return false;
    }
    slot = source;
    return true;
}

engine::AudioSource* AudioManager::MusicSource(PossibleMusics music)
{
    // Looked up with find, since indexing would add an empty entry for an unknown name.
    const auto found = musicAudioSources.find(music);
    return found == musicAudioSources.end() ? nullptr : found->second.Get();
}

void AudioManager::PlayMusic(PossibleMusics newMusicName, float newMusicTime)
{
    if (!s_musicManager) {
        engine::Log::Warning(kNoInstance);
        return;
    }
    // Remembered before the checks, so a track asked for while music is off is the one that starts
    // when it is switched on.
    s_lastMusicName = newMusicName;
    if (!IsMusicOptionEnable()) {
        engine::Log::Info(Named("AudioManager: Music is off, not playing: ", newMusicName));
        return;
    }
    engine::AudioSource* next = MusicSource(newMusicName);
    if (!next) {
        engine::Log::Info(Named("AudioManager: Music unknown: ", newMusicName));
        return;
    }
    if (next == s_current.Get()) {
        engine::Log::Info(Named("AudioManager: Same music, not restarting: ", newMusicName));
        return;
    }
    // Positions the track before C_FadeIn plays it.
    next->SetTime(newMusicTime);
    if (engine::AudioSource* previous = s_current.Get()) {
        s_musicManager->StartRoutine(s_musicManager->C_FadeOut(previous, false));
    }
    s_musicManager->StartRoutine(s_musicManager->C_FadeIn(next));
}

void AudioManager::MixMusic(PossibleMusics newMusicName)
{
    if (!s_musicManager) {
        engine::Log::Warning(kNoInstance);
        return;
    }
    if (!IsMusicOptionEnable()) {
        engine::Log::Info(Named("Music is off, not playing mix: ", newMusicName));
        return;
    }
    engine::AudioSource* next = MusicSource(newMusicName);
    if (!next) {
        engine::Log::Info(Named("Music unknown for mix: ", newMusicName));
        return;
    }
    engine::AudioSource* current = s_current.Get();
    if (next == current) {
        engine::Log::Info(Named("Same music, not mixing: ", newMusicName));
        return;
    }
    // The new track takes over at the position the current one has reached: at 12.5 s into the
    // old, the new starts at 12.5 s. With no current track it starts at 0.
    PlayMusic(newMusicName, current ? current->Time() : 0.0f);
}

// Returns to the earlier track after the wait. It goes through PlayMusic and its checks, so if
// music was switched off meanwhile the track is only remembered.
engine::Routine AudioManager::EndMix(float duration, float previousMusicTime,
                                     PossibleMusics previousMusicName)
{
    engine::Log::Info("Waiting: " + Seconds(duration));
    co_await engine::WaitSeconds(duration);
    engine::Log::Info("Back from mix");
    PlayMusic(previousMusicName, previousMusicTime);
}

void AudioManager::FadeOutCurrentMusic()
{
    if (!s_musicManager) {
        return;
    }
    engine::AudioSource* current = s_current.Get();
    if (!current) {
        engine::Log::Error("There is not a current music set ");
        return;
    }
    // Ends a fade-in still under way, which would otherwise raise the volume against the fade-out
    // started below.
    s_musicManager->StopAllRoutines();
    // Stopping the routines also cut short the fade-outs of earlier tracks: let them finish,
    // or those tracks would hang on at whatever volume they had reached.
    for (auto& [music, registered] : musicAudioSources) {
        engine::AudioSource* source = registered.Get();
        if (source && source != current && source->IsPlaying()) {
            s_musicManager->StartRoutine(s_musicManager->C_FadeOut(source, false));
        }
    }
    // Passing true empties s_current once the track is silent, so the same track can be started
    // again later.
    s_musicManager->StartRoutine(s_musicManager->C_FadeOut(current, true));
}

void AudioManager::StopAll()
{
    if (!s_musicManager || !s_current) {
        return;
    }
    s_musicManager->StopAllRoutines();
    // Every track, not only the current one: a track whose fade-out was just stopped would
    // otherwise keep sounding.
    for (auto& [music, registered] : musicAudioSources) {
        if (engine::AudioSource* source = registered.Get()) {
            source->Stop();
        }
    }
    // Without this, switching music back on would find the same track still current and PlayMusic
    // would not restart it.
    s_current.Reset();
}

bool AudioManager::IsMusicOptionEnable()
{
    return DataManager::Music();
}

void AudioManager::SetMusicOptionEnable(bool status)
{
    // Stored first because PlayMusic reads this setting and would refuse to play while it is still
    // off.
    DataManager::SetMusic(status);
    if (status) {
        PlayMusic(s_lastMusicName, 0);
    }
    else {
        StopAll();
    }
}

bool AudioManager::IsSoundEffectsOptionEnable()
{
    return DataManager::SoundEffects();
}

void AudioManager::SetSoundEffectsOptionEnable(bool status)
{
    DataManager::SetSoundEffects(status);
}

void AudioManager::SetPausa(bool value)
{
    if (!IsMusicOptionEnable()) {
        return;
    }
    s_pausa = value;
    engine::AudioSource* current = s_current.Get();
    if (!current) {
        return;
    }
    if (value) {
        current->Pause();
    }
    else {
        current->UnPause();
    }
}

void AudioManager::PlayEffect(const AudioEffectSO* effectSO)
{
    if (!effectSO) {
        engine::Log::Warning("AudioManager: effectSO is null");
        return;
    }
    if (!IsSoundEffectsOptionEnable()) {
        return;
    }
    const engine::AudioClip* clip = effectSO->GetAudioClip();
    if (!clip) {
        engine::Log::Warning("AudioManager: audio clip is null");
        return;
    }
    // Also keeps the remainder below from dividing by zero.
    if (numEffectSources <= 0) {
        engine::Log::Info("No hay AudioSources definidas para efectos");
        return;
    }
    if (engine::AudioSource* source =
            s_effectsSources[static_cast<std::size_t>(s_nextEffectSource)].Get()) {
        source->SetPitch(effectSO->pitch);
        source->PlayOneShot(clip, effectSO->volume);
    }
    // Takes the sources in turn, so overlapping effects spread over them: with three, the order is
    // 0, 1, 2, 0. The index moves on even when a source is gone, so an empty slot costs one sound
    // and does not block the rest.
    s_nextEffectSource = (s_nextEffectSource + 1) % numEffectSources;
}

void AudioManager::PlayButtonForwardEffect()
{
    if (s_musicManager) {
        PlayEffect(s_musicManager->buttonClickForward);
    }
}

void AudioManager::PlayButtonBackEffect()
{
    if (s_musicManager) {
        PlayEffect(s_musicManager->buttonClickBack);
    }
}

engine::Routine AudioManager::C_FadeIn(engine::WeakRef<engine::AudioSource> source)
{
    // Made current before the first frame wait, so the old track's fade-out no longer finds its
    // own track current and carries on.
    s_current = source.Get();
    source->SetVolume(0);
    source->Play();
    while (true) {
        co_await engine::NextFrame();
        // The track current at this frame: a fade-out that cleared it ends this fade too.
        engine::AudioSource* current = s_current.Get();
        if (!current) {
            co_return;
        }
        current->SetVolume(MoveTowards(current->Volume(), maxMusicVolume,
                                       s_fadeSpeed * engine::Time::DeltaTime()));
        // Within 0.01 of the maximum counts as arrived, and the exact value is then set.
        if (current->Volume() >= maxMusicVolume - 0.01f) {
            current->SetVolume(maxMusicVolume);
            co_return;
        }
    }
}

// Lowers one track to silence and stops it. With clearCurrent false it gives way if its track has
// become current again; with true the track is expected to be current, so that test is left out.
// The weak reference lets the fade end quietly if the source is destroyed.
engine::Routine AudioManager::C_FadeOut(engine::WeakRef<engine::AudioSource> source,
                                        bool clearCurrent)
{
    while (true) {
        // The wait must come before the check: PlayMusic starts this fade while the old track is
        // still current, and checking at once would end it.
        co_await engine::NextFrame();
        engine::AudioSource* fading = source.Get();
        // A track asked for again while it was being faded out belongs to its new fade-in.
        const bool currentAgain = !clearCurrent && fading == s_current.Get();
        if (!fading || currentAgain) {
            co_return;
        }
        // At a fade speed of 2, a track at volume 1 takes about half a second to fall silent,
        // whatever the frame rate.
        fading->SetVolume(
            MoveTowards(fading->Volume(), 0, s_fadeSpeed * engine::Time::DeltaTime()));
        if (fading->Volume() <= 0.01f) {
            fading->SetVolume(0);
            fading->Stop();
            // Only this track: one asked for meanwhile stays current.
            if (clearCurrent && s_current.Get() == fading) {
                s_current.Reset();
            }
            co_return;
        }
    }
}
