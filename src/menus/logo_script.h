// The intro-music object: plays the start-up jingle once when music is on, lives on across the
// scene changes for a fixed time (the jingle stops with it at the latest), and keeps the screen
// from dimming for the whole run.
#pragma once

#include "engine/audio_source.h"
#include "engine/component.h"

class LogoScript : public engine::Component {
public:
    // Seconds the object lives from its start.
    static constexpr float kLifetime = 7;

    engine::AudioSource* _musicaEntrada = nullptr;
    // An intro voice, authored beside the jingle; the start-up plays none.
    engine::AudioSource* _vozEntrada = nullptr;

protected:
    void Start() override;

private:
    engine::Routine SecuenciaSonidos();
};
