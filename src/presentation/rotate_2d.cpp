/*
 * Keeps the running angle in eulerAngles and writes it over the transform's every frame, so a
 * rotation set elsewhere lasts only until the next Update.
 */
#include "presentation/rotate_2d.h"

#include "engine/time.h"

void Rotate2D::OnEnable()
{
    eulerAngles = {0, 0, Transform().rotationZ};
}

void Rotate2D::Update()
{
    eulerAngles.z += RotationSpeed * engine::Time::DeltaTime();
    Transform().rotationZ = eulerAngles.z;
}
