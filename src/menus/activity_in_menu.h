// One card of the activity selector: an activity kind with its two variant buttons and their
// best scores in one-player mode, or its two-player toggle in two-player mode. A tap on the card
// itself picks a variant (or flips the toggle); the frame's tint says whether the card is the
// selected one.
#pragma once

#include "engine/component.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/routine.h"
#include "engine/text_label.h"

#include <cstdint>

class AnimCanvasGroupPlayer;
struct ActivitySO;
class ActivityToggleButton;
class ActivityVariantButton;
struct CenterAnimationVariantButtonSettingsSO;

class ActivityInMenu : public engine::Component {
public:
    const ActivitySO* activitySO = nullptr;
    // The variant this card would start: 0 typed answer, 1 multiple choice.
    int32_t selectedVariant = 0;
    ActivityVariantButton* variant1 = nullptr;
    ActivityVariantButton* variant2 = nullptr;
    ActivityToggleButton* toggleButton = nullptr;
    engine::TextLabel* maxScoreVar1 = nullptr;
    engine::TextLabel* maxScoreVar2 = nullptr;
    engine::Image* marcoImage = nullptr;
    // Where the start emblem lands when this card is started.
    engine::RectTransform* emblemTarget = nullptr;
    // Lights and dims the whole card (its targetCG is the card's fade group).
    AnimCanvasGroupPlayer* activityCanvasGroupPlayer = nullptr;
    const CenterAnimationVariantButtonSettingsSO* animSettingsSO = nullptr;

    // Variant buttons and best scores shown, toggle hidden; and the other way round.
    void SetForSinglePlayerMode();
    void SetForMultiplayerMode();
    void VariantSelected(int32_t variantNumber);
    // A tap on the card itself: in one-player mode repeated taps on the selected card alternate
    // its variants and a tap on another card picks that card's first variant.
    void B_SelectAnyVariant();
    void DeselectVariantsUI(engine::Color deselectedColor);
    void HighlightSelectedVariant(engine::Color selectedColor);
    void UpdateMaxScores();
    // The start: the chosen variant button slides to the card's centre, the other fades away.
    void PlayCenterVariantButtonAnim();

protected:
    void Start() override;

private:
    ActivityVariantButton* ChosenButton() const;
    ActivityVariantButton* OtherButton() const;
    void ShowVariants(bool shown);
    engine::Routine C_CenterVariantButtonAnim(engine::RectTransform* variantButtonRT);
    engine::Routine C_FadeVariantButtonAnim(engine::RectTransform* variantButtonRT);
};
