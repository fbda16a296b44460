// Hides its object on the platforms whose flag is set. This desktop build is none of the three,
// so nothing hides here unless a desktop flag is added.
#pragma once

#include "engine/component.h"

#include <string_view>

class PlatformSpecific : public engine::Component {
public:
    bool HideForAndroid = false;
    bool HideForiOS = false;
    bool HideForWebGL = false;

    // Whether the object hides on the platform SDL names so ("Android", "iOS", "Emscripten",
    // "Linux"...).
    bool HidesOn(std::string_view platform) const;

protected:
    void Awake() override;
};
