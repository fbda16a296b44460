// The game's button: plays a press animation when touched and a release animation when let go,
// and fires its click handlers only on a clean tap, so a touch that turns into a drag (scrolling
// a list that starts on a button) releases the button without firing it. Taps are told apart by
// pointer: a second finger on the button neither fires nor spoils the first one's tap, and the
// button shows released once the last finger is off. The pointer handlers are public so the
// physical keyboard can make a key look and sound exactly like a tap.
#pragma once

#include "engine/component.h"
#include "engine/pointer_handlers.h"
#include "engine/weak_ref.h"

#include <functional>
#include <vector>

class AnimCurvePlayer;
struct AnimationSO;

class ButtonAnimated : public engine::Component,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::PointerClickHandler,
                       public engine::BeginDragHandler {
public:
    bool interactable = true;
    // When left empty, the player on the button's own object is taken at Awake.
    engine::WeakRef<AnimCurvePlayer> animPlayer;
    AnimationSO* pressAnimSO = nullptr;
    AnimationSO* releaseAnimSO = nullptr;
    std::vector<std::function<void()>> OnClickFunction;

    void AddOnClick(std::function<void()> handler);

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnPointerClick(const engine::PointerEventData& data) override;
    void OnBeginDrag(const engine::PointerEventData& data) override;

protected:
    void Awake() override;
    // The animations start here rather than in the handlers, once per press and per release.
    void Update() override;

private:
    void PlayOnPlayer(AnimationSO* anim);
    // Whether `pointer` was holding the button with a clean press; it no longer is.
    bool ForgetPress(engine::PointerId pointer);

    bool buttonProcessSuccesful = false;
    bool pointerDown = false;
    bool pointerUp = false;
    bool isUp = false;
    bool alreadyPlayedDownAnim = false;
    bool alreadyPlayedUpAnim = false;
    // The pointers holding the button whose press is still a clean tap.
    std::vector<engine::PointerId> cleanPresses;
};
