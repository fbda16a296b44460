/*
 * Interpolates a position and writes it in local or canvas space. The current value is read in the
 * same space it is written to, so axes that are switched off stay put.
 */
#include "presentation/anim_transform_position_player.h"

#include "engine/rect_transform.h"

void AnimTransformPositionPlayer::SetValueFromProgress(float progress)
{
    if (!m_transform) {
        LogMissingTarget();
        return;
    }
    const engine::Vector3 value = Lerp(startPos, endPos, Factor(progress));
    if (localPosition) {
        m_transform->SetLocalPosition(
            KeepAxes(m_transform->LocalPosition(), value, modifyX, modifyY, modifyZ));
    }
    else {
        m_transform->SetPosition(
            KeepAxes(m_transform->Position(), value, modifyX, modifyY, modifyZ));
    }
}
