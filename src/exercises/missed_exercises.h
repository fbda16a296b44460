// The exercises of one run that were answered wrong at least once, skipped, or left unsolved
// when the time ran out, in the order they were posed. It only watches the run: nothing in it
// feeds back into scoring, timing or what is stored.
#pragma once

#include "exercises/missed_exercise.h"

#include <cstddef>
#include <vector>

class MissedExercises {
public:
    // A second miss of the exercise still on screen (a retry, then a skip) updates its entry;
    // an empty answer never hides an earlier one.
    void Record(const MissedExercise& missed);
    bool Empty() const { return entries.empty(); }
    std::size_t Size() const { return entries.size(); }
    // 0 is the newest.
    const MissedExercise& Newest(std::size_t index) const;

private:
    std::vector<MissedExercise> entries;
};
