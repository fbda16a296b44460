#include "presentation/button_animated.h"

#include "engine/log.h"
#include "presentation/anim_curve_player.h"

#include <algorithm>
#include <utility>

void ButtonAnimated::AddOnClick(std::function<void()> handler)
{
    OnClickFunction.push_back(std::move(handler));
}

void ButtonAnimated::Awake()
{
    if (!animPlayer) {
        animPlayer = GetComponent<AnimCurvePlayer>();
    }
    if (!animPlayer) {
        engine::Log::Warning("ButtonAnimated has no anim player", Name());
    }
}

bool ButtonAnimated::ForgetPress(engine::PointerId pointer)
{
    const auto found = std::find(cleanPresses.begin(), cleanPresses.end(), pointer);
    if (found == cleanPresses.end()) {
        return false;
    }
    cleanPresses.erase(found);
    return true;
}

void ButtonAnimated::OnPointerDown(const engine::PointerEventData& data)
{
    ForgetPress(data.pointerId);
    if (!interactable) {
        // A press that began while the button was switched off cannot fire when it ends.
        buttonProcessSuccesful = false;
        return;
    }
    cleanPresses.push_back(data.pointerId);
    buttonProcessSuccesful = true;
    if (cleanPresses.size() > 1) {
        // Another finger already shows it pressed.
        return;
    }
    alreadyPlayedDownAnim = false;
    pointerDown = true;
    pointerUp = false;
    isUp = false;
}

void ButtonAnimated::OnPointerUp(const engine::PointerEventData& data)
{
    // A pointer that is not holding the button (never pressed it, or dragged off) has no say.
    const bool held = ForgetPress(data.pointerId);
    if (!interactable || !held) {
        return;
    }
    // The click that follows this release is this pointer's clean tap.
    buttonProcessSuccesful = true;
    if (!cleanPresses.empty()) {
        return;
    }
    isUp = true;
    pointerUp = true;
    pointerDown = false;
    alreadyPlayedUpAnim = false;
}

void ButtonAnimated::OnBeginDrag(const engine::PointerEventData& data)
{
    const bool held = ForgetPress(data.pointerId);
    if (!interactable || !held) {
        return;
    }
    buttonProcessSuccesful = false;
    if (!cleanPresses.empty()) {
        return;
    }
    alreadyPlayedUpAnim = false;
    pointerDown = false;
    pointerUp = true;
    isUp = true;
}

void ButtonAnimated::OnPointerClick(const engine::PointerEventData&)
{
    if (!interactable || !buttonProcessSuccesful) {
        return;
    }
    // By index: a handler may add handlers, which would invalidate iterators.
    const std::size_t count = OnClickFunction.size();
    // The count is fixed before the loop, so a handler added during a click first runs on the next
    // one.
    for (std::size_t i = 0; i < count; ++i) {
        OnClickFunction[i]();
    }
}

void ButtonAnimated::Update()
{
    // If press and release both arrive between two updates, only the release animation plays,
    // because OnPointerUp clears pointerDown.
    if (pointerDown && !alreadyPlayedDownAnim) {
        alreadyPlayedDownAnim = true;
        PlayOnPlayer(pressAnimSO);
    }
    if (pointerUp && !alreadyPlayedUpAnim) {
        alreadyPlayedUpAnim = true;
        PlayOnPlayer(releaseAnimSO);
    }
}

void ButtonAnimated::PlayOnPlayer(AnimationSO* anim)
{
    if (AnimCurvePlayer* player = animPlayer.Get()) {
        player->PlayAnim(anim);
    }
}
