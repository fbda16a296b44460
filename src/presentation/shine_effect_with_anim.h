// A shine whose band position an authored animation drives: it only places the band, every frame,
// where currentPercentage says.
#pragma once

#include "presentation/shine_material_user.h"

class ShineEffectWithAnim : public ShineMaterialUser {
public:
    float currentPercentage = 0;

    void SetupShine() { SetLocalUV(); }

protected:
    void OnEnable() override { SetupShine(); }
    void Update() override;
};
