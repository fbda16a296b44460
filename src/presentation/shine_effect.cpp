/*
 * Runs the sweep as one endless routine that moves currentPercentage towards targetPercentage and
 * copies it to the material each frame. RestartShine sets both ends from inverseDirection, so it
 * has to run before the routine's first SweepPassed.
 */
#include "presentation/shine_effect.h"

#include "engine/time.h"

void ShineEffect::OnEnable()
{
    if (activateOnEnable) {
        ActivateShine();
    }
}

void ShineEffect::ActivateShine()
{
    SetLocalUV();
    RestartShine();
    // An earlier sweep is stopped first; two routines would both advance currentPercentage and
    // double the speed.
    StopAllRoutines();
    StartRoutine(C_Shine());
    SetParameter(kShowShine, 1);
}

void ShineEffect::DeactivateShine()
{
    StopAllRoutines();
    SetLocalUV();
    RestartShine();
    SetParameter(kShowShine, 0);
}

void ShineEffect::RestartShine()
{
    // The sweep is 2 units long, so at the default speed of 2.2 it takes about 0.9 seconds.
    currentPercentage = inverseDirection ? 1.5f : -0.5f;
    targetPercentage = inverseDirection ? -0.5f : 1.5f;
    SetParameter(kShinePercentage, currentPercentage);
    SetParameter(kShineWidth, shineWidth);
    SetParameter(kSlope, slope);
}

bool ShineEffect::SweepPassed() const
{
    return inverseDirection ? currentPercentage <= targetPercentage
                            : currentPercentage >= targetPercentage;
}

engine::Routine ShineEffect::C_Shine()
{
    // Waited once per activation; later pauses use waitBetweenShines.
    if (firstWait != 0) {
        co_await engine::WaitSeconds(firstWait);
    }
    while (true) {
        while (!SweepPassed()) {
            const float step = shineSpeed * engine::Time::DeltaTime();
            currentPercentage += inverseDirection ? -step : step;
            SetParameter(kShinePercentage, currentPercentage);
            co_await engine::NextFrame();
        }
        // Rewinding before the pause leaves the band parked at its starting end while waiting, and
        // makes SweepPassed false again for the next round.
        RestartShine();
        co_await engine::WaitSeconds(waitBetweenShines);
    }
}
