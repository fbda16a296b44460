#include "exercises/activity_generic_v2.h"

#include "engine/log.h"
#include "exercises/activity_controller.h"
#include "exercises/activity_messages.h"
#include "exercises/tuning_limits.h"

void ActivityGenericV2::StartGame()
{
    ActivityGeneric::StartGame();
    SetMinAndMax();
    lastNum = maxNum;
    lastDen = maxDen;
    SetNewActivityCase();
}

void ActivityGenericV2::RefuseKey() const
{
    engine::Log::Error("La variante de opciones no tiene teclado: tecla ignorada");
}

void ActivityGenericV2::CheckCorrect()
{
    if (optionIsCorrect) {
        Acierto();
    }
    else {
        Fallo(std::nullopt, std::nullopt);
    }
    optionIsCorrect = false;
}

void ActivityGenericV2::SetNewActivity()
{
    op_manager->DeselectAllOptions();
    SetNewActivityCase();
}

// The penalty does not depend on the message panel: without one the time still goes.
engine::Routine ActivityGenericV2::C_FalloAnim(std::optional<bool>, std::optional<bool>)
{
    comboCount = 0;
    activity_manager->SetInputBlockerStatus(true);
    timer -= tiempoPorFallar;
    if (activityMessagesController) {
        activityMessagesController->ShowMessageWrong(tiempoPorFallar);
    }
    co_await engine::WaitSeconds(kWrongAnswerSeconds);
    if (activityMessagesController) {
        activityMessagesController->HideMessages();
    }
    activity_manager->SetInputBlockerStatus(false);
    SetNewActivity();
}

Solution ActivityGenericV2::GivenAnswer() const
{
    const OptionsManager::Fraccion chosen = op_manager->SelectedFraction();
    return Solution(chosen[0], chosen[1]);
}

int ActivityGenericV2::GetRandomNonRepeat(bool denominador, bool saveResult)
{
    const int min = denominador ? minDen : minNum;
    const int max = denominador ? maxDen : maxNum;
    const bool avoidLast = denominador ? dontRepeatDen : dontRepeatNum;
    int32_t& last = denominador ? lastDen : lastNum;
    int value = engine::Random::Range(min, max);
    if (avoidLast && last != max) {
        // Below the last value when the coin says so and there is room below it; otherwise above
        // it, where right after max - 1 the only value left is max itself.
        const bool below = engine::Random::Value() >= 0.5f && last > min;
        value = below ? engine::Random::RangeInclusive(min, last - 1)
                      : engine::Random::RangeInclusive(last + 1, max - 1);
    }
    if (saveResult) {
        last = value;
    }
    return value;
}

ActivityGenericV2::Fraccion ActivityGenericV2::OrNearby(Fraccion candidate) const
{
    if (op_manager->CanShow(candidate)) {
        return candidate;
    }
    const Fraccion right = op_manager->CorrectFraction();
    // Every numerator a button can hold, on both sides, before the search gives up.
    for (int step = 1; step <= 2 * kAnswerBoxMax; ++step) {
        const int offset = step % 2 != 0 ? (step + 1) / 2 : -(step / 2);
        const Fraccion nearby{right[0] + offset, right[1]};
        if (op_manager->CanShow(nearby)) {
            return nearby;
        }
    }
    engine::Log::Error("No queda ninguna fraccion distinta para una opcion");
    return candidate;
}
