/*
 * Blends the label's colour at each progress step, passing in its current colour so that
 * transparency-only mode can keep the tint.
 */
#include "presentation/anim_text_color_player.h"

#include "engine/styled_text_label.h"

void AnimTextColorPlayer::SetValueFromProgress(float progress)
{
    engine::TextLabel* label = targetText ? targetText : targetSDFText;
    if (!label) {
        LogMissingTarget();
        return;
    }
    label->color =
        LerpColor(label->color, startValue, endValue, Factor(progress), onlyTransparency);
}
