// The panel that invites the player to rate the game, offered from time to time when leaving
// the end of an activity; it can be declined for now or for good. One panel survives scene
// loads: a second one arriving with a scene removes itself.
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
    // Switches the prompt off for good and hands the game's store page to the platform.
    void GoToReviewPage();
    void OpenAskForReviewPanel();
    void CloseAskForReviewPanel();
    bool IsOpen() const { return open; }

    void B_YesToReview();
    void B_AskLater();
    void B_Never();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool open = false;
};
