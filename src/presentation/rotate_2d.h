// A steady turn in the plane of the screen: the object's z angle grows by RotationSpeed degrees
// per second from wherever it stood when enabled, accumulated without wrapping.
#pragma once

#include "engine/component.h"
#include "engine/vec.h"

class Rotate2D : public engine::Component {
public:
    // Degrees per second, clockwise on screen.
    float RotationSpeed = 1;
    engine::Vector3 eulerAngles{0, 0, 0};

protected:
    void OnEnable() override;
    void Update() override;
};
