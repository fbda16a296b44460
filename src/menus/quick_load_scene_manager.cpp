#include "menus/quick_load_scene_manager.h"

#include "engine/time.h"

void QuickLoadSceneManager::Start()
{
    StartRoutine(Rotar());
    StartRoutine(C_LoadCompany());
}

engine::Routine QuickLoadSceneManager::Rotar()
{
    while (true) {
        if (_loading) {
            _loading->Transform().rotationZ +=
                vectorForward.z * engine::Time::DeltaTime() * rotateSpeed;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine QuickLoadSceneManager::C_LoadCompany()
{
    co_await engine::WaitSeconds(kLoadDelay);
    operation = GetEngine().LoadSceneAsync(kCompanyScene);
    if (!operation) {
        co_return;
    }
    operation->allowSceneActivation = false;
    // No authored event lets the scene in here, so it goes in as soon as it is ready: a held
    // load reports 0.9 once it waits only for its activation.
    co_await engine::WaitUntil([this] { return operation->Progress() >= 0.9f; });
    CargaRetardada();
}

void QuickLoadSceneManager::CargaRetardada()
{
    if (operation) {
        operation->allowSceneActivation = true;
    }
}
