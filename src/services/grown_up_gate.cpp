#include "services/grown_up_gate.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "presentation/audio_manager.h"
#include "presentation/curtains_manager.h"
#include "presentation/hold_button.h"

#include <utility>

void GrownUpGate::Awake()
{
    if (s_instance) {
        GetEngine().Destroy(&Owner());
        return;
    }
    s_instance = this;
    GetEngine().DontDestroyOnLoad(&Owner());
    if (holdButton) {
        holdButton->onHeld = [this] { Passed(); };
        holdButton->onTooShort = [this] { Refused(); };
    }
}

void GrownUpGate::OnDestroy()
{
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void GrownUpGate::Guard(std::function<void()> passed)
{
    if (!s_instance) {
        engine::Log::Warning("GrownUpGate instance is null");
        return;
    }
    // A tap while the screen changes is refused whole, as every other way on is: the gate would
    // open over the next screen, in front of something that is gone.
    if (CurtainsManager::AreCurtainsCurrentlyActive()) {
        return;
    }
    s_instance->Open(std::move(passed));
}

void GrownUpGate::Open(std::function<void()> passed)
{
    pending = std::move(passed);
    if (open) {
        return;
    }
    open = true;
    engine::SetActiveIfPresent(refusedHintGO, false);
    AudioManager::PlayEffect(onShowEffect);
    if (m_animator) {
        m_animator->Play("FadeIn");
    }
}

void GrownUpGate::Hide()
{
    open = false;
    // A finger still on the button must not carry its hold into the gate's next opening.
    if (holdButton) {
        holdButton->Reset();
    }
    AudioManager::PlayEffect(onHideEffect);
    if (m_animator) {
        m_animator->Play("FadeOut");
    }
}

void GrownUpGate::B_Close()
{
    if (!open) {
        return;
    }
    pending = nullptr;
    AudioManager::PlayButtonBackEffect();
    Hide();
}

void GrownUpGate::Passed()
{
    if (!open) {
        return;
    }
    Hide();
    AudioManager::PlayButtonForwardEffect();
    // Taken out first: what runs may open the gate again for something else.
    std::function<void()> action = std::exchange(pending, nullptr);
    if (action) {
        action();
    }
}

void GrownUpGate::Refused()
{
    if (open) {
        engine::SetActiveIfPresent(refusedHintGO, true);
    }
}
