// A player's progress in the race: a row of point marks, one per exercise to solve, filled one
// more per solved exercise, with a burst of sparks on the mark just filled.
#pragma once

#include "engine/component.h"
#include "engine/particle_system.h"

#include <cstdint>
#include <vector>

class ActivityPlayerCounterFill1vs1;

class ActivityPlayerCounter1vs1 : public engine::Component {
public:
    // Every mark of the counter: its direct children that carry one, in child order.
    std::vector<ActivityPlayerCounterFill1vs1*> possiblesCounterPointsList;
    // The marks in use, in filling order.
    std::vector<ActivityPlayerCounterFill1vs1*> actualCounterPointsList;
    // Fill from the last mark in use towards the first.
    bool fillReverse = false;
    int32_t totalExerciseToWin = 0;
    engine::ParticleSystem* newPointParticles = nullptr;

    // Fills the first newTotalPoints marks in use; with particles, a burst on the last of them.
    void UpdateCounterUI(int newTotalPoints, bool showNewScoreParticles);
    // Shows the first `total` marks (or all there are) and hides the rest.
    void SetUsablePointsList(int total);
    void ShowNewFillParticles(ActivityPlayerCounterFill1vs1* counterPoint);

protected:
    void Awake() override;
    void Start() override;
};
