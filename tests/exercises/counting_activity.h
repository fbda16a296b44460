// A typed-answer activity with no generator of its own: the expected answer is set by the test,
// and every new exercise is counted so a test can tell whether one was shown.
#pragma once

#include "exercises/activity_fill_fractions.h"

class CountingActivity : public ActivityFillFractions {
public:
    int newExercises = 0;

    void SetNewActivity() override
    {
        ++newExercises;
        ActivityFillFractions::SetNewActivity();
    }
};
