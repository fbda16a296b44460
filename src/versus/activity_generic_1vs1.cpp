/*
 * Keys enter through HandleInput and edit the selected box, skip the exercise or ask for a
 * verdict. CheckCorrect compares the typed fraction with numResult and denResult, which
 * SetEjercicio fills, and branches to Acierto or Fallo. A solved or skipped exercise first raises
 * a counter of the player and then asks the match for the next one; a wrong answer leaves the
 * counters alone. targetPlayer must be set before an exercise or a key arrives.
 */
#include "versus/activity_generic_1vs1.h"

#include "engine/log.h"
#include "exercises/activity_fill_fractions.h"
#include "exercises/game_settings_so.h"
#include "exercises/number_selection.h"
#include "presentation/audio_manager.h"
#include "versus/match_controller.h"
#include "versus/player.h"

#include <string>

void ActivityGeneric1vs1::Awake()
{
    act_manager = MatchController::Instance();
}

void ActivityGeneric1vs1::StartActivity(const Ejercicio& e)
{
    SetEjercicio(e);
    activityUI->SetActive(true);
}

void ActivityGeneric1vs1::SetEjercicio(const Ejercicio& e)
{
    ejercicio = e;
    numResult = e.solution.numerador;
    denResult = e.solution.denominador;
    engine::Log::Info("La respuesta para el jugador " + std::to_string(targetPlayer->playerID) +
                      " es " + std::to_string(numResult) + "/" + std::to_string(denResult));
}

void ActivityGeneric1vs1::HandleInput(KeypadInputs input)
{
    switch (input) {
    case KeypadInputs::BORRAR:
        CleanSelectedNumber();
        break;
    case KeypadInputs::OK:
        CheckCorrect();
        break;
    case KeypadInputs::SKIP:
        KeyInputSkip();
        break;
    default:
        // The enumerator's own value is passed on as the digit, so CERO to NUEVE must stay
        // numbered 0 to 9.
        if (input >= KeypadInputs::CERO && input <= KeypadInputs::NUEVE) {
            AddNumber(static_cast<int>(input));
        }
        break;
    }
}

void ActivityGeneric1vs1::AddNumber(int number)
{
    if (NumberSelection* box = targetPlayer->number_selected) {
        box->AddNumber(number);
    }
}

void ActivityGeneric1vs1::CleanSelectedNumber()
{
    if (NumberSelection* box = targetPlayer->number_selected) {
        box->RemoveNumber();
    }
}

void ActivityGeneric1vs1::KeyInputSkip()
{
    // With maxSkips 3 the fourth press is ignored, which also keeps the player's position inside
    // the series.
    if (targetPlayer->nSkipsUsed >= act_manager->GameSettings().maxSkips) {
        return;
    }
    targetPlayer->IncreaseSkipsDone();
    act_manager->GetMeANewActivity(*targetPlayer, true);
}

bool ActivityGeneric1vs1::FraccionUserRellena() const
{
    return targetPlayer->numeradorUser->value != 0 && targetPlayer->denominadorUser->value != 0;
}

bool ActivityGeneric1vs1::PartIsWrong(int typed, int expected)
{
    if (typed == expected) {
        return false;
    }
    // typed is not 0 here, as CheckCorrect returns before that, so the remainder is defined.
    // Against an expected 6, typing 3 or 12 is not counted wrong, while 4 and 1 are.
    const bool divisor = typed != 1 && expected % typed == 0;
    const bool multiple = expected != 0 && typed % expected == 0;
    return !divisor && !multiple;
}

void ActivityGeneric1vs1::CheckCorrect()
{
    if (!FraccionUserRellena()) {
        engine::Log::Warning("ATENCION: La fraccion no esta rellena!");
        return;
    }
    const int typedNum = targetPlayer->numeradorUser->value;
    const int typedDen = targetPlayer->denominadorUser->value;
    if (ActivityFillFractions::SameValue(typedNum, typedDen, numResult, denResult)) {
        Acierto();
        return;
    }
    // Both flags can be false for a wrong answer: 3/8 against 6/8 plays the sound and marks no
    // box.
    Fallo(PartIsWrong(typedNum, numResult), PartIsWrong(typedDen, denResult));
}

void ActivityGeneric1vs1::Acierto()
{
    AudioManager::PlayEffect(act_manager->RightFractionSound());
    StartRoutine(C_AciertoAnim());
}

engine::Routine ActivityGeneric1vs1::C_AciertoAnim()
{
    // Blocked before the wait: another OK handled during that frame would start a second routine
    // and count the exercise twice.
    targetPlayer->inputBlocker->SetActive(true);
    co_await engine::NextFrame();
    activityUI->SetActive(false);
    Correct();
}

void ActivityGeneric1vs1::Correct()
{
    // Counted first, because GetMeANewActivity derives both the next position and the win from
    // this counter.
    ++targetPlayer->solvedActivities;
    act_manager->GetMeANewActivity(*targetPlayer, false);
}

void ActivityGeneric1vs1::Fallo(std::optional<bool> num, std::optional<bool> den)
{
    AudioManager::PlayEffect(act_manager->WrongFractionSound());
    // A missing flag counts as not wrong.
    if (num.value_or(false)) {
        targetPlayer->numeradorUser->MarkAsWrong();
    }
    if (den.value_or(false)) {
        targetPlayer->denominadorUser->MarkAsWrong();
    }
    Wrong(num, den);
}

void ActivityGeneric1vs1::Wrong(std::optional<bool> num, std::optional<bool> den)
{
    engine::Log::Info("Respuesta incorrecta del jugador " + std::to_string(targetPlayer->playerID) +
                      ": numerador " + (num.value_or(false) ? "mal" : "bien") + ", denominador " +
                      (den.value_or(false) ? "mal" : "bien"));
}
