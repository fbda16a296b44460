// One editable answer box of up to three digits: the player taps it to make it the box that
// receives the keypad's digits, and a wrong answer marks it until it is next selected.
#pragma once

#include "engine/component.h"
#include "engine/image.h"
#include "engine/pointer_handlers.h"
#include "engine/text_label.h"
#include "engine/vec.h"

#include <cstdint>

class ActivityController;
class NumberSelectionOwner;

class NumberSelection : public engine::Component,
                        public engine::PointerClickHandler,
                        public engine::PointerEnterHandler,
                        public engine::PointerExitHandler {
public:
    engine::Color nonSelected = engine::Color::FromRgb(0xC9D3E3);
    engine::Color selected = engine::Color::FromRgb(0x3A86FF);
    engine::Color wrongAnswer = engine::Color::FromRgb(0xEF476F);
    // The face a pulsing box breathes towards.
    engine::Color pulseFace = engine::Color::FromRgb(0xFFC9D6);
    // Seconds of one breath of the pulse.
    static constexpr float kPulsePeriod = 1.2f;
    engine::Image* border = nullptr;
    engine::Image* background = nullptr;
    engine::TextLabel* number = nullptr;
    int32_t value = 0;
    bool isEmpty = true;
    bool isSelected = false;
    bool markedAsWrong = false;
    // Position in the scene controller's list of boxes.
    int32_t id = 0;
    // The single-player controller; taken from ActivityController::Instance() when left unset.
    ActivityController* act_manager = nullptr;
    // The two-player side the box belongs to, or none; told whenever the box is selected.
    NumberSelectionOwner* owner = nullptr;

    void Select();
    void Deselect();
    // Appends a digit; a leading 0 is replaced and a fourth digit is refused.
    void AddNumber(int numero);
    // Erases the whole number, not one digit.
    void RemoveNumber();
    void Clean();
    void MarkAsWrong();
    // Points the way on after a wrong answer: the face breathes gently from its own colour to
    // pulseFace and back, from the start of a breath, until the box is selected, deselected or
    // emptied.
    void StartPulse();
    void StopPulse();
    bool IsPulsing() const { return pulsing; }

    void OnPointerClick(const engine::PointerEventData& data) override;
    void OnPointerEnter(const engine::PointerEventData&) override {}
    void OnPointerExit(const engine::PointerEventData&) override {}

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowValue();

    bool pulsing = false;
    float pulseTime = 0;
    engine::Color restingFace;
};
