// Calls a function when its object is clicked (pressed and released without a drag): for
// plain tap areas such as a full-screen input blocker.
#pragma once

#include "engine/component.h"
#include "engine/pointer_handlers.h"

#include <functional>

namespace engine {

class ClickTarget : public Component, public PointerClickHandler {
public:
    std::function<void()> onClick;

    void OnPointerClick(const PointerEventData&) override
    {
        if (onClick) {
            onClick();
        }
    }
};

} // namespace engine
