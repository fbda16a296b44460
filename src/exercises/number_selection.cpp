/*
 * Holds the number, selection and wrong mark of one answer box and recolours its images to match.
 * A tap goes through Select, which drops an answer marked wrong and then tells the controller and
 * the owner, where set. The pulse runs beside this in Update: it borrows the background colour
 * until StopPulse gives it back.
 */
#include "exercises/number_selection.h"

#include "engine/log.h"
#include "engine/time.h"
#include "exercises/activity_controller.h"
#include "exercises/number_selection_owner.h"
#include "presentation/audio_manager.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string_view>

namespace {

// 99 followed by 5 gives 995 and is kept; 100 followed by 0 would give 1000 and is refused.
constexpr int kFirstTooLong = 1000;

} // namespace

void NumberSelection::Awake()
{
    markedAsWrong = false;
    isSelected = false;
    isEmpty = true;
    value = 0;
    background->color = nonSelected;
    border->color = nonSelected;
    // A controller assigned beforehand is kept, and then no subscription is made here.
    if (!act_manager) {
        act_manager = ActivityController::Instance();
        if (act_manager) {
            act_manager->SubscribeEditableNumbersChannel(this);
        }
    }
}

void NumberSelection::OnPointerClick(const engine::PointerEventData&)
{
    AudioManager::PlayButtonForwardEffect();
    Select();
}

void NumberSelection::Select()
{
    StopPulse();
    // Has to run before the border is coloured, since Clean sets it back to nonSelected.
    if (markedAsWrong) {
        Clean();
    }
    border->color = selected;
    isSelected = true;
    if (act_manager) {
        act_manager->NewEditableNumberSelected(this);
    }
    if (owner) {
        owner->NumberSelected(this);
    }
}

void NumberSelection::Deselect()
{
    StopPulse();
    border->color = nonSelected;
    isSelected = false;
}

void NumberSelection::AddNumber(int numero)
{
    // A lone 0 is overwritten like an empty box: 0 then 5 gives 5.
    if (!isEmpty && value != 0) {
        const int grown = value * 10 + numero;
        if (grown >= kFirstTooLong) {
            engine::Log::Info("No puedes meter más numeros!!");
            return;
        }
        value = grown;
    }
    else {
        value = numero;
        isEmpty = false;
    }
    ShowValue();
}

// The label always reads the value (a replaced leading 0 included), so it is rewritten from the
// number through a stack buffer instead of growing a string digit by digit.
void NumberSelection::ShowValue()
{
    // Twelve bytes hold the longest int32_t, -2147483648, at 11 characters. to_chars writes no
    // terminator, hence the explicit length below.
    char buffer[12];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    number->SetText(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

void NumberSelection::RemoveNumber()
{
    number->SetText("");
    // A typed 0 also has value 0, so only this flag tells it from an empty box.
    isEmpty = true;
    value = 0;
}

void NumberSelection::Clean()
{
    StopPulse();
    RemoveNumber();
    border->color = nonSelected;
    markedAsWrong = false;
}

void NumberSelection::MarkAsWrong()
{
    // The digits stay visible beside the wrong colour; the next Select erases them.
    border->color = wrongAnswer;
    markedAsWrong = true;
}

void NumberSelection::StartPulse()
{
    // On a restart the background is already tinted; saving it again would make that tint the
    // resting colour.
    if (!pulsing) {
        restingFace = background->color;
    }
    pulsing = true;
    pulseTime = 0;
}

void NumberSelection::StopPulse()
{
    if (pulsing) {
        background->color = restingFace;
        pulsing = false;
    }
}

void NumberSelection::Update()
{
    if (!pulsing) {
        return;
    }
    pulseTime = std::fmod(pulseTime + engine::Time::DeltaTime(), kPulsePeriod);
    // k is 0 at the start, 1 at 0.6 s and 0 again at 1.2 s, so the wrap made by fmod shows no
    // jump.
    const float k = (1 - std::cos(2 * std::numbers::pi_v<float> * pulseTime / kPulsePeriod)) / 2;
    background->color = {restingFace.r + (pulseFace.r - restingFace.r) * k,
                         restingFace.g + (pulseFace.g - restingFace.g) * k,
                         restingFace.b + (pulseFace.b - restingFace.b) * k, restingFace.a};
}
