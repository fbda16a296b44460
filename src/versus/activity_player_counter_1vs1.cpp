/*
 * Lights a growing run of point marks as a player solves exercises. Awake gathers the marks from
 * the children, Start sizes the row from the match's tuning and empties it, and each later
 * UpdateCounterUI call redraws from the total it is given, so no score is kept here. Start reads
 * that tuning through the match controller, which must be registered by then.
 */
#include "versus/activity_player_counter_1vs1.h"

#include "engine/game_object.h"
#include "exercises/game_settings_so.h"
#include "versus/activity_player_counter_fill_1vs1.h"
#include "versus/match_controller.h"

#include <cstddef>

void ActivityPlayerCounter1vs1::Awake()
{
    possiblesCounterPointsList.clear();
    for (const auto& child : Owner().Children()) {
        if (auto* mark = child->GetComponent<ActivityPlayerCounterFill1vs1>()) {
            possiblesCounterPointsList.push_back(mark);
        }
    }
}

void ActivityPlayerCounter1vs1::Start()
{
    totalExerciseToWin = MatchController::Instance()->GameSettings().nEjercicios1vs1;
    SetUsablePointsList(totalExerciseToWin);
    UpdateCounterUI(0, false);
}

void ActivityPlayerCounter1vs1::SetUsablePointsList(int total)
{
    // Rebuilt from nothing, so a second call with another total leaves no stale or doubled marks.
    actualCounterPointsList.clear();
    for (std::size_t i = 0; i < possiblesCounterPointsList.size(); ++i) {
        ActivityPlayerCounterFill1vs1* mark = possiblesCounterPointsList[i];
        const bool used = static_cast<int>(i) < total;
        if (used && fillReverse) {
            // Inserting at the front turns the order round: three marks in use are listed as 2, 1,
            // 0, and the first point fills the last of them.
            actualCounterPointsList.insert(actualCounterPointsList.begin(), mark);
        }
        else if (used) {
            actualCounterPointsList.push_back(mark);
        }
        mark->Owner().SetActive(used);
    }
}

void ActivityPlayerCounter1vs1::UpdateCounterUI(int newTotalPoints, bool showNewScoreParticles)
{
    // Every mark in use is set on each call, so a lower total also empties marks.
    for (std::size_t i = 0; i < actualCounterPointsList.size(); ++i) {
        const int position = static_cast<int>(i);
        actualCounterPointsList[i]->SetFillStatus(position < newTotalPoints);
        // A total of 3 puts the burst on index 2; a total of 0 matches no mark.
        if (position + 1 == newTotalPoints && showNewScoreParticles) {
            ShowNewFillParticles(actualCounterPointsList[i]);
        }
    }
}

void ActivityPlayerCounter1vs1::ShowNewFillParticles(ActivityPlayerCounterFill1vs1* counterPoint)
{
    newPointParticles->Play();
    // The burst's pivot is its centre; the mark's centre is where it was earned.
    const engine::Vector2 centre = counterPoint->Transform().WorldRect().Center();
    newPointParticles->Transform().SetPosition({centre.x, centre.y, 0});
}
