// Sits on each kind's tutorial animation and tells the scene controller when it has ended.
#pragma once

#include "engine/component.h"

class TutorialAnimEnd : public engine::Component {
public:
    void A_TutorialAsEnded();
};
