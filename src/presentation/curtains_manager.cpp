#include "presentation/curtains_manager.h"

#include "engine/engine.h"

void CurtainsManager::Awake()
{
    if (s_curtainsManager) {
        GetEngine().Destroy(&Owner());
        return;
    }
    s_curtainsManager = this;
    GetEngine().DontDestroyOnLoad(&Owner());
}

void CurtainsManager::OnDestroy()
{
    if (s_curtainsManager == this) {
        s_curtainsManager = nullptr;
    }
}

void CurtainsManager::ActivateCurtainsAndDo(ActionWhenClosedDelegate action, TypeOfCourtains, float)
{
    if (action) {
        action();
    }
}

void CurtainsManager::ChangeScene(ActionWhenClosedDelegate action, TypeOfCourtains type,
                                  float waitBeforeOpen)
{
    if (s_curtainsManager) {
        s_curtainsManager->ActivateCurtainsAndDo(std::move(action), type, waitBeforeOpen);
    }
    else if (action) {
        action();
    }
}
