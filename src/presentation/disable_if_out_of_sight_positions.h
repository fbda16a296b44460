// The four markers that bound the visible window of a scrolling list, for the culling of its
// items (DisableIfOutOfSight). One per scene; the last one created is Instance, which reads as
// none once it is destroyed.
#pragma once

#include "engine/component.h"
#include "engine/rect_transform.h"

class DisableIfOutOfSightPositions : public engine::Component {
public:
    engine::RectTransform* topMostPos = nullptr;
    engine::RectTransform* bottomMostPos = nullptr;
    engine::RectTransform* leftMostPos = nullptr;
    engine::RectTransform* rightMostPos = nullptr;

    static DisableIfOutOfSightPositions* Instance() { return s_instance.Get(); }

protected:
    void Awake() override { s_instance = this; }

private:
    static inline engine::WeakRef<DisableIfOutOfSightPositions> s_instance;
};
