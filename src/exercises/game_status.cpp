/*
 * Filters the two-player kinds through their stored switches and passes scores on to DataManager.
 * No score is kept here, so each read and each comparison uses what DataManager returns at that
 * moment.
 */
#include "exercises/game_status.h"

#include "data/data_manager.h"

std::vector<ActivityKind> GameStatus::GetAllActiveActivities1vs1() const
{
    std::vector<ActivityKind> active;
    for (ActivityKind kind : kActivities1vs1) {
        if (DataManager::GetActivityActiveFor1vs1(kind)) {
            active.push_back(kind);
        }
    }
    return active;
}

bool GameStatus::SetActivityScore(ActivityKind ak, int32_t act_variant, float score)
{
    const float best = static_cast<float>(DataManager::GetActivityScore(ak, act_variant));
    // The comparison is strict: equalling the best, say 80 against 80, writes nothing and returns
    // false.
    if (score > best) {
        DataManager::SetActivityScore(ak, act_variant, score);
        return true;
    }
    return false;
}

float GameStatus::GetActivityScore(ActivityKind ak, int32_t act_variant) const
{
    return static_cast<float>(DataManager::GetActivityScore(ak, act_variant));
}
