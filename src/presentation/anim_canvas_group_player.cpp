/*
 * Maps each progress through the curve to an alpha for the fade group.
 */
#include "presentation/anim_canvas_group_player.h"

#include "engine/fade_group.h"

void AnimCanvasGroupPlayer::SetValueFromProgress(float progress)
{
    if (!targetCG) {
        LogMissingTarget();
        return;
    }
    targetCG->alpha = Lerp(startAlpha, endAlpha, Factor(progress));
}
