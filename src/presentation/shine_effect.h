// A shine that sweeps across its picture by itself: from -0.5 to 1.5 (or back, inverted) at
// shineSpeed, then a pause, for ever, from every enabling of its object when activateOnEnable is
// set. The band is drawn by the picture's material; pictures sharing it shine together.
#pragma once

#include "presentation/shine_material_user.h"

class ShineEffect : public ShineMaterialUser {
public:
    bool activateOnEnable = true;
    float shineWidth = 0.343f;
    float slope = 1.54f;
    bool inverseDirection = false;
    // Band-position units per second.
    float shineSpeed = 2.2f;
    float waitBetweenShines = 1;
    float firstWait = 0;
    float currentPercentage = 0;
    float targetPercentage = 0;

    void ActivateShine();
    void DeactivateShine();
    // Back to the start of a sweep, with the band's shape written to the material.
    void RestartShine();

protected:
    void OnEnable() override;

private:
    engine::Routine C_Shine();
    bool SweepPassed() const;
};
