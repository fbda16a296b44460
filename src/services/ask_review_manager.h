// The panel that invites the player to rate the game, offered from time to time when leaving
// the end of an activity; it can be declined for now or for good. One panel survives scene
// loads.
#pragma once

#include "engine/animator.h"
#include "engine/component.h"

class AudioEffectSO;

class AskReviewManager : public engine::Component {
public:
    static inline AskReviewManager* s_instance = nullptr;
    static AskReviewManager* Instance() { return s_instance; }

    const AudioEffectSO* onShowEffect = nullptr;
    const AudioEffectSO* onHideEffect = nullptr;
    engine::Animator* m_animator = nullptr;

    // Offers the panel now if a panel exists and the player has not declined for good.
    static void CheckForOpenAskForReview();
    void OpenAskForReviewPanel();

protected:
    void Awake() override;
    void OnDestroy() override;
};
