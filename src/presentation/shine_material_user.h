// What both shine components share: the picture's material, found when they are created, its
// parameter ids, and the sprite rectangle the band is placed by.
#pragma once

#include "engine/component.h"
#include "engine/material.h"

class ShineMaterialUser : public engine::Component {
public:
    // The image's material, shared with every image that holds it; none without one.
    engine::Material* _myMaterial = nullptr;

    // "_Rect" becomes the sprite's rectangle in its texture (a whole picture here); without an
    // image there is none, which is an error line each time.
    void SetLocalUV();

protected:
    static const int kRect;
    static const int kShinePercentage;
    static const int kShineWidth;
    static const int kSlope;
    static const int kShowShine;

    void Awake() override;
    void SetParameter(int id, float value);

private:
    bool hasImage = false;
};
