/*
 * Interpolates between two anchored positions and writes back only the axes switched on; the
 * others keep whatever value they hold at that moment.
 */
#include "presentation/anim_rect_transform_position_player.h"

#include "engine/rect_transform.h"

void AnimRectTransformPositionPlayer::SetValueFromProgress(float progress)
{
    if (!targetRT) {
        LogMissingTarget();
        return;
    }
    const engine::Vector2 value = Lerp(startPos, endPos, Factor(progress));
    const engine::Vector2 current = targetRT->anchoredPosition;
    targetRT->anchoredPosition = {modifyX ? value.x : current.x, modifyY ? value.y : current.y};
}
