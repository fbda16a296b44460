/*
 * Gives the source its clip, then offers it to the audio manager. If the identifier already has a
 * live source the offer is refused and logged, though the clip stays set; a missing reference
 * means nothing is done beyond a warning.
 */
#include "presentation/audio_source_register.h"

#include "engine/log.h"
#include "presentation/audio_manager.h"

#include <string>

void AudioSourceRegister::Start()
{
    if (!audioSource || !musicEvent) {
        engine::Log::Warning("AudioSourceRegister is missing its source or its music record",
                             Name());
        return;
    }
    audioSource->SetClip(musicEvent->audioClip);
    if (!AudioManager::RegisterMusic(musicEvent->possibleMusic, audioSource)) {
        engine::Log::Warning(std::string("Audiomanager already has music for ") +
                             PossibleMusicsName(musicEvent->possibleMusic));
    }
}
