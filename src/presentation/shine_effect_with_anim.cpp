/*
 * Writes the field to the material unconditionally every frame, since nothing signals a change to
 * it.
 */
#include "presentation/shine_effect_with_anim.h"

void ShineEffectWithAnim::Update()
{
    SetParameter(kShinePercentage, currentPercentage);
}
