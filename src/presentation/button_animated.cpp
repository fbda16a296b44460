#include "presentation/button_animated.h"

#include "engine/log.h"
#include "presentation/anim_curve_player.h"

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

void ButtonAnimated::OnPointerDown(const engine::PointerEventData&)
{
    if (!interactable) {
        // A press that began while the button was switched off cannot fire when it ends.
        buttonProcessSuccesful = false;
        return;
    }
    alreadyPlayedDownAnim = false;
    buttonProcessSuccesful = true;
    pointerDown = true;
    pointerUp = false;
    isUp = false;
}

void ButtonAnimated::OnPointerUp(const engine::PointerEventData&)
{
    if (!interactable || pointerUp) {
        return;
    }
    isUp = true;
    pointerUp = true;
    pointerDown = false;
    alreadyPlayedUpAnim = false;
}

void ButtonAnimated::OnBeginDrag(const engine::PointerEventData&)
{
    if (!interactable) {
        return;
    }
    alreadyPlayedUpAnim = false;
    buttonProcessSuccesful = false;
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
    for (std::size_t i = 0; i < count; ++i) {
        OnClickFunction[i]();
    }
}

void ButtonAnimated::Update()
{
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
