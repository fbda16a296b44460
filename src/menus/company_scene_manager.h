// The controller of the logo scene "Company": a moment of calm, the maker's logo animation, then
// the main menu, at fixed times whatever the animation's length.
#pragma once

#include "engine/animator.h"
#include "engine/component.h"

class CompanySceneManager : public engine::Component {
public:
    static constexpr const char* kMenuScene = "Menu";
    static constexpr const char* kLogoState = "LogoAnimation";
    static constexpr float kWaitBeforeLogo = 1;
    static constexpr float kLogoSeconds = 1.175f;

    engine::Animator* LogoAnimator = nullptr;

protected:
    void Start() override;

private:
    engine::Routine LoadMenuScene();
};
