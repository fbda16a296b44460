/*
 * Keeps misses in the order they were posed and merges only with the last entry, so an exercise
 * that returns after a different one gets a new entry.
 */
#include "exercises/missed_exercises.h"

#include <cassert>

void MissedExercises::Record(const MissedExercise& missed)
{
    if (!entries.empty() && entries.back().SameExercise(missed)) {
        if (missed.HasAnswer()) {
            entries.back().userAnswer = missed.userAnswer;
        }
        return;
    }
    entries.push_back(missed);
}

const MissedExercise& MissedExercises::Newest(std::size_t index) const
{
    assert(index < entries.size());
    // With 3 entries, index 0 reads entries[2] and index 2 reads entries[0].
    return entries[entries.size() - 1 - index];
}
