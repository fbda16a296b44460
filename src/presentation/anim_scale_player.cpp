/*
 * Turns progress into an interpolated scale and applies it to the first target that is set, on the
 * enabled axes.
 */
#include "presentation/anim_scale_player.h"

#include "engine/rect_transform.h"

void AnimScalePlayer::SetValueFromProgress(float progress)
{
    engine::RectTransform* target = targetT ? targetT : targetRT;
    if (!target) {
        LogMissingTarget();
        return;
    }
    const engine::Vector3 value = Lerp(startPos, endPos, Factor(progress));
    target->localScale = KeepAxes(target->localScale, value, modifyX, modifyY, modifyZ);
}
