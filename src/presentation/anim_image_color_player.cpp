/*
 * Each progress step becomes a blended colour written to the image; without an image it only logs.
 */
#include "presentation/anim_image_color_player.h"

#include "engine/image.h"

void AnimImageColorPlayer::SetValueFromProgress(float progress)
{
    if (!targetImage) {
        LogMissingTarget();
        return;
    }
    targetImage->color =
        LerpColor(targetImage->color, startValue, endValue, Factor(progress), onlyTransparency);
}
