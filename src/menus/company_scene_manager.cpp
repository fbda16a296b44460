/*
 * The two waits add up: the menu is requested about 2.175 seconds after Start, even when no
 * LogoAnimator is set.
 */
#include "menus/company_scene_manager.h"

#include "engine/engine.h"

void CompanySceneManager::Start()
{
    StartRoutine(LoadMenuScene());
}

engine::Routine CompanySceneManager::LoadMenuScene()
{
    co_await engine::WaitSeconds(kWaitBeforeLogo);
    if (LogoAnimator) {
        LogoAnimator->Play(kLogoState);
    }
    co_await engine::WaitSeconds(kLogoSeconds);
    GetEngine().LoadScene(kMenuScene);
}
