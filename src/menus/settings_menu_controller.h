// The settings panel of the main menu: five switches (music, sound effects, reduced light
// flicker, tutorials, activity timer) stored the moment they change, the credits panel, and the
// entries that open the game's store page and the publisher's list of games. The music and
// sound-effects switches share a short cooldown, so a quick double tap does not flip them twice.
#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/draw_layer.h"
#include "engine/image.h"
#include "engine/text_label.h"

#include <string>

class AudioEffectSO;

class SettingsMenuController : public engine::Component {
public:
    const AudioEffectSO* onShowEffect = nullptr;
    const AudioEffectSO* onHideEffect = nullptr;
    engine::Animator* creditsPanelAnimator = nullptr;
    engine::Animator* m_animator = nullptr;
    // Enabled while the credits are open; the credits' animations switch it.
    engine::DrawLayer* creditsPanelCanvas = nullptr;
    float audioButtonCD = 0.2f;
    float currentAudioButtonCD = 0;
    engine::Image* flickerLightCheckImage = nullptr;
    engine::Image* showTutorialsCheckImage = nullptr;
    engine::Image* timerCheckImage = nullptr;
    // Asset paths of the two pictures of each audio switch.
    std::string musicOn;
    std::string musicOff;
    engine::Image* musicImage = nullptr;
    engine::TextLabel* musicText = nullptr;
    std::string effectsOn;
    std::string effectsOff;
    engine::Image* effectImage = nullptr;
    engine::TextLabel* effectText = nullptr;
    bool bSettingsPanelOpen = false;

    void B_OpenSettings();
    void B_CloseSettings();
    void B_MusicToggle();
    void B_SoundEffectsToggle();
    void B_LightFlickerToggle();
    void B_ShowTutorialsToggle();
    void B_ShowTimerToggle();
    void SetMuiscOnOffUI(bool newState);
    void SetSoundEffectsOnOffUI(bool newState);
    void SetFlickerOnOffUI(bool newState);
    void SetShowTutorialsOnOffUI(bool newState);
    void SetTimerOnOffUI(bool newState);
    void B_OpenCredits();
    void B_CloseCredits();
    bool AreCreditsPanelOpen() const;
    void B_Review();
    void B_MoreGames();

protected:
    void OnEnable() override;
    void Update() override;

private:
    // Takes a press of an audio switch when the cooldown has run out, and restarts it.
    bool TakeAudioPress();
    // A check-mark switch: flips the stored setting, clicks, shows the new state and reports it.
    void ToggleCheck(bool (*read)(), void (*store)(bool),
                     void (SettingsMenuController::*show)(bool), const char* action);
    static void PlayOn(engine::Animator* animator, const char* state);
};
