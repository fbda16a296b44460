// Covers every scene change: the strips close, the action (as a rule, loading the next scene)
// runs while the screen is covered, the pause elapses and the strips open again. One manager
// survives scene loads.
#pragma once

#include "engine/component.h"
#include "presentation/type_of_courtains.h"

#include <functional>

using ActionWhenClosedDelegate = std::function<void()>;

class CurtainsManager : public engine::Component {
public:
    static inline CurtainsManager* s_curtainsManager = nullptr;
    static CurtainsManager* Instance() { return s_curtainsManager; }

    void ActivateCurtainsAndDo(ActionWhenClosedDelegate action, TypeOfCourtains newCurtainType,
                               float waitBeforeOpen);

    // The scene changes of the game go through here: behind the curtains when a manager is
    // up, directly otherwise (a scene run on its own, as in tests and the harness).
    static void ChangeScene(ActionWhenClosedDelegate action, TypeOfCourtains type,
                            float waitBeforeOpen);

protected:
    void Awake() override;
    void OnDestroy() override;
};
