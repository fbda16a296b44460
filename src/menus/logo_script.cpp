/*
 * Start looks up the audio source before it starts the routine that plays it. The routine checks
 * the music setting once, so a later change does not start the jingle.
 */
#include "menus/logo_script.h"

#include "data/data_manager.h"
#include "engine/engine.h"
#include "engine/platform_services.h"

void LogoScript::Start()
{
    _musicaEntrada = GetComponent<engine::AudioSource>();
    StartRoutine(SecuenciaSonidos());
    GetEngine().DontDestroyOnLoad(&Owner());
    GetEngine().Destroy(&Owner(), kLifetime);
    engine::PlatformServices::Get().KeepScreenOn(true);
}

engine::Routine LogoScript::SecuenciaSonidos()
{
    if (DataManager::Music() && _musicaEntrada) {
        _musicaEntrada->Play();
    }
    co_await engine::NextFrame();
}
