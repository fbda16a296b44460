// The small gate in front of what is meant for grown-ups: the progress page and every link that
// leaves the game for a store. A panel asks to hold a button for two seconds, which a young child
// tapping around does not do; a short tap is refused with a hint, and nothing behind the gate
// happens. One gate survives scene loads, drawn above the review prompt that can send to it.
#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/weak_ref.h"

#include <functional>

class AudioEffectSO;
class HoldButton;

class GrownUpGate : public engine::Component {
public:
    static inline GrownUpGate* s_instance = nullptr;
    static GrownUpGate* Instance() { return s_instance; }

    const AudioEffectSO* onShowEffect = nullptr;
    const AudioEffectSO* onHideEffect = nullptr;
    engine::Animator* m_animator = nullptr;
    HoldButton* holdButton = nullptr;
    // Shown after a short tap: how the gate opens.
    engine::GameObject* refusedHintGO = nullptr;

    // Opens the gate; `passed` runs once a grown-up has held the button. Without a gate nothing
    // runs (with a log line): what it guards is never reached unguarded. Refused while the
    // curtains move.
    static void Guard(std::function<void()> passed);
    // A button's handler that opens the gate and, once it is passed, calls `handler` on
    // `target`, unless the target has gone meanwhile (its scene was left).
    template <class T> static std::function<void()> Behind(T* target, void (T::*handler)())
    {
        return [target = engine::WeakRef<T>(target), handler] {
            Guard([target, handler] {
                if (T* live = target.Get()) {
                    (live->*handler)();
                }
            });
        };
    }
    void Open(std::function<void()> passed);
    bool IsOpen() const { return open; }
    // Closes the gate without running what it guards.
    void B_Close();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Hide();
    void Passed();
    void Refused();

    std::function<void()> pending;
    bool open = false;
};
