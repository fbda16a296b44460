// The end of a match: fades in over both halves, stands the winner picture on the winner's side
// and the loser picture on the other (each turned to face its player), and offers one way back
// to the activity selector. No retry, no review prompt, nothing stored.
#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/game_object.h"

class AudioEffectSO;

class EndOfActivityDisplay1vs1 : public engine::Component {
public:
    // In the scene the winner picture stands on player 1's side and the loser on player 2's.
    engine::GameObject* winner = nullptr;
    engine::GameObject* loser = nullptr;
    // With the state "FadeIn1vs1".
    engine::Animator* _animator = nullptr;
    const AudioEffectSO* fadeIn = nullptr;
    const AudioEffectSO* winnerParticlesEffect = nullptr;

    void Show(bool player1win);
    void B_Menu();

protected:
    void Start() override;
};
