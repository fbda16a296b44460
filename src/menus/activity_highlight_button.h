// What a card's variant buttons and its two-player toggle share: a highlight layer that says
// "chosen". Shown, it fades in from nothing and then pulses gently between 1 and a lower alpha;
// hidden, it stops pulsing, fades out and stops being drawn. One highlight routine runs at a
// time: a new show or hide replaces the one under way.
#pragma once

#include "engine/component.h"
#include "engine/draw_layer.h"
#include "engine/fade_group.h"
#include "engine/routine.h"

class ActivityInMenu;
struct ActivityVariantButtonSettingSO;

class ActivityHighlightButton : public engine::Component {
public:
    // The highlight layer, drawn only while enabled, and its alpha.
    engine::DrawLayer* selectedCanvas = nullptr;
    engine::FadeGroup* selectedCanvasGroup = nullptr;
    const ActivityVariantButtonSettingSO* activityVariantButtonSettingSO = nullptr;
    // The card the button belongs to.
    ActivityInMenu* activity = nullptr;
    bool bPingPongActive = false;
    bool bBrightening = false;

    // Fades the highlight in from 0, also when it is already shown.
    void ShowSelectedUI();
    // Fades a shown highlight out; a hidden one ignores the call.
    void HideSelectedUI();
    bool IsShown() const { return selectedCanvas->Enabled(); }

protected:
    // The pulse.
    void Update() override;

private:
    engine::Routine C_ShowSelectedUI();
    engine::Routine C_HideSelectedUI();
    void Replace(engine::Routine routine);

    engine::RoutineHandle highlightRoutine;
};
