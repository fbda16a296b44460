// The player's choice carried from the menus into the activity scenes: which activity, which
// variant, one or two players, and the skips still available. One instance lives for the run;
// it is not persisted (best scores go through DataManager).
#pragma once

#include "exercises/activity_kind.h"

#include <array>
#include <cstdint>
#include <vector>

struct ActivitySO;

class GameStatus {
public:
    const ActivitySO* activity_selected = nullptr;
    int32_t variant_selected = 0;
    bool multiplayerMode = false;
    bool suma_y_resta_DD = false;
    int32_t currentSkipsLeft = 3;

    // The kinds two players can race through, in match order.
    static constexpr std::array<ActivityKind, 5> kActivities1vs1 = {
        ActivityKind::REPRESENTA, ActivityKind::SUMA_Y_RESTA,
        ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM, ActivityKind::MULTIPLICA, ActivityKind::DIVIDE};

    // The kinds switched on for the two-player match, in match order.
    std::vector<ActivityKind> GetAllActiveActivities1vs1() const;
    // Stores the score only when it beats the stored best; returns whether it did.
    bool SetActivityScore(ActivityKind ak, int32_t act_variant, float score);
    float GetActivityScore(ActivityKind ak, int32_t act_variant) const;
};
